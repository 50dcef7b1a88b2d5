#include "contentfolder.h"
#include "files.h"
#include "picturelimits.h"
#include "questionfile.h"
#include "readerfixture.h"
#include "test.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The folder of the content folders the tests compile.
const QString Fixtures = QStringLiteral(BAD_CONTENT);

// A tiny JPEG whose header claims width x height pixels: decoding it as it
// claims would take width x height x 4 bytes.
QByteArray jpegClaiming(int width, int height)
{
    QByteArray data = jpeg(QSize(8, 8));
    // The baseline frame header: FF C0, its length, the precision, then the
    // height and the width, big-endian.
    const qsizetype frame = data.indexOf("\xFF\xC0");
    data[frame + 5] = char(height >> 8);
    data[frame + 6] = char(height & 0xFF);
    data[frame + 7] = char(width >> 8);
    data[frame + 8] = char(width & 0xFF);
    return data;
}

bool grow(const QString &path, qint64 size)
{
    QFile file(path);
    return file.resize(size);
}

// The ways a folder from anywhere can try to make the reader read what is
// not its own, block, or take memory without bound.
enum class Untrusted {
    QuestionsFifo,
    PictureFifo,
    SettingsLinkOut,
    QuestionsLinkIn,
    PicturesLinkOut,
    PictureDanglingLink,
    PicturesAFile,
    QuestionsTooLarge,
    SettingsTooLarge,
    PictureTooLarge,
    PictureTooWide,
    PictureBomb,
};

// Makes the copy of the good folder in `dir` untrusted in the given way;
// `outside` is a folder beside it.
bool makeUntrusted(Untrusted how, const QDir &dir, const QDir &outside)
{
    const QString questions = dir.filePath(u"questions.gift"_s);
    const QString settings = dir.filePath(u"settings.txt"_s);
    const QString picture = dir.filePath(u"pictures/01.jpg"_s);
    switch (how) {
    case Untrusted::QuestionsFifo:
        return QFile::remove(questions) && mkfifo(qPrintable(questions), 0600) == 0;
    case Untrusted::PictureFifo:
        return QFile::remove(picture) && mkfifo(qPrintable(picture), 0600) == 0;
    case Untrusted::SettingsLinkOut:
        return QFile::rename(settings, outside.filePath(u"settings.txt"_s)) &&
               QFile::link(outside.filePath(u"settings.txt"_s), settings);
    case Untrusted::QuestionsLinkIn:
        return QFile::rename(questions, dir.filePath(u"real.gift"_s)) &&
               QFile::link(u"real.gift"_s, questions);
    case Untrusted::PicturesLinkOut:
        return QDir().rename(dir.filePath(u"pictures"_s), outside.filePath(u"pictures"_s)) &&
               QFile::link(outside.filePath(u"pictures"_s), dir.filePath(u"pictures"_s));
    case Untrusted::PictureDanglingLink:
        return QFile::remove(picture) && QFile::link(u"/nonexistent/01.jpg"_s, picture);
    case Untrusted::PicturesAFile:
        return QDir(dir.filePath(u"pictures"_s)).removeRecursively() &&
               writeFile(dir.filePath(u"pictures"_s), "not a folder\n");
    case Untrusted::QuestionsTooLarge:
        return grow(questions, QuestionFile::MaxTextBytes + 1);
    case Untrusted::SettingsTooLarge:
        return grow(settings, ContentFolder::MaxSettingsBytes + 1);
    case Untrusted::PictureTooLarge:
        return grow(picture, ContentFolder::MaxPictureBytes + 1);
    case Untrusted::PictureTooWide:
        return writeFile(picture, jpeg(QSize(PictureLimits::MaxSide + 1, 1)));
    case Untrusted::PictureBomb:
        return writeFile(picture, jpegClaiming(60000, 60000));
    }
    return false;
}

} // namespace

// Reading a test folder: a folder from anywhere, the caps, line ends and
// encodings, and the compiled good folder, which reads as the build compiled
// it.
class tst_ContentFolder : public QObject
{
    Q_OBJECT

private slots:
    // A folder from anywhere
    void untrustedInputIsRefused_data();
    void untrustedInputIsRefused();
    void capsAllowTheirEdges_data();
    void capsAllowTheirEdges();

    // The compiled good folder
    void builtinQuestions_data();
    void builtinQuestions();
    void builtinSettingsAreVerbatim();
    void builtinPicturesLoad();
    void folderReadsAsTheBuildCompiles();

    void folderReadsLineEnds_data();
    void folderReadsLineEnds();
    void invalidUtf8NamesItsLine_data();
    void invalidUtf8NamesItsLine();
};

void tst_ContentFolder::untrustedInputIsRefused_data()
{
    QTest::addColumn<Untrusted>("how");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    const QString gift = u"questions.gift"_s;
    const QString picture = u"pictures/01.jpg"_s;
    const QString link = u"a symbolic link"_s;

    // A FIFO would block the reader for ever, were it opened.
    QTest::newRow("questions.gift a FIFO")
        << Untrusted::QuestionsFifo << gift << 1 << u"not a regular file"_s;
    QTest::newRow("a picture a FIFO")
        << Untrusted::PictureFifo << picture << 1 << u"not a regular file"_s;
    QTest::newRow("settings.txt a link out of the folder")
        << Untrusted::SettingsLinkOut << u"settings.txt"_s << 1 << link;
    QTest::newRow("questions.gift a link within the folder")
        << Untrusted::QuestionsLinkIn << gift << 1 << link;
    QTest::newRow("pictures a link out of the folder")
        << Untrusted::PicturesLinkOut << u"pictures"_s << 0 << link;
    QTest::newRow("a picture a dangling link")
        << Untrusted::PictureDanglingLink << picture << 1 << link;
    QTest::newRow("pictures a file")
        << Untrusted::PicturesAFile << u"pictures"_s << 0 << u"not a folder"_s;
    QTest::newRow("questions.gift over its cap")
        << Untrusted::QuestionsTooLarge << gift << 1
        << u"the file is larger than the limit of 16777216 bytes"_s;
    QTest::newRow("settings.txt over its cap")
        << Untrusted::SettingsTooLarge << u"settings.txt"_s << 1
        << u"the file is larger than the limit of 65536 bytes"_s;
    QTest::newRow("a picture over its cap in bytes")
        << Untrusted::PictureTooLarge << picture << 1
        << u"the file is larger than the limit of 8388608 bytes"_s;
    QTest::newRow("a picture over its cap in pixels")
        << Untrusted::PictureTooWide << picture << 1
        << u"4097x1 pixels: the picture is too large; the limit is 4096x4096 pixels"_s;
    QTest::newRow("a decompression bomb")
        << Untrusted::PictureBomb << picture << 1 << u"60000x60000 pixels"_s;
}

void tst_ContentFolder::untrustedInputIsRefused()
{
    QFETCH(Untrusted, how);
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QTemporaryDir outside;
    QVERIFY(dir.isValid() && outside.isValid());
    QVERIFY(copyContentFolder(Fixtures + u"/good"_s, dir.path()));
    QVERIFY(makeUntrusted(how, QDir(dir.path()), QDir(outside.path())));

    const ContentFolder read(dir.path());
    QVERIFY(!read.test());
    const QString where =
        line > 0 ? u"%1:%2: "_s.arg(dir.filePath(file)).arg(line) : dir.filePath(file) + u": "_s;
    const QStringList diagnostics = diagnosticsOf(read);
    QVERIFY2(std::any_of(diagnostics.begin(), diagnostics.end(),
                         [&](const QString &d) { return d.startsWith(where + message); }),
             qPrintable(diagnostics.join(u'\n')));
}

void tst_ContentFolder::capsAllowTheirEdges_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("warnings");

    QByteArray questions = readFile(Fixtures + u"/good/questions.gift"_s);
    const QByteArray comment = "// " + QByteArray(76, 'x') + "\n";
    while (questions.size() + comment.size() + 3 <= QuestionFile::MaxTextBytes)
        questions.prepend(comment);
    questions.prepend("//" + QByteArray(QuestionFile::MaxTextBytes - questions.size() - 3, 'x') +
                      "\n");
    QTest::newRow("questions.gift at its cap") << u"questions.gift"_s << questions << 0;

    QByteArray picture = readFile(Fixtures + u"/good/pictures/01.jpg"_s);
    picture.append(ContentFolder::MaxPictureBytes - picture.size(), '\0');
    QTest::newRow("a picture at its cap in bytes") << u"pictures/01.jpg"_s << picture << 0;
    // Wider than the picture box: a warning, not an error.
    QTest::newRow("a picture at its cap in pixels")
        << u"pictures/01.jpg"_s << jpeg(QSize(PictureLimits::MaxSide, 1)) << 1;
    // Decoding it takes as much memory as any picture may.
    QTest::newRow("a picture at its cap in pixels both ways")
        << u"pictures/01.jpg"_s << jpeg(QSize(PictureLimits::MaxSide, PictureLimits::MaxSide)) << 1;
}

void tst_ContentFolder::capsAllowTheirEdges()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, warnings);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(copyContentFolder(Fixtures + u"/good"_s, dir.path()));
    QVERIFY(writeFile(dir.filePath(file), content));
    QCOMPARE(QFileInfo(dir.filePath(file)).size(), content.size());

    const ContentFolder read(dir.path());
    QVERIFY2(read.test(), qPrintable(diagnosticsOf(read).join(u'\n')));
    QCOMPARE(read.diagnostics().size(), warnings);
}

void tst_ContentFolder::builtinQuestions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("rows"); // the text, then the choices
    QTest::addColumn<QString>("correct");
    QTest::addColumn<QStringList>("explanation");
    QTest::addColumn<QString>("picture");

    QTest::newRow("1: lines of a choice block, explanation rows trimmed")
        << 0
        << QStringList{u"Двата триъгълника имат три двойки равни страни. Те са еднакви по"_s,
                       u"III-ти признак"_s, u"I-ви признак"_s, u"II-ри признак"_s,
                       u"не са еднакви"_s}
        << u"III-ти признак"_s
        << QStringList{u"Три двойки равни страни дават III-ти признак."_s, u"Втори ред с отстъп."_s}
        << u":/content/pictures/01.jpg"_s;
    QTest::newRow("2: [plain], joined lines, escapes, \\n in the explanation")
        << 1 << QStringList{u"Ъгълът е ___ градуса, защото сборът е 180{°}."_s, u"60"_s, u"90"_s}
        << u"60"_s << QStringList{u"Ред с = и ~ и # и \\ и : знаци."_s, u"Нов ред от \\n."_s}
        << QString();
    QTest::newRow("3: five indented choices, the second correct, a picture named 3.jpg")
        << 2 << QStringList{u"Кое е вярно?"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s} << u"b"_s
        << QStringList() << u":/content/pictures/3.jpg"_s;
    QTest::newRow("4: no title, \\n in the text, no explanation")
        << 3 << QStringList{u"Въпрос без заглавие\r\nи без обяснение"_s, u"да"_s, u"не"_s}
        << u"да"_s << QStringList() << QString();
}

void tst_ContentFolder::builtinQuestions()
{
    QFETCH(int, index);
    QFETCH(QStringList, rows);
    QFETCH(QString, correct);
    QFETCH(QStringList, explanation);
    QFETCH(QString, picture);

    const Test test = builtinTest();
    QCOMPARE(test.questions.size(), 4);
    const Question &question = test.questions[index];
    QCOMPARE(QStringList{question.text} + question.choices, rows);
    QCOMPARE(question.correctText, correct);
    QCOMPARE(question.explanation, explanation);
    QCOMPARE(question.picture, picture);
}

void tst_ContentFolder::builtinSettingsAreVerbatim()
{
    // The blank after the last row's digit stays: it turns that switch off.
    const QStringList expected{u"Настройки - последната цифра"_s,
                               u"ЧЕО - фраза от 2 части - 0"_s,
                               u"Проверка за Тото - 1"_s,
                               u"Проба - малък тест"_s,
                               u"Дава описание - 1"_s,
                               u"Дава обяснения - 1 "_s};
    QCOMPARE(builtinTest().settings.rows(), expected);
}

void tst_ContentFolder::builtinPicturesLoad()
{
    // Each resource is the picture from the folder, not just some picture.
    const Test test = builtinTest();
    const QString pictures = Fixtures + u"/good/pictures/"_s;
    for (const auto &[index, file] : {std::pair{0, u"01.jpg"_s}, std::pair{2, u"3.jpg"_s}}) {
        const QImage resource(test.questions.value(index).picture);
        QVERIFY2(!resource.isNull(), qPrintable(test.questions.value(index).picture));
        QCOMPARE(resource.size(), QImage(pictures + file).size());
    }
}

void tst_ContentFolder::folderReadsAsTheBuildCompiles()
{
    // The program shows a folder's test as it shows the same test built in:
    // the same texts and settings, and pictures of the same pixels.
    const ContentFolder read(Fixtures + u"/good"_s);
    QVERIFY2(read.test(), qPrintable(diagnosticsOf(read).join(u'\n')));
    const Test &loaded = *read.test();
    const Test builtin = builtinTest();
    QCOMPARE(loaded.settings.rows(), builtin.settings.rows());
    QCOMPARE(loaded.questions.size(), builtin.questions.size());
    for (qsizetype q = 0; q < loaded.questions.size(); ++q) {
        const Question &a = loaded.questions[q];
        const Question &b = builtin.questions[q];
        QCOMPARE(a.text, b.text);
        QCOMPARE(a.choices, b.choices);
        QCOMPARE(a.correctText, b.correctText);
        QCOMPARE(a.explanation, b.explanation);
        QCOMPARE(a.picture.isEmpty(), b.picture.isEmpty());
        if (!b.picture.isEmpty()) {
            const QImage embedded(b.picture);
            QCOMPARE(read.pictures().value(a.picture).convertToFormat(embedded.format()), embedded);
        }
    }
    QCOMPARE(read.pictures().size(), 2);
}

void tst_ContentFolder::folderReadsLineEnds_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<QByteArray>("start");

    // A file saved on Windows, and one from an old Mac, which ends lines with CR alone.
    QTest::newRow("CR LF after a byte order mark")
        << QByteArray("\r\n") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("CR alone") << QByteArray("\r") << QByteArray();
}

void tst_ContentFolder::folderReadsLineEnds()
{
    QFETCH(QByteArray, lineEnd);
    QFETCH(QByteArray, start);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray gift = "::Q1:: One {\n=a\n~b\n####Row one\nRow two\n}\n\n"
                            "Two {=a ~b}\n\nThree {=a ~b}\n";
    QVERIFY(writeFile(dir.filePath(u"questions.gift"_s),
                      start + QByteArray(gift).replace("\n", lineEnd)));
    QVERIFY(writeFile(dir.filePath(u"settings.txt"_s),
                      start + settingsWithControl('1').replace("\n", lineEnd)));
    const ContentFolder read(dir.path());
    QVERIFY2(read.test(), qPrintable(diagnosticsOf(read).join(u'\n')));
    const Test &test = *read.test();
    QCOMPARE(test.settings.rows(),
             QString::fromUtf8(settingsWithControl('1')).split(u'\n').first(6));
    QCOMPARE(test.questions.size(), 3);
    QCOMPARE(test.questions[0].text, u"One"_s);
    QCOMPARE(test.questions[0].choices, (QStringList{u"a"_s, u"b"_s}));
    QCOMPARE(test.questions[0].explanation, (QStringList{u"Row one"_s, u"Row two"_s}));
}

void tst_ContentFolder::invalidUtf8NamesItsLine_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
}

void tst_ContentFolder::invalidUtf8NamesItsLine()
{
    QFETCH(QByteArray, lineEnd);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(copyContentFolder(Fixtures + u"/good"_s, dir.path()));
    const QString gift = dir.filePath(u"questions.gift"_s);
    QVERIFY(writeFile(gift, QByteArray("// a\n// b\nT\xFF {=a ~b}\n").replace("\n", lineEnd)));
    const ContentFolder read(dir.path());
    QCOMPARE(diagnosticsOf(read), QStringList{gift + u":3: the text is not valid UTF-8"_s});
}

QTEST_MAIN(tst_ContentFolder)
#include "tst_contentfolder.moc"
