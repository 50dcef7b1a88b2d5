#include "reportstart.h"

#include "classreport.h"
#include "contentfolder.h"
#include "reportdocument.h"
#include "reportwindow.h"
#include "resultsreader.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>

#include <cstdio>
#include <future>

namespace {

// The reports on every test of a results file, and which was graded last.
struct Reports
{
    QString error;
    QList<ClassReport> reports;
    qsizetype latest = 0;
    QStringList leftOut; // "file:line: warning: why"
};

// The test the lines name, read for its texts: the built-in test, or the
// questions file, a relative path taken from the results file's folder.
std::optional<Test> namedTest(const QString &file, const QString &resultsPath)
{
    if (file.isEmpty())
        return builtinTest();
    const QString path = QDir(QFileInfo(resultsPath).absolutePath()).filePath(file);
    const ContentFolder folder(path, {}, ContentFolder::Decoding::WhenAsked);
    return folder.test();
}

Reports readReports(const CommandLine &command)
{
    Reports read;
    const ResultsReader reader(command.reportPath());
    for (const ResultsReader::LeftOut &line : reader.leftOut())
        read.leftOut.append(
            Diagnostic{command.reportPath(), line.line, line.why, Diagnostic::Severity::Warning}
                .toString());
    read.error = reader.error();
    if (read.error.isEmpty() && reader.tests().isEmpty())
        read.error = QCoreApplication::translate("main", "“%1” holds no results yet.")
                         .arg(QDir::toNativeSeparators(command.reportPath()));
    int lastLine = 0;
    for (const TestResults &results : reader.tests()) {
        if (results.learners.last().line > lastLine) {
            lastLine = results.learners.last().line;
            read.latest = read.reports.size();
        }
        read.reports.append(ClassReport(results, namedTest(results.file, command.reportPath()),
                                        command.marks().value_or(MarkScale())));
    }
    for (const QString &line : read.leftOut)
        std::fprintf(stderr, "%s\n", qPrintable(line));
    if (!read.error.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(read.error));
    return read;
}

} // namespace

std::unique_ptr<ReportWindow> makeReportWindow(const CommandLine &command)
{
    // A class's file of thousands of lines takes as long to read as the
    // window to build: the one is done while the other.
    std::future<Reports> reading =
        std::async(std::launch::async, [&command] { return readReports(command); });
    auto window = std::make_unique<ReportWindow>(command.reportPath());
    Reports read = reading.get();
    if (!read.error.isEmpty()) {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("main", "Class report"),
                        read.error, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return nullptr;
    }
    window->setReports(std::move(read.reports), read.latest, read.leftOut);
    return window;
}

int runReportWindow(const CommandLine &command)
{
    const std::unique_ptr<ReportWindow> window = makeReportWindow(command);
    if (!window)
        return 1;
    window->show();
    return QApplication::exec();
}

int saveReport(const CommandLine &command)
{
    const Reports read = readReports(command);
    if (!read.error.isEmpty())
        return 1;
    const ClassReport &report = read.reports[read.latest];
    const QString &path = command.savePath();
    const std::optional<QString> error =
        QFileInfo(path).suffix().toLower() == u"csv"
            ? report.writeQuestionsCsv(path)
            : ReportDocument(report, command.reportPath()).writePdf(path);
    if (error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(*error));
        return 1;
    }
    return 0;
}
