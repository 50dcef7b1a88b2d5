#pragma once

#include "resultsfile.h"

#include <QObject>

#include <functional>

class TestWindow;

// Keeps a class's results: once the window's test is graded, appends the
// learner's line to the results file. When the file cannot be written it says
// what happened and where, over the window that still shows the score, and
// offers to try again or to save the line in another file, until the line is
// written or the learner gives it up: nothing is lost unsaid.
class ResultsSaver : public QObject
{
    Q_OBJECT

public:
    enum class Choice { Retry, Elsewhere, GiveUp };
    // How the learner is asked; by default in a message box and a file dialog.
    struct Prompts
    {
        std::function<Choice(const ResultsFile::Failure &)> ask;
        // Another results file, proposing one; empty when none was chosen.
        std::function<QString(const QString &proposed)> chooseFile;
    };

    // testFile: the questions file of a folder's test, empty for the built-in one.
    ResultsSaver(TestWindow *window, const QString &path, const QString &testFile,
                 Prompts prompts = {});

private:
    void save();
    std::optional<ResultsFile::Failure> append(const QString &path) const;
    Choice ask(const ResultsFile::Failure &failure) const;
    QString chooseFile() const;

    TestWindow *m_window;
    QString m_path;
    QString m_testFile;
    Prompts m_prompts;
};
