#include "files.h"
#include "moodlexmlreader.h"
#include "readerfixture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Banks = QStringLiteral(BANKS);

// A multiple-choice question whose text holds `text` (HTML) and its files,
// and whose answers are `answers` (<answer> elements).
QByteArray question(const QByteArray &text, const QByteArray &answers,
                    const QByteArray &files = QByteArray())
{
    return "  <question type=\"multichoice\">\n"
           "    <questiontext format=\"html\">\n"
           "      <text><![CDATA[" +
           text + "]]></text>\n" + files +
           "    </questiontext>\n"
           "    <single>true</single>\n" +
           answers + "  </question>\n";
}

const QByteArray TwoAnswers = "    <answer fraction=\"100\"><text>a</text></answer>\n"
                              "    <answer fraction=\"0\"><text>b</text></answer>\n";
const QByteArray ThreeAnswers = TwoAnswers + "    <answer fraction=\"0\"><text>c</text></answer>\n";

// A quiz of that question and `others` plain ones after it.
QByteArray quiz(const QByteArray &text, const QByteArray &answers,
                const QByteArray &files = QByteArray(), int others = 0)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<quiz>\n" +
                     question(text, answers, files);
    for (int q = 0; q < others; ++q)
        xml += question("R", ThreeAnswers);
    return xml + "</quiz>\n";
}

// PNG's checksum of a chunk's type and data.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : data) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

// A small PNG whose header says it is width x height pixels.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = picture(QSize(8, 8), "PNG");
    // The width and the height in the header chunk, big-endian, and the
    // chunk's checksum after its 13 bytes.
    for (int b = 0; b < 4; ++b) {
        png[16 + b] = char(width >> (24 - 8 * b));
        png[20 + b] = char(height >> (24 - 8 * b));
    }
    const quint32 crc = crc32(png.mid(12, 17));
    for (int b = 0; b < 4; ++b)
        png[29 + b] = char(crc >> (24 - 8 * b));
    return png;
}

QByteArray file(const QByteArray &name, const QByteArray &data)
{
    return "      <file name=\"" + name + "\" path=\"/\" encoding=\"base64\">" + data.toBase64() +
           "</file>\n";
}

// An older export's picture, held beside the question's text.
QByteArray image(const QByteArray &name, const QByteArray &data)
{
    return "    <image>" + name + "</image>\n    <image_base64>" + data.toBase64() +
           "</image_base64>\n";
}

// The line of `xml` where `marker` first stands.
int lineOf(const QByteArray &xml, const QByteArray &marker)
{
    return int(xml.left(xml.indexOf(marker)).count('\n')) + 1;
}

// A picture of noise, whose PNG is as large as its pixels.
QByteArray noisePng(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 state = 1;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1664525 + 1013904223;
            image.setPixel(x, y, state >> 8);
        }
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

std::optional<Bank> read(const QByteArray &xml, QList<Diagnostic> &diagnostics)
{
    return MoodleXmlReader::read(u"q.xml"_s, xml, diagnostics);
}

} // namespace

// Moodle XML as Moodle exports a question bank, and XML from anywhere.
class tst_MoodleXml : public QObject
{
    Q_OBJECT

private slots:
    void quizExportOpensAsItIs();
    void refused_data();
    void refused();
    void externalEntityIsNeverRead();
    void pictureOfTheQuestion_data();
    void pictureOfTheQuestion();
    void pictureAsideIsWarnedAtItsLine_data();
    void pictureAsideIsWarnedAtItsLine();
    void damagedPictureIsRefusedAtItsLine_data();
    void damagedPictureIsRefusedAtItsLine();
    void picturesTogetherHaveACap();
};

void tst_MoodleXml::quizExportOpensAsItIs()
{
    const QString path = Banks + u"/moodle-quiz.xml"_s;
    const ContentFolder read(path);
    QVERIFY2(read.test(), qPrintable(diagnosticsOf(read).join(u'\n')));
    QCOMPARE(diagnosticsOf(read),
             QStringList{path + u":1107: warning: an essay question, which izpit cannot grade: it "
                                "is left out, and the test runs with the other questions"_s});
    // Matching, a short answer, a number and several right answers run.
    const QList<BankQuestion> &written = read.writtenQuestions();
    QStringList kinds;
    for (const BankQuestion &q : written) {
        if (q.kind != Question::Kind::OneChoice)
            kinds.append(answersOf(q).section(u':', 0, 0));
    }
    QCOMPARE(kinds, (QStringList{u"match"_s, u"short"_s, u"number"_s, u"several"_s}));

    const Test &test = *read.test();
    QCOMPARE(test.questions.size(), 26);
    QCOMPARE(test.settings.testTitle(), u"Преговор"_s);

    const Question &carbon = test.questions[0];
    QCOMPARE(carbon.text, u"Коя е формулата на въглеродния диоксид?"_s);
    QCOMPARE(carbon.choices, (QStringList{u"CO₂"_s, u"CO"_s, u"C₂O"_s, u"H₂CO₃"_s}));
    QCOMPARE(carbon.correctText, u"CO₂"_s);
    // The general feedback first, a row a paragraph; then each answer's own.
    QCOMPARE(carbon.explanation,
             (QStringList{u"Въглеродният диоксид се отделя при дишането и при горенето."_s,
                          u"Растенията го поемат при фотосинтезата."_s,
                          u"Answer “CO₂”: Да: един въглероден и два кислородни атома."_s,
                          u"Answer “CO”: Това е въглероден оксид, отровният „угарен газ“."_s,
                          u"Answer “H₂CO₃”: Това е въглеродната киселина."_s}));
    QVERIFY(carbon.picture.isEmpty());
    QVERIFY(!carbon.keepsOrder);

    // The pictures the texts show, a JPEG and a PNG whose name is written
    // percent-encoded in the text.
    for (const int q : {1, 2, 10}) {
        const QString &name = test.questions[q].picture;
        QVERIFY2(name.startsWith(path + u':'), qPrintable(name));
        QCOMPARE(read.pictures().value(name).size(), QSize(200, 120));
    }
    // What a picture shows, as its alt text says; none for one marked as
    // only for show.
    QCOMPARE(test.questions[1].pictureDescription, u"модел на молекула"_s);
    QCOMPARE(test.questions[2].pictureDescription, QString());
    QCOMPARE(read.writtenQuestions()[1].pictureFormat(), "jpeg");
    QCOMPARE(read.writtenQuestions()[2].pictureFormat(), "png");
    QCOMPARE(test.questions[2].text, u"Ъгълът α на чертежа е:"_s);

    QCOMPARE(test.questions[4].choices.size(), 4); // penalties on the wrong answers
    QVERIFY(test.questions[5].keepsOrder);         // "всички изброени" stays last
    QCOMPARE(test.questions[5].choices.last(), u"всички изброени"_s);
    QCOMPARE(test.questions[17].choices, (QStringList{u"2 < 3"_s, u"5 < 4"_s, u"7 > 9"_s}));
    const Question &earth = test.questions[23];
    QCOMPARE(earth.choices, (QStringList{u"True"_s, u"False"_s}));
    QCOMPARE(earth.correctText, u"True"_s);
    QCOMPARE(
        earth.explanation,
        (QStringList{u"Това е хелиоцентричната система."_s,
                     u"Answer “False”: Грешка: Земята обикаля около Слънцето за една година."_s}));
    QCOMPARE(test.questions[24].correctText, u"False"_s);

    for (const Question &q : test.questions) {
        for (const QString &shown : QStringList{q.text} + q.choices + q.explanation)
            QVERIFY2(!shown.contains(u"<p"_s) && !shown.contains(u"&"_s), qPrintable(shown));
    }
}

void tst_MoodleXml::refused_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    const QByteArray prolog = "<?xml version=\"1.0\"?>\n";
    QByteArray laughs = prolog + "<!DOCTYPE quiz [\n  <!ENTITY lol \"lol\">\n";
    for (int level = 1; level <= 9; ++level) {
        laughs +=
            "  <!ENTITY lol" + QByteArray::number(level) + " \"" +
            QByteArray("&lol" + (level > 1 ? QByteArray::number(level - 1) : QByteArray()) + ";")
                .repeated(10) +
            "\">\n";
    }
    laughs += "]>\n<quiz>&lol9;</quiz>\n";
    const QString dtd = u"a document type declaration"_s;

    QTest::newRow("billion laughs") << laughs << 2 << dtd;
    QTest::newRow("an external entity")
        << prolog + "<!DOCTYPE quiz [<!ENTITY x SYSTEM \"/etc/hostname\">]>\n<quiz>&x;</quiz>\n"
        << 2 << dtd;
    QTest::newRow("an entity no DTD declares")
        << quiz("<p>&nbsp;</p>", TwoAnswers).replace("<![CDATA[<p>&nbsp;</p>]]>", "&nbsp;") << 5
        << u"not well-formed XML: Entity 'nbsp' not declared."_s;
    QTest::newRow("an element not closed")
        << prolog + "<quiz>\n<question type=\"multichoice\">\n</quiz>\n"
        << 4 << u"not well-formed XML"_s;
    QTest::newRow("text that is not UTF-8")
        << prolog + "<quiz>\n<question type=\"essay\">\xFF\xFE</question>\n</quiz>\n"
        << 3 << u"the text is not valid UTF-8"_s;
    QTest::newRow("XML that is no quiz") << prolog + "<html><body/></html>\n"
                                         << 2 << u"not a Moodle XML quiz: the file holds <html>"_s;
    QTest::newRow("no element at all") << prolog + "<!-- nothing -->\n"
                                       << 3 << u"no <quiz> element"_s;
    QTest::newRow("a picture that is not base64")
        << quiz("<img src=\"@@PLUGINFILE@@/a.png\">Q", TwoAnswers,
                "      <file name=\"a.png\" path=\"/\" encoding=\"base64\">iVBOR*w0KGgo=</file>\n")
        << 6 << u"the file \"a.png\" is not valid base64"_s;
    QTest::newRow("a fraction that is no number")
        << quiz("Q", "    <answer fraction=\"all\"><text>a</text></answer>\n") << 8
        << u"the fraction \"all\" is not a number"_s;
    QTest::newRow("no correct answer")
        << quiz("Q", "    <answer fraction=\"0\"><text>a</text></answer>\n"
                     "    <answer fraction=\"0\"><text>b</text></answer>\n")
        << 3 << u"no correct answer"_s;
    QTest::newRow("two correct answers")
        << quiz("Q", "    <answer fraction=\"100\"><text>a</text></answer>\n"
                     "    <answer fraction=\"100.0000000\"><text>b</text></answer>\n")
        << 9 << u"a second answer with fraction 100"_s;
    QTest::newRow("an empty answer")
        << quiz("Q", "    <answer fraction=\"100\"><text>a</text></answer>\n"
                     "    <answer fraction=\"0\" format=\"html\"><text><![CDATA[<p> </p>]]></text>"
                     "</answer>\n")
        << 9 << u"an empty answer"_s;
    QTest::newRow("no question text")
        << quiz("<p><br></p>", TwoAnswers) << 3 << u"the question has no text"_s;
    QTest::newRow("six answers") << quiz("Q",
                                         ThreeAnswers +
                                             "    <answer fraction=\"0\"><text>d</text></answer>\n"
                                             "    <answer fraction=\"0\"><text>e</text></answer>\n"
                                             "    <answer fraction=\"0\"><text>f</text></answer>\n")
                                 << 8 << u"6 choices, and the window shows at most 5"_s;
    QTest::newRow("a true/false answer that is neither")
        << QByteArray(prolog + "<quiz>\n<question type=\"truefalse\">\n"
                               "<questiontext><text>Q</text></questiontext>\n"
                               "<answer fraction=\"100\"><text>yes</text></answer>\n"
                               "<answer fraction=\"0\"><text>false</text></answer>\n"
                               "</question>\n</quiz>\n")
        << 5 << u"a true/false answer is true or false, not \"yes\""_s;
}

void tst_MoodleXml::refused()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, line);
    QFETCH(QString, message);

    QElapsedTimer timer;
    timer.start();
    QList<Diagnostic> diagnostics;
    const std::optional<Bank> bank = read(xml, diagnostics);
    QVERIFY2(timer.elapsed() < 1000, "refused in no more than a second");
    QVERIFY(!diagnostics.isEmpty());
    QCOMPARE(diagnostics[0].line, line);
    // A question that cannot be played stands in a bank, left out for every
    // fault it has; XML that cannot be read makes none, and is an error.
    for (const Diagnostic &d : diagnostics)
        QCOMPARE(d.isError(), !bank.has_value());
    QVERIFY2(diagnostics[0].message.startsWith(message) ||
                 diagnostics[0].message.startsWith(u"the question is left out: "_s + message),
             qPrintable(diagnostics[0].message));
    if (bank) {
        QCOMPARE(bank->questions.size(), 1);
        QCOMPARE(bank->questions[0].state, BankQuestion::State::LeftOut);
    }
}

void tst_MoodleXml::externalEntityIsNeverRead()
{
    // A file beside the question file, named by an entity of its DTD, by a
    // picture's file name and by a picture's address: nothing of it is read.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString secret = dir.filePath(u"secret.png"_s);
    QVERIFY(writeFile(secret, picture(QSize(20, 10), "PNG")));
    const QByteArray url = QUrl::fromLocalFile(secret).toEncoded();

    const QString withDtd = dir.filePath(u"dtd.xml"_s);
    QVERIFY(writeFile(withDtd, "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [<!ENTITY x SYSTEM \"" +
                                   url + "\">]>\n<quiz>&x;</quiz>\n"));
    const ContentFolder dtd(withDtd);
    QVERIFY(!dtd.test());
    QCOMPARE(diagnosticsOf(dtd),
             QStringList{withDtd + u":2: a document type declaration (<!DOCTYPE ...>): a question "
                                   "file has none, and it is not read"_s});

    const QString named = dir.filePath(u"named.xml"_s);
    QVERIFY(writeFile(named,
                      quiz("<img src=\"" + url + "\"> <img src=\"@@PLUGINFILE@@/" +
                               QFile::encodeName(secret) + "\">Q",
                           ThreeAnswers,
                           "      <file name=\"secret.png\" path=\"" +
                               QFile::encodeName(dir.path()) + "/\" encoding=\"base64\"></file>\n",
                           2)));
    const ContentFolder read(named);
    QVERIFY2(read.test(), qPrintable(diagnosticsOf(read).join(u'\n')));
    QVERIFY(read.pictures().isEmpty());
    QVERIFY(read.test()->questions[0].picture.isEmpty());
}

void tst_MoodleXml::pictureOfTheQuestion_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("files");
    QTest::addColumn<QByteArray>("beside"); // the text, in the question
    QTest::addColumn<QSize>("picture");     // invalid: none
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QByteArray>("at"); // what stands on the warning's line

    const QByteArray png = picture(QSize(30, 20), "PNG");
    const QByteArray jpeg = picture(QSize(40, 10), "JPEG");
    const QByteArray gif = "GIF89a\x01\x00\x01\x00\x00\x00\x00;";
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\"/>";
    const QByteArray none;

    QTest::newRow("the first the text shows")
        << QByteArray("<img src=\"@@PLUGINFILE@@/b.jpg\">Q")
        << file("a.png", png) + file("b.jpg", jpeg) << none << QSize(40, 10) << QString() << none;
    QTest::newRow("a name written percent-encoded")
        << QByteArray("<img src=\"@@PLUGINFILE@@/%D0%B0%20b.png?time=1\">Q") << file("а b.png", png)
        << none << QSize(30, 20) << QString() << none;
    QTest::newRow("two shown")
        << QByteArray("<img src=\"@@PLUGINFILE@@/a.png\"><img src=\"@@PLUGINFILE@@/b.jpg\">Q")
        << file("a.png", png) + file("b.jpg", jpeg) << none << QSize(30, 20)
        << u"the question shows 2 pictures; the window shows only the "
           "first, \"a.png\""_s
        << QByteArray("<question");
    QTest::newRow("a file the text does not show")
        << QByteArray("Q") << file("a.png", png) << none << QSize() << QString() << none;
    QTest::newRow("a picture the file does not hold")
        << QByteArray("<img src=\"@@PLUGINFILE@@/c.png\">Q") << file("a.png", png) << none
        << QSize()
        << u"the question shows the picture \"c.png\", which the file does not hold: the "
           "question is shown without it"_s
        << QByteArray("<question");
    QTest::newRow("a GIF") << QByteArray("<img src=\"@@PLUGINFILE@@/a.gif\">Q")
                           << file("a.gif", gif) << none << QSize()
                           << u"the picture \"a.gif\" is neither a JPEG nor a PNG: the question "
                              "is shown without it"_s
                           << QByteArray("<file");

    // Older exports hold the question's picture beside its text.
    QTest::newRow("an older export's picture")
        << QByteArray("Q") << none << image("a.png", png) << QSize(30, 20) << QString() << none;
    QTest::newRow("an older export's picture without its name")
        << QByteArray("Q") << none
        << "    <image_base64>\n" + jpeg.toBase64().replace("/", "/\n") + "\n</image_base64>\n"
        << QSize(40, 10) << QString() << none;
    // Checked as every picture is: one larger than the box is told of.
    QTest::newRow("an older export's picture of more than a MiB")
        << QByteArray("Q") << none << image("noise.png", noisePng(QSize(900, 500)))
        << QSize(900, 500)
        << u"900x500 pixels: larger than the picture box of 225x137, so the picture is shown "
           "reduced to 225x125; draw it at the box's size to show it sharp"_s
        << QByteArray("<image_base64");
    QTest::newRow("the text's picture and an older export's")
        << QByteArray("<img src=\"@@PLUGINFILE@@/b.jpg\">Q") << file("b.jpg", jpeg)
        << image("a.png", png) << QSize(40, 10)
        << u"the question shows 2 pictures; the window shows only the first, \"b.jpg\""_s
        << QByteArray("<question");
    QTest::newRow("an older export's SVG")
        << QByteArray("Q") << none << image("a.svg", svg) << QSize()
        << u"the picture \"a.svg\" is neither a JPEG nor a PNG: the question is shown without "
           "it"_s
        << QByteArray("<image_base64");
    QTest::newRow("an older export's picture named, not held")
        << QByteArray("Q") << none << QByteArray("    <image>pics/a.png</image>\n") << QSize()
        << u"the question shows the picture \"pics/a.png\", which the file does not hold: the "
           "question is shown without it"_s
        << QByteArray("<question");
}

void tst_MoodleXml::pictureOfTheQuestion()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, files);
    QFETCH(QByteArray, beside);
    QFETCH(QSize, picture);
    QFETCH(QString, warning);
    QFETCH(QByteArray, at);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"quiz.xml"_s);
    // Three questions, so that the test can run: the first holds the picture.
    const QByteArray xml = quiz(text, ThreeAnswers + beside, files, 2);
    QVERIFY(writeFile(path, xml));

    const ContentFolder read(path);
    QVERIFY2(read.test(), qPrintable(diagnosticsOf(read).join(u'\n')));
    const QString name = read.test()->questions[0].picture;
    QCOMPARE(name.isEmpty(), !picture.isValid());
    if (picture.isValid())
        QCOMPARE(read.pictures().value(name).size(), picture);
    const QStringList warnings = diagnosticsOf(read);
    QVERIFY2(warnings.size() == (warning.isEmpty() ? 0 : 1), qPrintable(warnings.join(u'\n')));
    if (!warning.isEmpty())
        QCOMPARE(warnings[0], u"%1:%2: warning: %3"_s.arg(path).arg(lineOf(xml, at)).arg(warning));
}

// The window shows the question's picture alone; one elsewhere is told at
// its line, and the question runs without it.
void tst_MoodleXml::pictureAsideIsWarnedAtItsLine_data()
{
    QTest::addColumn<QByteArray>("question");
    QTest::addColumn<QByteArray>("at");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("answers"); // as read

    const QString answer = u"the answer shows a picture, and izpit shows only the question's: the "
                           "answer is shown without it"_s;
    const QString feedback = u"the feedback shows a picture, and izpit shows only the question's: "
                             "the feedback is shown without it"_s;
    const QByteArray png = file("x.png", picture(QSize(8, 8), "PNG"));
    const QString abc = u"one: a | b | c; right 0"_s;

    QTest::newRow("an answer beside its words")
        << question("Q", "    <answer fraction=\"100\" format=\"html\">\n"
                         "      <text><![CDATA[a <IMG src=\"@@PLUGINFILE@@/x.png\">]]></text>\n" +
                             png + "    </answer>\n" +
                             TwoAnswers.sliced(TwoAnswers.indexOf('\n') + 1) +
                             "    <answer fraction=\"0\"><text>c</text></answer>\n")
        << QByteArray("<answer fraction=\"100\" format") << answer << abc;
    QTest::newRow("an answer's feedback")
        << question("Q", TwoAnswers +
                             "    <answer fraction=\"0\"><text>c</text>\n"
                             "      <feedback format=\"html\">\n"
                             "        <text><![CDATA[<img src=\"https://example.org/c.png\">No]]>"
                             "</text>\n"
                             "      </feedback>\n"
                             "    </answer>\n")
        << QByteArray("<feedback") << feedback << abc;
    QTest::newRow("the general feedback")
        << question("Q", ThreeAnswers +
                             "    <generalfeedback format=\"html\">\n"
                             "      <text><![CDATA[<p>See <img src=\"@@PLUGINFILE@@/x.png\"></p>]]>"
                             "</text>\n" +
                             png + "    </generalfeedback>\n")
        << QByteArray("<generalfeedback") << feedback << abc;
    QTest::newRow("an item to match")
        << QByteArray("  <question type=\"matching\">\n"
                      "    <questiontext><text>Q</text></questiontext>\n"
                      "    <subquestion format=\"html\">\n"
                      "      <text><![CDATA[<img src=\"@@PLUGINFILE@@/frog.png\">frog]]></text>\n"
                      "      <answer><text>amphibian</text></answer>\n"
                      "    </subquestion>\n"
                      "    <subquestion><text>cat</text><answer><text>mammal</text></answer>"
                      "</subquestion>\n"
                      "  </question>\n")
        << QByteArray("<subquestion format") << answer
        << u"match: frog -> amphibian | cat -> mammal; choices amphibian | mammal"_s;
}

void tst_MoodleXml::pictureAsideIsWarnedAtItsLine()
{
    QFETCH(QByteArray, question);
    QFETCH(QByteArray, at);
    QFETCH(QString, warning);
    QFETCH(QString, answers);

    const QByteArray xml = "<?xml version=\"1.0\"?>\n<quiz>\n" + question + "</quiz>\n";
    QList<Diagnostic> diagnostics;
    const std::optional<Bank> bank = read(xml, diagnostics);
    QVERIFY(bank);
    QCOMPARE(diagnosticsOf(diagnostics),
             QStringList{u"q.xml:%1: warning: %2"_s.arg(lineOf(xml, at)).arg(warning)});
    QCOMPARE(bank->questions.size(), 1);
    QVERIFY(bank->questions[0].isPlayable());
    QCOMPARE(answersOf(bank->questions[0]), answers);
}

void tst_MoodleXml::damagedPictureIsRefusedAtItsLine_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("older"); // held as an older export holds it
    QTest::addColumn<QString>("message");

    const QByteArray jpeg = picture(QSize(40, 30), "JPEG");
    const QByteArray png = picture(QSize(40, 30), "PNG");
    const QByteArray huge = pngClaiming(60000, 60000);

    QTest::newRow("a JPEG cut short") << jpeg.first(jpeg.size() / 2) << false << u"JPEG"_s;
    QTest::newRow("a PNG cut short") << png.first(png.size() - 20) << false << u"PNG"_s;
    QTest::newRow("a PNG that claims 60000 x 60000 pixels")
        << huge << false << u"60000x60000 pixels: the picture is too large"_s;
    QTest::newRow("an older export's PNG cut short")
        << png.first(png.size() - 20) << true << u"PNG"_s;
    QTest::newRow("an older export's PNG that claims 60000 x 60000 pixels")
        << huge << true << u"60000x60000 pixels: the picture is too large"_s;
}

void tst_MoodleXml::damagedPictureIsRefusedAtItsLine()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, older);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"quiz.xml"_s);
    const QByteArray xml =
        older ? quiz("Q", ThreeAnswers + image("p", data), {}, 2)
              : quiz("<img src=\"@@PLUGINFILE@@/p\">Q", ThreeAnswers, file("p", data), 2);
    QVERIFY(writeFile(path, xml));
    QElapsedTimer timer;
    timer.start();
    const ContentFolder read(path);
    QVERIFY(timer.elapsed() < 1000);
    QVERIFY(!read.test());
    const QStringList errors = diagnosticsOf(read);
    const int line = lineOf(xml, older ? "<image_base64" : "<file");
    QVERIFY2(errors.size() >= 1 && errors[0].startsWith(path + u":%1: "_s.arg(line)) &&
                 errors[0].contains(message),
             qPrintable(errors.join(u'\n')));
}

void tst_MoodleXml::picturesTogetherHaveACap()
{
    // Each picture within its own caps, 30 of them more than 29 at the pixel
    // cap: refused by their headers, before the 30th is decoded.
    QByteArray xml = "<?xml version=\"1.0\"?>\n<quiz>\n";
    const QByteArray picture = file("p", pngClaiming(4096, 4096));
    for (int q = 0; q < 30; ++q)
        xml += question("<img src=\"@@PLUGINFILE@@/p\">Q" + QByteArray::number(q), ThreeAnswers,
                        picture);
    xml += "</quiz>\n";
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"quiz.xml"_s);
    QVERIFY(writeFile(path, xml));
    const int lastPicture = int(xml.left(xml.lastIndexOf("<file")).count('\n')) + 1;

    QElapsedTimer timer;
    timer.start();
    const ContentFolder read(path);
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!read.test());
    QCOMPARE(diagnosticsOf(read).last(),
             path + u":%1: the pictures of the file hold more than 486539264 pixels together, "
                    "the most that 29 pictures of 4096x4096 pixels hold"_s.arg(lastPicture));
}

QTEST_MAIN(tst_MoodleXml)
#include "tst_moodlexml.moc"
