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

// Where a control stands, in pixels of its parent: the option buttons in the
// option frame, everything else in the window's client area. The layout is
// designed in twips (see twips.h).
QRect placeOf(Place place);

// The name a control carries as its object name, the name of its place in the
// design ("Command1(0)", "Text2(3)", ...).
QString objectNameOf(Place place);

// The size of the window's client area, below the menu bar.
QSize clientSize();

// The font of the window and of every control in it.
QFont windowFont();
