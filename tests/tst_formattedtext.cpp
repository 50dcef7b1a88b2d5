#include "htmltext.h"
#include "markdowntext.h"
#include "reviewdocument.h"
#include "windowfixture.h"

#include <QTextBlock>
#include <QTextDocument>

// An author's formatting as the learner sees it and a screen reader says it:
// in the question, its choices and its explanation, in the window and in the
// kept review; a plain text as plain as ever.
class tst_FormattedText : public QObject
{
    Q_OBJECT

private slots:
    void shown_data();
    void shown();
    void plainAfterFormatted();
};

namespace {

// What a document shows, each stretch in the markup of its styles, its
// paragraphs on lines of their own: "x<sub>ij</sub>".
QString shownIn(const QTextDocument &document)
{
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString text;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString shown = fragment.text().replace(QChar::LineSeparator, u"\r\n"_s);
            text += TextRun{shown, MarkdownText::stylesOf(fragment.charFormat())}.inTags(shown);
        }
        blocks.append(text);
    }
    return blocks.join(u"\r\n"_s);
}

// A test of a question whose text, first choice and explanation are
// `html`, its choices kept in the order written, and two plain ones.
Test testOf(const QString &html)
{
    HtmlText::Formatting formatting;
    const QString text = HtmlText::toText(html, HtmlText::Format::Html, &formatting);
    Question question = makeQuestion(text, {text, u"друго"_s, u"трето"_s}, 1, {text});
    question.keepsOrder = true;
    question.formatting = formatting.runs;
    Test test = numbered(2, switches(u'0', u'0', u'1', u'1'));
    test.questions.prepend(question);
    return test;
}

const QList<double> Draws = QList<double>{0.1} + QList<double>(8, 0.0);

} // namespace

// Markup → what the boxes show (each stretch in the markup of its styles)
// and what a screen reader says of the choice, in the window's Bulgarian.
void tst_FormattedText::shown_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("a subscript of letters")
        << u"x<sub>ij</sub> = 0"_s << u"x<sub>ij</sub> = 0"_s << u"x долен индекс i j = 0"_s;
    QTest::newRow("a superscript of a sum")
        << u"e<sup>x+1</sup> и 2<sup>2q</sup>"_s << u"e<sup>x+1</sup> и 2<sup>2q</sup>"_s
        << u"e горен индекс x+1 и 2 горен индекс 2q"_s;
    QTest::newRow("crossed out") << u"<s>не</s> е вярно"_s << u"<s>не</s> е вярно"_s
                                 << u"зачеркнато не е вярно"_s;
    QTest::newRow("bold, italic and underlined")
        << u"<b>a</b>, <i>b</i>, <u>c</u>"_s << u"<b>a</b>, <i>b</i>, <u>c</u>"_s << u"a, b, c"_s;
    QTest::newRow("lines of a list") << u"<ol><li><b>едно</b></li><li>две</li></ol>"_s
                                     << u"1. <b>едно</b>\r\n2. две"_s << u"1. едно 2. две"_s;
    QTest::newRow("a table's rows")
        << u"<table><tr><td><i>a</i></td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>"_s
        << u"<i>a</i>\tb\r\nc\td"_s << u"a b c d"_s;
    QTest::newRow("plain: a link and a colour")
        << u"<a href=\"https://example.org\">виж</a> <font color=red>тук</font>"_s << u"виж тук"_s
        << u"виж тук"_s;
    QTest::newRow("plain: Unicode's own subscript") << u"CO<sub>2</sub>"_s << u"CO₂"_s << u"CO₂"_s;
}

void tst_FormattedText::shown()
{
    QFETCH(QString, html);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    Session session(testOf(html), Draws);
    while (session.slotRecord(session.slot()).question != 0)
        session.next();
    QCOMPARE(shownIn(*session.questionBox()->document()), shown);
    QCOMPARE(shownIn(*session.answerBox(0)->document()), shown);
    QCOMPARE(shownIn(*session.answerBox(1)->document()), u"друго"_s);
    QCOMPARE(session.option(0)->accessibleDescription(), spoken);
    // Another question, plain, shows none of it.
    const bool last = session.slot() + 1 == session.run().questionCount();
    last ? session.back() : session.next();
    QVERIFY(!shownIn(*session.questionBox()->document()).contains(u'<'));
    QVERIFY(!shownIn(*session.answerBox(0)->document()).contains(u'<'));
    last ? session.next() : session.back();

    // Graded, the explanation and the kept review show it too.
    session.choose(0);
    session.grade();
    while (session.slotRecord(session.slot()).question != 0)
        session.reviewNext();
    QVERIFY(shownIn(*session.helpBox()->document()).startsWith(shown));
    QCOMPARE(shownIn(*session.answerBox(0)->document()), shown);
    const ReviewDocument review(session.run(), {}, {}, session.window.font());
    QVERIFY2(shownIn(review.document()).contains(shown), qPrintable(shownIn(review.document())));
}

// A box that showed a formatted text shows the plain ones after it plain,
// however many.
void tst_FormattedText::plainAfterFormatted()
{
    TextBox box;
    QTextDocument formatted;
    QTextCursor(&formatted).insertText(u"ромб"_s, [] {
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        bold.setFontStrikeOut(true);
        return bold;
    }());
    box.setFormattedText(QTextDocumentFragment(&formatted));
    QCOMPARE(shownIn(*box.document()), u"<b><s>ромб</s></b>"_s);
    box.setText(u"Вярно"_s);
    QCOMPARE(shownIn(*box.document()), u"Вярно"_s);
    box.setText(u"±2"_s);
    QCOMPARE(shownIn(*box.document()), u"±2"_s);
}

QTEST_MAIN(tst_FormattedText)
#include "tst_formattedtext.moc"
