#include "windowfit.h"

#include "answerlayout.h"
#include "layout.h"
#include "textfit.h"

bool fitsInTestWindow(const QString &text, ContentFolder::Box box)
{
    switch (box) {
    case ContentFolder::Box::Question:
        return fitsInBox(text, Place::QuestionBox);
    case ContentFolder::Box::Answer:
        return fitsInBox(text, answerBox(0));
    case ContentFolder::Box::AnswerOfFive:
        return fitsInBox(text, answerBox(0), ChoiceRow::Five);
    case ContentFolder::Box::StackedAnswer:
        return AnswerLayout::fitsStacked(text);
    }
    return false;
}
