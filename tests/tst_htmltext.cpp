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
};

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

QTEST_APPLESS_MAIN(tst_HtmlText)
#include "tst_htmltext.moc"
