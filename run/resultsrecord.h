#pragma once

#include "testrun.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

// One graded run as a line of the results file a teacher collects from a
// class: when, who, which test, the score, the consistency verdict as shown,
// and the answer to every question in the author's terms (TestRun::
// authorsAnswer: the letter of a choice in the author's order, a typed text,
// a number, pairs). The questions stand in the author's order, the control
// question last, so that the columns of every learner of a test line up
// whatever order each one was shown.
//
// The lines are CSV as RFC 4180 has it: UTF-8, fields separated by commas and
// quoted only when they hold a comma, a quote or a line break, records ended
// by CR LF. A field that starts as a formula does (=, +, -, @, a tab or a CR)
// has an apostrophe put before it, so that a spreadsheet shows it as the
// text it is. The learner's name is cleaned as LearnerName cleans it.
class ResultsRecord
{
    Q_DECLARE_TR_FUNCTIONS(ResultsRecord)

public:
    // testFile: the questions file of a folder's test, empty for the built-in one.
    ResultsRecord(const TestRun &run, const QString &learner, const QString &testFile);

    QStringList headerFields() const;
    QStringList fields() const;
    QByteArray headerLine() const { return csvLine(headerFields()); }
    QByteArray line() const { return csvLine(fields()); }

    static QByteArray csvLine(const QStringList &fields);

private:
    QDateTime m_gradedAt;
    QString m_learner;
    QString m_title;
    QString m_testFile;
    TestRun::Score m_score;
    QString m_verdict;
    QStringList m_answers; // per question, in the author's order
    bool m_hasControlQuestion = false;
};
