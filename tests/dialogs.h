#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <functional>

// Answers the modal dialogs the window opens while it lives, as a learner
// would: each dialog that shows is handed to the next answer, or rejected when
// none is left, and counted. A dialog the test did not foresee is thus closed
// and counted instead of waiting for ever.
class Dialogs : public QObject
{
public:
    using Answer = std::function<void(QDialog *)>;

    explicit Dialogs(QList<Answer> answers = {}) : m_answers(std::move(answers)) { startTimer(20); }

    int shown() const { return m_shown; }

protected:
    void timerEvent(QTimerEvent *) override
    {
        QPointer<QDialog> dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A dialog is answered once it has been up for a moment, set up whole.
        if (!dialog || dialog != m_seen) {
            m_seen = dialog;
            return;
        }
        m_seen.clear();
        ++m_shown;
        if (!m_answers.isEmpty())
            m_answers.takeFirst()(dialog);
        // An answer that left the dialog open has failed the test.
        if (dialog && dialog->isVisible())
            dialog->reject();
    }

private:
    QList<Answer> m_answers;
    QPointer<QDialog> m_seen;
    int m_shown = 0;
};
