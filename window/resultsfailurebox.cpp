#include "resultsfailurebox.h"

#include <QPushButton>

ResultsFailureBox::ResultsFailureBox(const ResultsFile::Failure &failure, QWidget *parent)
    : QMessageBox(QMessageBox::Warning, tr("The result was not saved"),
                  tr("Your result was not saved in the results file.\n\n%1\n\nTry again, or save "
                     "it in another file and tell your teacher where.")
                      .arg(failure.message()),
                  QMessageBox::NoButton, parent)
{
    // A path is shown as it is, never as markup.
    setTextFormat(Qt::PlainText);
    m_retry = addButton(tr("Try again"), QMessageBox::AcceptRole);
    m_elsewhere = addButton(tr("Save elsewhere…"), QMessageBox::ActionRole);
    m_giveUp = addButton(tr("Do not save"), QMessageBox::RejectRole);
    // Trying again cannot help a file of another form: a new file can.
    setDefaultButton(qobject_cast<QPushButton *>(
        failure.fault == ResultsFile::Fault::OtherForm ? m_elsewhere : m_retry));
    setEscapeButton(m_giveUp);
}

ResultsFailureBox::Choice ResultsFailureBox::choice() const
{
    if (clickedButton() == m_retry)
        return Choice::Retry;
    if (clickedButton() == m_elsewhere)
        return Choice::Elsewhere;
    return Choice::GiveUp;
}
