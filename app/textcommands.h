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

// --check: prints every finding on the test `path` and on the results file,
// and the summary of a test that can run. Returns the exit status: 0 when
// all can be used.
int runCheck(const CommandLine &command, const QByteArray &path);

// The argument that gave `path`, as the system passed it: a folder's name
// that is not UTF-8 does not survive the way into a QString.
QByteArray nativeArgument(int argc, char *argv[], const QString &path);
