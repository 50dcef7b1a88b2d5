#pragma once

#include <QCoreApplication>
#include <QTextDocument>

#include <optional>

class ClassReport;
class QPagedPaintDevice;

// A class's report as a document to keep, saved as PDF or printed: the
// class's figures, the chart of its scores with its numbers, the marks, the
// questions that need a look, most urgent first, every question with its
// text and its answers' figures, and every learner's score and mark.
class ReportDocument
{
    Q_DECLARE_TR_FUNCTIONS(ReportDocument)

public:
    ReportDocument(const ClassReport &report, const QString &resultsPath);

    const QTextDocument &document() const { return m_document; }
    void print(QPagedPaintDevice *device) const { m_document.print(device); }
    std::optional<QString> writePdf(const QString &path) const;

    // "<title> – report.pdf", with what cannot stand in a file name replaced.
    static QString fileName(const QString &title);

private:
    void addHeading(const ClassReport &report, const QString &resultsPath);
    void addClass(const ClassReport &report);
    void addQuestions(const ClassReport &report);
    void addLearners(const ClassReport &report);
    void addTable(const QStringList &headers, const QList<QStringList> &rows);

    QTextDocument m_document;
    QString m_title;
    QString m_html;
};
