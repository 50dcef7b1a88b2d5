#pragma once

#include "commandline.h"

#include <QByteArray>

// Runs the test window on the built-in test, or on the test `path` names
// (CommandLine::Action::Open), until the learner ends it; with
// --results, after asking the learner's name. Returns the exit status.
int runTestWindow(const CommandLine &command, const QByteArray &path);
