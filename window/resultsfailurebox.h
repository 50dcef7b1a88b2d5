#pragma once

#include "resultsfile.h"

#include <QMessageBox>

// Says that the learner's result could not be written to the results file,
// what happened and where, and offers to try again, to save the result in
// another file, or to leave it unsaved.
class ResultsFailureBox : public QMessageBox
{
    Q_OBJECT

public:
    // What the learner answers.
    enum class Choice { Retry, Elsewhere, GiveUp };

    explicit ResultsFailureBox(const ResultsFile::Failure &failure, QWidget *parent = nullptr);

    // The learner's answer once the box is closed; closing it gives up.
    Choice choice() const;

    QAbstractButton *retryButton() const { return m_retry; }
    QAbstractButton *elsewhereButton() const { return m_elsewhere; }
    QAbstractButton *giveUpButton() const { return m_giveUp; }

private:
    QAbstractButton *m_retry;
    QAbstractButton *m_elsewhere;
    QAbstractButton *m_giveUp;
};
