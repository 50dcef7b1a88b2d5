#include "layout.h"

#include "picturelimits.h"
#include "twips.h"

#include <QtGlobal>

#include <array>

namespace {

struct ControlPlace
{
    Place place;
    const char16_t *name;
    int left, top, width, height; // twips
};

// The picture box shows a picture at its own size, from its top-left corner.
constexpr int PictureBoxWidth = PictureLimits::BoxWidth * TwipsPerPixel;
constexpr int PictureBoxHeight = PictureLimits::BoxHeight * TwipsPerPixel;

// In the order the controls stand from top to bottom of the window. The bars
// span the client area's width: their parts are placed inside at run time.
constexpr ControlPlace Places[] = {
    {Place::NextButton, u"Command1(0)", 240, 120, 1575, 285},
    {Place::ReviewNextButton, u"Command2(1)", 360, 120, 1575, 285},
    {Place::TitleLabel, u"Label1(0)", 3000, 0, 5655, 375},
    {Place::BackButton, u"Command1(1)", 9000, 120, 1575, 285},
    {Place::ReviewBackButton, u"Command2(2)", 9120, 120, 1575, 285},
    {Place::QuestionBox, u"Text2(0)", 120, 480, 10635, 765},
    {answerBox(0), u"Text2(1)", 120, 1320, 2500, 1005},
    {answerBox(1), u"Text2(2)", 2640, 1320, 2500, 1005},
    {answerBox(2), u"Text2(3)", 5160, 1320, 2500, 1005},
    {answerBox(3), u"Text2(4)", 7680, 1320, 2500, 1005},
    {answerBox(4), u"Text2(5)", 10320, 1320, 540, 1005},
    // Across the first four answer boxes.
    {Place::TypedLine, u"Text3(0)", 120, 1320, 10060, 405},
    {Place::KeyBox, u"Text2(7)", 120, 1800, 10060, 525},
    {Place::OptionFrame, u"Frame1", 120, 2400, 10695, 495},
    {optionButton(0), u"Option1(0)", 360, 120, 1800, 285},
    {optionButton(1), u"Option1(1)", 2760, 120, 1800, 285},
    {optionButton(2), u"Option1(2)", 5280, 120, 1800, 285},
    {optionButton(3), u"Option1(3)", 7800, 120, 1800, 285},
    {optionButton(4), u"Option1(4)", 9960, 120, 600, 285},
    {tickBox(0), u"Check1(0)", 360, 120, 1800, 285},
    {tickBox(1), u"Check1(1)", 2760, 120, 1800, 285},
    {tickBox(2), u"Check1(2)", 5280, 120, 1800, 285},
    {tickBox(3), u"Check1(3)", 7800, 120, 1800, 285},
    {tickBox(4), u"Check1(4)", 9960, 120, 600, 285},
    // Each as wide as its answer box, under it.
    {pairBox(0), u"Combo1(0)", 0, 75, 2500, 345},
    {pairBox(1), u"Combo1(1)", 2520, 75, 2500, 345},
    {pairBox(2), u"Combo1(2)", 5040, 75, 2500, 345},
    {pairBox(3), u"Combo1(3)", 7560, 75, 2500, 345},
    {pairBox(4), u"Combo1(4)", 10200, 75, 540, 345},
    {Place::StripCaption, u"Label1(4)", 240, 2880, 2055, 315},
    {Place::StatusStrip, u"Picture1", 2400, 2880, 6135, 200},
    {Place::PhraseLine, u"Text2(6)", 120, 3120, 10635, 525},
    {Place::PositionBar, u"Shape1", 0, 3700, 10905, 255},
    {Place::AnsweredBar, u"Shape2", 0, 4000, 10905, 255},
    {Place::GradeButton, u"Command2(0)", 120, 4400, 1575, 285},
    {Place::CounterLabel, u"Label1(2)", 1800, 4395, 3015, 285},
    {Place::VerdictLabel, u"Label1(3)", 4920, 4395, 1815, 285},
    {Place::ScoreLabel, u"Label1(1)", 7560, 4395, 3135, 285},
    {Place::PictureBox, u"Picture2", 120, 4800, PictureBoxWidth, PictureBoxHeight},
    {Place::HelpBox, u"Text1(0)", 3600, 4800, 7215, 2055},
};

// Every place has its row, and the row of place p is row p.
constexpr bool rowsFollowThePlaces()
{
    if (std::size(Places) != std::size_t(Place::Count))
        return false;
    for (std::size_t i = 0; i < std::size(Places); ++i) {
        if (Places[i].place != Place(i))
            return false;
    }
    return true;
}
static_assert(rowsFollowThePlaces(), "one row for each place, in the order of Place");

constexpr int ClientWidth = 10905;
constexpr int ClientHeight = 6945;

constexpr const ControlPlace &designed(Place place)
{
    return Places[int(place)];
}

// Five choices side by side: the five boxes share the width of the designed
// row, from the first box's left edge to the fifth's right one, with the gap
// that stands between the designed boxes, and each option button or tick box
// stands under its box as the designed ones stand under theirs, each list
// under the whole of its box.
constexpr ControlPlace fiveChoicePlace(Place place)
{
    const ControlPlace &row = designed(place);
    const ControlPlace &first = designed(answerBox(0));
    const ControlPlace &second = designed(answerBox(1));
    const ControlPlace &last = designed(answerBox(Test::MaxChoices - 1));
    const int gap = second.left - (first.left + first.width);
    const int span = last.left + last.width - first.left;
    const int width = (span - (Test::MaxChoices - 1) * gap) / Test::MaxChoices;
    const auto boxLeft = [&](int option) { return first.left + option * (width + gap); };

    const int box = int(place) - int(Place::FirstAnswerBox);
    if (box >= 0 && box < Test::MaxChoices)
        return {place, row.name, boxLeft(box), first.top, width, first.height};
    const ControlPlace &frame = designed(Place::OptionFrame);
    for (const Place family : {Place::FirstOptionButton, Place::FirstTickBox}) {
        const int option = int(place) - int(family);
        if (option >= 0 && option < Test::MaxChoices) {
            // In the frame, from the left of its box as the second option stands.
            const ControlPlace &under = designed(Place(int(family) + 1));
            const int indent = under.left - (second.left - frame.left);
            return {place,     row.name,    boxLeft(option) - frame.left + indent,
                    under.top, under.width, under.height};
        }
    }
    const int list = int(place) - int(Place::FirstPairBox);
    if (list >= 0 && list < Test::MaxChoices) {
        const ControlPlace &under = designed(pairBox(0));
        return {place, row.name, boxLeft(list) - frame.left, under.top, width, under.height};
    }
    return row;
}

// The five boxes fill the designed row to the twip, and the option buttons
// stay within their boxes.
static_assert(fiveChoicePlace(answerBox(4)).left + fiveChoicePlace(answerBox(4)).width ==
              designed(answerBox(4)).left + designed(answerBox(4)).width);
static_assert(fiveChoicePlace(optionButton(4)).left + fiveChoicePlace(optionButton(4)).width +
                  designed(Place::OptionFrame).left <=
              fiveChoicePlace(answerBox(4)).left + fiveChoicePlace(answerBox(4)).width);

} // namespace

QRect placeOf(Place place, ChoiceRow row)
{
    const ControlPlace at = row == ChoiceRow::Five ? fiveChoicePlace(place) : designed(place);
    return twipsRect(at.left, at.top, at.width, at.height);
}

QString objectNameOf(Place place)
{
    return QString::fromUtf16(Places[int(place)].name);
}

QSize clientSize()
{
    return {toPixels(ClientWidth), toPixels(ClientHeight)};
}

QFont windowFont()
{
    return QFont(QStringLiteral("Times New Roman"), 12);
}
