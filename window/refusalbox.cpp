#include "refusalbox.h"

RefusalBox::RefusalBox(const QString &folder, const QStringList &errors, QWidget *parent)
    : QMessageBox(QMessageBox::Critical, tr("Izpit"), {}, QMessageBox::Ok, parent)
{
    QStringList rows = errors.first(qMin(errors.size(), qsizetype(ShownErrors)));
    if (const qsizetype rest = errors.size() - rows.size(); rest > 0)
        rows.append(tr("… and %n more error(s)", nullptr, int(rest)));
    rows.prepend(tr("The test in “%1” cannot be opened:").arg(folder) + u'\n');
    // File names and messages are shown as written, never as markup.
    setTextFormat(Qt::PlainText);
    setText(rows.join(u'\n'));
}
