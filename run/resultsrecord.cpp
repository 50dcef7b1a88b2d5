#include "resultsrecord.h"

#include "learnername.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

// A field that a spreadsheet would take for a formula, as it starts, is
// written after an apostrophe, which spreadsheets read as "text follows": a
// name typed as =HYPERLINK(…) is a name, not a link that carries another
// learner's cell away. A number with its sign (-0.5, a numerical answer) is
// no formula and stays a number. Then a field goes in quotes, its quotes
// doubled, when it holds a separator: a comma, a quote or a line break, and
// the semicolon and the tab, which LibreOffice Calc's import also splits at
// unless told otherwise.
constexpr QLatin1String FormulaStarts("=+-@\t\r");

QString csvField(const QString &field)
{
    static const QString separators = u",\";\t\r\n"_s;
    static const QRegularExpression number(u"^[+-]?[0-9]+(\\.[0-9]+)?$"_s);
    const bool formula = !field.isEmpty() && FormulaStarts.contains(field.front()) &&
                         !number.match(field).hasMatch();
    const QString text = formula ? u'\'' + field : field;
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return separators.contains(c); }))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

const char *const FixedHeader[] = {
    QT_TRANSLATE_NOOP("ResultsRecord", "Date and time"),
    QT_TRANSLATE_NOOP("ResultsRecord", "UTC offset"),
    QT_TRANSLATE_NOOP("ResultsRecord", "Name"),
    QT_TRANSLATE_NOOP("ResultsRecord", "Test"),
    QT_TRANSLATE_NOOP("ResultsRecord", "Test file"),
    QT_TRANSLATE_NOOP("ResultsRecord", "Test version"),
    QT_TRANSLATE_NOOP("ResultsRecord", "Right"),
    QT_TRANSLATE_NOOP("ResultsRecord", "Questions"),
    QT_TRANSLATE_NOOP("ResultsRecord", "Percent"),
    QT_TRANSLATE_NOOP("ResultsRecord", "Verdict"),
};
static_assert(std::size(FixedHeader) == ResultsRecord::FixedFieldCount);

// The fields of question %1, and of the control question.
const char *const QuestionHeader[] = {
    QT_TRANSLATE_NOOP("ResultsRecord", "Question %1"),
    QT_TRANSLATE_NOOP("ResultsRecord", "Question %1 name"),
    QT_TRANSLATE_NOOP("ResultsRecord", "Answer %1"),
    QT_TRANSLATE_NOOP("ResultsRecord", "Right %1"),
};
const char *const ControlHeader[] = {
    QT_TRANSLATE_NOOP("ResultsRecord", "Control question"),
    QT_TRANSLATE_NOOP("ResultsRecord", "Control question name"),
    QT_TRANSLATE_NOOP("ResultsRecord", "Control answer"),
    QT_TRANSLATE_NOOP("ResultsRecord", "Control right"),
};
static_assert(std::size(QuestionHeader) == ResultsRecord::QuestionFieldCount);
static_assert(std::size(ControlHeader) == ResultsRecord::QuestionFieldCount);

QString word(const char *text, ResultsRecord::Wording wording)
{
    return wording == ResultsRecord::Wording::Shown
               ? QCoreApplication::translate("ResultsRecord", text)
               : QString::fromUtf8(text);
}

// "UTC+02:00": a spreadsheet would read "+02:00" alone as a time of day.
QString utcOffset(const QDateTime &moment)
{
    const int minutes = moment.offsetFromUtc() / 60;
    return u"UTC%1%2:%3"_s.arg(QChar(minutes < 0 ? u'-' : u'+'))
        .arg(std::abs(minutes) / 60, 2, 10, QChar(u'0'))
        .arg(std::abs(minutes) % 60, 2, 10, QChar(u'0'));
}

} // namespace

ResultsRecord::ResultsRecord(const TestRun &run, const QString &learner, const TestSource &source)
    : m_gradedAt(run.gradedAt()), m_learner(LearnerName::cleaned(learner)),
      m_title(run.settings().testTitle()), m_source(source), m_score(run.score()),
      m_hasControlQuestion(run.settings().appendsControlQuestion())
{
    if (run.settings().showsConsistencyVerdict())
        m_verdict = TestRun::consistencyCaption(run.consistency());
    QList<int> slotOf(run.questionCount());
    for (int s = 0; s < run.questionCount(); ++s)
        slotOf[run.slotAt(s).question] = s;
    for (int q = 0; q < run.questionCount(); ++q) {
        const Question &question = run.question(q);
        const int s = slotOf[q];
        m_questionFields += {QString::number(question.number), question.name, run.authorsAnswer(s),
                             run.slotAt(s).verdict == Verdict::Right ? u"1"_s : u"0"_s};
    }
}

QStringList ResultsRecord::headerFields(int questions, bool controlQuestion, Wording wording)
{
    QStringList fields;
    for (const char *name : FixedHeader)
        fields.append(word(name, wording));
    const int ordinary = questions - (controlQuestion ? 1 : 0);
    for (int q = 1; q <= ordinary; ++q) {
        for (const char *name : QuestionHeader)
            fields.append(word(name, wording).arg(q));
    }
    if (controlQuestion) {
        for (const char *name : ControlHeader)
            fields.append(word(name, wording));
    }
    return fields;
}

QStringList ResultsRecord::headerFields() const
{
    return headerFields(questionCount(), m_hasControlQuestion);
}

QStringList ResultsRecord::fields() const
{
    // The time as the clock of the machine that graded showed it, and its
    // offset from UTC, which tells the moment for sure.
    const QDateTime local = m_gradedAt.toOffsetFromUtc(m_gradedAt.offsetFromUtc());
    QStringList fields = {local.toString(QString::fromLatin1(DateTimeFormat)),
                          utcOffset(local),
                          m_learner,
                          m_title,
                          m_source.file,
                          m_source.version,
                          QString::number(m_score.right),
                          QString::number(m_score.total),
                          QString::number(m_score.percent),
                          m_verdict};
    return fields + m_questionFields;
}

QByteArray ResultsRecord::headerLine() const
{
    return headerLine(questionCount(), m_hasControlQuestion);
}

QByteArray ResultsRecord::headerLine(int questions, bool controlQuestion)
{
    return ByteOrderMark + csvLine(headerFields(questions, controlQuestion));
}

QByteArrayView ResultsRecord::unguarded(QByteArrayView field)
{
    if (field.size() >= 2 && field[0] == '\'' && FormulaStarts.contains(QLatin1Char(field[1])))
        return field.sliced(1);
    return field;
}

QByteArray ResultsRecord::csvLine(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted.append(csvField(field));
    return (quoted.join(u',') + u"\r\n"_s).toUtf8();
}
