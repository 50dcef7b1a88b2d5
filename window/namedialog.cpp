#include "namedialog.h"

#include "learnername.h"

#include <QDialogButtonBox>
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
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_start = buttons->button(QDialogButtonBox::Ok);
    m_start->setText(tr("Start the test"));
    m_start->setEnabled(false);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);

    connect(m_edit, &QLineEdit::textChanged, this,
            [this] { m_start->setEnabled(!name().isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString NameDialog::name() const
{
    return LearnerName::cleaned(m_edit->text());
}
