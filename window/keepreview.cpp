#include "keepreview.h"

#include "focusreturn.h"
#include "reviewdocument.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

std::optional<QString> KeepReview::save(QWidget *window, const ReviewDocument &review,
                                        const QDate &date)
{
    const FocusReturn focus(window);
    QFileDialog dialog(
        window, tr("Save the review as PDF"),
        QDir(documentsFolder())
            .filePath(ReviewDocument::fileName(review.title(), review.learner(), date)),
        tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString path = dialog.selectedFiles().value(0);
    if (const std::optional<QString> error = review.writePdf(path)) {
        QMessageBox box(QMessageBox::Warning, tr("The review was not saved"),
                        tr("The review could not be saved as “%1”: %2")
                            .arg(QDir::toNativeSeparators(path), *error),
                        QMessageBox::Ok, window);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return std::nullopt;
    }
    return path;
}

void KeepReview::print(QWidget *window, const ReviewDocument &review)
{
    const FocusReturn focus(window);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(review.title());
    QPrintDialog dialog(&printer, window);
    dialog.setWindowTitle(tr("Print the review"));
    if (dialog.exec() == QDialog::Accepted)
        review.print(&printer);
}
