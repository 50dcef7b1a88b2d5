#pragma once

#include "test.h"

#include <QFont>
#include <QRect>
#include <QString>

// The controls of the test window by their place in its layout. The answer
// boxes and the option buttons are rows of one place per choice a question
// can have (answerBox, optionButton).
enum class Place {
    NextButton,
    ReviewNextButton,
    TitleLabel,
    BackButton,
    ReviewBackButton,
    QuestionBox,
    FirstAnswerBox,
    OptionFrame = FirstAnswerBox + Test::MaxChoices,
    FirstOptionButton,
    StripCaption = FirstOptionButton + Test::MaxChoices,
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

// How the answer boxes and their option buttons stand. A question with up to
// four choices shows them in the designed row, whose fifth box is too narrow
// for a word; one with five shows all five side by side, equal in width.
enum class ChoiceRow { UpToFour, Five };

constexpr ChoiceRow choiceRowFor(int choices)
{
    return choices == Test::MaxChoices ? ChoiceRow::Five : ChoiceRow::UpToFour;
}

// Where a control stands, in pixels of its parent: the option buttons in the
// option frame, everything else in the window's client area. The layout is
// designed in twips (see twips.h). The answer boxes and the option buttons
// stand where `row` puts them; every other place is the same in both rows.
QRect placeOf(Place place, ChoiceRow row = ChoiceRow::UpToFour);

// The name a control carries as its object name, the name of its place in the
// design ("Command1(0)", "Text2(3)", ...).
QString objectNameOf(Place place);

// The size of the window's client area, below the menu bar.
QSize clientSize();

// The font of the window and of every control in it.
QFont windowFont();
