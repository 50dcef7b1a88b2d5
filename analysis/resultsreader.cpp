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
// field that a spreadsheet would take for a formula. The separators are
// ASCII, which is never part of a longer UTF-8 sequence: the bytes split as
// the characters would.
class CsvRecords
{
public:
    explicit CsvRecords(QByteArrayView text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    // The next record; false when the text ended inside a quoted field.
    bool next(QList<QByteArrayView> &fields)
    {
        fields.clear();
        m_unquoted.clear();
        for (;;) {
            QByteArrayView field;
            if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                if (!quoted(field))
                    return false;
            } else {
                field = bare();
            }
            // Most fields are a number or a letter, and start with no apostrophe.
            if (field.startsWith('\''))
                field = ResultsRecord::unguarded(field);
            fields.append(field);
            if (m_pos >= m_text.size())
                return true;
            const char end = m_text[m_pos++];
            if (end == ',')
                continue;
            if (end == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n')
                ++m_pos;
            return true;
        }
    }

private:
    QByteArrayView bare()
    {
        const qsizetype start = m_pos;
        m_pos = fieldEnd(m_pos);
        return m_text.sliced(start, m_pos - start);
    }

    // Where the field from `pos` ends: at a comma, a line break or the end.
    qsizetype fieldEnd(qsizetype pos) const
    {
        const char *text = m_text.data();
        const qsizetype size = m_text.size();
        while (pos < size) {
            const char c = text[pos];
            if (c == ',' || c == '\n' || c == '\r')
                break;
            ++pos;
        }
        return pos;
    }

    bool quoted(QByteArrayView &field)
    {
        const qsizetype start = ++m_pos;
        bool doubled = false;
        for (;;) {
            const qsizetype quote = m_text.indexOf('"', m_pos);
            if (quote < 0) {
                m_pos = m_text.size();
                return false;
            }
            m_pos = quote + 1;
            if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                doubled = true;
                ++m_pos;
                continue;
            }
            field = m_text.sliced(start, quote - start);
            if (doubled) {
                m_unquoted.append(field.toByteArray().replace("\"\"", "\""));
                field = m_unquoted.last();
            }
            // What follows a closing quote up to the separator belongs to it.
            const qsizetype rest = m_pos;
            m_pos = fieldEnd(m_pos);
            if (m_pos > rest) {
                m_unquoted.append(field.toByteArray().append(m_text.sliced(rest, m_pos - rest)));
                field = m_unquoted.last();
            }
            return true;
        }
    }

    QByteArrayView m_text;
    qsizetype m_pos = 0;
    QList<QByteArray> m_unquoted;
};

// A whole number as the program writes it: digits only, read by hand, as
// a class's file holds a hundred of them a line.
std::optional<int> number(QByteArrayView field)
{
    if (field.isEmpty() || field.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "yyyy-MM-dd HH:mm:ss" and "UTC+02:00", read by hand: a class's file of
// thousands of lines opens in a moment.
QDateTime dateTime(QByteArrayView local, QByteArrayView utcOffset)
{
    const auto digits = [](QByteArrayView text, qsizetype at, qsizetype count) {
        return number(text.sliced(at, count)).value_or(-1);
    };
    if (local.size() != 19 || utcOffset.size() != 9 || !utcOffset.startsWith("UTC"))
        return {};
    const QByteArrayView offset = utcOffset.sliced(3);
    if (offset[0] != '+' && offset[0] != '-')
        return {};
    const QDate date(digits(local, 0, 4), digits(local, 5, 2), digits(local, 8, 2));
    const QTime time(digits(local, 11, 2), digits(local, 14, 2), digits(local, 17, 2));
    const int minutes = digits(offset, 1, 2) * 60 + digits(offset, 4, 2);
    if (!date.isValid() || !time.isValid() || minutes < 0)
        return {};
    const int seconds = (offset[0] == '-' ? -60 : 60) * minutes;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QDateTime(date, time, QTimeZone::fromSecondsAheadOfUtc(seconds));
#else
    return QDateTime(date, time, Qt::OffsetFromUTC, seconds);
#endif
}

// Answers are mostly a letter: one string each, not one per learner.
QString answerText(QByteArrayView field)
{
    static const std::array<QString, 128> letters = [] {
        std::array<QString, 128> all;
        for (int c = 0; c < 128; ++c)
            all[c] = QString(QChar(c));
        return all;
    }();
    if (field.size() == 1 && uchar(field[0]) < 128)
        return letters[uchar(field[0])];
    return QString::fromUtf8(field);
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
        const QByteArray bytes = file.read(MaxBytes);
        QByteArrayView text(bytes);
        if (text.startsWith(ResultsRecord::ByteOrderMark))
            text = text.sliced(qstrlen(ResultsRecord::ByteOrderMark));
        read(text);
    }
}

void ResultsReader::read(QByteArrayView text)
{
    CsvRecords records(text);
    Fields fields;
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

bool ResultsReader::readHeader(const Fields &fields)
{
    const qsizetype perQuestion = ResultsRecord::QuestionFieldCount;
    const qsizetype questions = (fields.size() - ResultsRecord::FixedFieldCount) / perQuestion;
    if (questions < 1 || ResultsRecord::FixedFieldCount + questions * perQuestion != fields.size())
        return false;
    for (const bool control : {false, true}) {
        for (const auto wording : {ResultsRecord::Wording::Shown, ResultsRecord::Wording::Source}) {
            const QStringList header =
                ResultsRecord::headerFields(int(questions), control, wording);
            if (std::equal(header.begin(), header.end(), fields.begin(), fields.end(),
                           [](const QString &name, QByteArrayView field) {
                               return name == QString::fromUtf8(field);
                           })) {
                m_questions = int(questions);
                m_control = control;
                m_seen.resize(questions);
                return true;
            }
        }
    }
    return false;
}

void ResultsReader::readLine(int line, const Fields &fields)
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
    learner.name = QString::fromUtf8(fields[Field::Learner]);
    learner.verdict = QString::fromUtf8(fields[Field::Verdict]);
    learner.right = *right;
    learner.total = *total;
    learner.percent = *percent;

    int rightAnswers = 0;
    learner.answers.reserve(m_questions);
    for (int q = 0; q < m_questions; ++q) {
        const qsizetype at = ResultsRecord::FixedFieldCount + q * ResultsRecord::QuestionFieldCount;
        const std::optional<int> questionNumber = number(fields[at + ResultsRecord::Number]);
        const QByteArrayView rightField = fields[at + ResultsRecord::IsRight];
        const char isRight = rightField.size() == 1 ? rightField[0] : '\0';
        if (!questionNumber || *questionNumber == 0 || (isRight != '1' && isRight != '0')) {
            m_leftOut.append(
                {line, tr("its question %1 is not as the program writes it").arg(q + 1)});
            return;
        }
        // The question's index in its test is found once the line is whole.
        learner.answers.append(
            {*questionNumber, answerText(fields[at + ResultsRecord::Answer]), isRight == '1'});
        rightAnswers += isRight == '1' ? 1 : 0;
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
int ResultsReader::questionIndex(TestResults &test, int column, int number, QByteArrayView name)
{
    Seen &seen = m_seen[column];
    if (seen.test == &test && seen.number == number && seen.name == name)
        return seen.index;
    const int index = test.questionIndex(
        QuestionKey{number, QString::fromUtf8(name), m_control && column == m_questions - 1});
    seen = {&test, number, name.toByteArray(), index};
    return index;
}

TestResults &ResultsReader::testOf(const Fields &fields)
{
    using Field = ResultsRecord::Field;
    const auto isOf = [&fields](const TestKey &key) {
        return key[2] == fields[Field::Version] && key[1] == fields[Field::TestFile] &&
               key[0] == fields[Field::Title];
    };
    if (m_lastTest < m_tests.size() && isOf(m_testKeys[m_lastTest]))
        return m_tests[m_lastTest];
    for (m_lastTest = 0; m_lastTest < m_tests.size(); ++m_lastTest) {
        if (isOf(m_testKeys[m_lastTest]))
            return m_tests[m_lastTest];
    }
    TestResults test;
    test.title = QString::fromUtf8(fields[Field::Title]);
    test.file = QString::fromUtf8(fields[Field::TestFile]);
    test.version = QString::fromUtf8(fields[Field::Version]);
    m_tests.append(std::move(test));
    m_testKeys.append({fields[Field::Title].toByteArray(), fields[Field::TestFile].toByteArray(),
                       fields[Field::Version].toByteArray()});
    // A test added may move the others: what was seen of them goes.
    m_seen.fill({});
    return m_tests.last();
}
