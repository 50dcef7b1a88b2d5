#include "moodlexmlreader.h"

#include "htmltext.h"
#include "xmlsource.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cmath>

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
    int line = 0;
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
    QString tolerance; // of a number
};

// A matching question's item and its match.
struct XmlPair
{
    int line = 0;
    XmlText text;
    QString match;
};

// A <question> as written, read whole before it is judged, so that a fault
// in it leaves the reader at the next question.
struct XmlQuestion
{
    QString type;
    int line = 0;
    XmlText name;
    QString idNumber;
    XmlText text;
    XmlText generalFeedback;
    QList<XmlAnswer> answers;
    QList<XmlPair> pairs;
    QString single = u"true"_s;
    QString shuffleAnswers = u"true"_s;
    QString useCase = u"0"_s;
    bool units = false;
    // An older export's picture: named by <image>, held by <image_base64>
    // beside the question's text, and shown after it.
    QString imageName;
    std::optional<XmlFile> image;
};

bool isFalse(const QString &flag)
{
    const QString value = flag.trimmed().toLower();
    return value == u"0" || value == u"false";
}

// The types of question that izpit plays.
bool isPlayed(const QString &type)
{
    static const QStringList played = {u"multichoice"_s, u"truefalse"_s, u"shortanswer"_s,
                                       u"numerical"_s,   u"match"_s,     u"matching"_s};
    return played.contains(type);
}

// The warning that leaves out a question of a type that is not played, the
// type named as a teacher knows it in Moodle.
Diagnostic notPlayed(const QString &path, int line, const QString &type)
{
    static const QHash<QString, const char *> kinds = {
        {u"essay"_s, QT_TRANSLATE_NOOP("MoodleXmlReader", "an essay question")},
        {u"description"_s,
         QT_TRANSLATE_NOOP("MoodleXmlReader", "a description, with no answer to give")},
        {u"multianswer"_s, QT_TRANSLATE_NOOP("MoodleXmlReader", "an embedded answers (cloze) "
                                                                "question")},
        {u"cloze"_s, QT_TRANSLATE_NOOP("MoodleXmlReader", "an embedded answers (cloze) question")},
        {u"ddwtos"_s, QT_TRANSLATE_NOOP("MoodleXmlReader", "a drag and drop into text question")},
        {u"ddimageortext"_s,
         QT_TRANSLATE_NOOP("MoodleXmlReader", "a drag and drop onto image question")},
        {u"ddmarker"_s, QT_TRANSLATE_NOOP("MoodleXmlReader", "a drag and drop markers question")},
        {u"gapselect"_s, QT_TRANSLATE_NOOP("MoodleXmlReader", "a select missing words question")},
        {u"calculated"_s, QT_TRANSLATE_NOOP("MoodleXmlReader", "a calculated question")},
        {u"calculatedsimple"_s,
         QT_TRANSLATE_NOOP("MoodleXmlReader", "a simple calculated question")},
        {u"calculatedmulti"_s,
         QT_TRANSLATE_NOOP("MoodleXmlReader", "a calculated multichoice question")},
        {u"randomsamatch"_s,
         QT_TRANSLATE_NOOP("MoodleXmlReader", "a random short-answer matching question")},
        {u"random"_s, QT_TRANSLATE_NOOP("MoodleXmlReader", "a random question")},
        {u"ordering"_s, QT_TRANSLATE_NOOP("MoodleXmlReader", "an ordering question")},
        {u"gapfill"_s, QT_TRANSLATE_NOOP("MoodleXmlReader", "a gapfill question")},
    };
    const auto kind = kinds.constFind(type);
    return BankQuestion::notPlayed(
        path, line,
        kind != kinds.constEnd()
            ? MoodleXmlReader::tr(*kind)
            : MoodleXmlReader::tr("a question of a kind izpit does not know (type “%1” in the "
                                  "file)")
                  .arg(type));
}

class Reader
{
public:
    Reader(const QString &path, const QByteArray &data, QList<Diagnostic> &diagnostics)
        : m_path(path), m_xml(path, data), m_diagnostics(diagnostics)
    {
    }

    std::optional<Bank> read()
    {
        if (m_xml.fault()) {
            m_diagnostics.append(*m_xml.fault());
            return std::nullopt;
        }
        m_diagnostics.append(m_xml.warnings());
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
    int line() const { return m_xml.line(); }

    void error(const QString &message)
    {
        m_diagnostics.append(Diagnostic{m_path, line(), message});
    }

    void notWellFormed() { error(m_xml.errorMessage()); }

    // Up to the first element; the source has refused a DTD already.
    bool readProlog()
    {
        while (!m_xml.atEnd()) {
            if (m_xml.readNext() == QXmlStreamReader::StartElement)
                return true;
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
        } else if (isPlayed(written.type)) {
            readQuestion(written);
        } else {
            m_xml.skipCurrentElement();
            m_bank.holdPlace(written.line, {notPlayed(m_path, written.line, written.type)},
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
            else if (name == u"name")
                written.name = readText();
            else if (name == u"idnumber")
                written.idNumber = m_xml.readElementText();
            else if (name == u"generalfeedback")
                written.generalFeedback = readText();
            else if (name == u"answer")
                written.answers.append(readAnswer());
            else if (name == u"single")
                written.single = m_xml.readElementText();
            else if (name == u"shuffleanswers")
                written.shuffleAnswers = m_xml.readElementText();
            else if (name == u"usecase")
                written.useCase = m_xml.readElementText();
            else if (name == u"subquestion")
                written.pairs.append(readPair());
            else if (name == u"units")
                written.units = readUnits();
            else if (name == u"image")
                written.imageName = m_xml.readElementText().trimmed();
            else if (name == u"image_base64")
                written.image = readFile();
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
        text.line = line();
        text.format = m_xml.attributes().value(u"format"_s).toString();
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"text")
                text.text = m_xml.readElementText();
            else if (m_xml.name() == u"file")
                text.files.append(readFile());
            else
                m_xml.skipCurrentElement();
        }
        return text;
    }

    // A picture's base64, as <file name="…"> or <image_base64> holds it.
    XmlFile readFile()
    {
        XmlFile file{m_xml.attributes().value(u"name"_s).toString(), {}, line()};
        file.base64 = m_xml.readElementText(XmlSource::MaxRunBytes);
        return file;
    }

    XmlAnswer readAnswer()
    {
        XmlAnswer answer;
        answer.line = line();
        answer.fraction = m_xml.attributes().value(u"fraction"_s).toString();
        answer.text.line = answer.line;
        answer.text.format = m_xml.attributes().value(u"format"_s).toString();
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"text")
                answer.text.text = m_xml.readElementText();
            else if (m_xml.name() == u"feedback")
                answer.feedback = readText();
            else if (m_xml.name() == u"tolerance")
                answer.tolerance = m_xml.readElementText();
            else
                m_xml.skipCurrentElement();
        }
        return answer;
    }

    // <subquestion format="html"><text>frog</text><answer><text>amphibian</text></answer>
    XmlPair readPair()
    {
        XmlPair pair;
        pair.line = line();
        pair.text.line = pair.line;
        pair.text.format = m_xml.attributes().value(u"format"_s).toString();
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"text")
                pair.text.text = m_xml.readElementText();
            else if (m_xml.name() == u"answer")
                pair.match = readText().text;
            else
                m_xml.skipCurrentElement();
        }
        return pair;
    }

    // Whether <units> names any unit.
    bool readUnits()
    {
        bool any = false;
        while (m_xml.readNextStartElement()) {
            any = any || m_xml.name() == u"unit";
            m_xml.skipCurrentElement();
        }
        return any;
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
    // every reason why it cannot be one.
    class QuestionJudge
    {
    public:
        QuestionJudge(const QString &path, const XmlQuestion &written, QList<Diagnostic> &warnings)
            : m_path(path), m_written(written), m_warnings(warnings)
        {
        }

        BankQuestion question()
        {
            m_question.line = m_written.line;
            // The ID number the teacher gave it, else its name in the bank.
            m_question.name = m_written.idNumber.simplified();
            if (m_question.name.isEmpty())
                m_question.name = m_written.name.text.simplified();
            m_question.text = shown(m_written.text);
            if (BankQuestion::looksEmpty(m_question.text))
                problem(m_written.line, MoodleXmlReader::tr("the question has no text"));
            readPicture();
            const QString &type = m_written.type;
            if (type == u"shortanswer")
                readShortAnswer();
            else if (type == u"numerical")
                readNumbers();
            else if (type == u"match" || type == u"matching")
                readPairs();
            else
                readChoices();
            for (const QString &row : shown(m_written.generalFeedback).split(u"\r\n"_s)) {
                if (!row.trimmed().isEmpty())
                    m_question.explanation.append(row.trimmed());
            }
            m_question.keepsOrder = isFalse(m_written.shuffleAnswers);
            m_question.keep(m_formatting, m_path, m_warnings);
            warnOfPicturesAside();
            const int answersLine = m_written.answers.isEmpty() ? m_written.pairs.value(0).line
                                                                : m_written.answers[0].line;
            m_question.check(m_path, answersLine > 0 ? answersLine : m_written.line, m_problems,
                             m_warnings);
            if (!m_problems.isEmpty())
                throw BankQuestion::LeftOut{m_problems};
            return m_question;
        }

    private:
        void problem(int line, const QString &message)
        {
            m_problems.append(BankQuestion::leftOut(m_path, line, message));
        }
        void warn(int line, const QString &message) const
        {
            m_warnings.append(Diagnostic{m_path, line, message, Diagnostic::Severity::Warning});
        }
        [[noreturn]] void notPlayed(const QString &kind) const
        {
            throw BankQuestion::LeftOut{{BankQuestion::notPlayed(m_path, m_written.line, kind)}};
        }

        // Moodle's formats: html is HTML proper; in the others (Moodle's
        // own, plain text, Markdown) only HTML's own tags are markup.
        QString shown(const XmlText &text)
        {
            if (text.format.isEmpty() || text.format == u"html")
                return HtmlText::toText(text.text, HtmlText::Format::Html, &m_formatting);
            if (text.format == u"markdown")
                return HtmlText::toText(text.text, HtmlText::Format::Markdown, &m_formatting);
            QString lines = text.text.trimmed();
            lines.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', u"\r\n"_s);
            return HtmlText::toText(lines, HtmlText::Format::Text, &m_formatting);
        }

        // The first picture the question shows of its own: of the files its
        // text shows, then an older export's picture beside the text.
        void readPicture()
        {
            static const QRegularExpression shows(u"@@PLUGINFILE@@/([^\"'\\s?#<>]+)"_s);
            QStringList names; // in the order shown
            QSet<QString> named;
            for (auto match = shows.globalMatch(m_written.text.text); match.hasNext();) {
                const QString name = QUrl::fromPercentEncoding(match.next().captured(1).toUtf8());
                if (named.contains(name))
                    continue;
                if (names.size() == MoodleXmlReader::MaxPictureNames) {
                    problem(m_written.line,
                            MoodleXmlReader::tr("the question names more than %1 pictures of "
                                                "its own; the window shows one")
                                .arg(MoodleXmlReader::MaxPictureNames));
                    return;
                }
                named.insert(name);
                names.append(name);
            }
            QList<XmlFile> files = m_written.text.files;
            if (m_written.image || !m_written.imageName.isEmpty()) {
                // Without its name, the picture is named by the element
                // that holds it.
                const QString name =
                    m_written.imageName.isEmpty() ? u"image_base64"_s : m_written.imageName;
                if (!named.contains(name))
                    names.append(name);
                if (m_written.image)
                    files.append(XmlFile{name, m_written.image->base64, m_written.image->line});
            }
            for (const XmlFile &file : files) {
                const QByteArray data = decoded(file);
                if (!names.isEmpty() && file.name == names.first() &&
                    m_question.picture.isEmpty()) {
                    m_question.picture = data;
                    m_question.pictureLine = file.line;
                    m_question.pictureDescription = altText(names.first());
                }
            }
            if (!m_question.picture.isEmpty() && !m_question.pictureFormat()) {
                warn(m_question.pictureLine,
                     MoodleXmlReader::tr("the picture \"%1\" is neither a JPEG nor a PNG: the "
                                         "question is shown without it")
                         .arg(names.first()));
                m_question.picture.clear();
                m_question.pictureDescription.clear();
            } else if (!names.isEmpty() && m_question.picture.isEmpty()) {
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

        // The window shows the question's picture alone: one in an answer or
        // in feedback is told where it is written, never lost unseen.
        void warnOfPicturesAside() const
        {
            const auto warnOf = [this](const XmlText &text, const char *whereShown) {
                if (showsPicture(text.text))
                    warn(text.line, MoodleXmlReader::tr(whereShown));
            };
            const char *answer =
                QT_TRANSLATE_NOOP("MoodleXmlReader", "the answer shows a picture, and izpit shows "
                                                     "only the question's: the answer is shown "
                                                     "without it");
            const char *feedback =
                QT_TRANSLATE_NOOP("MoodleXmlReader", "the feedback shows a picture, and izpit "
                                                     "shows only the question's: the feedback "
                                                     "is shown without it");
            for (const XmlAnswer &written : m_written.answers) {
                warnOf(written.text, answer);
                warnOf(written.feedback, feedback);
            }
            for (const XmlPair &pair : m_written.pairs)
                warnOf(pair.text, answer);
            warnOf(m_written.generalFeedback, feedback);
        }

        static bool showsPicture(const QString &html)
        {
            return html.contains(u"<img"_s, Qt::CaseInsensitive);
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
        QByteArray decoded(const XmlFile &file)
        {
            // A character outside Latin-1 becomes "?", which base64 has not.
            QByteArray base64 = file.base64.toLatin1();
            base64.erase(std::remove_if(base64.begin(), base64.end(),
                                        [](char c) { return QChar::isSpace(uchar(c)); }),
                         base64.end());
            const QByteArray::FromBase64Result result =
                QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
            if (!result) {
                problem(file.line,
                        MoodleXmlReader::tr("the file \"%1\" is not valid base64").arg(file.name));
                return {};
            }
            return *result;
        }

        // An answer's share of the mark in percent, or none when it is no
        // number.
        std::optional<double> percentOf(const XmlAnswer &answer)
        {
            bool number = false;
            const double fraction = answer.fraction.toDouble(&number);
            if (!number) {
                problem(answer.line, MoodleXmlReader::tr("the fraction \"%1\" is not a number")
                                         .arg(answer.fraction));
                return std::nullopt;
            }
            return fraction;
        }

        // One right answer (fraction 100), or with <single>false</single>
        // every answer of a fraction above 0.
        void readChoices()
        {
            const bool several = m_written.type == u"multichoice" && isFalse(m_written.single);
            m_question.kind = several ? Question::Kind::SeveralChoices : Question::Kind::OneChoice;
            QList<int> whole, part;
            double sum = 0;
            bool fractionFault = false;
            for (const XmlAnswer &answer : m_written.answers) {
                const std::optional<double> read = percentOf(answer);
                fractionFault = fractionFault || !read;
                const double percent = read.value_or(0);
                const int index = int(m_question.choices.size());
                if (percent >= 100)
                    whole.append(index);
                else if (percent > 0)
                    part.append(index);
                if (percent > 0)
                    sum += percent;
                m_question.choices.append(choiceText(answer));
                m_question.choiceLines.append(answer.line);
                m_question.choiceFeedback.append(shown(answer.feedback));
            }
            if (several) {
                QList<int> right = whole + part;
                std::sort(right.begin(), right.end());
                if (right.isEmpty() && !fractionFault)
                    problem(m_written.line, MoodleXmlReader::tr("no right answer: give each right "
                                                                "answer a fraction above 0"));
                else if (std::abs(sum - 100) > 0.5)
                    warn(m_written.line, MoodleXmlReader::tr("the right answers' fractions add up "
                                                             "to %1, not 100: izpit counts the "
                                                             "question right when exactly these "
                                                             "answers are chosen")
                                             .arg(sum));
                // One right answer alone is the question's one right answer:
                // either way exactly it must be chosen.
                if (right.size() == 1) {
                    m_question.kind = Question::Kind::OneChoice;
                    m_question.correct = right[0];
                } else {
                    m_question.rightChoices = right;
                }
                return;
            }
            m_question.correct = whole.value(0, -1);
            if (whole.size() > 1)
                m_question.rightChoices = whole;
            if (whole.isEmpty() && !fractionFault)
                problem(m_written.line, MoodleXmlReader::tr("no correct answer: the correct "
                                                            "answer has fraction=\"100\""));
            if (whole.size() > 1)
                problem(m_written.answers[whole[1]].line,
                        MoodleXmlReader::tr("a second answer with fraction 100, and the "
                                            "question has one correct answer: to ask for all "
                                            "of them, allow several answers in Moodle and give "
                                            "each a share of 100"));
            for (const int c : part)
                warn(m_written.answers[c].line,
                     MoodleXmlReader::tr("the answer earns %1% of the mark in Moodle; izpit "
                                         "counts only right and wrong, and counts it wrong")
                         .arg(m_written.answers[c].fraction));
        }

        QString choiceText(const XmlAnswer &answer)
        {
            if (m_written.type == u"truefalse") {
                const QString value = answer.text.text.trimmed().toLower();
                if (value != u"true" && value != u"false") {
                    problem(answer.line, MoodleXmlReader::tr("a true/false answer is true or "
                                                             "false, not \"%1\"")
                                             .arg(answer.text.text.trimmed()));
                    return answer.text.text.trimmed();
                }
                return BankQuestion::trueFalseChoices().value(value == u"true" ? 0 : 1);
            }
            const QString text = shown(answer.text);
            if (BankQuestion::looksEmpty(text)) {
                if (showsPicture(answer.text.text))
                    notPlayed(BankQuestion::pictureChoice());
                problem(answer.line, MoodleXmlReader::tr("an empty answer: write its text, or "
                                                         "remove it"));
            }
            return text;
        }

        // The answers in the order written, tried in that order; <usecase>
        // says whether case matters.
        void readShortAnswer()
        {
            m_question.kind = Question::Kind::ShortAnswer;
            m_question.shortAnswer.caseMatters = !isFalse(m_written.useCase);
            for (const XmlAnswer &answer : m_written.answers) {
                const QString text = shown(answer.text);
                if (BankQuestion::looksEmpty(text))
                    problem(answer.line, MoodleXmlReader::tr("an empty answer: write its text, "
                                                             "or remove it"));
                m_question.shortAnswer.answers.append({text, percentOf(answer).value_or(0)});
                m_question.answerLines.append(answer.line);
                m_question.answerFeedback.append(shown(answer.feedback));
            }
        }

        // Each answer a number, give or take its <tolerance>, or * for any.
        void readNumbers()
        {
            m_question.kind = Question::Kind::Numerical;
            if (m_written.units)
                warn(m_written.line, MoodleXmlReader::tr("the question has units, which izpit "
                                                         "does not read: the learner types the "
                                                         "number alone"));
            for (const XmlAnswer &answer : m_written.answers) {
                NumericalKey::Answer number;
                const QString written = answer.text.text.trimmed();
                const QString tolerance = answer.tolerance.trimmed();
                const std::optional<double> value = NumericalKey::parse(written);
                const std::optional<double> give =
                    tolerance.isEmpty() ? 0.0 : NumericalKey::parse(tolerance);
                if (written == u"*") {
                    number.form = NumericalKey::Answer::Form::Any;
                } else if (!value || !give) {
                    problem(answer.line, MoodleXmlReader::tr("“%1” is not a number")
                                             .arg(value ? tolerance : written));
                } else {
                    number.first = *value;
                    number.second = *give;
                }
                number.percent = percentOf(answer).value_or(0);
                m_question.numerical.answers.append(number);
                m_question.answerLines.append(answer.line);
                m_question.answerFeedback.append(shown(answer.feedback));
            }
        }

        // Each subquestion an item and its match; one of no text a spare
        // match. The matches are offered once each, in the order written.
        void readPairs()
        {
            m_question.kind = Question::Kind::Matching;
            QStringList shownChoices;
            for (const XmlPair &pair : m_written.pairs) {
                const QString match = HtmlText::toText(pair.match, HtmlText::Format::Text);
                if (BankQuestion::looksEmpty(match)) {
                    problem(pair.line, MoodleXmlReader::tr("an item without its match: write the "
                                                           "match in its <answer>"));
                    continue;
                }
                qsizetype choice = shownChoices.indexOf(BankQuestion::shownText(match));
                if (choice < 0) {
                    choice = m_question.choices.size();
                    m_question.choices.append(match);
                    m_question.choiceLines.append(pair.line);
                    shownChoices.append(BankQuestion::shownText(match));
                }
                const QString prompt = shown(pair.text);
                if (BankQuestion::looksEmpty(prompt))
                    continue;
                m_question.prompts.append(prompt);
                m_question.promptLines.append(pair.line);
                m_question.pairs.append(int(choice));
            }
        }

        const QString &m_path;
        const XmlQuestion &m_written;
        QList<Diagnostic> &m_warnings;
        BankQuestion m_question;
        HtmlText::Formatting m_formatting;
        QList<Diagnostic> m_problems;
    };

    const QString &m_path;
    XmlSource m_xml;
    QList<Diagnostic> &m_diagnostics;
    Bank m_bank;
};

} // namespace

bool MoodleXmlReader::recognises(const QByteArray &data)
{
    return XmlSource::recognises(data);
}

std::optional<Bank> MoodleXmlReader::read(const QString &path, const QByteArray &data,
                                          QList<Diagnostic> &diagnostics)
{
    return Reader(path, data, diagnostics).read();
}
