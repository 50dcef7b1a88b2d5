#include "namedialog.h"

#include "announcer.h"
#include "learnername.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NameDialog::NameDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Your name"));
    auto *label = new QLabel(tr("Write your name. It goes with your result to your teacher."));
    label->setWordWrap(true);
    m_edit = new QLineEdit;
    m_edit->setMaxLength(MaxLength);
    m_edit->setMinimumWidth(m_edit->fontMetrics().averageCharWidth() * 40);
    label->setBuddy(m_edit);
    // Tab passes over the start button while it is off, so the name box says
    // why it is.
    m_edit->setAccessibleDescription(emptyNameSentence());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_start = buttons->button(QDialogButtonBox::Ok);
    m_start->setText(tr("Start the test"));
    m_start->setEnabled(false);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    m_announcer = new Announcer(this);

    connect(m_edit, &QLineEdit::textChanged, this,
            [this] { m_start->setEnabled(!name().isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString NameDialog::name() const
{
    return LearnerName::cleaned(m_edit->text());
}

QString NameDialog::emptyNameSentence()
{
    return tr("The test starts once you have written your name.");
}

// Enter with no name yet presses a button that is off: nothing would happen,
// and a screen reader would say nothing of it.
void NameDialog::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && name().isEmpty())
        return m_announcer->announce(emptyNameSentence());
    QDialog::keyPressEvent(event);
}
