#include "reviewdocument.h"

#include "picturecheck.h"

#include <QPdfWriter>
#include <QSaveFile>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

// Dark enough to read as text, and apart in grey.
constexpr auto RightColour = "#006400";
constexpr auto WrongColour = "#b00000";
constexpr auto RightBackground = "#e3f4e3";
constexpr auto WrongBackground = "#fbe3e3";

// An author's text as it stands: blanks kept, line breaks broken.
QString html(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    escaped.replace(u"\r\n"_s, u"<br/>"_s).replace(u'\r', u"<br/>"_s).replace(u'\n', u"<br/>"_s);
    return u"<span style=\"white-space: pre-wrap\">"_s + escaped + u"</span>"_s;
}

QString pictureUrl(int slot)
{
    return u"picture:%1"_s.arg(slot);
}

} // namespace

ReviewDocument::ReviewDocument(const TestRun &run, const PictureBook &pictures,
                               const QString &learner, const QFont &font)
    : m_title(run.settings().testTitle())
{
    QFont documentFont(font.family());
    documentFont.setPointSize(11);
    m_document.setDefaultFont(documentFont);
    m_document.setMetaInformation(QTextDocument::DocumentTitle, m_title);
    addHeading(run, learner);
    for (int s = 0; s < run.questionCount(); ++s)
        addSlot(run, s, pictures);
    m_document.setHtml(m_html);
}

void ReviewDocument::addHeading(const TestRun &run, const QString &learner)
{
    m_html += u"<h1 align=\"center\">%1</h1>"_s.arg(html(m_title));
    const auto row = [this](const QString &name, const QString &value) {
        m_html += u"<tr><td>%1</td><td>%2</td></tr>"_s.arg(name.toHtmlEscaped(), value);
    };
    m_html += u"<table cellpadding=\"2\">"_s;
    row(tr("Date and time:"), run.gradedAt().toString(u"dd.MM.yyyy HH:mm"_s));
    if (!learner.isEmpty())
        row(tr("Name:"), html(learner));
    row(tr("Score:"), u"<b>%1</b>"_s.arg(TestRun::scoreText(run.score()).toHtmlEscaped()));
    if (run.settings().showsConsistencyVerdict())
        row(tr("Consistency check:"),
            TestRun::consistencyCaption(run.consistency()).toHtmlEscaped());
    m_html += u"</table><hr/>"_s;
}

void ReviewDocument::addSlot(const TestRun &run, int s, const PictureBook &pictures)
{
    const Slot &slot = run.slotAt(s);
    const Question &question = run.question(slot.question);
    QString verdict;
    switch (slot.verdict) {
    case Verdict::Right:
        verdict = tr("right");
        break;
    case Verdict::Wrong:
        verdict = tr("wrong");
        break;
    case Verdict::None:
        verdict = tr("no answer");
        break;
    }
    m_html += u"<h3>%1 – %2</h3>"_s.arg(
        tr("Question %1 of %2").arg(s + 1).arg(run.questionCount()).toHtmlEscaped(),
        verdict.toHtmlEscaped());
    m_html += u"<p>%1</p>"_s.arg(html(question.text));

    if (const QPixmap picture = pictures.picture(question.picture); !picture.isNull()) {
        // The picture as kept, at the size the window shows it: a picture
        // reduced for the window prints the sharper for it.
        m_document.addResource(QTextDocument::ImageResource, QUrl(pictureUrl(s)),
                               picture.toImage());
        const QSize shown = PictureCheck::sizeInBox(picture.size());
        m_html += u"<p><img src=\"%1\" width=\"%2\" height=\"%3\"/>"_s.arg(pictureUrl(s))
                      .arg(shown.width())
                      .arg(shown.height());
        // What it shows, in the author's words.
        if (!question.pictureDescription.isEmpty())
            m_html += u"<br/><i>%1</i>"_s.arg(html(question.pictureDescription));
        m_html += u"</p>"_s;
    }

    // The marks of the review, in colour and in words.
    m_html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">"_s;
    const QList<int> &order = run.answerOrder(slot.question);
    for (int position = 0; position < order.size(); ++position) {
        const TestRun::Mark mark = run.mark(s, position);
        const bool right = mark != TestRun::Mark::ChosenWrong;
        const QString colours =
            mark == TestRun::Mark::None
                ? QString()
                : u" bgcolor=\"%1\""_s.arg(right ? RightBackground : WrongBackground);
        const QString words =
            mark == TestRun::Mark::None
                ? QString()
                : u"<b><span style=\"color: %1\">%2</span></b>"_s.arg(
                      right ? RightColour : WrongColour, TestRun::markText(mark).toHtmlEscaped());
        m_html +=
            u"<tr%1><td width=\"6%\"><b>%2</b></td><td>%3</td><td width=\"24%\">%4</td></tr>"_s.arg(
                colours, QChar(u'A' + position), html(question.choices.value(order[position])),
                words);
    }
    m_html += u"</table>"_s;

    if (slot.verdict == Verdict::None) {
        m_html += u"<p><i>%1</i></p>"_s.arg(tr("No answer given!").toHtmlEscaped());
    } else if (run.settings().showsExplanations() && !question.explanation.isEmpty()) {
        QStringList rows;
        for (const QString &row : question.explanation)
            rows.append(html(row));
        m_html += u"<p style=\"margin-top: 6px\"><i>%1</i><br/>%2</p>"_s.arg(
            tr("Explanation:").toHtmlEscaped(), rows.join(u"<br/>"_s));
    }
}

void ReviewDocument::print(QPagedPaintDevice *device) const
{
    m_document.print(device);
}

std::optional<QString> ReviewDocument::writePdf(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(m_title);
        writer.setCreator(QCoreApplication::applicationName());
        print(&writer);
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

QString ReviewDocument::fileName(const QString &title, const QDate &date)
{
    QString name = title.trimmed();
    if (name.isEmpty())
        name = tr("Review");
    // A slash would make a folder of the name; a leading dot would hide the file.
    name.replace(u'/', u'-').replace(QChar(0), u'-');
    if (name.startsWith(u'.'))
        name.replace(0, 1, u'_');
    return u"%1 – %2.pdf"_s.arg(name, date.toString(Qt::ISODate));
}
