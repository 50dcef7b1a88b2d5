#pragma once

#include "picturebook.h"
#include "testrun.h"

#include <QCoreApplication>
#include <QFont>
#include <QTextDocument>

#include <optional>

class QPagedPaintDevice;

// The review of a graded run as a record to keep, saved as PDF or printed:
// the test's title, when it was graded, the learner's name when one was given,
// the score and the consistency verdict as the window shows them; then every
// slot in the order the learner saw them, its question, picture and choices in
// the order shown, the chosen and the correct choice marked as the review
// marks them, in words as well as in colour so that a page printed in black
// and white says the same, and the explanation when the test shows them. A
// typed answer shows what was typed and the right answers, a matching
// question every item with the match chosen for it.
class ReviewDocument
{
    Q_DECLARE_TR_FUNCTIONS(ReviewDocument)

public:
    // font: the window's, whose family the document is set in.
    ReviewDocument(const TestRun &run, const PictureBook &pictures, const QString &learner,
                   const QFont &font);

    const QTextDocument &document() const { return m_document; }
    QString title() const { return m_title; }
    const QString &learner() const { return m_learner; }

    // Lays the document out on the pages of `device`, 2 cm from the edges, and
    // paints it, every page numbered.
    void print(QPagedPaintDevice *device) const;
    // Writes the document as an A4 PDF file, whole or not at all. Returns why
    // it could not, or nothing.
    std::optional<QString> writePdf(const QString &path) const;

    // "<title> – <learner> – <yyyy-MM-dd>.pdf", the learner left out when
    // there is no name, with what cannot stand in a file name replaced, and a
    // name too long for a file system shortened.
    static QString fileName(const QString &title, const QString &learner, const QDate &date);

private:
    void addHeading(const TestRun &run, const QString &learner);
    void addSlot(const TestRun &run, int s, const PictureBook &pictures);
    void addRow(const QStringList &cells, TestRun::Mark mark);
    void addChoices(const TestRun &run, int s);
    void addTypedAnswer(const TestRun &run, int s);
    void addPairs(const TestRun &run, int s);

    QTextDocument m_document;
    QString m_title;
    QString m_learner;
    QString m_html;
};
