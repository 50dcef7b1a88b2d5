#pragma once

#include <QDialog>

class Announcer;
class QLineEdit;
class QPushButton;

// Asks the learner's name before a test whose results a teacher collects. A
// name is required: the dialog takes it only once it holds more than blanks,
// and at most MaxLength characters. Enter before then is told why nothing
// happens.
class NameDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxLength = 100;

    explicit NameDialog(QWidget *parent = nullptr);

    // The name as typed, cleaned as a learner's name is (LearnerName): no
    // blanks around it, no character that shows nothing or turns the rest.
    QString name() const;

    QLineEdit *nameEdit() const { return m_edit; }
    QPushButton *startButton() const { return m_start; }

    // Why the test does not start yet.
    static QString emptyNameSentence();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLineEdit *m_edit;
    QPushButton *m_start;
    Announcer *m_announcer;
};
