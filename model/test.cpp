#include "test.h"

#include <QCryptographicHash>

namespace {

// Each text is preceded by its length, so that no two tests hash the same
// bytes by moving text from one field to the next.
void addText(QCryptographicHash &hash, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    hash.addData(QByteArray::number(bytes.size()) + ':');
    hash.addData(bytes);
}

void addNumbers(QCryptographicHash &hash, const QList<int> &numbers)
{
    QStringList written;
    for (const int n : numbers)
        written.append(QString::number(n));
    addText(hash, written.join(u' '));
}

// What else says which answer is right, by the kind of the question.
void addKey(QCryptographicHash &hash, const Question &question)
{
    addText(hash, QString::number(int(question.kind)));
    addNumbers(hash, question.rightChoices);
    addText(hash, QString::number(question.prompts.size()));
    for (const QString &prompt : question.prompts)
        addText(hash, prompt);
    addNumbers(hash, question.pairs);
    for (const ShortAnswerKey::Answer &answer : question.shortAnswer.answers)
        addText(hash, answer.text + u' ' + QString::number(answer.percent));
    addText(hash, question.shortAnswer.caseMatters ? QStringLiteral("case") : QString());
    for (const NumericalKey::Answer &answer : question.numerical.answers)
        addText(hash, QStringLiteral("%1 %2 %3 %4")
                          .arg(int(answer.form))
                          .arg(answer.first, 0, 'g', 17)
                          .arg(answer.second, 0, 'g', 17)
                          .arg(answer.percent));
}

} // namespace

QString Test::version() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    addText(hash, settings.appendsControlQuestion() ? QStringLiteral("control")
                                                    : QStringLiteral("plain"));
    for (const Question &question : questions) {
        addText(hash, QString::number(question.number));
        addText(hash, question.name);
        addText(hash, question.text);
        addText(hash, QString::number(question.choices.size()));
        for (const QString &choice : question.choices)
            addText(hash, choice);
        addText(hash, question.correctText);
        addKey(hash, question);
    }
    // Eight hexadecimal digits tell a teacher's tests apart and fit a column.
    return QString::fromLatin1(hash.result().toHex().left(8));
}
