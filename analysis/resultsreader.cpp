#include "resultsreader.h"

#include "resultsrecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// Splits CSV into records, as RFC 4180 has it and as spreadsheets save it
// again: fields quoted or bare, quotes doubled inside quotes, records ended
// by CR LF or by LF alone. A field is a view of the text, or of a copy with
// its doubled quotes undone, without the apostrophe the program puts before a
// field that a spreadsheet would take for a formula.
class CsvRecords
{
public:
    explicit CsvRecords(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    // The next record; false when the text ended inside a quoted field.
    bool next(QList<QStringView> &fields)
    {
        fields.clear();
        m_unquoted.clear();
        for (;;) {
            if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
                if (!quoted(fields))
                    return false;
            } else {
                bare(fields);
            }
            fields.last() = ResultsRecord::unguarded(fields.last());
            if (m_pos >= m_text.size())
                return true;
            const QChar end = m_text[m_pos++];
            if (end == u',')
                continue;
            if (end == u'\r' && m_pos < m_text.size() && m_text[m_pos] == u'\n')
                ++m_pos;
            return true;
        }
    }

private:
    void bare(QList<QStringView> &fields)
    {
        const qsizetype start = m_pos;
        m_pos = fieldEnd(m_pos);
        fields.append(m_text.sliced(start, m_pos - start));
    }

    // Where the field from `pos` ends: at a comma, a line break or the end.
    qsizetype fieldEnd(qsizetype pos) const
    {
        const char16_t *text = m_text.utf16();
        const qsizetype size = m_text.size();
        while (pos < size) {
            const char16_t c = text[pos];
            if (c == u',' || c == u'\n' || c == u'\r')
                break;
            ++pos;
        }
        return pos;
    }

    bool quoted(QList<QStringView> &fields)
    {
        const qsizetype start = ++m_pos;
        bool doubled = false;
        for (;;) {
            const qsizetype quote = m_text.indexOf(u'"', m_pos);
            if (quote < 0) {
                m_pos = m_text.size();
                return false;
            }
            m_pos = quote + 1;
            if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
                doubled = true;
                ++m_pos;
                continue;
            }
            const QStringView field = m_text.sliced(start, quote - start);
            if (doubled) {
                m_unquoted.append(field.toString().replace(u"\"\""_s, u"\""_s));
                fields.append(m_unquoted.last());
            } else {
                fields.append(field);
            }
            // What follows a closing quote up to the separator belongs to it.
            const qsizetype rest = m_pos;
            m_pos = fieldEnd(m_pos);
            if (m_pos > rest) {
                m_unquoted.append(fields.takeLast().toString() +
                                  m_text.sliced(rest, m_pos - rest).toString());
                fields.append(m_unquoted.last());
            }
            return true;
        }
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    QList<QString> m_unquoted;
};

// A whole number as the program writes it: digits only, read by hand, as
// a class's file holds a hundred of them a line.
std::optional<int> number(QStringView field)
{
    if (field.isEmpty() || field.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const QChar c : field) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// "yyyy-MM-dd HH:mm:ss" and "UTC+02:00", read by hand: a class's file of
// thousands of lines opens in a moment.
QDateTime dateTime(QStringView local, QStringView utcOffset)
{
    const auto digits = [local](qsizetype at, qsizetype count) {
        return local.sliced(at, count).toInt();
    };
    if (local.size() != 19 || utcOffset.size() != 9 || !utcOffset.startsWith(u"UTC"))
        return {};
    const QStringView offset = utcOffset.sliced(3);
    if (offset[0] != u'+' && offset[0] != u'-')
        return {};
    const QDate date(digits(0, 4), digits(5, 2), digits(8, 2));
    const QTime time(digits(11, 2), digits(14, 2), digits(17, 2));
    const int minutes = offset.sliced(1, 2).toInt() * 60 + offset.sliced(4, 2).toInt();
    const int seconds = (offset[0] == u'-' ? -60 : 60) * minutes;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QDateTime(date, time, QTimeZone::fromSecondsAheadOfUtc(seconds));
#else
    return QDateTime(date, time, Qt::OffsetFromUTC, seconds);
#endif
}

// Answers are mostly a letter: one string each, not one per learner.
QString answerText(QStringView field)
{
    static const std::array<QString, 128> letters = [] {
        std::array<QString, 128> all;
        for (int c = 0; c < 128; ++c)
            all[c] = QString(QChar(c));
        return all;
    }();
    if (field.size() == 1 && field[0].unicode() < 128)
        return letters[field[0].unicode()];
    return field.toString();
}

} // namespace

ResultsReader::ResultsReader(const QString &path) : m_path(path)
{
    const QString where = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    QFile file(path);
    if (!info.exists()) {
        m_error = tr("“%1” does not exist.").arg(where);
    } else if (!info.isFile()) {
        m_error = tr("“%1” is not a file.").arg(where);
    } else if (info.size() > MaxBytes) {
        m_error =
            tr("“%1” is larger than a results file can be (%2 MB).").arg(where).arg(MaxBytes >> 20);
    } else if (!file.open(QIODevice::ReadOnly)) {
        m_error = tr("“%1” cannot be read: %2.").arg(where, file.errorString());
    } else {
        QByteArray bytes = file.read(MaxBytes);
        if (bytes.startsWith(ResultsRecord::ByteOrderMark))
            bytes.remove(0, qstrlen(ResultsRecord::ByteOrderMark));
        read(QString::fromUtf8(bytes));
    }
}

void ResultsReader::read(const QString &text)
{
    CsvRecords records(text);
    QList<QStringView> fields;
    if (records.atEnd() || !records.next(fields) || !readHeader(fields)) {
        m_error = tr("“%1” is not a results file of this version of the program: its first line "
                     "is not the header the program writes. A file of an earlier version does "
                     "not name the questions, and cannot be reported on.")
                      .arg(QDir::toNativeSeparators(m_path));
        return;
    }
    for (int line = 2; !records.atEnd(); ++line) {
        if (!records.next(fields)) {
            m_leftOut.append({line, tr("the line is cut short inside quotes")});
            break;
        }
        if (fields.size() == 1 && fields[0].isEmpty())
            continue;
        readLine(line, fields);
    }
}

bool ResultsReader::readHeader(const QList<QStringView> &fields)
{
    const qsizetype perQuestion = ResultsRecord::QuestionFieldCount;
    const qsizetype questions = (fields.size() - ResultsRecord::FixedFieldCount) / perQuestion;
    if (questions < 1 || ResultsRecord::FixedFieldCount + questions * perQuestion != fields.size())
        return false;
    for (const bool control : {false, true}) {
        for (const auto wording : {ResultsRecord::Wording::Shown, ResultsRecord::Wording::Source}) {
            const QStringList header =
                ResultsRecord::headerFields(int(questions), control, wording);
            if (std::equal(header.begin(), header.end(), fields.begin(), fields.end())) {
                m_questions = int(questions);
                m_control = control;
                m_seen.resize(questions);
                return true;
            }
        }
    }
    return false;
}

void ResultsReader::readLine(int line, const QList<QStringView> &fields)
{
    using Field = ResultsRecord::Field;
    const qsizetype expected =
        ResultsRecord::FixedFieldCount + qsizetype(m_questions) * ResultsRecord::QuestionFieldCount;
    if (fields.size() != expected) {
        m_leftOut.append({line, tr("the line has %1 fields where the header has %2")
                                    .arg(fields.size())
                                    .arg(expected)});
        return;
    }
    LearnerResult learner;
    learner.line = line;
    learner.gradedAt = dateTime(fields[Field::GradedAt], fields[Field::UtcOffset]);
    const std::optional<int> right = number(fields[Field::Right]);
    const std::optional<int> total = number(fields[Field::Total]);
    const std::optional<int> percent = number(fields[Field::Percent]);
    if (!learner.gradedAt.isValid() || !right || !total || !percent || *total != m_questions ||
        *right > *total) {
        m_leftOut.append({line, tr("its date, time or score is not as the program writes them")});
        return;
    }
    learner.name = fields[Field::Learner].toString();
    learner.verdict = fields[Field::Verdict].toString();
    learner.right = *right;
    learner.total = *total;
    learner.percent = *percent;

    int rightAnswers = 0;
    learner.answers.reserve(m_questions);
    for (int q = 0; q < m_questions; ++q) {
        const qsizetype at = ResultsRecord::FixedFieldCount + q * ResultsRecord::QuestionFieldCount;
        const std::optional<int> questionNumber = number(fields[at + ResultsRecord::Number]);
        const QStringView rightField = fields[at + ResultsRecord::IsRight];
        const QChar isRight = rightField.size() == 1 ? rightField[0] : QChar();
        if (!questionNumber || *questionNumber == 0 || (isRight != u'1' && isRight != u'0')) {
            m_leftOut.append(
                {line, tr("its question %1 is not as the program writes it").arg(q + 1)});
            return;
        }
        // The question's index in its test is found once the line is whole.
        learner.answers.append(
            {*questionNumber, answerText(fields[at + ResultsRecord::Answer]), isRight == u'1'});
        rightAnswers += isRight == u'1' ? 1 : 0;
    }
    if (rightAnswers != learner.right) {
        m_leftOut.append({line, tr("its score is not the number of its right answers")});
        return;
    }
    TestResults &test = testOf(fields);
    for (int q = 0; q < m_questions; ++q) {
        RecordedAnswer &answer = learner.answers[q];
        answer.question =
            questionIndex(test, q, answer.question,
                          fields[ResultsRecord::FixedFieldCount +
                                 q * ResultsRecord::QuestionFieldCount + ResultsRecord::Name]);
    }
    test.learners.append(std::move(learner));
}

// The lines of a test that asks all its questions name the same question in
// a column line after line: it is looked up once.
int ResultsReader::questionIndex(TestResults &test, int column, int number, QStringView name)
{
    Seen &seen = m_seen[column];
    if (seen.test == &test && seen.number == number &&
        std::equal(name.begin(), name.end(), seen.name.cbegin(), seen.name.cend()))
        return seen.index;
    const int index = test.questionIndex(
        QuestionKey{number, name.toString(), m_control && column == m_questions - 1});
    seen = {&test, number, name.toString(), index};
    return index;
}

TestResults &ResultsReader::testOf(const QList<QStringView> &fields)
{
    using Field = ResultsRecord::Field;
    const auto isOf = [&fields](const TestResults &test) {
        return test.version == fields[Field::Version] && test.file == fields[Field::TestFile] &&
               test.title == fields[Field::Title];
    };
    if (m_lastTest < m_tests.size() && isOf(m_tests[m_lastTest]))
        return m_tests[m_lastTest];
    for (m_lastTest = 0; m_lastTest < m_tests.size(); ++m_lastTest) {
        if (isOf(m_tests[m_lastTest]))
            return m_tests[m_lastTest];
    }
    TestResults test;
    test.title = fields[Field::Title].toString();
    test.file = fields[Field::TestFile].toString();
    test.version = fields[Field::Version].toString();
    m_tests.append(std::move(test));
    // A test added may move the others: what was seen of them goes.
    m_seen.fill({});
    return m_tests.last();
}
