#pragma once

#include "test.h"

#include <QFont>
#include <QRect>
#include <QString>

// The controls of the test window by their place in its layout. The answer
// boxes and the option buttons are rows of one place per choice a question
// can have (answerBox, optionButton), and so are the tick boxes of a question
// of several right choices and the lists of a matching question (tickBox,
// pairBox), which stand where the option buttons do. A typed answer is
// written on a line where the answer boxes stand, above a box that tells
// what to write and, in the review, what was right.
enum class Place {
    NextButton,
    ReviewNextButton,
    TitleLabel,
    BackButton,
    ReviewBackButton,
    QuestionBox,
    FirstAnswerBox,
    TypedLine = FirstAnswerBox + Test::MaxChoices,
    KeyBox,
    OptionFrame,
    FirstOptionButton,
    FirstTickBox = FirstOptionButton + Test::MaxChoices,
    FirstPairBox = FirstTickBox + Test::MaxChoices,
    StripCaption = FirstPairBox + Test::MaxChoices,
    StatusStrip,
    PhraseLine,
    PositionBar,
    AnsweredBar,
    GradeButton,
    CounterLabel,
    VerdictLabel,
    ScoreLabel,
    PictureBox,
    HelpBox,
    Count
};

constexpr Place answerBox(int option)
{
    return Place(int(Place::FirstAnswerBox) + option);
}

constexpr Place optionButton(int option)
{
    return Place(int(Place::FirstOptionButton) + option);
}

constexpr Place tickBox(int option)
{
    return Place(int(Place::FirstTickBox) + option);
}

constexpr Place pairBox(int option)
{
    return Place(int(Place::FirstPairBox) + option);
}

// How the answer boxes and their option buttons stand. A question with up to
// four choices shows them in the designed row, whose fifth box is too narrow
// for a word; one with five shows all five side by side, equal in width.
enum class ChoiceRow { UpToFour, Five };

constexpr ChoiceRow choiceRowFor(int choices)
{
    return choices == Test::MaxChoices ? ChoiceRow::Five : ChoiceRow::UpToFour;
}

// Where a control stands, in pixels of its parent: the option buttons, tick
// boxes and lists in the option frame, everything else in the window's
// client area. The layout is designed in twips (see twips.h). The answer
// boxes and what stands under them stand where `row` puts them; every other
// place is the same in both rows.
QRect placeOf(Place place, ChoiceRow row = ChoiceRow::UpToFour);

// The name a control carries as its object name, the name of its place in the
// design ("Command1(0)", "Text2(3)", ...).
QString objectNameOf(Place place);

// The size of the window's client area, below the menu bar.
QSize clientSize();

// The font of the window and of every control in it.
QFont windowFont();
