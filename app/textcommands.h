#pragma once

#include "commandline.h"

#include <QByteArray>

// What the program does without the test window, printing its answers for a
// person or a script to read.

// The help, the version, --convert and a wrong command line: they need no
// display, so that scripts and machines without one run them. Returns the
// exit status.
int runWithoutDisplay(int argc, char *argv[]);

// Readies the program for --check before its application object exists:
// unless told otherwise it draws offscreen, where the texts are measured in
// the window's own text boxes, and only Qt's critical messages pass.
void prepareCheck();

// The exit status of --check when the test can run, but with questions left
// out; 0 is all of it, 1 none of it.
constexpr int CheckRunsWithQuestionsLeftOut = 3;

// --check: prints every finding on the test of `paths` and on the results
// file, and the summary of a test that can run. Returns the exit status: 0
// when all can be used, CheckRunsWithQuestionsLeftOut when the test runs
// without some of its questions, 1 when the test cannot run or the results
// file cannot be written.
int runCheck(const CommandLine &command, const QList<QByteArray> &paths);

// The arguments that gave `paths`, as the system passed them: a folder's name
// that is not UTF-8 does not survive the way into a QString.
QList<QByteArray> nativeArguments(int argc, char *argv[], const QStringList &paths);
