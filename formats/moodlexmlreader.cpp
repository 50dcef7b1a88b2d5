#include "moodlexmlreader.h"

#include "htmltext.h"
#include "utf8text.h"

#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A text element of a question (<questiontext>, <feedback>, ...): its <text>
// and the files written with it.
struct XmlFile
{
    QString name;
    QString base64;
    int line = 0;
};

struct XmlText
{
    QString format;
    QString text;
    QList<XmlFile> files;
};

struct XmlAnswer
{
    int line = 0;
    QString fraction;
    XmlText text;
    XmlText feedback;
};

// A <question> as written, read whole before it is judged, so that a fault
// in it leaves the reader at the next question.
struct XmlQuestion
{
    QString type;
    int line = 0;
    XmlText text;
    XmlText generalFeedback;
    QList<XmlAnswer> answers;
    QString single = u"true"_s;
    QString shuffleAnswers = u"true"_s;
};

bool isFalse(const QString &flag)
{
    const QString value = flag.trimmed().toLower();
    return value == u"0" || value == u"false";
}

// The warning that leaves out a question of a type that is not played.
Diagnostic leftOut(const QString &path, int line, const QString &type)
{
    using Kind = BankQuestion::Kind;
    static const QHash<QString, Kind> kinds = {
        {u"match"_s, Kind::Matching},      {u"matching"_s, Kind::Matching},
        {u"numerical"_s, Kind::Numerical}, {u"shortanswer"_s, Kind::ShortAnswer},
        {u"essay"_s, Kind::Essay},         {u"description"_s, Kind::Description},
        {u"cloze"_s, Kind::Cloze},         {u"multianswer"_s, Kind::Cloze},
    };
    if (const auto kind = kinds.constFind(type); kind != kinds.constEnd())
        return BankQuestion::leftOut(path, line, *kind);
    return BankQuestion::leftOut(path, line,
                                 MoodleXmlReader::tr("a question of type \"%1\"").arg(type));
}

class Reader
{
public:
    Reader(const QString &path, const QByteArray &data, QList<Diagnostic> &diagnostics)
        : m_path(path), m_data(data), m_diagnostics(diagnostics)
    {
        // XML has its declaration first; a blank line before it, as a hand
        // may leave, is let go, and the lines are counted all the same.
        QByteArrayView text(m_data);
        const bool bom = text.startsWith(Utf8Text::ByteOrderMark);
        const QByteArrayView rest = text.sliced(bom ? Utf8Text::ByteOrderMark.size() : 0);
        const QByteArrayView trimmed = rest.trimmed();
        const QByteArrayView blanks =
            rest.first(trimmed.isEmpty() ? 0 : trimmed.data() - rest.data());
        m_linesBefore = int(blanks.count('\n'));
        if (blanks.isEmpty())
            m_xml.addData(m_data);
        else
            m_xml.addData((bom ? Utf8Text::ByteOrderMark.toByteArray() : QByteArray()) +
                          rest.sliced(blanks.size()).toByteArray());
    }

    std::optional<Bank> read()
    {
        if (!readProlog())
            return std::nullopt;
        if (m_xml.name() != u"quiz") {
            error(MoodleXmlReader::tr("not a Moodle XML quiz: the file holds <%1>, not <quiz>")
                      .arg(m_xml.name()));
            return std::nullopt;
        }
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"question")
                m_xml.skipCurrentElement();
            else if (!readQuestion())
                return std::nullopt;
        }
        if (m_xml.hasError()) {
            notWellFormed();
            return std::nullopt;
        }
        return m_bank;
    }

private:
    int line() const { return m_linesBefore + int(m_xml.lineNumber()); }

    void error(const QString &message)
    {
        m_diagnostics.append(Diagnostic{m_path, line(), message});
    }

    void notWellFormed()
    {
        // The parser decodes ahead of where it reads, so text that is not
        // UTF-8 is named at the line it is on.
        if (const int line = firstLineNotUtf8(); line > 0) {
            m_diagnostics.append(Utf8Text::invalid(m_path, line));
            return;
        }
        error(MoodleXmlReader::tr("not well-formed XML: %1").arg(m_xml.errorString()));
    }

    // The first line of a UTF-8 file that is not UTF-8, or 0.
    int firstLineNotUtf8() const
    {
        const QStringView encoding = m_xml.documentEncoding();
        const bool utf8 =
            encoding.isEmpty() || encoding.compare(u"UTF-8", Qt::CaseInsensitive) == 0;
        if (m_xml.error() != QXmlStreamReader::NotWellFormedError || !utf8)
            return 0;
        return Utf8Text::decode(m_data).invalidLine;
    }

    // Up to the first element, which must come without a DTD: a DTD could
    // declare entities that grow without bound or name files to read.
    bool readProlog()
    {
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::DTD:
                error(MoodleXmlReader::tr("a document type declaration (<!DOCTYPE ...>): a "
                                          "question file has none, and it is not read"));
                return false;
            case QXmlStreamReader::StartElement:
                return true;
            default:
                break;
            }
        }
        if (m_xml.hasError() && m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            notWellFormed();
        else
            error(MoodleXmlReader::tr("no <quiz> element: the file holds no questions"));
        return false;
    }

    // Whether reading may go on.
    bool readQuestion()
    {
        XmlQuestion written;
        written.type = m_xml.attributes().value(u"type"_s).toString();
        written.line = line();
        if (written.type == u"category") {
            readCategory();
        } else if (m_bank.isFull()) {
            m_diagnostics.append(Bank::tooMany(m_path, written.line));
            return false;
        } else if (written.type == u"multichoice" || written.type == u"truefalse") {
            readQuestion(written);
        } else {
            m_xml.skipCurrentElement();
            m_bank.holdPlace(written.line, leftOut(m_path, written.line, written.type),
                             m_diagnostics);
        }
        if (m_xml.hasError()) {
            notWellFormed();
            return false;
        }
        return true;
    }

    void readCategory()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"category")
                m_xml.skipCurrentElement();
            else if (const QString category = readText().text.trimmed(); m_bank.questions.isEmpty())
                m_bank.category = category;
        }
    }

    void readQuestion(XmlQuestion &written)
    {
        while (m_xml.readNextStartElement()) {
            const QStringView name = m_xml.name();
            if (name == u"questiontext")
                written.text = readText();
            else if (name == u"generalfeedback")
                written.generalFeedback = readText();
            else if (name == u"answer")
                written.answers.append(readAnswer());
            else if (name == u"single")
                written.single = m_xml.readElementText();
            else if (name == u"shuffleanswers")
                written.shuffleAnswers = m_xml.readElementText();
            else
                m_xml.skipCurrentElement();
        }
        if (m_xml.hasError())
            return;
        judge(written);
    }

    // A text element: its format, its <text> and its <file>s.
    XmlText readText()
    {
        XmlText text;
        text.format = m_xml.attributes().value(u"format"_s).toString();
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"text") {
                text.text = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (m_xml.name() == u"file") {
                XmlFile file{m_xml.attributes().value(u"name"_s).toString(), {}, line()};
                file.base64 = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
                text.files.append(file);
            } else {
                m_xml.skipCurrentElement();
            }
        }
        return text;
    }

    XmlAnswer readAnswer()
    {
        XmlAnswer answer;
        answer.line = line();
        answer.fraction = m_xml.attributes().value(u"fraction"_s).toString();
        answer.text.format = m_xml.attributes().value(u"format"_s).toString();
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"text")
                answer.text.text = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (m_xml.name() == u"feedback")
                answer.feedback = readText();
            else
                m_xml.skipCurrentElement();
        }
        return answer;
    }

    void judge(const XmlQuestion &written)
    {
        m_bank.take(written.line, m_diagnostics, [&] {
            QList<Diagnostic> warnings;
            BankQuestion question = QuestionJudge(m_path, written, warnings).question();
            m_diagnostics.append(warnings);
            return question;
        });
    }

    // Turns a question as written into a question of the bank, or throws
    // why it cannot be one.
    class QuestionJudge
    {
    public:
        QuestionJudge(const QString &path, const XmlQuestion &written, QList<Diagnostic> &warnings)
            : m_path(path), m_written(written), m_warnings(warnings)
        {
        }

        BankQuestion question()
        {
            BankQuestion question;
            question.line = m_written.line;
            if (m_written.type == u"multichoice" && isFalse(m_written.single))
                leaveOut(BankQuestion::Kind::MultipleAnswer);
            question.text = shown(m_written.text);
            if (BankQuestion::looksEmpty(question.text))
                fail(m_written.line, MoodleXmlReader::tr("the question has no text"));
            readPicture(question);
            readAnswers(question);
            for (const QString &row : shown(m_written.generalFeedback).split(u"\r\n"_s)) {
                if (!row.trimmed().isEmpty())
                    question.explanation.append(row.trimmed());
            }
            question.keepsOrder = isFalse(m_written.shuffleAnswers);
            question.checkChoices(m_path, m_written.answers.value(0).line, m_warnings);
            return question;
        }

    private:
        [[noreturn]] void fail(int line, const QString &message) const
        {
            throw Diagnostic{m_path, line, message};
        }
        void warn(int line, const QString &message) const
        {
            m_warnings.append(Diagnostic{m_path, line, message, Diagnostic::Severity::Warning});
        }
        [[noreturn]] void leaveOut(BankQuestion::Kind kind) const
        {
            throw BankQuestion::LeftOut{BankQuestion::leftOut(m_path, m_written.line, kind)};
        }

        // Moodle's formats: html is HTML proper; in the others (Moodle's
        // own, plain text, Markdown) only HTML's own tags are markup.
        static QString shown(const XmlText &text)
        {
            if (text.format.isEmpty() || text.format == u"html")
                return HtmlText::toText(text.text, HtmlText::Format::Html);
            QString lines = text.text.trimmed();
            lines.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', u"\r\n"_s);
            return HtmlText::toText(lines, HtmlText::Format::Text);
        }

        // The first picture of the question's own files that its text shows.
        void readPicture(BankQuestion &question) const
        {
            static const QRegularExpression shows(u"@@PLUGINFILE@@/([^\"'\\s?#<>]+)"_s);
            QStringList names;
            for (auto match = shows.globalMatch(m_written.text.text); match.hasNext();) {
                const QString name = QUrl::fromPercentEncoding(match.next().captured(1).toUtf8());
                if (!names.contains(name))
                    names.append(name);
            }
            for (const XmlFile &file : m_written.text.files) {
                const QByteArray data = decoded(file);
                if (!names.isEmpty() && file.name == names.first() && question.picture.isEmpty()) {
                    question.picture = data;
                    question.pictureLine = file.line;
                    question.pictureDescription = altText(names.first());
                }
            }
            if (!question.picture.isEmpty() && !question.pictureFormat()) {
                warn(question.pictureLine,
                     MoodleXmlReader::tr("the picture \"%1\" is neither a JPEG nor a PNG: the "
                                         "question is shown without it")
                         .arg(names.first()));
                question.picture.clear();
                question.pictureDescription.clear();
            } else if (!names.isEmpty() && question.picture.isEmpty()) {
                warn(m_written.line,
                     MoodleXmlReader::tr("the question shows the picture \"%1\", which the file "
                                         "does not hold: the question is shown without it")
                         .arg(names.first()));
            } else if (names.size() > 1) {
                warn(m_written.line,
                     MoodleXmlReader::tr("the question shows %1 pictures; the window shows only "
                                         "the first, \"%2\"")
                         .arg(QString::number(names.size()), names.first()));
            }
        }

        // What the first <img> that shows the picture `name` says of it in its
        // alt attribute, as text.
        QString altText(const QString &name) const
        {
            static const QRegularExpression images(u"<img\\b[^>]*>"_s,
                                                   QRegularExpression::CaseInsensitiveOption);
            static const QRegularExpression alt(u"\\balt\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"_s,
                                                QRegularExpression::CaseInsensitiveOption);
            for (auto match = images.globalMatch(m_written.text.text); match.hasNext();) {
                const QString image = match.next().captured();
                if (!QUrl::fromPercentEncoding(image.toUtf8())
                         .contains(u"@@PLUGINFILE@@/"_s + name))
                    continue;
                const QRegularExpressionMatch said = alt.match(image);
                const QString written = said.captured(1) + said.captured(2);
                return HtmlText::toText(written, HtmlText::Format::Html).simplified();
            }
            return {};
        }

        // The file's data; base64 may be broken over lines.
        QByteArray decoded(const XmlFile &file) const
        {
            // A character outside Latin-1 becomes "?", which base64 has not.
            QByteArray base64 = file.base64.toLatin1();
            base64.erase(std::remove_if(base64.begin(), base64.end(),
                                        [](char c) { return QChar::isSpace(uchar(c)); }),
                         base64.end());
            const QByteArray::FromBase64Result result =
                QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
            if (!result)
                fail(file.line,
                     MoodleXmlReader::tr("the file \"%1\" is not valid base64").arg(file.name));
            return *result;
        }

        void readAnswers(BankQuestion &question) const
        {
            bool partial = false;
            for (const XmlAnswer &answer : m_written.answers) {
                bool number = false;
                const double fraction = answer.fraction.toDouble(&number);
                if (!number)
                    fail(answer.line, MoodleXmlReader::tr("the fraction \"%1\" is not a number")
                                          .arg(answer.fraction));
                partial = partial || (fraction > 0 && fraction < 100);
                if (fraction >= 100) {
                    if (question.correct >= 0)
                        fail(answer.line,
                             MoodleXmlReader::tr("a second answer with fraction 100: a question "
                                                 "has exactly one correct answer"));
                    question.correct = int(question.choices.size());
                }
                question.choices.append(choiceText(answer));
                question.choiceLines.append(answer.line);
                question.choiceFeedback.append(shown(answer.feedback));
            }
            if (partial)
                leaveOut(BankQuestion::sharedMarkKind(question.correct >= 0));
            if (question.correct < 0)
                fail(m_written.line, MoodleXmlReader::tr("no correct answer: the correct answer "
                                                         "has fraction=\"100\""));
        }

        QString choiceText(const XmlAnswer &answer) const
        {
            if (m_written.type == u"truefalse") {
                const QString value = answer.text.text.trimmed().toLower();
                if (value != u"true" && value != u"false")
                    fail(answer.line, MoodleXmlReader::tr("a true/false answer is true or false, "
                                                          "not \"%1\"")
                                          .arg(answer.text.text.trimmed()));
                return BankQuestion::trueFalseChoices().value(value == u"true" ? 0 : 1);
            }
            const QString text = shown(answer.text);
            if (BankQuestion::looksEmpty(text)) {
                if (answer.text.text.contains(u"<img", Qt::CaseInsensitive))
                    leaveOut(BankQuestion::Kind::PictureChoice);
                fail(answer.line, MoodleXmlReader::tr("an empty answer"));
            }
            return text;
        }

        const QString &m_path;
        const XmlQuestion &m_written;
        QList<Diagnostic> &m_warnings;
    };

    const QString &m_path;
    const QByteArray &m_data;
    QXmlStreamReader m_xml;
    int m_linesBefore = 0;
    QList<Diagnostic> &m_diagnostics;
    Bank m_bank;
};

} // namespace

bool MoodleXmlReader::recognises(const QByteArray &data)
{
    QByteArrayView text(data);
    if (text.startsWith(Utf8Text::ByteOrderMark))
        text = text.sliced(Utf8Text::ByteOrderMark.size());
    // A byte order mark of UTF-16 or UTF-32 names XML's own encodings.
    if (text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF"))
        return true;
    return text.trimmed().startsWith('<');
}

std::optional<Bank> MoodleXmlReader::read(const QString &path, const QByteArray &data,
                                          QList<Diagnostic> &diagnostics)
{
    return Reader(path, data, diagnostics).read();
}
