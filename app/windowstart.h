#pragma once

#include "commandline.h"

#include <QByteArray>
#include <QList>

// Runs the test window on the built-in test, or on the test `paths` name
// (CommandLine::Action::Open), until the learner ends it; with
// --results, after asking the learner's name. Returns the exit status.
int runTestWindow(const CommandLine &command, const QList<QByteArray> &paths);
