#include "resultssaver.h"

#include "focusreturn.h"
#include "keepreview.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

ResultsSaver::ResultsSaver(const TestRun &run, const QString &learner, const QString &path,
                           const ResultsRecord::TestSource &source, QWidget *window,
                           Prompts prompts)
    : QObject(window), m_run(run), m_learner(learner), m_path(path), m_source(source),
      m_window(window), m_prompts(std::move(prompts))
{
}

void ResultsSaver::save()
{
    QString path = m_path;
    while (const std::optional<ResultsFile::Failure> failure = append(path)) {
        switch (ask(*failure)) {
        case Choice::Retry:
            break;
        case Choice::Elsewhere:
            if (const QString other = chooseFile(*failure); !other.isEmpty())
                path = other;
            break;
        case Choice::GiveUp:
            return;
        }
    }
}

// Waiting for the lock can take seconds on a busy shared folder.
std::optional<ResultsFile::Failure> ResultsSaver::append(const QString &path) const
{
    const ResultsRecord record(m_run, m_learner, m_source);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<ResultsFile::Failure> failure =
        ResultsFile(path).append(record.headerLine(), record.line());
    QApplication::restoreOverrideCursor();
    return failure;
}

ResultsSaver::Choice ResultsSaver::ask(const ResultsFile::Failure &failure) const
{
    if (m_prompts.ask)
        return m_prompts.ask(failure);
    const FocusReturn focus(m_window);
    ResultsFailureBox box(failure, m_window);
    box.exec();
    return box.choice();
}

QString ResultsSaver::chooseFile(const ResultsFile::Failure &failure) const
{
    const QString proposed = failure.fault == ResultsFile::Fault::OtherForm
                                 ? failure.detail
                                 : QDir(documentsFolder()).filePath(QFileInfo(m_path).fileName());
    if (m_prompts.chooseFile)
        return m_prompts.chooseFile(proposed);
    const FocusReturn focus(m_window);
    QFileDialog dialog(m_window, tr("Save the result in another file"), proposed,
                       tr("CSV files (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // Appending to a file that is there is what is wanted, not replacing it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
