#pragma once

#include "resultsfailurebox.h"
#include "resultsfile.h"
#include "testrun.h"

#include <QObject>

#include <functional>

// Keeps a class's results: save() appends the learner's line for a graded run
// to the results file. When the file cannot be written it says what happened
// and where, over the window that still shows the score, and offers to try
// again or to save the line in another file, until the line is written or the
// learner gives it up: nothing is lost unsaid.
class ResultsSaver : public QObject
{
    Q_OBJECT

public:
    using Choice = ResultsFailureBox::Choice;
    // How the learner is asked; by default in a message box and a file dialog.
    struct Prompts
    {
        std::function<Choice(const ResultsFile::Failure &)> ask;
        // Another results file, proposing one; empty when none was chosen.
        std::function<QString(const QString &proposed)> chooseFile;
    };

    // testFile: the questions file of a folder's test, empty for the built-in
    // one. window: the window the run is shown in, which the questions are
    // asked over and which owns the saver.
    ResultsSaver(const TestRun &run, const QString &learner, const QString &path,
                 const QString &testFile, QWidget *window, Prompts prompts = {});

    // Appends the line of the run, graded by now.
    void save();

private:
    std::optional<ResultsFile::Failure> append(const QString &path) const;
    Choice ask(const ResultsFile::Failure &failure) const;
    QString chooseFile() const;

    const TestRun &m_run;
    QString m_learner;
    QString m_path;
    QString m_testFile;
    QWidget *m_window;
    Prompts m_prompts;
};
