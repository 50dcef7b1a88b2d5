#include "reviewdocument.h"

#include "learnername.h"
#include "pdffile.h"
#include "picturecheck.h"
#include "richtext.h"

#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

// Dark enough to read as text, and apart in grey.
constexpr auto RightColour = "#006400";
constexpr auto WrongColour = "#b00000";
constexpr auto RightBackground = "#e3f4e3";
constexpr auto WrongBackground = "#fbe3e3";

// One of the question's texts with the formatting it keeps.
QString authored(const Question &question, const QString &text)
{
    const QList<TextRun> runs = RichText::of(question, text);
    return runs.isEmpty() ? RichText::html(text) : RichText::html(runs);
}

QString pictureUrl(int slot)
{
    return u"picture:%1"_s.arg(slot);
}

} // namespace

ReviewDocument::ReviewDocument(const TestRun &run, const PictureBook &pictures,
                               const QString &learner, const QFont &font)
    : m_title(run.settings().testTitle()), m_learner(learner)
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
    m_html += u"<h1 align=\"center\">%1</h1>"_s.arg(RichText::html(m_title));
    const auto row = [this](const QString &name, const QString &value) {
        m_html += u"<tr><td>%1</td><td>%2</td></tr>"_s.arg(name.toHtmlEscaped(), value);
    };
    m_html += u"<table cellpadding=\"2\">"_s;
    row(tr("Date and time:"), run.gradedAt().toString(u"dd.MM.yyyy HH:mm"_s));
    if (const QString name = LearnerName::cleaned(learner); !name.isEmpty())
        row(tr("Name:"), RichText::html(name));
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
    m_html += u"<p>%1</p>"_s.arg(authored(question, question.text));
    if (const QString instruction = TestRun::instruction(question.kind); !instruction.isEmpty())
        m_html += u"<p><i>%1</i></p>"_s.arg(RichText::html(instruction));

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
            m_html += u"<br/><i>%1</i>"_s.arg(RichText::html(question.pictureDescription));
        m_html += u"</p>"_s;
    }

    // The marks of the review, in colour and in words.
    m_html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">"_s;
    switch (question.kind) {
    case Question::Kind::OneChoice:
    case Question::Kind::SeveralChoices:
        addChoices(run, s);
        break;
    case Question::Kind::ShortAnswer:
    case Question::Kind::Numerical:
        addTypedAnswer(run, s);
        break;
    case Question::Kind::Matching:
        addPairs(run, s);
        break;
    }
    m_html += u"</table>"_s;

    if (slot.verdict == Verdict::None) {
        m_html += u"<p><i>%1</i></p>"_s.arg(tr("No answer given!").toHtmlEscaped());
    } else if (run.settings().showsExplanations() && !question.explanation.isEmpty()) {
        QStringList rows;
        for (const QString &row : question.explanation)
            rows.append(authored(question, row));
        m_html += u"<p style=\"margin-top: 6px\"><i>%1</i><br/>%2</p>"_s.arg(
            tr("Explanation:").toHtmlEscaped(), rows.join(u"<br/>"_s));
    }
}

// A row of the table of marks: its cells, coloured and named by `mark`.
void ReviewDocument::addRow(const QStringList &cells, TestRun::Mark mark)
{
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
    QString row = u"<tr%1>"_s.arg(colours);
    for (qsizetype c = 0; c < cells.size(); ++c)
        row += (c == 0 ? u"<td width=\"6%\"><b>%1</b></td>"_s : u"<td>%1</td>"_s).arg(cells[c]);
    m_html += row + u"<td width=\"24%\">%1</td></tr>"_s.arg(words);
}

// The choices in the order shown, the chosen and the right ones marked.
void ReviewDocument::addChoices(const TestRun &run, int s)
{
    const Slot &slot = run.slotAt(s);
    const Question &question = run.question(slot.question);
    const QList<int> &order = run.answerOrder(slot.question);
    for (int position = 0; position < order.size(); ++position)
        addRow({QString(QChar(u'A' + position)),
                authored(question, question.choices.value(order[position]))},
               run.mark(s, position));
}

// What was typed, marked right or wrong, and the right answers.
void ReviewDocument::addTypedAnswer(const TestRun &run, int s)
{
    const Slot &slot = run.slotAt(s);
    const Question &question = run.question(slot.question);
    const TestRun::Mark mark = slot.verdict == Verdict::None    ? TestRun::Mark::None
                               : slot.verdict == Verdict::Right ? TestRun::Mark::ChosenRight
                                                                : TestRun::Mark::ChosenWrong;
    addRow({tr("Typed:").toHtmlEscaped(), RichText::html(slot.typed.simplified())}, mark);
    const QStringList right = question.kind == Question::Kind::Numerical
                                  ? question.numerical.rightAnswers()
                                  : question.shortAnswer.rightAnswers();
    addRow({tr("Right:").toHtmlEscaped(), RichText::html(right.join(u"; "_s))},
           TestRun::Mark::None);
}

// Every item in the order shown with the match chosen for it, and the right
// match of one not matched right.
void ReviewDocument::addPairs(const TestRun &run, int s)
{
    const Slot &slot = run.slotAt(s);
    const Question &question = run.question(slot.question);
    const QList<int> &order = run.answerOrder(slot.question);
    for (int position = 0; position < order.size(); ++position) {
        const TestRun::Mark mark = run.mark(s, position);
        const std::optional<int> chosen = slot.pairings.value(position);
        QString match = chosen ? authored(question, question.choices.value(*chosen)) : QString();
        if (slot.verdict != Verdict::None && mark != TestRun::Mark::ChosenRight)
            match += u"<br/><i>%1</i>"_s.arg(
                tr("right: %1")
                    .arg(question.choices.value(question.pairs.value(order[position])))
                    .toHtmlEscaped());
        addRow({QString(QChar(u'A' + position)),
                authored(question, question.prompts.value(order[position])), match},
               mark);
    }
}

void ReviewDocument::print(QPagedPaintDevice *device) const
{
    m_document.print(device);
}

std::optional<QString> ReviewDocument::writePdf(const QString &path) const
{
    return writePdfFile(m_document, path, m_title);
}

QString ReviewDocument::fileName(const QString &title, const QString &learner, const QDate &date)
{
    QString name = fileNamePart(title);
    if (name.isEmpty())
        name = tr("Review");
    // The learner's name keeps apart the reviews of a class saved in one folder.
    if (const QString learnerPart = fileNamePart(LearnerName::cleaned(learner));
        !learnerPart.isEmpty())
        name += u" – "_s + learnerPart;
    const QString ending = u" – %1.pdf"_s.arg(date.toString(Qt::ISODate));
    return shortenedFileNamePart(name, MaxFileNameBytes - ending.toUtf8().size()) + ending;
}
