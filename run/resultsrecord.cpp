#include "resultsrecord.h"

#include "learnername.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A field that a spreadsheet would take for a formula, as it starts, is
// written after an apostrophe, which spreadsheets read as "text follows": a
// name typed as =HYPERLINK(…) is a name, not a link that carries another
// learner's cell away. Then a field goes in quotes, its quotes doubled, when
// it holds a separator.
QString csvField(const QString &field)
{
    static const QString formulaStarts = u"=+-@\t\r"_s;
    const QString text =
        !field.isEmpty() && formulaStarts.contains(field.front()) ? u'\'' + field : field;
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') &&
        !text.contains(u'\n'))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

} // namespace

ResultsRecord::ResultsRecord(const TestRun &run, const QString &learner, const QString &testFile)
    : m_gradedAt(run.gradedAt()), m_learner(LearnerName::cleaned(learner)),
      m_title(run.settings().testTitle()), m_testFile(testFile), m_score(run.score()),
      m_hasControlQuestion(run.settings().appendsControlQuestion())
{
    if (run.settings().showsConsistencyVerdict())
        m_verdict = TestRun::consistencyCaption(run.consistency());
    m_answers.resize(run.questionCount());
    for (int s = 0; s < run.questionCount(); ++s)
        m_answers[run.slotAt(s).question] = run.authorsAnswer(s);
}

QStringList ResultsRecord::headerFields() const
{
    QStringList fields = {tr("Date and time"), tr("Name"),      tr("Test"),    tr("Test file"),
                          tr("Right"),         tr("Questions"), tr("Percent"), tr("Verdict")};
    const qsizetype ordinary = m_answers.size() - (m_hasControlQuestion ? 1 : 0);
    for (qsizetype q = 0; q < ordinary; ++q)
        fields.append(tr("Question %1").arg(q + 1));
    if (m_hasControlQuestion)
        fields.append(tr("Control question"));
    return fields;
}

QStringList ResultsRecord::fields() const
{
    // The offset from UTC tells the teacher's spreadsheet the moment for sure,
    // whatever the time zone of the machine that graded.
    const QDateTime local = m_gradedAt.toOffsetFromUtc(m_gradedAt.offsetFromUtc());
    QStringList fields = {local.toString(Qt::ISODate),
                          m_learner,
                          m_title,
                          m_testFile,
                          QString::number(m_score.right),
                          QString::number(m_score.total),
                          QString::number(m_score.percent),
                          m_verdict};
    fields += m_answers;
    return fields;
}

QByteArray ResultsRecord::csvLine(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted.append(csvField(field));
    return (quoted.join(u',') + u"\r\n"_s).toUtf8();
}
