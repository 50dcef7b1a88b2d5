/*
 * Formats each diagnostic as its file, line and message, marks warnings, and prints each one on
 * its own line to standard error.
 */
#include "diagnostic.h"

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

QString Diagnostic::toString() const
{
    QString where = line > 0 ? u"%1:%2: "_s.arg(file).arg(line) : file + u": "_s;
    if (severity == Severity::Warning)
        where += tr("warning: ");
    return where + message;
}

void printDiagnostics(const QList<Diagnostic> &diagnostics)
{
    for (const Diagnostic &diagnostic : diagnostics)
        std::fprintf(stderr, "%s\n", qPrintable(diagnostic.toString()));
}
