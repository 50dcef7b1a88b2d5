#include "htmltext.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// What the learner reads of a text that holds HTML, as HTML proper (Moodle's
// html texts) and as text that may hold a few tags (GIFT, Aiken, plain texts).
class tst_HtmlText : public QObject
{
    Q_OBJECT

private slots:
    void html_data();
    void html();
    void text_data();
    void text();
    void fromTextReadsBack_data();
    void fromTextReadsBack();
    void fromTextReadsBackAnyText();
    void formatting_data();
    void formatting();
    void safety_data();
    void safety();
    void markdown_data();
    void markdown();
    void tex_data();
    void tex();
};

namespace {

// Runs written as the markup of their styles around their texts, as a table
// reads them: "x<sub>ij</sub>".
QString written(const QList<TextRun> &runs)
{
    QString text;
    for (const TextRun &run : runs)
        text += run.inTags(run.text);
    return text;
}

// The runs a text keeps, written; empty for a text that shows plain.
QString kept(const HtmlText::Formatting &formatting, const QString &shown)
{
    return written(formatting.runs.value(shown.simplified()));
}

// The current row's source read as `format`: what it shows, the runs it
// keeps and the elements it names for a warning.
void readsAsShown(HtmlText::Format format)
{
    QFETCH(QString, source);
    QFETCH(QString, shown);
    QFETCH(QString, runs);
    QFETCH(QStringList, unshown);
    HtmlText::Formatting formatting;
    QCOMPARE(HtmlText::toText(source, format, &formatting), shown);
    QCOMPARE(kept(formatting, shown), runs);
    QStringList named = formatting.unshown.values();
    named.sort();
    QCOMPARE(named, unshown);
}

} // namespace

void tst_HtmlText::html_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a paragraph") << u"<p>Колко е 2 + 2?</p>"_s << u"Колко е 2 + 2?"_s;
    QTest::newRow("paragraphs on lines of their own")
        << u"<p>Първи.</p>\n<p>Втори.</p><div>Трети.</div>"_s << u"Първи.\r\nВтори.\r\nТрети."_s;
    QTest::newRow("<br> in its forms") << u"a<br>b<br/>c<BR />d"_s << u"a\r\nb\r\nc\r\nd"_s;
    QTest::newRow("two <br> leave an empty line") << u"a<br><br>b"_s << u"a\r\n\r\nb"_s;
    QTest::newRow("<br> at either end shows nothing") << u"<p><br>a<br></p><br>"_s << u"a"_s;
    QTest::newRow("blanks and line ends collapse")
        << u"  Какъв\n\tе   ъгълът?  "_s << u"Какъв е ъгълът?"_s;
    QTest::newRow("no blank at a line break") << u"a <br> b </p> <p> c"_s << u"a\r\nb\r\nc"_s;
    QTest::newRow("subscript digits")
        << u"CO<sub>2</sub> и H<sub>2</sub>SO<sub>4</sub>"_s << u"CO₂ и H₂SO₄"_s;
    QTest::newRow("superscript digits and signs")
        << u"x<sup>2</sup> + 10<sup>-3</sup> + e<sup>(n+1)</sup>"_s << u"x² + 10⁻³ + e⁽ⁿ⁺¹⁾"_s;
    QTest::newRow("a subscript with markup inside") << u"H<sub><b>2</b></sub>O"_s << u"H₂O"_s;
    QTest::newRow("a superscript Unicode has no form for stays as written")
        << u"y<sup>abc</sup> и x<sub>y</sub>"_s << u"yabc и xy"_s;
    QTest::newRow("entities")
        << u"&amp; &lt;b&gt; &quot;&#39;&apos; &#1040;&#x411; &ndash; &deg; &alpha;&Omega; &euro;"_s
        << u"& <b> \"'' АБ – ° αΩ €"_s;
    QTest::newRow("a no-break space is a character") << u"5&nbsp;cm"_s << u"5\u00A0cm"_s;
    QTest::newRow("what is not an entity stays") << u"A & B, &unknown; &#0; &#xD800; &#99999999;"_s
                                                 << u"A & B, &unknown; &#0; &#xD800; &#99999999;"_s;
    QTest::newRow("a picture is dropped")
        << u"Виж <img src=\"@@PLUGINFILE@@/a%20b.png\" alt=\"чертеж\" width=\"200\"> чертежа."_s
        << u"Виж чертежа."_s;
    QTest::newRow("inline markup is dropped")
        << u"<span style=\"color: red;\">Червено</span> <b>и</b> <i>наклонено</i>"_s
        << u"Червено и наклонено"_s;
    QTest::newRow("a quoted > inside a tag")
        << u"<a href=\"x>y\" title='a>b'>връзка</a>"_s << u"връзка"_s;
    QTest::newRow("Word's markup") << u"<p class=MsoNormal>a<o:p></o:p></p>"_s << u"a"_s;
    QTest::newRow("comments, scripts and styles")
        << u"<!-- бележка -->a<script>alert('<p>')</script><style>p{}</style>b"_s << u"ab"_s;
    QTest::newRow("a < that opens no tag") << u"a < b и a<5 и <b"_s << u"a < b и a<5 и <b"_s;
    QTest::newRow("lists") << u"<ul><li>едно</li><li>две</li></ul><ol><li>а</li><li>б</li></ol>"_s
                           << u"• едно\r\n• две\r\n1. а\r\n2. б"_s;
    QTest::newRow("a table's rows and cells")
        << u"<table><tr><td>a</td><td>b</td></tr><tr><th>c</th><td>d</td></tr></table>"_s
        << u"a\tb\r\nc\td"_s;
    QTest::newRow("preformatted text keeps its blanks")
        << u"<pre>x  = 1\n  y</pre>"_s << u"x  = 1\r\n  y"_s;
    QTest::newRow("nothing but markup") << u"<p><br></p>&#32;"_s << u" "_s;
}

void tst_HtmlText::html()
{
    QFETCH(QString, source);
    QFETCH(QString, shown);
    QCOMPARE(HtmlText::toText(source, HtmlText::Format::Html), shown);
}

void tst_HtmlText::text_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");

    QTest::newRow("comparisons stay")
        << u"Ъгъл ACH < ъгъл ACL, a>b"_s << u"Ъгъл ACH < ъгъл ACL, a>b"_s;
    QTest::newRow("what is not an element of HTML stays")
        << u"x<y>z и <foo>"_s << u"x<y>z и <foo>"_s;
    QTest::newRow("an attribute that is not ASCII opens no tag")
        << u"a<b или c>d"_s << u"a<b или c>d"_s;
    QTest::newRow("tags go") << u"<b>удебелено</b> и <span>обикновено</span>"_s
                             << u"удебелено и обикновено"_s;
    QTest::newRow("blanks stay") << u"  два  пъти  "_s << u"  два  пъти  "_s;
    QTest::newRow("line breaks stay") << u"ред 1\r\nред 2"_s << u"ред 1\r\nред 2"_s;
    QTest::newRow("<br> without the blanks around it") << u"a <br> b"_s << u"a\r\nb"_s;
    QTest::newRow("paragraphs") << u"<p>едно</p><p>две</p>"_s << u"едно\r\nдве"_s;
    QTest::newRow("subscripts") << u"H<sub>2</sub>O"_s << u"H₂O"_s;
    QTest::newRow("entities") << u"AT&amp;T &nbsp;"_s << u"AT&T \u00A0"_s;
    QTest::newRow("a picture") << u"<img src=\"/etc/passwd\">виж"_s << u"виж"_s;
}

void tst_HtmlText::text()
{
    QFETCH(QString, source);
    QFETCH(QString, shown);
    QCOMPARE(HtmlText::toText(source, HtmlText::Format::Text), shown);
}

void tst_HtmlText::fromTextReadsBack_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("plain") << u"Колко е 2 + 2?"_s;
    QTest::newRow("markup characters") << u"<b>&amp; a<b & c>d"_s;
    QTest::newRow("blanks that HTML would collapse") << u"  a  b \t"_s;
    QTest::newRow("line breaks inside") << u"a\r\nb\r\n\r\nc"_s;
    QTest::newRow("line breaks at the ends") << u"\r\na\r\n"_s;
    QTest::newRow("blanks at a line break") << u"a \r\n b"_s;
    QTest::newRow("a lone CR and LF") << u"a\rb\nc"_s;
    QTest::newRow("what looks like entities") << u"&lt; &#32; &nbsp;"_s;
}

void tst_HtmlText::fromTextReadsBack()
{
    QFETCH(QString, text);
    QCOMPARE(HtmlText::toText(HtmlText::fromText(text), HtmlText::Format::Html), text);
}

void tst_HtmlText::fromTextReadsBackAnyText()
{
    const QString alphabet = u"ab <>&;#/\r\n\t\u00A0xб2"_s;
    QRandomGenerator random(16);
    for (int n = 0; n < 5000; ++n) {
        QString text;
        const int length = int(random.bounded(12));
        for (int i = 0; i < length; ++i)
            text += alphabet[int(random.bounded(int(alphabet.size())))];
        const QString html = HtmlText::fromText(text);
        QCOMPARE(HtmlText::toText(html, HtmlText::Format::Html), text);
    }
}

// What a formatted text keeps of its markup, and that its runs written as
// HTML read back as the same runs.
void tst_HtmlText::formatting_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("runs"); // empty: shown plain

    QTest::newRow("a subscript of letters")
        << u"x<sub>ij</sub>"_s << u"xij"_s << u"x<sub>ij</sub>"_s;
    QTest::newRow("a superscript Unicode has no form for")
        << u"e<sup>x+1</sup> и 2<sup>2q</sup>"_s << u"ex+1 и 22q"_s
        << u"e<sup>x+1</sup> и 2<sup>2q</sup>"_s;
    QTest::newRow("a subscript Unicode writes needs no style")
        << u"CO<sub>2</sub>"_s << u"CO₂"_s << QString();
    QTest::newRow("crossed out") << u"<s>not</s> true?"_s << u"n\u0336o\u0336t\u0336 true?"_s
                                 << u"<s>not</s> true?"_s;
    QTest::newRow("each style by each of its names")
        << u"<strong>a</strong><b>b</b> <em>c</em><i>d</i> <u>e</u><ins>f</ins> "
           u"<strike>g</strike><del>h</del>"_s
        << u"ab cd ef g\u0336h\u0336"_s << u"<b>ab</b> <i>cd</i> <u>ef</u> <s>gh</s>"_s;
    QTest::newRow("styles nested")
        << u"<b>a<i>b</i></b>"_s << u"ab"_s << u"<b>a</b><b><i>b</i></b>"_s;
    QTest::newRow("closed out of order")
        << u"<b>a<i>b</b>c</i>"_s << u"abc"_s << u"<b>a</b><b><i>b</i></b><i>c</i>"_s;
    QTest::newRow("a closing tag without its opening one") << u"a</b>b"_s << u"ab"_s << QString();
    QTest::newRow("never closed") << u"a<b>b"_s << u"ab"_s << u"a<b>b</b>"_s;
    QTest::newRow("a blank in bold shows plain") << u"a<b> </b>b"_s << u"a b"_s << QString();
    QTest::newRow("line breaks and paragraphs")
        << u"<p><b>a</b><br>b</p><p>c</p>"_s << u"a\r\nb\r\nc"_s << u"<b>a</b>\r\nb\r\nc"_s;
    QTest::newRow("a list") << u"<ul><li><b>едно</b></li><li>две</li></ul>"_s
                            << u"• едно\r\n• две"_s << u"• <b>едно</b>\r\n• две"_s;
    QTest::newRow("a table") << u"<table><tr><td><i>a</i></td><td>b</td></tr></table>"_s
                             << u"a\tb"_s << u"<i>a</i>\tb"_s;
    QTest::newRow("colours, fonts and spans show plain")
        << u"<span style=\"color: red; font-size: 30px\">a</span><font face=x>b</font>"_s << u"ab"_s
        << QString();
    QTest::newRow("blanks at the ends of a run")
        << u"a <b> b </b> c"_s << u"a b c"_s << u"a <b>b </b>c"_s;
}

void tst_HtmlText::formatting()
{
    QFETCH(QString, source);
    QFETCH(QString, shown);
    QFETCH(QString, runs);
    HtmlText::Formatting formatting;
    QCOMPARE(HtmlText::toText(source, HtmlText::Format::Html, &formatting), shown);
    QCOMPARE(kept(formatting, shown), runs);
    QVERIFY(formatting.unshown.isEmpty());
    // A plain text is plain the same, whoever asks.
    QCOMPARE(HtmlText::toText(source, HtmlText::Format::Html), shown);
    if (runs.isEmpty())
        return;
    const QList<TextRun> read = formatting.runs.value(shown.simplified());
    HtmlText::Formatting again;
    QCOMPARE(HtmlText::toText(HtmlText::fromRuns(read), HtmlText::Format::Html, &again), shown);
    QCOMPARE(again.runs.value(shown.simplified()), read);
}

// Hostile or foreign markup: nothing of it but its text, nothing fetched or
// followed, within the bounds on size and depth; what izpit does not show
// named for a warning.
void tst_HtmlText::safety_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("runs");
    QTest::addColumn<QStringList>("unshown");

    QTest::newRow("a remote picture")
        << u"a<img src=\"https://example.org/x.png\">b"_s << u"ab"_s << QString() << QStringList();
    QTest::newRow("a local file as a picture")
        << u"<b>a</b><img src=\"file:///etc/passwd\"><img src=\"/etc/passwd\">"_s << u"a"_s
        << u"<b>a</b>"_s << QStringList();
    QTest::newRow("a link") << u"<a href=\"https://example.org\"><b>see</b></a> here"_s
                            << u"see here"_s << u"<b>see</b> here"_s << QStringList{u"a"_s};
    QTest::newRow("a link to a file")
        << u"<a href=\"file:///etc/passwd\">x</a>"_s << u"x"_s << QString() << QStringList{u"a"_s};
    QTest::newRow("a script") << u"a<script>document.write('<b>x</b>')</script>b"_s << u"ab"_s
                              << QString() << QStringList{u"script"_s};
    QTest::newRow("a style sheet") << u"<style>b { color: red }</style><b>a</b>"_s << u"a"_s
                                   << u"<b>a</b>"_s << QStringList{u"style"_s};
    QTest::newRow("a frame and an object")
        << u"<iframe src=\"https://example.org\">f</iframe><object data=\"x.swf\">o</object>"_s
        << u"fo"_s << QString() << QStringList{u"iframe"_s, u"object"_s};
    QString table = u"<table>"_s;
    for (int r = 0; r < 300; ++r) {
        table += u"<tr>"_s;
        for (int c = 0; c < 300; ++c)
            table += u"<td><b>x</b></td>"_s;
        table += u"</tr>"_s;
    }
    table += u"</table>"_s;
    QString tableShown = QStringList(300, QStringList(300, u"x"_s).join(u'\t')).join(u"\r\n"_s);
    QString tableRuns = tableShown;
    tableRuns.replace(u"x"_s, u"<b>x</b>"_s);
    QTest::newRow("a huge table") << table << tableShown << tableRuns << QStringList();
    const int deep = 100000;
    QTest::newRow("deep nesting") << u"<b><i>"_s.repeated(deep) + u"x"_s +
                                         u"</i></b>"_s.repeated(deep)
                                  << u"x"_s << u"<b><i>x</i></b>"_s << QStringList();
    QTest::newRow("deep subscripts")
        << u"<sub>"_s.repeated(deep) + u"ij"_s + u"</sub>"_s.repeated(deep) << u"ij"_s
        << u"<sub>ij</sub>"_s << QStringList();
}

void tst_HtmlText::safety()
{
    readsAsShown(HtmlText::Format::Html);
}

// Markdown is read by Qt's reader into the same styles, and what Qt makes of
// it beyond them is text.
void tst_HtmlText::markdown_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("runs");
    QTest::addColumn<QStringList>("unshown");

    QTest::newRow("plain") << u"A collection of web pages."_s << u"A collection of web pages."_s
                           << QString() << QStringList();
    QTest::newRow("emphasis and strike-through")
        << u"**bold**, *italic* and ~~struck~~"_s
        << u"bold, italic and s\u0336t\u0336r\u0336u\u0336c\u0336k\u0336"_s
        << u"<b>bold</b>, <i>italic</i> and <s>struck</s>"_s << QStringList();
    QTest::newRow("paragraphs and a list")
        << u"Which?\n\n- **one**\n- two\n\n1. first\n2. second"_s
        << u"Which?\r\n• one\r\n• two\r\n1. first\r\n2. second"_s
        << u"Which?\r\n• <b>one</b>\r\n• two\r\n1. first\r\n2. second"_s << QStringList();
    QTest::newRow("a table") << u"| x | y |\n|---|---|\n| *1* | 4 |"_s << u"x\ty\r\n1\t4"_s
                             << u"<b>x</b>\t<b>y</b>\r\n<i>1</i>\t4"_s << QStringList();
    QTest::newRow("a link shows its text")
        << u"see [**here**](https://example.org)"_s << u"see here"_s << u"see <b>here</b>"_s
        << QStringList{u"a"_s};
    QTest::newRow("a picture is left out")
        << u"a ![x](file:///etc/passwd) b"_s << u"a  b"_s << QString() << QStringList();
    QTest::newRow("HTML in it is text")
        << u"<b>x</b> <img src=\"/etc/passwd\">"_s << u"<b>x</b> <img src=\"/etc/passwd\">"_s
        << QString() << QStringList();
}

void tst_HtmlText::markdown()
{
    readsAsShown(HtmlText::Format::Markdown);
}

// A formula in TeX is shown as written, and told of.
void tst_HtmlText::tex_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("tex");

    QTest::newRow("inline") << u"Решете \\(x^2 = 4\\)."_s << true;
    QTest::newRow("displayed") << u"\\[\\frac{a}{b}\\]"_s << true;
    QTest::newRow("in dollars") << u"$$\\sqrt{2}$$ е ирационално"_s << true;
    QTest::newRow("a price") << u"Струва $5, а другото $$"_s << false;
    QTest::newRow("an opening alone") << u"\\( без край"_s << false;
    QTest::newRow("none") << u"x<sup>2</sup>"_s << false;
}

void tst_HtmlText::tex()
{
    QFETCH(QString, source);
    QFETCH(bool, tex);
    HtmlText::Formatting formatting;
    QCOMPARE(HtmlText::toText(source, HtmlText::Format::Html, &formatting),
             HtmlText::toText(source, HtmlText::Format::Html));
    QCOMPARE(formatting.tex, tex);
}

QTEST_APPLESS_MAIN(tst_HtmlText)
#include "tst_htmltext.moc"
