#include "questionfile.h"

#include "aikenreader.h"
#include "giftreader.h"
#include "moodlexmlreader.h"
#include "utf8text.h"

std::optional<Bank> QuestionFile::read(const QString &path, const QByteArray &data,
                                       QList<Diagnostic> &diagnostics)
{
    if (MoodleXmlReader::recognises(data))
        return MoodleXmlReader::read(path, data, diagnostics);
    if (data.size() > MaxTextBytes) {
        diagnostics.append(Diagnostic{path, 1,
                                      tr("the file is larger than the limit of %1 bytes")
                                          .arg(QString::number(MaxTextBytes))});
        return std::nullopt;
    }
    const Utf8Text::Lines text = Utf8Text::decode(data);
    if (text.invalidLine > 0) {
        diagnostics.append(Utf8Text::invalid(path, text.invalidLine));
        return std::nullopt;
    }
    if (AikenReader::recognises(text.lines))
        return AikenReader::read(path, text.lines, diagnostics);
    return GiftReader::read(path, text.lines, diagnostics);
}
