#pragma once

#include "testrun.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

// One graded run as a line of the results file a teacher collects from a
// class: when, who, which test and which version of it, the score, the
// consistency verdict as shown, and for every question asked which question it
// was, the answer in the author's terms and whether it was right. The
// questions stand in the order of the test (of a bank, the order of the
// bank), the control question last, so that a column means the same question
// for every learner of a test that asks all its questions, and a question's
// number and name say which it is when a bank draws the questions.
//
// The lines are CSV as RFC 4180 has it: UTF-8, fields separated by commas and
// quoted only when they hold a comma, a quote, a line break, a semicolon or a
// tab, records ended by CR LF. A field that starts as a formula does (=, +,
// -, @, a tab or a CR) has an apostrophe put before it, so that a spreadsheet
// shows it as the text it is. The learner's name is cleaned as LearnerName
// cleans it. A new file starts with UTF-8's byte order mark, which tells
// spreadsheets its encoding, and the header line; the header says how many
// questions the lines hold, so a file takes the lines of one form only.
class ResultsRecord
{
    Q_DECLARE_TR_FUNCTIONS(ResultsRecord)

public:
    // Which test a line is of: the questions file of a folder's test or of a
    // bank (empty for the built-in test), and the version of the test as read
    // (Test::version; of a bank, the whole bank).
    struct TestSource
    {
        QString file;
        QString version;
    };
    // The words of the header: as the program shows them, or as written in
    // the code, so that a reader knows a file written in either.
    enum class Wording { Shown, Source };
    // The fields before the questions, and the fields of each question.
    enum Field {
        GradedAt,
        UtcOffset,
        Learner,
        Title,
        TestFile,
        Version,
        Right,
        Total,
        Percent,
        Verdict,
        FixedFieldCount
    };
    enum QuestionField { Number, Name, Answer, IsRight, QuestionFieldCount };
    // How a date and time is written: one that spreadsheets read as such.
    static constexpr auto DateTimeFormat = "yyyy-MM-dd HH:mm:ss";

    ResultsRecord(const TestRun &run, const QString &learner, const TestSource &source);

    // The header of the lines of runs of `questions` questions, the last of
    // them the control question when `controlQuestion`.
    static QStringList headerFields(int questions, bool controlQuestion,
                                    Wording wording = Wording::Shown);
    QStringList headerFields() const;
    QStringList fields() const;
    // The start of a new file: the byte order mark and the header line.
    QByteArray headerLine() const;
    QByteArray line() const { return csvLine(fields()); }

    static QByteArray headerLine(int questions, bool controlQuestion);
    // The one place a line of fields becomes CSV.
    static QByteArray csvLine(const QStringList &fields);
    // A field, as UTF-8, as it was before csvLine put an apostrophe before
    // its formula.
    static QByteArrayView unguarded(QByteArrayView field);
    // A literal rather than a QByteArray, so that static data elsewhere can
    // use it whatever order the program makes its static data in.
    static constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

private:
    int questionCount() const { return int(m_questionFields.size() / QuestionFieldCount); }

    QDateTime m_gradedAt;
    QString m_learner;
    QString m_title;
    TestSource m_source;
    TestRun::Score m_score;
    QString m_verdict;
    QStringList m_questionFields; // QuestionFieldCount per question, in the test's order
    bool m_hasControlQuestion = false;
};
