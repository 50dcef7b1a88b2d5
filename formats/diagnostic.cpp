#include "diagnostic.h"

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

QString Diagnostic::toString() const
{
    // One arg() for both: a chained one would read a %1 or %2 in the path as
    // a place for the next argument.
    QString where = line > 0         ? u"%1:%2: "_s.arg(file, QString::number(line))
                    : file.isEmpty() ? QString()
                                     : file + u": "_s;
    if (severity == Severity::Warning)
        where += tr("warning: ");
    return where + message;
}

void printDiagnostics(const QList<Diagnostic> &diagnostics)
{
    for (const Diagnostic &diagnostic : diagnostics)
        std::fprintf(stderr, "%s\n", qPrintable(diagnostic.toString()));
}
