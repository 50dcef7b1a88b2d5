#pragma once

#include <QCoreApplication>

class QDate;
class QWidget;
class ReviewDocument;

#include <QString>

#include <optional>

// Where the files a learner keeps are proposed to go: the Documents folder, or
// the home folder when there is none.
QString documentsFolder();

// What the review keys do: save the review as a PDF file or print it, each
// through its dialog over the window.
class KeepReview
{
    Q_DECLARE_TR_FUNCTIONS(KeepReview)

public:
    // Asks where to save, proposing "<title> – <learner> – <date>.pdf" in the
    // Documents folder, and writes the file there; says so when it cannot.
    // Returns the file written, if any. The focus comes back to where it was.
    static std::optional<QString> save(QWidget *window, const ReviewDocument &review,
                                       const QDate &date);
    // Prints on A4 through Qt's print dialog, which also prints to a PDF file.
    // The focus comes back to where it was.
    static void print(QWidget *window, const ReviewDocument &review);
};
