#include "answerlayout.h"

#include "textfit.h"
#include "twips.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

// Twips of the stacked answers: the gap under the question box and between
// the answer boxes, as the designed one under the question box; how far below
// its box's top edge an option button or list stands; how far into the
// column an option button stands, as the designed ones stand in their boxes.
constexpr int Gap = 75;
constexpr int Inset = 75;
constexpr int Indent = 240;

} // namespace

AnswerLayout::AnswerLayout(int answers, Zoom zoom) : m_zoom(zoom)
{
    const ChoiceRow row = choiceRowFor(answers);
    for (int i = 0; i < int(Place::Count); ++i)
        m_places[std::size_t(i)] = m_zoom.scaled(::placeOf(Place(i), row));
    m_clientSize = m_zoom.scaled(::clientSize());
}

AnswerLayout::AnswerLayout(const QString &question, const QStringList &answers, Zoom zoom,
                           const QFont &font, QStyle *style)
    : AnswerLayout(int(answers.size()), zoom)
{
    if (!fitSideBySide(answers))
        stack(question, answers, font, style);
}

// A line of text narrower than half its box shows whole in any style, as
// most answers do: only the others are laid out in a text box to measure,
// which the window's start would wait for.
bool AnswerLayout::fitSideBySide(const QStringList &answers)
{
    const ChoiceRow row = choiceRowFor(int(answers.size()));
    const int halfBox = ::placeOf(answerBox(0), row).width() / 2;
    const QFontMetrics metrics(windowFont());
    return std::all_of(answers.begin(), answers.end(), [&](const QString &answer) {
        return (!answer.contains(u'\n') && metrics.horizontalAdvance(answer) < halfBox) ||
               fitsInBox(answer, answerBox(0), row);
    });
}

bool AnswerLayout::fitsStacked(const QString &text)
{
    const AnswerLayout designed;
    return fitsInBox(text, designed.stackedBox().size());
}

// The designed row of four sets the stack's width, whatever the answers'
// count: the answer boxes stand where its second box starts, as far right as
// the question box reaches, and as tall as the help box at the most.
QRect AnswerLayout::stackedBox() const
{
    const AnswerLayout four(0, m_zoom);
    const int left = four.placeOf(answerBox(1)).left();
    return QRect(left, 0, four.placeOf(Place::QuestionBox).right() + 1 - left,
                 four.placeOf(Place::HelpBox).height());
}

// The column left of the answer boxes is as wide as the designed first box,
// and the lists in it too.
void AnswerLayout::stack(const QString &question, const QStringList &answers, const QFont &font,
                         QStyle *style)
{
    m_stacked = true;
    QRect &questionBox = m_places[std::size_t(Place::QuestionBox)];
    questionBox.setHeight(
        heightToShowWhole(question, questionBox.width(), questionBox.height(), font, style)
            .value_or(questionBox.height()));
    const QRect column = AnswerLayout(0, m_zoom).placeOf(answerBox(0));
    const QRect box = stackedBox();
    const int left = box.left();
    const int width = box.width();
    const int most = box.height();
    const int least = 2 * pixels(Inset) +
                      std::max(placeOf(optionButton(0)).height(), placeOf(pairBox(0)).height());
    const int top = questionBox.bottom() + 1 + pixels(Gap);
    int y = top;
    for (int i = 0; i < int(answers.size()); ++i) {
        const int height =
            std::max(least, heightToShowWhole(answers[i], width, most, font, style).value_or(most));
        m_places[std::size_t(answerBox(i))] = QRect(left, y, width, height);
        const int inFrame = y - top + pixels(Inset);
        for (const Place button : {optionButton(i), tickBox(i)})
            m_places[std::size_t(button)].moveTopLeft({pixels(Indent), inFrame});
        m_places[std::size_t(pairBox(i))] =
            QRect(0, inFrame, column.width(), placeOf(pairBox(i)).height());
        y += height + pixels(Gap);
    }
    // The column as tall as the answers; what stands under them a gap below.
    m_places[std::size_t(Place::OptionFrame)] =
        QRect(column.left(), top, column.width(), y - pixels(Gap) - top);
    moveDown(std::max(0, y - placeOf(Place::StripCaption).top()));
}

int AnswerLayout::pixels(int twips) const
{
    return int(std::lround(toPixels(float(twips)) * m_zoom.factor()));
}

// What stands under the answers, from the strip's caption to the help box.
void AnswerLayout::moveDown(int drop)
{
    for (int i = int(Place::StripCaption); i < int(Place::Count); ++i)
        m_places[std::size_t(i)].translate(0, drop);
    m_clientSize.rheight() += drop;
}
