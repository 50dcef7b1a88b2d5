#pragma once

#include "testresults.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <array>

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
    // The fields of a line are read as UTF-8, as the file holds them: only
    // the texts kept become strings, so a class's file of thousands of lines
    // opens in a moment.
    using Fields = QList<QByteArrayView>;

    void read(QByteArrayView text);
    bool readHeader(const Fields &fields);
    void readLine(int line, const Fields &fields);
    // The test of a line, added when it is the first line of its test.
    TestResults &testOf(const Fields &fields);
    // The index in `test` of the question in `column` of a line.
    int questionIndex(TestResults &test, int column, int number, QByteArrayView name);

    // The question last found in each column.
    struct Seen
    {
        const TestResults *test = nullptr;
        int number = 0;
        QByteArray name;
        int index = 0;
    };
    // What tells a test's lines from another's: its title, file and version.
    using TestKey = std::array<QByteArray, 3>;

    QString m_path;
    QString m_error;
    QList<TestResults> m_tests;
    QList<TestKey> m_testKeys; // of m_tests, as the file writes them
    QList<LeftOut> m_leftOut;
    int m_questions = 0; // per line, as the header says
    bool m_control = false;
    QList<Seen> m_seen;
    qsizetype m_lastTest = 0;
};
