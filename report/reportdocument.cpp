#include "reportdocument.h"

#include "classreport.h"
#include "pdffile.h"
#include "scorechart.h"

#include <QDir>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

QString html(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    escaped.replace(u"\r\n"_s, u"<br/>"_s).replace(u'\n', u"<br/>"_s);
    return escaped;
}

const QString ChartUrl = u"chart:scores"_s;

} // namespace

ReportDocument::ReportDocument(const ClassReport &report, const QString &resultsPath)
    : m_title(report.results().title)
{
    QFont font = m_document.defaultFont();
    font.setPointSize(10);
    m_document.setDefaultFont(font);
    m_document.setMetaInformation(QTextDocument::DocumentTitle, m_title);
    addHeading(report, resultsPath);
    addClass(report);
    addQuestions(report);
    addLearners(report);
    m_document.setHtml(m_html);
}

void ReportDocument::addHeading(const ClassReport &report, const QString &resultsPath)
{
    const TestResults &results = report.results();
    m_html += u"<h1 align=\"center\">%1</h1>"_s.arg(html(tr("Class report: %1").arg(m_title)));
    QStringList lines = {tr("Results file: %1").arg(QDir::toNativeSeparators(resultsPath))};
    if (!results.file.isEmpty())
        lines.append(tr("Test: %1").arg(results.file));
    if (!results.learners.isEmpty())
        lines.append(tr("Graded from %1 to %2")
                         .arg(ClassReport::timeText(results.learners.first().gradedAt),
                              ClassReport::timeText(results.learners.last().gradedAt)));
    if (!report.hasTexts())
        lines.append(report.textsMissing());
    for (const QString &line : lines)
        m_html += u"<p>%1</p>"_s.arg(html(line));
}

void ReportDocument::addClass(const ClassReport &report)
{
    m_html += u"<h2>%1</h2>"_s.arg(html(tr("The class")));
    QList<QStringList> figures;
    for (const auto &[name, value] : report.figures())
        figures.append({name, value});
    addTable({tr("Figure"), tr("Value")}, figures);

    m_document.addResource(QTextDocument::ImageResource, QUrl(ChartUrl),
                           ScoreChart::image(report, QSize(600, 280)));
    m_html += u"<p><img src=\"%1\" width=\"600\" height=\"280\"/></p>"_s.arg(ChartUrl);
    const QList<int> &distribution = report.statistics().scores().distribution;
    QList<QStringList> counts;
    for (qsizetype right = 0; right < distribution.size(); ++right) {
        if (distribution[right] > 0)
            counts.append({QString::number(right), QString::number(distribution[right])});
    }
    addTable({tr("Right answers"), tr("Learners")}, counts);

    const MarkScale::Thresholds &from = report.marks().thresholds();
    m_html += u"<h3>%1</h3><p>%2</p>"_s.arg(
        html(tr("Marks")),
        html(tr("Fair 3 from %1%, Good 4 from %2%, Very good 5 from %3%, Excellent 6 from %4%.")
                 .arg(from[0])
                 .arg(from[1])
                 .arg(from[2])
                 .arg(from[3])));
    QList<QStringList> marks;
    const QList<int> markCounts = report.markCounts();
    for (int mark = MarkScale::HighestMark; mark >= MarkScale::LowestMark; --mark)
        marks.append(
            {MarkScale::markName(mark), QString::number(markCounts[mark - MarkScale::LowestMark])});
    addTable({tr("Mark"), tr("Learners")}, marks);
}

void ReportDocument::addQuestions(const ClassReport &report)
{
    const QList<const ClassStatistics::Item *> urgent = report.statistics().byUrgency();
    m_html += u"<h2>%1</h2>"_s.arg(html(tr("Questions to look at")));
    if (urgent.isEmpty())
        m_html += u"<p>%1</p>"_s.arg(html(tr("None: no question's figures warn of anything.")));
    QList<QStringList> rows;
    for (const ClassStatistics::Item *item : urgent)
        rows.append(ClassReport::urgentFields(*item));
    if (!rows.isEmpty())
        addTable(ClassReport::urgentHeaders(), rows);

    m_html += u"<h2>%1</h2>"_s.arg(html(tr("The questions")));
    for (const ClassStatistics::Item &item : report.statistics().items()) {
        m_html += u"<h3>%1</h3>"_s.arg(html(ClassReport::questionLabel(item.key)));
        if (const Question *written = report.question(item.key))
            m_html += u"<p>%1</p>"_s.arg(html(written->text));
        QString line =
            tr("Asked: %1; right: %2; discrimination: %3")
                .arg(item.asked)
                .arg(ClassReport::percent(item.facility), ClassReport::number(item.discrimination));
        if (!item.flags.isEmpty())
            line += u" – <b>%1</b>"_s.arg(html(ClassReport::flagsText(item)));
        m_html += u"<p>%1</p>"_s.arg(line);
        QList<QStringList> options;
        for (const ClassStatistics::Option &option : report.options(item))
            options.append(report.optionFields(item, option));
        addTable(ClassReport::optionHeaders(), options);
    }
}

void ReportDocument::addLearners(const ClassReport &report)
{
    m_html += u"<h2>%1</h2>"_s.arg(html(tr("The learners")));
    QList<QStringList> rows;
    for (const LearnerResult &learner : report.results().learners)
        rows.append(report.learnerFields(learner));
    addTable(ClassReport::learnerHeaders(), rows);
}

void ReportDocument::addTable(const QStringList &headers, const QList<QStringList> &rows)
{
    m_html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"_s;
    m_html += u"<tr>"_s;
    for (const QString &header : headers)
        m_html += u"<th align=\"left\">%1</th>"_s.arg(html(header));
    m_html += u"</tr>"_s;
    for (const QStringList &row : rows) {
        m_html += u"<tr>"_s;
        for (const QString &cell : row)
            m_html += u"<td>%1</td>"_s.arg(html(cell));
        m_html += u"</tr>"_s;
    }
    m_html += u"</table>"_s;
}

std::optional<QString> ReportDocument::writePdf(const QString &path) const
{
    return writePdfFile(m_document, path, tr("Class report: %1").arg(m_title));
}

QString ReportDocument::fileName(const QString &title)
{
    const QString name = fileNamePart(title);
    if (name.isEmpty())
        return tr("Class report") + u".pdf"_s;
    return tr("%1 – class report").arg(name) + u".pdf"_s;
}
