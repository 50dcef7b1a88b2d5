#pragma once

#include "testresults.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// Reads a class's results file, as ResultsRecord writes it, into the tests
// whose lines it holds. The file may come from anywhere and may have been
// edited by hand: only a regular file is read, under a cap; a file whose
// header is not one this version writes is refused whole, with why; a line
// that does not read as a learner's result is left out, with its number
// and why.
class ResultsReader
{
    Q_DECLARE_TR_FUNCTIONS(ResultsReader)

public:
    // Far above the lines of a school's classes for years.
    static constexpr qint64 MaxBytes = qint64(256) << 20;

    struct LeftOut
    {
        int line = 0;
        QString why;
    };

    explicit ResultsReader(const QString &path);

    // Why the file cannot be read at all, empty when it was.
    const QString &error() const { return m_error; }
    // The tests in the order their first lines stand in the file.
    const QList<TestResults> &tests() const { return m_tests; }
    const QList<LeftOut> &leftOut() const { return m_leftOut; }

private:
    void read(const QString &text);
    bool readHeader(const QList<QStringView> &fields);
    void readLine(int line, const QList<QStringView> &fields);
    // The test of a line, added when it is the first line of its test.
    TestResults &testOf(const QList<QStringView> &fields);
    // The index in `test` of the question in `column` of a line.
    int questionIndex(TestResults &test, int column, int number, QStringView name);

    // The question last found in each column.
    struct Seen
    {
        const TestResults *test = nullptr;
        int number = 0;
        QString name;
        int index = 0;
    };

    QString m_path;
    QString m_error;
    QList<TestResults> m_tests;
    QList<LeftOut> m_leftOut;
    int m_questions = 0; // per line, as the header says
    bool m_control = false;
    QList<Seen> m_seen;
    qsizetype m_lastTest = 0;
};
