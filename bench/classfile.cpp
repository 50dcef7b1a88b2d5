// classfile FILE [LINES]
//
// Writes the results file of a school's classes taking the built-in test, as
// izpit --results writes it: LINES learners (10000 by default), each a run
// of its own drawn afresh, answered at random, a few questions left out, and
// graded; for firstpaint --report to open.
#include "resultsfile.h"
#include "resultsrecord.h"
#include "test.h"
#include "testrun.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: classfile FILE [LINES]\n");
        return 2;
    }
    const QString path = arguments[1];
    const int lines = arguments.value(2, u"10000"_s).toInt();
    QFile::remove(path);

    // A fixed seed, so that every file is the same.
    QRandomGenerator generator(29);
    const RandomSource random = [&generator] { return generator.generateDouble(); };
    const Test test = builtinTest();
    const ResultsRecord::TestSource source{QString(), test.version()};
    QByteArray records;
    for (int n = 0; n < lines; ++n) {
        TestRun run(test, random);
        run.enterFirstSlot();
        for (int s = 0; s < run.questionCount(); ++s) {
            if (generator.bounded(20) > 0)
                run.recordChoice(int(generator.bounded(run.shownChoiceCount())));
            run.moveSlot(+1);
        }
        run.grade();
        const ResultsRecord record(run, u"Ученик %1"_s.arg(n + 1), source);
        if (records.isEmpty())
            records = record.headerLine();
        records += record.line();
    }
    // One append, as the file a class's programs write line by line would read.
    const QList<QByteArray> parts = records.split('\n');
    const QByteArray header = parts.first() + '\n';
    if (const auto failure = ResultsFile(path).append(header, records.sliced(header.size()))) {
        std::fprintf(stderr, "%s\n", qPrintable(failure->message()));
        return 1;
    }
    return 0;
}
