#include "helptext.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

struct HelpText
{
    Q_DECLARE_TR_FUNCTIONS(HelpText)
};

} // namespace

QString helpText(const HelpTopics &topics)
{
    QStringList paragraphs;
    const bool otherKinds =
        topics.severalRight || topics.typedAnswers || topics.numbers || topics.matching;
    if (otherKinds)
        paragraphs << HelpText::tr("This is a test whose questions have one right answer, unless "
                                   "a question says otherwise. Every start changes the order of "
                                   "the questions and of the answers.");
    else
        paragraphs << HelpText::tr("This is a multiple-choice test: every question has exactly "
                                   "one right answer. Every start changes the order of the "
                                   "questions and of the answers.");
    paragraphs << HelpText::tr(
        "Every question has 2 to 5 answers and may have a picture. Above the “Grade” button the "
        "upper of the two bars shows how far the test has got, and the lower one, together with "
        "the “Answers given” counter, how many questions have been answered.");
    paragraphs << HelpText::tr(
        "The window from top to bottom: the “Next” and “Back” buttons for the next and the "
        "previous question; the text of the question; the answers, under each of them a button to "
        "choose it (“Answer A”, “Answer B” …), which is chosen with a click.");
    if (topics.severalRight)
        paragraphs << HelpText::tr(
            "A question that says “Choose all the right answers” has a box to tick under each "
            "answer (“Answer A” …): tick every right answer. It counts as right only with every "
            "right answer ticked and no other; a click or the same keys take a tick back.");
    if (topics.typedAnswers)
        paragraphs << HelpText::tr(
            "A question with a line in the place of the answers asks you to type the answer on "
            "it. Capitals do not matter unless the question's author says so, nor blanks before, "
            "after or between the words.");
    if (topics.numbers)
        paragraphs << HelpText::tr(
            "A question that asks for a number takes it on the same line, with a decimal comma or "
            "point (3,14 or 3.14); a number within the author's margin counts as right.");
    if (topics.matching)
        paragraphs << HelpText::tr(
            "A matching question shows its items in the answer boxes, with a list under each: "
            "choose from it the item's match. It counts as right only with every match right. The "
            "digits 1–5 and the letters A–E go to the list of the same number or letter, and the "
            "arrow keys choose in it.");
    if (topics.phraseLine)
        paragraphs << HelpText::tr("Under the choice buttons is the phrase line: the question "
                                   "with the chosen answer in its gap.");
    paragraphs << HelpText::tr("The “Answer given:” strip is green when the question on screen "
                               "has an answer, and red when it has none.");
    paragraphs << HelpText::tr(
        "The “Grade” button shows the result – the number of right answers, the number of "
        "questions and the percentage – and after it the answers cannot be changed. While "
        "questions are still unanswered, it asks first.");
    paragraphs << HelpText::tr(
                      "Keys: the digits 1–5 (with any keyboard layout) and the Latin letters A–E "
                      "choose the answer of the same number or letter while the answers can be "
                      "changed; Page Down and Page Up go to the next and the previous question%1; "
                      "Tab and Shift+Tab move the focus, and Enter, Return and the space bar press "
                      "the button in focus. Grading has no key of its own – it is done only with "
                      "the “Grade” button.")
                      .arg(topics.reviewNavigation
                               ? HelpText::tr(", also in the review after grading")
                               : QString());
    paragraphs << HelpText::tr("Ctrl+Plus and Ctrl+Minus make the window and everything in it "
                               "larger and smaller, up to twice its size, and Ctrl+0 brings back "
                               "its usual size.");
    paragraphs << HelpText::tr("After grading, Ctrl+S saves the review – every question with its "
                               "answers and marks – as a PDF file, and Ctrl+P prints it.");
    paragraphs << HelpText::tr(
        "After grading the button of the chosen answer is green if the answer is right, and red "
        "if it is wrong – the button of the right answer is then green. When the question has "
        "not been answered, no button is coloured.");
    if (topics.explanations)
        paragraphs << HelpText::tr("After grading this box shows the explanation of the question "
                                   "on screen, if it has been answered.");
    if (topics.reviewNavigation)
        paragraphs << HelpText::tr(
            "After grading the questions are reviewed with the new “Next” and “Back” buttons.");
    if (topics.consistencyVerdict)
        paragraphs << HelpText::tr(
            "One of the questions is asked twice. After grading the caption next to the number of "
            "answers shows “Check - yes” if the same answer was chosen both times, “Probably!” if "
            "the answers differ, and “Partly!” if not every question has been answered.");
    paragraphs << HelpText::tr("The program is closed with the “Exit” command of the menu; "
                               "before grading it asks first, as the answers would be lost.");
    return paragraphs.join(u'\n') + u'\n';
}

QString webAddress()
{
    return QStringLiteral(IZPIT_WEB_ADDRESS);
}
