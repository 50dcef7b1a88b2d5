#pragma once

#include "resultsfailurebox.h"
#include "resultsfile.h"
#include "resultsrecord.h"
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

    // source: the test the run is of. window: the window the run is shown
    // in, which the questions are asked over and which owns the saver.
    ResultsSaver(const TestRun &run, const QString &learner, const QString &path,
                 const ResultsRecord::TestSource &source, QWidget *window, Prompts prompts = {});

    // Appends the line of the run, graded by now.
    void save();

private:
    std::optional<ResultsFile::Failure> append(const QString &path) const;
    Choice ask(const ResultsFile::Failure &failure) const;
    // Another file for the result: the one proposed for a file of another
    // form, else one of the same name in the Documents folder.
    QString chooseFile(const ResultsFile::Failure &failure) const;

    const TestRun &m_run;
    QString m_learner;
    QString m_path;
    ResultsRecord::TestSource m_source;
    QWidget *m_window;
    Prompts m_prompts;
};
