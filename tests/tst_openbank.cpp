#include "bankdraw.h"
#include "bulgarian.h"
#include "files.h"
#include "process.h"
#include "readerfixture.h"
#include "windowfixture.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Banks = QStringLiteral(BANKS);

// An Aiken bank of n questions: "Въпрос k?" with the choices "k.1" to "k.3",
// the first correct.
QByteArray aikenBank(int n)
{
    QByteArray bank;
    for (int k = 1; k <= n; ++k) {
        const QByteArray number = QByteArray::number(k);
        bank += "Въпрос " + number + "?\nA) " + number + ".1\nB) " + number + ".2\nC) " + number +
                ".3\nANSWER: A\n\n";
    }
    return bank;
}

const QStringList SixRows = settingsRows(u'1', u'1', u"Моят тест"_s, u'1', u'0');

} // namespace

// A question file opened by itself, whatever its format, with the settings
// beside it or the defaults, and a bank larger than a run.
class tst_OpenBank : public QObject
{
    Q_OBJECT

private slots:
    void formatIsTheContents_data();
    void formatIsTheContents();
    void settingsBesideTheFileAreUsed();
    void folderWithoutSettingsGetsTheDefaults();
    void checkSaysWhatARunDraws_data();
    void checkSaysWhatARunDraws();
    void bankRunsTwentyOfItsQuestions();
    void reviewShowsEveryFeedback();
};

void tst_OpenBank::formatIsTheContents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("first"); // the first question's text

    const QByteArray xml = readFile(Banks + u"/moodle-quiz.xml"_s);
    const QByteArray aiken = readFile(Banks + u"/aiken.txt"_s);
    const QByteArray gift = "A {=a ~b}\n\nB {=a ~b}\n\nC {=a ~b}\n";
    const QString carbon = u"Коя е формулата на въглеродния диоксид?"_s;
    const QString planet = u"Коя е най-голямата планета в Слънчевата система?"_s;

    QTest::newRow("Moodle XML") << u"quiz.xml"_s << xml << carbon;
    QTest::newRow("Moodle XML named .txt") << u"quiz.txt"_s << xml << carbon;
    QTest::newRow("Moodle XML after a byte order mark and blank lines")
        << u"quiz"_s << "\xEF\xBB\xBF\n\n  " + xml << carbon;
    QTest::newRow("Aiken") << u"bank.txt"_s << aiken << planet;
    QTest::newRow("Aiken named .gift, with CR LF")
        << u"bank.gift"_s << QByteArray(aiken).replace("\n", "\r\n") << planet;
    QTest::newRow("GIFT named .xml") << u"bank.xml"_s << gift << u"A"_s;
    QTest::newRow("GIFT whose text holds an ANSWER: line of its own")
        << u"bank.gift"_s << "ANSWER: is {=a ~b}\n\n" + gift << u"ANSWER: is"_s;
}

void tst_OpenBank::formatIsTheContents()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(QString, first);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(name), data));
    const ContentFolder read(dir.filePath(name));
    QVERIFY2(read.test(), qPrintable(diagnosticsOf(read).join(u'\n')));
    QCOMPARE(read.test()->questions[0].text, first);
    QVERIFY(read.folder().isEmpty());
}

void tst_OpenBank::settingsBesideTheFileAreUsed()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString bank = dir.filePath(u"bank.txt"_s);
    QVERIFY(writeFile(bank, aikenBank(5)));
    QVERIFY(writeFile(dir.filePath(u"settings.txt"_s), settingsFile(SixRows)));
    // A pictures folder beside a question file is not its own: not read.
    QVERIFY(QDir(dir.path()).mkdir(u"pictures"_s));
    QVERIFY(writeFile(dir.filePath(u"pictures/01.jpg"_s), "not a picture"));

    const ContentFolder read(bank);
    QVERIFY2(read.test(), qPrintable(diagnosticsOf(read).join(u'\n')));
    QCOMPARE(read.test()->settings.rows(), SixRows);
    QVERIFY(read.test()->questions[0].picture.isEmpty());

    QVERIFY(writeFile(dir.filePath(u"settings.txt"_s), settingsFile(SixRows.first(5))));
    const ContentFolder broken(bank);
    QVERIFY(!broken.test());
    QVERIFY2(diagnosticsOf(broken).value(0).startsWith(dir.filePath(u"settings.txt:6: "_s)),
             qPrintable(diagnosticsOf(broken).join(u'\n')));
}

void tst_OpenBank::folderWithoutSettingsGetsTheDefaults()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(u"География 6"_s);
    QVERIFY(QDir().mkpath(folder + u"/pictures"_s));
    QVERIFY(writeFile(folder + u"/questions.gift"_s, "A {=a ~b}\n\nB {=a ~b}\n\nC {=a ~b}\n"));
    QVERIFY(QFile::copy(QStringLiteral(FIXTURES) + u"/good/pictures/01.jpg"_s,
                        folder + u"/pictures/02.jpg"_s));
    const ContentFolder read(folder);
    QVERIFY2(read.test(), qPrintable(diagnosticsOf(read).join(u'\n')));
    // No phrase line, no control question; explanations and the review's
    // own Next and Back; the folder's name for a title.
    QCOMPARE(read.test()->settings.rows(),
             (QStringList{u"Настройки - последната цифра"_s, u"ЧЕО - фраза от 2 части - 0"_s,
                          u"Проверка за Тото - 0"_s, u"География 6"_s, u"Дава описание - 1"_s,
                          u"Дава обяснения - 1"_s}));
    QVERIFY(!read.test()->questions[1].picture.isEmpty());
}

void tst_OpenBank::checkSaysWhatARunDraws_data()
{
    QTest::addColumn<QStringList>("arguments"); // BANK stands for a bank of 40
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors"); // the start of standard error

    const QString xml = Banks + u"/moodle-quiz.xml"_s;
    const QString fits = xml + u": 26 въпроса, 3 картини; тестът може да се проведе; пропуснати "
                               "въпроси: 1\n"_s;
    const QString bank = u"BANK: 40 въпроса, 0 картини; тестът може да се проведе\n"_s;
    // Its essay question is left out.
    QTest::newRow("a test that fits a run") << QStringList{u"--check"_s, xml} << 3 << fits << xml;
    QTest::newRow("a bank") << QStringList{u"--check"_s, u"BANK"_s} << 0
                            << bank +
                                   u"Всяко пускане задава 20 въпроса, изтеглени наново от тях.\n"_s
                            << QString();
    QTest::newRow("a bank, with a count")
        << QStringList{u"--check"_s, u"--questions"_s, u"10"_s, u"BANK"_s} << 0
        << bank + u"Всяко пускане задава 10 въпроса, изтеглени наново от тях.\n"_s << QString();
    QTest::newRow("a count for a test that fits a run")
        << QStringList{u"--questions=5"_s, u"--check"_s, xml} << 3
        << fits + u"Всяко пускане задава 5 въпроса, изтеглени наново от тях.\n"_s << xml;
}

void tst_OpenBank::checkSaysWhatARunDraws()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString bank = dir.filePath(u"bank.txt"_s);
    QVERIFY(writeFile(bank, aikenBank(40)));
    arguments.replaceInStrings(u"BANK"_s, bank);

    const Ran ran = run(QStringLiteral(IZPIT), arguments);
    QCOMPARE(ran.exitCode, exitCode);
    QCOMPARE(ran.output, QString(output).replace(u"BANK"_s, bank));
    if (errors.isEmpty())
        QCOMPARE(ran.errors, QString());
    else
        QVERIFY2(ran.errors.startsWith(errors), qPrintable(ran.errors));
}

void tst_OpenBank::bankRunsTwentyOfItsQuestions()
{
    // Each start draws its own 20 of 40, then arranges them as any test.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"bank.txt"_s);
    QVERIFY(writeFile(path, aikenBank(40)));
    const ContentFolder read(path);
    QVERIFY(read.test());
    QSet<QString> seen;
    for (quint32 seed = 1; seed <= 3; ++seed) {
        QRandomGenerator generator(seed);
        const RandomSource random = [&generator] { return generator.generateDouble(); };
        const Test run = drawRunTest(*read.test(), drawCount(*read.test(), std::nullopt), random);
        Session session(run, random);
        QCOMPARE(session.counter(), u"Въведени отговори: 0/20"_s);
        QSet<QString> shown;
        for (int s = 0; s < 20; ++s, session.next())
            shown.insert(session.questionBox()->text());
        QCOMPARE(shown.size(), 20);
        seen.unite(shown);
    }
    QVERIFY(seen.size() > 20);
}

void tst_OpenBank::reviewShowsEveryFeedback()
{
    // The first question of the Moodle XML bank, answered wrong: the review
    // shows the general feedback, then what each answer is told.
    const ContentFolder read(Banks + u"/moodle-quiz.xml"_s);
    QVERIFY(read.test());
    Test one = *read.test();
    one.questions = one.questions.first(3);
    // Stride 2 of 3: slots 0, 1 and 2 show questions 2, 1 and 0, each with
    // its choices as written.
    Session session(one, QList<double>(4, 0.0), PictureBook(read.pictures()));
    QCOMPARE(session.pictureBox()->picture().size(), QSize(200, 120));
    session.next();
    session.next();
    QCOMPARE(session.questionBox()->text(), u"Коя е формулата на въглеродния диоксид?"_s);
    QCOMPARE(session.shownChoices(), (QStringList{u"CO₂"_s, u"CO"_s, u"C₂O"_s, u"H₂CO₃"_s}));
    session.chooseText(u"CO"_s);
    session.grade();
    session.reviewNext();
    session.reviewNext();
    QCOMPARE(session.helpBox()->text(),
             u"Въглеродният диоксид се отделя при дишането и при горенето.\n"
             "Растенията го поемат при фотосинтезата.\n"
             "Отговор „CO₂“: Да: един въглероден и два кислородни атома.\n"
             "Отговор „CO“: Това е въглероден оксид, отровният „угарен газ“.\n"
             "Отговор „H₂CO₃“: Това е въглеродната киселина.\n"_s);
}

QTEST_MAIN(tst_OpenBank)
#include "tst_openbank.moc"
