#include "windowfit.h"

#include "answerlayout.h"
#include "layout.h"
#include "textmeasure.h"

#include <memory>

ContentFolder::FitsInBox testWindowFit()
{
    return
        [measure = std::make_shared<TextMeasure>()](const QString &text, ContentFolder::Box box) {
            switch (box) {
            case ContentFolder::Box::Question:
                return measure->fits(text, Place::QuestionBox);
            case ContentFolder::Box::Answer:
                return measure->fits(text, answerBox(0));
            case ContentFolder::Box::AnswerOfFive:
                return measure->fits(text, answerBox(0), ChoiceRow::Five);
            case ContentFolder::Box::StackedAnswer:
                return AnswerLayout::fitsStacked(text);
            }
            return false;
        };
}
