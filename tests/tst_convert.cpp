#include "bulgarian.h"
#include "contentfolder.h"
#include "files.h"
#include "giftreader.h"
#include "giftwriter.h"
#include "process.h"
#include "utf8text.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Banks = QStringLiteral(BANKS);
const QString Fixtures = QStringLiteral(FIXTURES);

Ran izpit(const QStringList &arguments)
{
    return run(QStringLiteral(IZPIT), arguments);
}

// Every file below `folder`, by its path there, with its data.
QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

// A random text of the characters GIFT, HTML and the reader give a meaning.
QString randomText(QRandomGenerator &random)
{
    static const QStringList pieces{
        u"a"_s,          u"б"_s,  u" "_s,      u"  "_s,    u"\r\n"_s,  u"~"_s,      u"="_s,
        u"#"_s,          u"{"_s,  u"}"_s,      u":"_s,     u"::"_s,    u"\\"_s,     u"\\n"_s,
        u"<b>"_s,        u"<"_s,  u">"_s,      u"&"_s,     u"&amp;"_s, u"->"_s,     u"%50%"_s,
        u"%"_s,          u"//"_s, u"[html]"_s, u"_____"_s, u"\t"_s,    u"\u00A0"_s, u"####"_s,
        u"$CATEGORY:"_s, u"T"_s,  u"2"_s,      u"\r"_s,    u"\uFEFF"_s};
    QString text;
    const int length = 1 + int(random.bounded(8));
    for (int i = 0; i < length; ++i)
        text += pieces[int(random.bounded(int(pieces.size())))];
    return text;
}

} // namespace

// izpit --convert: a test, from whatever file, as a test folder a teacher can
// go on editing, which reads back as the same test and converts to itself.
class tst_Convert : public QObject
{
    Q_OBJECT

private slots:
    void writtenGiftReadsBackAsWritten();
    void everyKindReadsBackAsWritten();
    void plainTextWhereItReadsBack();
    void convertRoundTrips_data();
    void convertRoundTrips();
    void bankWithoutSettingsGetsTheDefaults();
    void convertWritesWholeOrNothing_data();
    void convertWritesWholeOrNothing();
    void buildEmbedsTheConvertedFolder();
};

void tst_Convert::writtenGiftReadsBackAsWritten()
{
    QRandomGenerator random(16);
    int written = 0;
    for (int n = 0; n < 3000; ++n) {
        BankQuestion q;
        q.text = randomText(random);
        const int choices = 2 + int(random.bounded(4));
        for (int c = 0; c < choices; ++c) {
            q.choices.append(randomText(random) + QString::number(c));
            q.choiceFeedback.append(random.bounded(3) ? QString() : randomText(random));
        }
        q.correct = int(random.bounded(choices));
        for (int r = int(random.bounded(3)); r > 0; --r)
            q.explanation.append(randomText(random).simplified() + u'.');
        q.keepsOrder = random.bounded(2);
        if (random.bounded(3) == 0)
            q.pictureDescription = randomText(random).simplified();
        // What no reader makes is left aside: a text that shows nothing.
        if (BankQuestion::looksEmpty(q.text) || q.text != q.text.trimmed())
            continue;
        ++written;

        // Read back as the file is: a lone CR ends a line, a byte order mark
        // at the start is none of the text.
        const QString gift = GiftWriter::question(q);
        QList<Diagnostic> diagnostics;
        const Bank read =
            GiftReader::read(u"q.gift"_s, Utf8Text::decode(gift.toUtf8()).lines, diagnostics);
        const QString context = gift + u"\n"_s + QStringList(q.choices).join(u" | "_s);
        QVERIFY2(read.questions.size() == 1 && read.questions[0].isPlayable(), qPrintable(context));
        const BankQuestion &r = read.questions[0];
        QCOMPARE(r.text, q.text);
        QCOMPARE(r.choices, q.choices);
        QCOMPARE(r.correct, q.correct);
        QCOMPARE(r.choiceFeedback, q.choiceFeedback);
        QCOMPARE(r.explanation, q.explanation);
        QCOMPARE(r.keepsOrder, q.keepsOrder);
        QCOMPARE(r.pictureDescription, q.pictureDescription);
    }
    QVERIFY(written > 1000);
}

// Every kind, of random texts that hold GIFT's markers, weights, stars and
// arrows: the question read back is the question written.
void tst_Convert::everyKindReadsBackAsWritten()
{
    QRandomGenerator random(27);
    const auto text = [&](int n) { return randomText(random).simplified() + QString::number(n); };
    int written = 0;
    for (int n = 0; n < 2000; ++n) {
        BankQuestion q;
        q.text = text(0);
        q.kind = Question::Kind(1 + random.bounded(4));
        switch (q.kind) {
        case Question::Kind::SeveralChoices:
            for (int c = 0; c < 4; ++c)
                q.choices.append(text(c));
            q.rightChoices = {0, 2 + int(random.bounded(2))};
            break;
        case Question::Kind::ShortAnswer:
            for (int a = 0; a < 3; ++a) {
                q.shortAnswer.answers.append({text(a), a == 0 ? 100.0 : random.bounded(100)});
                q.answerLines.append(1);
                q.answerFeedback.append(random.bounded(2) ? text(a) : QString());
            }
            q.shortAnswer.caseMatters = random.bounded(2);
            break;
        case Question::Kind::Numerical:
            q.numerical.answers = {{NumericalKey::Answer::Form::Tolerance,
                                    random.bounded(1000.0) - 500, random.bounded(1.0), 100},
                                   {NumericalKey::Answer::Form::Range, -random.bounded(10.0),
                                    random.bounded(10.0), 50},
                                   {NumericalKey::Answer::Form::Any, 0, 0, 0}};
            q.answerLines = {1, 1, 1};
            q.answerFeedback = {text(1), QString(), text(2)};
            break;
        case Question::Kind::Matching:
            q.prompts = {text(1), text(2), text(3)};
            q.choices = {text(4), text(5), text(6)};
            q.pairs = {int(random.bounded(3)), 0, 2};
            break;
        default:
            break;
        }
        const QString context = GiftWriter::question(q);
        QList<Diagnostic> diagnostics;
        const Bank read = GiftReader::read(u"q.gift"_s, context.split(u'\n'), diagnostics);
        if (BankQuestion::looksEmpty(q.text) || q.text.contains(u"->"_s))
            continue;
        ++written;
        QVERIFY2(read.questions.size() == 1 && read.questions[0].isPlayable() &&
                     read.questions[0].sameAs(q),
                 qPrintable(context));
    }
    QVERIFY(written > 1000);
}

void tst_Convert::plainTextWhereItReadsBack()
{
    BankQuestion q;
    q.text = u"Колко е 2 + 2? Отговорът: _____"_s;
    q.choices = {u"4"_s, u"5 = 4 + 1"_s, u"a < b"_s};
    q.choiceFeedback = {u"Да."_s, QString(), QString()};
    q.correct = 0;
    q.explanation = {u"Първи ред."_s, u"Втори ред."_s};
    q.keepsOrder = true;
    q.pictureDescription = u"две окръжности с общ център"_s;
    QCOMPARE(GiftWriter::question(q), u"// izpit: keep order\n"
                                      "// izpit: picture: две окръжности с общ център\n"
                                      "Колко е 2 + 2? Отговорът\\: _____ {\n"
                                      "=4#Да.\n"
                                      "~5 \\= 4 + 1\n"
                                      "~a < b\n"
                                      "####Първи ред.\n"
                                      "Втори ред.\n"
                                      "}\n"_s);
    // A tag written as text reads back only from HTML.
    q.choices[2] = u"<b>"_s;
    q.keepsOrder = false;
    q.pictureDescription.clear();
    QCOMPARE(GiftWriter::question(q), u"[html]Колко е 2 + 2? Отговорът\\: _____ {\n"
                                      "=4#Да.\n"
                                      "~5 \\= 4 + 1\n"
                                      "~&lt;b&gt;\n"
                                      "####Първи ред.<br>Втори ред.\n"
                                      "}\n"_s);
}

void tst_Convert::convertRoundTrips_data()
{
    QTest::addColumn<QStringList>("source");

    const QString publicBanks = Banks + u"/public/"_s;
    QTest::newRow("Moodle XML, with pictures") << QStringList{Banks + u"/moodle-quiz.xml"_s};
    QTest::newRow("GIFT as Moodle exports it") << QStringList{Banks + u"/moodle-export.gift"_s};
    QTest::newRow("Aiken") << QStringList{Banks + u"/aiken.txt"_s};
    QTest::newRow("formatting: styles, indices, a list, a table, Markdown")
        << QStringList{Banks + u"/formatted.xml"_s};
    QTest::newRow("a test folder") << QStringList{Fixtures + u"/good"_s};
    QTest::newRow("the shipped test") << QStringList{QStringLiteral(SHIPPED)};
    QTest::newRow("Moodle's own GIFT of every kind")
        << QStringList{publicBanks + u"moodle-questions.gift"_s};
    QTest::newRow("Tsugi's sample GIFT") << QStringList{publicBanks + u"tsugi-sample.gift"_s};
    QTest::newRow("Moodle's matching, short answer and several right, one test") << QStringList{
        publicBanks + u"moodle-match.xml"_s, publicBanks + u"moodle-shortanswer.xml"_s,
        publicBanks + u"moodle-multichoice.xml"_s};
}

void tst_Convert::convertRoundTrips()
{
    QFETCH(QStringList, source);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString once = dir.filePath(u"once"_s);
    const QString twice = dir.filePath(u"twice"_s);
    const Ran first = izpit(QStringList{u"--convert"_s} + source + QStringList{once});
    QCOMPARE(first.exitCode, 0);
    QVERIFY2(first.output.startsWith(u"Записани са "_s), qPrintable(first.output));
    const Ran second = izpit({u"--convert"_s, once, twice});
    QVERIFY2(second.exitCode == 0 && second.errors.isEmpty(), qPrintable(second.errors));

    // Byte for byte.
    const QMap<QString, QByteArray> written = filesOf(once);
    QVERIFY(written.contains(u"questions.gift"_s) && written.contains(u"settings.txt"_s));
    QCOMPARE(filesOf(twice), written);

    // The same test, with the same pictures.
    QList<QByteArray> paths;
    for (const QString &path : source)
        paths.append(QFile::encodeName(path));
    const ContentFolder original(paths);
    const ContentFolder converted(once);
    QVERIFY(original.test() && converted.test());
    const Test &a = *original.test();
    const Test &b = *converted.test();
    QCOMPARE(b.settings.rows(), a.settings.rows());
    QCOMPARE(b.questions.size(), a.questions.size());
    for (qsizetype q = 0; q < a.questions.size(); ++q) {
        QCOMPARE(b.questions[q].text, a.questions[q].text);
        QCOMPARE(b.questions[q].choices, a.questions[q].choices);
        QCOMPARE(b.questions[q].correctText, a.questions[q].correctText);
        QCOMPARE(b.questions[q].explanation, a.questions[q].explanation);
        QCOMPARE(b.questions[q].keepsOrder, a.questions[q].keepsOrder);
        QCOMPARE(b.questions[q].formatting, a.questions[q].formatting);
        QVERIFY2(converted.writtenQuestions()[q].sameAs(original.writtenQuestions()[q]),
                 qPrintable(a.questions[q].text));
        QCOMPARE(b.questions[q].picture.isEmpty(), a.questions[q].picture.isEmpty());
        if (!a.questions[q].picture.isEmpty()) {
            QCOMPARE(converted.pictures().value(b.questions[q].picture),
                     original.pictures().value(a.questions[q].picture));
        }
    }
}

void tst_Convert::bankWithoutSettingsGetsTheDefaults()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(u"test"_s);
    QCOMPARE(izpit({u"--convert"_s, Banks + u"/moodle-quiz.xml"_s, folder}).exitCode, 0);
    QCOMPARE(readFile(folder + u"/settings.txt"_s), QByteArray("Настройки - последната цифра\n"
                                                               "ЧЕО - фраза от 2 части - 0\n"
                                                               "Проверка за Тото - 0\n"
                                                               "Преговор\n"
                                                               "Дава описание - 1\n"
                                                               "Дава обяснения - 1\n"));
    // What the teacher goes on editing: plain GIFT, the feedback on its
    // answer, true and false in Bulgarian, the pictures by their questions.
    const QString gift = QString::fromUtf8(readFile(folder + u"/questions.gift"_s));
    QVERIFY2(gift.startsWith(u"Коя е формулата на въглеродния диоксид? {\n=CO₂#Да\\: един "
                             "въглероден и два кислородни атома.\n"_s),
             qPrintable(gift.left(200)));
    QVERIFY(gift.contains(u"=Вярно\n~Невярно#Грешка\\: Земята"_s));
    QVERIFY(gift.contains(u"// izpit: keep order\nКои от изброените са бозайници? {"_s));
    QCOMPARE(QDir(folder + u"/pictures"_s).entryList(QDir::Files),
             (QStringList{u"02.jpg"_s, u"03.png"_s, u"11.jpg"_s}));
}

void tst_Convert::convertWritesWholeOrNothing_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target"); // in a temporary folder that holds "full/note.txt"
    QTest::addColumn<QString>("error");

    const QString good = Banks + u"/aiken.txt"_s;
    QTest::newRow("a folder that is not empty")
        << good << u"full"_s << u"full вече съществува: посочете нова папка или празна"_s;
    QTest::newRow("a file") << good << u"full/note.txt"_s << u"full/note.txt вече съществува"_s;
    QTest::newRow("in a folder that is not there")
        << good << u"missing/test"_s << u"няма такава папка: "_s;
    QTest::newRow("a test that cannot run")
        << Banks + u"/aiken-errors.txt"_s << u"new"_s << u"aiken-errors.txt:7: "_s;
}

void tst_Convert::convertWritesWholeOrNothing()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(u"full"_s));
    QVERIFY(writeFile(dir.filePath(u"full/note.txt"_s), "a teacher's note\n"));
    const QMap<QString, QByteArray> before = filesOf(dir.path());

    const Ran ran = izpit({u"--convert"_s, source, dir.filePath(target)});
    QCOMPARE(ran.exitCode, 1);
    QVERIFY2(ran.errors.contains(error), qPrintable(ran.errors));
    QCOMPARE(filesOf(dir.path()), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"full"_s});
}

void tst_Convert::buildEmbedsTheConvertedFolder()
{
    // The build embeds a folder's pictures/: a question file is converted
    // first, and its pictures are then embedded like any others.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString bank = Banks + u"/moodle-quiz.xml"_s;
    const Ran refused = run(QStringLiteral(CONTENTC), {bank, dir.filePath(u"bank.cpp"_s)});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.errors.contains(u"write this test as one with izpit --convert"_s),
             qPrintable(refused.errors));

    const QString folder = dir.filePath(u"folder"_s);
    QCOMPARE(izpit({u"--convert"_s, bank, folder}).exitCode, 0);
    const QString qrc = dir.filePath(u"pictures.qrc"_s);
    const Ran built =
        run(QStringLiteral(CONTENTC), {folder, dir.filePath(u"folder.cpp"_s), u"--resources"_s, qrc,
                                       u"--resource-name"_s, u"pictures"_s});
    QVERIFY2(built.exitCode == 0, qPrintable(built.errors));
    const QByteArray resources = readFile(qrc);
    for (const char *picture : {"02.jpg", "03.png", "11.jpg"})
        QVERIFY2(resources.contains(picture), resources.constData());
}

QTEST_MAIN(tst_Convert)
#include "tst_convert.moc"
