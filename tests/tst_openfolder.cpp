#include "contentfolder.h"
#include "files.h"
#include "process.h"
#include "readerfixture.h"
#include "refusalbox.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Fixtures = QStringLiteral(FIXTURES);
const QString Shipped = QStringLiteral(SHIPPED);

// The environment of a script, or of a machine without a display of any kind.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    return environment;
}

// izpit with the given arguments and no display of any kind, as a script or
// a machine without one runs it.
Ran runWithoutDisplay(const QStringList &arguments)
{
    return run(QStringLiteral(IZPIT), arguments, 30000, withoutDisplay());
}

// The same in a locale of its own: `locale` as NAME=value, over none at all.
Ran runInLocale(const QStringList &locale, const QStringList &arguments)
{
    QProcessEnvironment environment = withoutLocale(withoutDisplay());
    for (const QString &setting : locale)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    return run(QStringLiteral(IZPIT), arguments, 30000, environment);
}

} // namespace

// izpit FOLDER and izpit --check FOLDER: the command line, the refusal of a
// folder that cannot run, and the window on a folder's test.
class tst_OpenFolder : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void saysTheSameInAnyLocale_data();
    void saysTheSameInAnyLocale();
    void openRefusesABrokenFolder_data();
    void openRefusesABrokenFolder();
    void textsThatDoNotFitAreWarnedOf();
    void refusalShowsTheFirstErrors_data();
    void refusalShowsTheFirstErrors();
    void changedCopyShowsTheChange();
    void folderPicturesAreTheOnlyOnes();
    void largePictureShowsReduced_data();
    void largePictureShowsReduced();
    void shippedPicturesShowAsDrawn();
};

void tst_OpenFolder::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // part of standard output; empty: nothing
    QTest::addColumn<QString>("errors"); // part of standard error; empty: nothing

    const QString good = Fixtures + u"/good"_s;
    const QString goodRuns =
        good + u"/questions.gift: 4 въпроса, 2 картини; тестът може да се проведе\n"_s;
    const QString warned = Fixtures + u"/warn-pictures-extra"_s;
    const QString broken = Fixtures + u"/bad-two-correct"_s;

    // None of these needs a display.
    QTest::newRow("version") << QStringList{u"--version"_s} << 0 << u"izpit " IZPIT_VERSION "\n"_s
                             << QString();
    QTest::newRow("help, in Bulgarian")
        << QStringList{u"--help"_s} << 0 << u"Опции:"_s << QString();
    QTest::newRow("unknown option")
        << QStringList{u"--frobnicate"_s} << 2 << QString() << u"izpit: Непозната опция"_s;
    QTest::newRow("--check of two folders, one test")
        << QStringList{u"--check"_s, good, warned} << 0
        << good + u"/questions.gift, "_s + warned +
               u"/questions.gift: 7 въпроса, 3 картини; тестът може да се проведе\n"_s
        << warned + u"/settings.txt: предупреждение: "_s;
    QTest::newRow("--check without a folder")
        << QStringList{u"--check"_s} << 2 << QString() << u"izpit: --check"_s;
    // Its review has no Next and Back, which the check alone tells.
    const QString goodAdvice = good + u"/settings.txt:6: предупреждение: "_s;
    QTest::newRow("--check of a folder that runs")
        << QStringList{u"--check"_s, good} << 0 << goodRuns << goodAdvice;
    QTest::newRow("--check of the questions.gift of one")
        << QStringList{u"--check"_s, good + u"/questions.gift"_s} << 0 << goodRuns << goodAdvice;
    QTest::newRow("--check of a folder that runs, with warnings")
        << QStringList{u"--check"_s, warned} << 0
        << warned + u"/questions.gift: 3 въпроса, 1 картина; тестът може да се проведе\n"_s
        << warned + u"/pictures/notes.txt:1: предупреждение: "_s;
    QTest::newRow("--check of a folder that cannot run")
        << QStringList{u"--check"_s, broken} << 1 << QString() << broken + u"/questions.gift:6: "_s;
    QTest::newRow("--check after the folder")
        << QStringList{broken, u"--check"_s} << 1 << QString() << broken + u"/questions.gift:6: "_s;
    QTest::newRow("--check of no folder") << QStringList{u"--check"_s, u"/nonexistent/test"_s} << 1
                                          << QString() << u"/nonexistent/test: "_s;

    // The results file is checked without being written: it is not made.
    const QString results =
        QDir::temp().filePath(u"izpit-check-%1.csv"_s).arg(QCoreApplication::applicationPid());
    QTest::newRow("help tells of --results")
        << QStringList{u"--help"_s} << 0 << u"--results <ФАЙЛ>"_s << QString();
    QTest::newRow("--check of a results file that can be written")
        << QStringList{u"--check"_s, u"--results"_s, results} << 0
        << results + u": тук могат да се записват резултати\n"_s << QString();
    QTest::newRow("--check of a results file in no folder")
        << QStringList{u"--check"_s, u"--results"_s, u"/nonexistent/7б.csv"_s} << 1 << QString()
        << u"/nonexistent/7б.csv: Папката „/nonexistent“ не съществува.\n"_s;
    QTest::newRow("--check of a folder and a results file")
        << QStringList{u"--check"_s, good, u"--results"_s, results} << 0 << results + u": тук"_s
        << goodAdvice;
    // The folder can run though the results cannot be kept: each is told.
    QTest::newRow("--check of a folder and a results file in no folder")
        << QStringList{u"--check"_s, good, u"--results"_s, u"/nonexistent/7б.csv"_s} << 1
        << good + u"/questions.gift: 4 въпроса"_s << u"/nonexistent/7б.csv: "_s;
    QTest::newRow("--check of a broken folder and a results file")
        << QStringList{u"--check"_s, broken, u"--results"_s, results} << 1 << results
        << broken + u"/questions.gift:6: "_s;
}

void tst_OpenFolder::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    const Ran ran = runWithoutDisplay(arguments);
    QVERIFY2(ran.finished, qPrintable(ran.errors));
    QCOMPARE(ran.exitCode, exitCode);
    if (output.isEmpty())
        QCOMPARE(ran.output, QString());
    else
        QVERIFY2(ran.output.contains(output), qPrintable(ran.output));
    if (errors.isEmpty())
        QCOMPARE(ran.errors, QString());
    else
        QVERIFY2(ran.errors.contains(errors), qPrintable(ran.errors));
    // No check writes a results file.
    QVERIFY(QDir::temp().entryList({u"izpit-check-*"_s}).isEmpty());
}

// A fresh install or a container sets no locale, or "C": what izpit says is
// what it says in a UTF-8 locale, a folder's name in Cyrillic included, with
// no note of Qt's on the locale among the findings.
void tst_OpenFolder::saysTheSameInAnyLocale_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::newRow("none set") << QStringList();
    QTest::newRow("C") << QStringList{u"LC_ALL=C"_s};
    QTest::newRow("POSIX") << QStringList{u"LANG=POSIX"_s};
    QTest::newRow("C for the character type only")
        << QStringList{u"LANG=C.UTF-8"_s, u"LC_CTYPE=C"_s};
    QTest::newRow("one the machine lacks") << QStringList{u"LANG=xx_XX.UTF-8"_s};
}

void tst_OpenFolder::saysTheSameInAnyLocale()
{
    QFETCH(QStringList, locale);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(u"тест"_s);
    QVERIFY(copyContentFolder(Fixtures + u"/good"_s, folder));
    const QStringList version{u"--version"_s};
    for (const QStringList &arguments : {version, {u"--check"_s, folder}}) {
        const Ran utf8 = runInLocale({u"LC_ALL=C.UTF-8"_s}, arguments);
        const Ran ran = runInLocale(locale, arguments);
        QVERIFY2(ran.finished, qPrintable(ran.errors));
        QCOMPARE(ran.exitCode, 0);
        QCOMPARE(ran.output, utf8.output);
        QCOMPARE(ran.errors, utf8.errors);
        QVERIFY2(arguments == version || ran.output.startsWith(folder + u"/questions.gift: "_s),
                 qPrintable(ran.output));
    }
}

void tst_OpenFolder::openRefusesABrokenFolder_data()
{
    QTest::addColumn<QString>("broken");   // a fixture, or none: a damaged picture
    QTest::addColumn<QString>("expected"); // in standard error, after the folder
    QTest::newRow("two right answers") << u"/bad-two-correct"_s << u"/questions.gift:6: "_s;
    // Whole to its end, so that only decoding finds the damage: after the
    // window has shown.
    QTest::newRow("a picture that does not decode")
        << QString() << u"/pictures/01.jpg:1: картината е повредена"_s;
}

void tst_OpenFolder::openRefusesABrokenFolder()
{
    QFETCH(QString, broken);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString folder = Fixtures + broken;
    if (broken.isEmpty()) {
        folder = dir.path();
        QVERIFY(copyContentFolder(Fixtures + u"/good"_s, folder));
        const QByteArray whole = detailedJpeg();
        QVERIFY(writeFile(folder + u"/pictures/01.jpg"_s,
                          QByteArray(whole).remove(whole.size() / 2, whole.size() / 4)));
    }
    // Every error goes to standard error before the message box shows the
    // first ones; the box then waits for the learner, so the test ends the
    // program itself.
    QProcess process;
    process.setReadChannel(QProcess::StandardError);
    process.start(QStringLiteral(IZPIT), {folder});
    const QByteArray line = (u"\n"_s + folder + expected).toUtf8();
    QByteArray errors = "\n";
    QDeadlineTimer deadline(20000);
    while (!errors.contains(line) && process.waitForReadyRead(int(deadline.remainingTime())))
        errors += process.readAllStandardError();
    QVERIFY2(errors.contains(line), errors.constData());
    QCOMPARE(process.state(), QProcess::Running);
    process.kill();
    process.waitForFinished();
}

void tst_OpenFolder::textsThatDoNotFitAreWarnedOf()
{
    // Measured in the window's own boxes, with or without a display; the test
    // still runs. Only the check measures: the learner's start does not wait.
    const QString folder = Fixtures + u"/warn-texts-overflow"_s;
    const QString gift = folder + u"/questions.gift:"_s;
    const QStringList expected{
        gift + u"2: предупреждение: текстът на въпроса не се побира в полето за въпроса"_s,
        gift + u"14: предупреждение: отговорът не се побира в полето си дори когато отговорите "
               "са един под друг"_s,
    };
    const Ran checked = runWithoutDisplay({u"--check"_s, folder});
    QCOMPARE(checked.exitCode, 0);
    const QStringList lines = checked.errors.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), expected.size());
    for (qsizetype l = 0; l < lines.size(); ++l)
        QVERIFY2(lines[l].startsWith(expected[l]), qPrintable(lines[l]));
}

void tst_OpenFolder::refusalShowsTheFirstErrors_data()
{
    QTest::addColumn<int>("errors");
    QTest::addColumn<QString>("last"); // the last row of the box

    QTest::newRow("one") << 1 << u"f:1: <b>грешка</b> 1"_s;
    QTest::newRow("as many as are shown") << 10 << u"f:10: <b>грешка</b> 10"_s;
    QTest::newRow("one more") << 11 << u"… и още 1 грешка"_s;
    QTest::newRow("many more") << 25 << u"… и още 15 грешки"_s;
}

void tst_OpenFolder::refusalShowsTheFirstErrors()
{
    QFETCH(int, errors);
    QFETCH(QString, last);

    QStringList lines;
    for (int e = 1; e <= errors; ++e)
        lines.append(u"f:%1: <b>грешка</b> %1"_s.arg(e));
    const RefusalBox box(u"/a/test"_s, lines);
    QCOMPARE(box.textFormat(), Qt::PlainText);
    const QStringList rows = box.text().split(u'\n');
    QCOMPARE(rows.first(), u"Тестът в „/a/test“ не може да се отвори:"_s);
    QCOMPARE(rows.mid(2, qMin(errors, int(RefusalBox::ShownErrors))),
             lines.first(qMin(errors, int(RefusalBox::ShownErrors))));
    QCOMPARE(rows.last(), last);
}

void tst_OpenFolder::changedCopyShowsTheChange()
{
    // A teacher changes a question of the shipped test: the program shows the
    // change, with the picture of the folder, and no build in between.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(copyContentFolder(Shipped, dir.path()));
    const QString gift = dir.filePath(u"questions.gift"_s);
    QByteArray changed = readFile(gift);
    QVERIFY(changed.contains("::Q1:: На чертежа"));
    changed.replace("::Q1:: На чертежа", "::Q1:: Променен въпрос: на чертежа");
    QVERIFY(writeFile(gift, changed));

    const ContentFolder folder(dir.path());
    QVERIFY(folder.test());
    // Stride 2 of 21 questions: question 0 stands in the last slot.
    Session session(*folder.test(), QList<double>(22, 0.0), PictureBook(folder.pictures()));
    for (int s = 0; s < 20; ++s)
        session.next();
    QCOMPARE(session.slotRecord(session.slot()).question, 0);
    QVERIFY2(session.questionBox()->text().startsWith(u"Променен въпрос: на чертежа"_s),
             qPrintable(session.questionBox()->text()));
    const QImage shown = session.pictureBox()->picture().toImage();
    const QImage file(dir.filePath(u"pictures/01.jpg"_s));
    QCOMPARE(shown.convertToFormat(file.format()), file);
}

void tst_OpenFolder::folderPicturesAreTheOnlyOnes()
{
    // A folder's test shows its own pictures and nothing else, not even a
    // picture the program holds under the same name.
    const QString embedded = u":/test/pictures/01.jpg"_s;
    QVERIFY(!QPixmap(embedded).isNull());
    PictureBook folder({{u"/t/pictures/01.jpg"_s, QImage(3, 2, QImage::Format_RGB32)}});
    QCOMPARE(folder.picture(u"/t/pictures/01.jpg"_s).size(), QSize(3, 2));
    QVERIFY(folder.picture(embedded).isNull());
    QVERIFY(folder.picture(QString()).isNull());
    PictureBook builtin;
    QCOMPARE(builtin.picture(embedded).size(), QSize(225, 137));

    // Picture files are decoded when first shown, the same each time after;
    // one that does not decode shows nothing.
    const QByteArray file = readFile(Fixtures + u"/good/pictures/01.jpg"_s);
    PictureBook files = PictureBook::ofFiles(
        {{u"/t/pictures/01.jpg"_s, file}, {u"/t/pictures/02.jpg"_s, file.first(file.size() / 2)}});
    const QPixmap shown = files.picture(u"/t/pictures/01.jpg"_s);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32),
             QImage::fromData(file).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(files.picture(u"/t/pictures/01.jpg"_s).cacheKey(), shown.cacheKey());
    QVERIFY(files.picture(u"/t/pictures/02.jpg"_s).isNull());
    QVERIFY(files.picture(embedded).isNull());

    // Pictures the reader has decoded since are taken as they are, not
    // decoded again; one already shown stays as shown.
    PictureBook checked =
        PictureBook::ofFiles({{u"/t/pictures/01.jpg"_s, file}, {u"/t/pictures/03.jpg"_s, file}});
    const QPixmap first = checked.picture(u"/t/pictures/01.jpg"_s);
    checked.add({{u"/t/pictures/01.jpg"_s, QImage(3, 2, QImage::Format_RGB32)},
                 {u"/t/pictures/03.jpg"_s, QImage(4, 2, QImage::Format_RGB32)}});
    QCOMPARE(checked.picture(u"/t/pictures/01.jpg"_s).cacheKey(), first.cacheKey());
    QCOMPARE(checked.picture(u"/t/pictures/03.jpg"_s).size(), QSize(4, 2));
}

void tst_OpenFolder::largePictureShowsReduced_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("JPEG") << u"01.jpg"_s << QByteArray("JPEG");
    QTest::newRow("PNG") << u"01.png"_s << QByteArray("PNG");
}

// A photo larger than the picture box shows whole in it, reduced: sky at the
// top, a red dot on the map at the right, green ground at the bottom right,
// all of which a box cut at 225x137 would lose.
void tst_OpenFolder::largePictureShowsReduced()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);

    QImage photo(1200, 900, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QPainter painter(&photo);
    painter.fillRect(0, 300, 1200, 600, Qt::white);
    painter.fillRect(900, 600, 120, 120, Qt::red);
    painter.fillRect(1000, 780, 200, 120, Qt::green);
    painter.end();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(copyContentFolder(Fixtures + u"/good"_s, dir.path()));
    QVERIFY(QFile::remove(dir.filePath(u"pictures/01.jpg"_s)));
    const QString file = dir.filePath(u"pictures/"_s + name);
    QVERIFY(photo.save(file, format.constData(), 95));
    const ContentFolder folder(dir.path());
    QVERIFY(folder.test());
    Session session(*folder.test(), QList<double>(16, 0.0),
                    PictureBook::ofFiles({{file, readFile(file)}}));
    for (int s = 0; s < 5 && session.slotRecord(session.slot()).question != 0; ++s)
        session.next();
    QCOMPARE(session.slotRecord(session.slot()).question, 0);

    // 1200x900 in a box of 225x137: 182x137, each pixel some 6.6 of the photo's.
    const QImage shown = session.pictureBox()->picture().toImage();
    QCOMPARE(shown.size(), QSize(182, 137));
    const auto near = [&](QPoint at, QColor colour) {
        const QColor pixel = shown.pixelColor(at);
        return qAbs(pixel.red() - colour.red()) < 24 && qAbs(pixel.green() - colour.green()) < 24 &&
               qAbs(pixel.blue() - colour.blue()) < 24;
    };
    QVERIFY(near({5, 5}, Qt::blue));
    QVERIFY(near({90, 100}, Qt::white));
    QVERIFY(near({146, 100}, Qt::red));
    QVERIFY(near({175, 130}, Qt::green));
    // Smooth: where the sky meets the ground the pixels are blended.
    const QColor edge = shown.pixelColor(90, 45);
    QVERIFY2(edge.red() > 24 && edge.red() < 232, qPrintable(edge.name()));
}

// Pictures drawn at the box's size show exactly as drawn, pixel for pixel.
void tst_OpenFolder::shippedPicturesShowAsDrawn()
{
    const ContentFolder folder(Shipped);
    QVERIFY(folder.test());
    QVERIFY(!folder.pictures().isEmpty());
    for (auto picture = folder.pictures().begin(); picture != folder.pictures().end(); ++picture) {
        const QImage drawn(picture.key());
        QCOMPARE(picture.value(), drawn);
        PictureBook files = PictureBook::ofFiles({{picture.key(), readFile(picture.key())}});
        QCOMPARE(files.picture(picture.key()).toImage().convertToFormat(drawn.format()), drawn);
    }
}

QTEST_MAIN(tst_OpenFolder)
#include "tst_openfolder.moc"
