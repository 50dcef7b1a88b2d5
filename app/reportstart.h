#pragma once

#include "commandline.h"

#include <memory>

class ReportWindow;

// The report on a class's results file (--report): in its window, or written
// to the file --save names, for scripts. Both print the lines of the file
// that were left out as "file:line: warning: why" on standard error. Return
// the exit status: 1 when the file cannot be read or the report written.
int runReportWindow(const CommandLine &command);
int saveReport(const CommandLine &command);

// The report window on the file --report names, not yet shown; null when the
// file cannot be reported on, which is then told in a box.
std::unique_ptr<ReportWindow> makeReportWindow(const CommandLine &command);
