#include "question.h"

QStringList Question::arranged() const
{
    if (kind == Kind::Matching)
        return prompts;
    return isTyped() ? QStringList() : choices;
}
