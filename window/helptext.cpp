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
    paragraphs << HelpText::tr("This is a multiple-choice test: every question has exactly one "
                               "right answer. Every start changes the order of the questions and "
                               "of the answers.");
    paragraphs << HelpText::tr(
        "Every question has 2 to 5 answers and may have a picture. Above the “Grade” button the "
        "upper of the two bars shows how far the test has got, and the lower one, together with "
        "the “Answers given” counter, how many questions have been answered.");
    paragraphs << HelpText::tr(
        "The window from top to bottom: the “Next” and “Back” buttons for the next and the "
        "previous question; the text of the question; the answers, under each of them a button to "
        "choose it (“Answer A”, “Answer B” …), which is chosen with a click.");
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
