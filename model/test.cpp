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
    }
    // Eight hexadecimal digits tell a teacher's tests apart and fit a column.
    return QString::fromLatin1(hash.result().toHex().left(8));
}
