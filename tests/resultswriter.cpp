// Appends learner n's result to a results file as izpit does on grading, for
// the tests of a class whose programs all append at once:
//
//   resultswriter FILE NAME N        waits for a line on standard input, then
//                                    appends once
//   resultswriter FILE NAME forever  appends again and again until killed
//
// Exits with 1 and the message on standard error when the append fails.

#include "classrun.h"
#include "resultsfile.h"
#include "resultsrecord.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return 2;
    const QString &path = arguments[1];
    const QString &name = arguments[2];
    const bool endless = arguments[3] == u"forever"_s;
    if (!endless) {
        std::string go;
        std::getline(std::cin, go);
    }
    do {
        const ResultsRecord record(classRun(endless ? 0 : arguments[3].toInt()), name, ClassTest);
        if (const auto failure = ResultsFile(path).append(record.headerLine(), record.line())) {
            std::fprintf(stderr, "%s\n", qPrintable(failure->message()));
            return 1;
        }
    } while (endless);
    return 0;
}
