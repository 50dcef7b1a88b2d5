#pragma once

#include "classstatistics.h"
#include "markscale.h"
#include "test.h"
#include "testresults.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

#include <optional>

// A class's report on one test: its lines in the results file, their
// statistics, the marks on the six-point scale, and the questions' texts
// and choices when the test the lines name could be read as it was when
// they were written. Says each figure in words, as the report window and
// its document show it, and writes the questions' figures as CSV.
class ClassReport
{
    Q_DECLARE_TR_FUNCTIONS(ClassReport)

public:
    // test: the test the lines name, as read now; its texts are used only
    // when its version is the lines'.
    ClassReport(TestResults results, const std::optional<Test> &test, MarkScale marks = {});

    const TestResults &results() const { return m_results; }
    const ClassStatistics &statistics() const { return m_statistics; }
    const MarkScale &marks() const { return m_marks; }
    void setMarks(const MarkScale &marks) { m_marks = marks; }
    int mark(const LearnerResult &learner) const { return m_marks.mark(learner.percent); }
    // How many learners earned each mark, from 2 to 6.
    QList<int> markCounts() const;

    // Whether the questions' texts are known; why not, when they are not.
    bool hasTexts() const { return m_textsMissing.isEmpty(); }
    const QString &textsMissing() const { return m_textsMissing; }
    // The question as the author wrote it, when its text is known.
    const Question *question(const QuestionKey &key) const;

    // "Question 7", "Question 7 (D7)", "Control question (repeats 1)".
    static QString questionLabel(const QuestionKey &key);
    // An answer in words: its letter and, when known, its text; "no answer".
    QString answerText(const QuestionKey &key, const QString &answer) const;
    // The answers to show for a question: the ones given, and the choices
    // no one chose when the test is known, in the order of the letters, no
    // answer last.
    QList<ClassStatistics::Option> options(const ClassStatistics::Item &item) const;
    // The letters of the right answer: as the file shows them, or from the
    // test when no one chose it.
    QString rightAnswers(const ClassStatistics::Item &item) const;

    // The question the fewest answered right (the first of equals), none
    // when no question was asked.
    const ClassStatistics::Item *hardest() const;
    // The reliability in words: "0,69 – acceptable".
    QString reliabilityText() const;
    // A number as the report shows it, in Bulgarian: "0,69"; "–" for none.
    static QString number(std::optional<double> value, int decimals = 2);
    static QString percent(double share);
    // The flags of a question in words, joined.
    static QString flagsText(const ClassStatistics::Item &item);

    // The rows of the report's tables, as its window and its document show
    // them, and their headers: the class's figures (name and value), the
    // questions, a question's answers, the learners, a learner's answers.
    QList<std::pair<QString, QString>> figures() const;
    static QStringList questionHeaders();
    QStringList questionFields(const ClassStatistics::Item &item) const;
    // The questions to look at, most urgent first.
    static QStringList urgentHeaders();
    static QStringList urgentFields(const ClassStatistics::Item &item);
    static QStringList optionHeaders();
    QStringList optionFields(const ClassStatistics::Item &item,
                             const ClassStatistics::Option &option) const;
    static QStringList learnerHeaders();
    QStringList learnerFields(const LearnerResult &learner) const;
    static QStringList answerHeaders();
    QStringList answerFields(const RecordedAnswer &answer) const;
    // The time of a line as the report shows it: "10.03.2026 10:15".
    static QString timeText(const QDateTime &moment);

    // Every question's figures as CSV, a line each, for a spreadsheet or a
    // script: numbers with a decimal point.
    QByteArray questionsCsv() const;
    // Writes them to `path`, whole or not at all; why it could not, or nothing.
    std::optional<QString> writeQuestionsCsv(const QString &path) const;

private:
    TestResults m_results;
    ClassStatistics m_statistics;
    MarkScale m_marks;
    QHash<int, Question> m_questions; // by number
    QString m_textsMissing;
};
