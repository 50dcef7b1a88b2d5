/*
 * Keeps each code point that shows and turns an invisible one that counts as space, such as a tab,
 * into a blank. It drops the rest, then trims.
 */
#include "learnername.h"

#include <QList>

namespace {

bool showsNothing(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString LearnerName::cleaned(QStringView typed)
{
    QString name;
    for (const char32_t c : typed.toUcs4()) {
        if (!showsNothing(c))
            name += QChar::fromUcs4(c);
        else if (QChar::isSpace(c))
            name += u' ';
    }
    return name.trimmed();
}
