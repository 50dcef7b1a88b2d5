#include "aikenreader.h"
#include "contentfolder.h"
#include "files.h"
#include "giftreader.h"
#include "moodlexmlreader.h"
#include "picturecheck.h"
#include "picturelimits.h"
#include "process.h"
#include "readerfixture.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <bit>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const QString Fixtures = QStringLiteral(FIXTURES);

bool anyStartsWith(const QStringList &lines, const QString &start)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString &line) { return line.startsWith(start); });
}

// Bits, the first the highest, into bytes; a 0xFF byte is followed by a 0x00,
// as in a JPEG scan's coded data.
class BitWriter
{
public:
    void put(quint32 bits, int count)
    {
        for (int i = count - 1; i >= 0; --i)
            putBit((bits >> i) & 1);
    }
    QByteArray finish()
    {
        while (m_count > 0)
            putBit(1);
        return m_data;
    }

private:
    void putBit(quint32 bit)
    {
        m_byte = m_byte << 1 | bit;
        if (++m_count < 8)
            return;
        m_data += char(m_byte);
        if (m_byte == 0xFF)
            m_data += '\0';
        m_byte = 0;
        m_count = 0;
    }

    QByteArray m_data;
    quint32 m_byte = 0;
    int m_count = 0;
};

QByteArray segment(uchar marker, const QByteArray &payload)
{
    const int length = int(payload.size()) + 2;
    return QByteArray("\xFF") + char(marker) + char(length >> 8) + char(length & 0xFF) + payload;
}

qint64 blocksOf(QSize size)
{
    return qint64((size.width() + 7) / 8) * ((size.height() + 7) / 8);
}

// A mid-grey progressive JPEG of one channel in `scans` scans: one of the
// first coefficient of every 8x8 block, then scans of the other 63 that say
// "nothing more" in a few bytes. A decoder still goes over every block in
// each of them.
QByteArray progressiveJpeg(QSize size, int scans)
{
    QByteArray data("\xFF\xD8");
    data += segment(0xDB, QByteArray(1, 0) + QByteArray(64, 1));
    data += segment(0xC2, QByteArray("\x08") + char(size.height() >> 8) +
                              char(size.height() & 0xFF) + char(size.width() >> 8) +
                              char(size.width() & 0xFF) + QByteArray("\x01\x01\x11\x00", 4));
    // The first coefficients: one code, 0, for "no change".
    data += segment(0xC4, QByteArray(1, 0x00) + QByteArray(1, 1) + QByteArray(16, 0));
    // The others: a 4-bit code for each run of blocks with nothing more,
    // 2^r blocks and r more bits.
    QByteArray runs = QByteArray(1, 0x10) + QByteArray(3, 0) + char(15) + QByteArray(12, 0);
    for (int r = 0; r < 15; ++r)
        runs += char(r << 4);
    data += segment(0xC4, runs);

    const qint64 blocks = blocksOf(size);
    BitWriter first;
    for (qint64 b = 0; b < blocks; ++b)
        first.put(0, 1);
    data += segment(0xDA, QByteArray("\x01\x01\x00\x00\x00\x00", 6)) + first.finish();
    BitWriter rest;
    for (qint64 left = blocks; left > 0;) {
        const quint32 run = quint32(qMin<qint64>(left, 32767));
        const int r = std::bit_width(run) - 1;
        rest.put(r, 4);
        rest.put(run - (1u << r), r);
        left -= run;
    }
    const QByteArray restScan =
        segment(0xDA, QByteArray("\x01\x01\x00\x01\x3F\x00", 6)) + rest.finish();
    for (int s = 1; s < scans; ++s)
        data += restScan;
    return data + "\xFF\xD9";
}

// Without the capabilities that let root read what a file's mode forbids, on
// this thread while it lives: run as root, a test meets the modes as anyone
// else does.
class WithoutReadOverride
{
public:
    WithoutReadOverride()
    {
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &m_header, lowered);
    }
    ~WithoutReadOverride() { syscall(SYS_capset, &m_header, m_saved); }
    WithoutReadOverride(const WithoutReadOverride &) = delete;
    WithoutReadOverride &operator=(const WithoutReadOverride &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
};

// A folder made to mislead the reader's messages.
enum class Misleading {
    NoPath,
    FolderUnreadable,
    PicturesUnreadable,
    QuestionsUnreadable,
    PictureNumberTooLarge,
    PictureNameNotUtf8,
    FolderNameNotUtf8,
};

// Makes a copy of the good folder in `parent` misleading; the path to read it by.
QByteArray makeMisleading(Misleading how, const QString &parent)
{
    const QByteArray folder =
        QFile::encodeName(parent) + (how == Misleading::FolderNameNotUtf8 ? "/caf\xE9" : "/test");
    if (how == Misleading::NoPath || ::mkdir(folder.constData(), 0755) != 0)
        return {};
    const QString copy = parent + u"/copy"_s;
    if (!copyContentFolder(Fixtures + u"/good"_s, copy))
        return {};
    for (const char *name : {"/questions.gift", "/settings.txt", "/pictures"}) {
        const QByteArray from = QFile::encodeName(copy) + name;
        ::rename(from.constData(), QByteArray(folder + name).constData());
    }
    const auto at = [&folder](const char *name) { return QByteArray(folder + name); };
    const QByteArray picture = at("/pictures/01.jpg");
    switch (how) {
    case Misleading::FolderUnreadable:
        ::chmod(folder.constData(), 0);
        break;
    case Misleading::PicturesUnreadable:
        ::chmod(at("/pictures").constData(), 0);
        break;
    case Misleading::QuestionsUnreadable:
        ::chmod(at("/questions.gift").constData(), 0);
        break;
    case Misleading::PictureNumberTooLarge:
        ::link(picture.constData(), at("/pictures/99999999999.jpg").constData());
        break;
    case Misleading::PictureNameNotUtf8:
        ::link(picture.constData(), at("/pictures/\xFF.jpg").constData());
        break;
    default:
        break;
    }
    return folder;
}

// Leaves what makeMisleading made in `parent` as QTemporaryDir can remove it:
// readable, and named in UTF-8.
void tidy(const QByteArray &folder, const QString &parent)
{
    ::chmod(folder.constData(), 0755);
    ::chmod(QByteArray(folder + "/pictures").constData(), 0755);
    ::unlink(QByteArray(folder + "/pictures/\xFF.jpg").constData());
    ::rename(folder.constData(), QFile::encodeName(parent + u"/tidied"_s).constData());
}

} // namespace

// Input made to make the reader spin, wait, read what is not the folder's,
// or tell the author something other than what is wrong.
class tst_HostileInput : public QObject
{
    Q_OBJECT

private slots:
    void scansAreBoundBeforeDecoding_data();
    void scansAreBoundBeforeDecoding();
    void scanBombInAFolderIsRefused();
    void swappedFileIsNeverFollowed_data();
    void swappedFileIsNeverFollowed();
    void percentInAPathStaysAsWritten_data();
    void percentInAPathStaysAsWritten();
    void choicesCompareAsShown_data();
    void choicesCompareAsShown();
    void choicesCompareAsShownInEveryFormat_data();
    void choicesCompareAsShownInEveryFormat();
    void questionCountComesBeforeMeasuring();
    void messagesSayWhatIsWrong_data();
    void messagesSayWhatIsWrong();
    void folderNameThatIsNotUtf8Opens();
};

void tst_HostileInput::scansAreBoundBeforeDecoding_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("scans");
    QTest::addColumn<QString>("fault"); // the start of the refusal; empty: let through

    const QSize box(PictureLimits::BoxWidth, PictureLimits::BoxHeight);
    const int most = PictureLimits::MaxScans;
    QTest::newRow("the most scans") << box << most << QString();
    QTest::newRow("one scan too many")
        << box << most + 1 << u"%1 scan(s): a JPEG picture is decoded scan by scan"_s.arg(most + 1);
    // Within every other cap; decoded, it would take seconds.
    QTest::newRow("a scan bomb") << box << 200000 << u"200000 scan(s)"_s;
    // Half as many blocks as the largest picture: fewer scans than the most,
    // but as much work as all of them may take.
    const QSize half(PictureLimits::MaxSide, PictureLimits::MaxSide / 2);
    const int passes = int(PictureLimits::MaxWork / blocksOf(half));
    QTest::newRow("the most work") << half << passes << QString();
    QTest::newRow("more work than that")
        << half << passes + 1 << u"%1 scan(s) of 4096x2048 pixels"_s.arg(passes + 1);
}

void tst_HostileInput::scansAreBoundBeforeDecoding()
{
    QFETCH(QSize, size);
    QFETCH(int, scans);
    QFETCH(QString, fault);

    PictureCheck picture(progressiveJpeg(size, scans));
    picture.decode();
    if (fault.isEmpty()) {
        QVERIFY2(!picture.fault(), qPrintable(picture.fault().value_or(QString())));
        QCOMPARE(picture.shown().pixel(0, 0), qRgb(128, 128, 128));
    } else {
        QVERIFY(picture.fault());
        QVERIFY2(picture.fault()->startsWith(fault), qPrintable(*picture.fault()));
    }
}

void tst_HostileInput::scanBombInAFolderIsRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(copyContentFolder(Fixtures + u"/good"_s, dir.path()));
    const QString picture = dir.filePath(u"pictures/01.jpg"_s);
    QVERIFY(writeFile(picture, progressiveJpeg(QSize(64, 64), 200000)));

    const ContentFolder read(dir.path());
    QVERIFY(!read.test());
    QVERIFY2(anyStartsWith(diagnosticsOf(read), picture + u":1: 200000 scan(s)"_s),
             qPrintable(diagnosticsOf(read).join(u'\n')));
}

void tst_HostileInput::swappedFileIsNeverFollowed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("bank");   // a question file read by itself; none: the folder
    QTest::addColumn<bool>("fifo");      // swapped for a FIFO, or for a link out of the folder
    QTest::addColumn<QString>("phrase"); // how the first question starts

    const QString xml = QStringLiteral(BANKS) + u"/moodle-quiz.xml"_s;
    const QString aiken = QStringLiteral(BANKS) + u"/aiken.txt"_s;
    const QString gift = u"questions.gift"_s;
    const QString triangles = u"Двата триъгълника"_s;
    QTest::newRow("questions.gift and a FIFO") << gift << QString() << true << triangles;
    QTest::newRow("a picture and a FIFO") << u"pictures/01.jpg"_s << QString() << true << triangles;
    QTest::newRow("questions.gift and a link out") << gift << QString() << false << triangles;
    QTest::newRow("a Moodle XML file and a FIFO")
        << u"quiz.xml"_s << xml << true << u"Коя е формулата"_s;
    QTest::newRow("an Aiken file and a link out")
        << u"bank.txt"_s << aiken << false << u"Коя е най-голямата планета"_s;
}

// A file swapped, again and again, for a FIFO or a link while the folder is
// read: checked by its name and then opened by it, it would be a FIFO that
// blocks the reader for ever, or a link read through.
void tst_HostileInput::swappedFileIsNeverFollowed()
{
    QFETCH(QString, file);
    QFETCH(QString, bank);
    QFETCH(bool, fifo);
    QFETCH(QString, phrase);

    QTemporaryDir dir;
    QTemporaryDir outside;
    QVERIFY(dir.isValid() && outside.isValid());
    QVERIFY(copyContentFolder(Fixtures + u"/good"_s, dir.path()));
    if (!bank.isEmpty())
        QVERIFY(QFile::copy(bank, dir.filePath(file)));
    const QString readPath = bank.isEmpty() ? dir.path() : dir.filePath(file);
    const QByteArray target = QFile::encodeName(dir.filePath(file));
    const QByteArray other = QFile::encodeName(dir.filePath(u"swapped"_s));
    const QString foreign = u"A question from outside the folder"_s;
    if (fifo) {
        QCOMPARE(::mkfifo(other.constData(), 0600), 0);
    } else {
        const QString outsideFile = outside.filePath(file);
        QVERIFY(writeFile(outsideFile,
                          readFile(dir.filePath(file)).replace(phrase.toUtf8(), foreign.toUtf8())));
        QCOMPARE(::symlink(QFile::encodeName(outsideFile).constData(), other.constData()), 0);
    }

    constexpr int Reads = 1000;
    std::atomic<bool> stop = false;
    std::atomic<bool> done = false;
    std::atomic<bool> readOutside = false;
    std::thread swapper([&] {
        while (!stop)
            ::renameat2(AT_FDCWD, target.constData(), AT_FDCWD, other.constData(), RENAME_EXCHANGE);
    });
    std::thread reader([&] {
        for (int i = 0; i < Reads && !stop; ++i) {
            const ContentFolder read(readPath);
            if (read.test() && read.test()->questions[0].text.startsWith(foreign))
                readOutside = true;
        }
        done = true;
    });
    const QDeadlineTimer deadline(60000);
    while (!done && !deadline.hasExpired())
        QThread::msleep(10);
    const bool blocked = !done;
    stop = true;
    swapper.join();
    // A reader waiting on the FIFO goes on once a writer has come and gone.
    while (!done) {
        for (const QByteArray &name : {target, other}) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        QThread::msleep(10);
    }
    reader.join();
    QVERIFY2(!blocked, "the reader waited on a FIFO");
    QVERIFY2(!readOutside, "the reader read through a link");
}

void tst_HostileInput::percentInAPathStaysAsWritten_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("%1 and %2") << u"pct %1 %2"_s;
    QTest::newRow("%%") << u"%%"_s;
    QTest::newRow("a percentage") << u"100% и %1%"_s;
}

void tst_HostileInput::percentInAPathStaysAsWritten()
{
    QFETCH(QString, name);

    QTemporaryDir parent;
    QVERIFY(parent.isValid());
    const QString folder = parent.filePath(name);
    QVERIFY(copyContentFolder(Fixtures + u"/bad-two-correct"_s, folder));

    const ContentFolder read(folder);
    QVERIFY(!read.test());
    const QStringList diagnostics = diagnosticsOf(read);
    QVERIFY2(diagnostics.value(0).startsWith(folder +
                                             u"/questions.gift:6: warning: the question is left "
                                             u"out: 2 right choices"_s),
             qPrintable(diagnostics.join(u'\n')));
}

void tst_HostileInput::choicesCompareAsShown_data()
{
    QTest::addColumn<QString>("gift");
    QTest::addColumn<QString>("refusal");     // the start of it; empty: the question is read
    QTest::addColumn<QStringList>("choices"); // as read, when it is

    const QString same = u"a wrong choice with the text of a right one"_s;
    const QString empty = u"an empty choice"_s;
    // An override shows 51 as 15: the text is shown as it is written.
    QTest::newRow("51 behind an override")
        << u"Q {=15 ~\u202E51}"_s << QString() << QStringList{u"15"_s, u"51"_s};
    QTest::newRow("15 behind an override") << u"Q {=15 ~\u202E15}"_s << same << QStringList();
    QTest::newRow("15 in an isolate, with a mark")
        << u"Q {=15 ~\u2067\u200F15\u2069}"_s << same << QStringList();
    QTest::newRow("á as a and an accent") << u"Q {=\u00E1 ~a\u0301}"_s << same << QStringList();
    QTest::newRow("an accent composed with its letter")
        << u"Q {=e\u0301 ~e}"_s << QString() << QStringList{u"\u00E9"_s, u"e"_s};
    QTest::newRow("a variation selector alone") << u"Q {=a ~\uFE0F}"_s << empty << QStringList();
    QTest::newRow("an accent alone") << u"Q {=a ~\u0301}"_s << empty << QStringList();
    QTest::newRow("direction controls alone")
        << u"Q {=a ~\u202E\u2066}"_s << empty << QStringList();
    QTest::newRow("a question of accents")
        << u"\u0301\u0301 {=a ~b}"_s << u"the question has no text"_s << QStringList();
}

void tst_HostileInput::choicesCompareAsShown()
{
    QFETCH(QString, gift);
    QFETCH(QString, refusal);
    QFETCH(QStringList, choices);

    QList<Diagnostic> diagnostics;
    const QList<BankQuestion> questions =
        GiftReader::read(u"q.gift"_s, gift.split(u'\n'), diagnostics).questions;
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions[0].state == BankQuestion::State::LeftOut, !refusal.isEmpty());
    if (refusal.isEmpty()) {
        QCOMPARE(diagnostics.size(), 0);
        QCOMPARE(questions[0].choices, choices);
    } else {
        QCOMPARE(diagnostics.size(), 1);
        QVERIFY2(diagnostics[0].message.startsWith(u"the question is left out: "_s + refusal),
                 qPrintable(diagnostics[0].message));
    }
}

// Whatever the format, and also when HTML's entities write them: the
// characters that make one text look like another are read as the GIFT
// reader reads them.
void tst_HostileInput::choicesCompareAsShownInEveryFormat_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("choices"); // as read; empty: refused as alike

    const auto xml = [](const QByteArray &correct, const QByteArray &wrong) {
        return "<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"multichoice\">\n"
               "<questiontext format=\"html\"><text>Q</text></questiontext>\n"
               "<single>true</single>\n<answer fraction=\"100\"><text>" +
               correct + "</text></answer>\n<answer fraction=\"0\"><text>" + wrong +
               "</text></answer>\n</question>\n</quiz>\n";
    };
    const QString xmlPath = u"q.xml"_s;
    QTest::newRow("XML: 15 behind an override")
        << xmlPath << xml("15", "\u202E15") << QStringList();
    QTest::newRow("XML: an override as an entity")
        << xmlPath << xml("15", "&amp;#x202E;15") << QStringList();
    QTest::newRow("XML: a and an accent as an entity")
        << xmlPath << xml("\u00E1", "a&amp;#769;") << QStringList();
    QTest::newRow("XML: 51 behind an override")
        << xmlPath << xml("15", "&amp;#x202E;51") << QStringList{u"15"_s, u"51"_s};
    const QString aikenPath = u"q.txt"_s;
    QTest::newRow("Aiken: 15 in an isolate")
        << aikenPath << QByteArray("Q\nA) 15\nB) \u2067\u200F15\u2069\nANSWER: A\n")
        << QStringList();
    QTest::newRow("Aiken: e and an accent")
        << aikenPath << QByteArray("Q\nA) e\u0301\nB) e\nANSWER: A\n")
        << QStringList{u"\u00E9"_s, u"e"_s};
    QTest::newRow("GIFT [html]: an override as an entity")
        << u"q.gift"_s << QByteArray("[html]Q {=15 ~&\\#x202E;15}\n") << QStringList();
}

void tst_HostileInput::choicesCompareAsShownInEveryFormat()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, choices);

    QList<Diagnostic> diagnostics;
    const QStringList lines = QString::fromUtf8(file).split(u'\n');
    const std::optional<Bank> bank =
        path.endsWith(u".xml"_s)   ? MoodleXmlReader::read(path, file, diagnostics)
        : path.endsWith(u".txt"_s) ? AikenReader::read(path, lines, diagnostics)
                                   : GiftReader::read(path, lines, diagnostics);
    QVERIFY(bank);
    QCOMPARE(bank->questions.size(), 1);
    const BankQuestion &question = bank->questions[0];
    QCOMPARE(question.state == BankQuestion::State::LeftOut, choices.isEmpty());
    if (choices.isEmpty()) {
        QCOMPARE(diagnostics.size(), 1);
        QVERIFY2(diagnostics[0].message.startsWith(
                     u"the question is left out: a wrong choice with the text of a right one"_s),
                 qPrintable(diagnostics[0].message));
    } else {
        QCOMPARE(diagnostics.size(), 0);
        QCOMPARE(question.choices, choices);
    }
}

// A test that cannot run is not measured: measuring 100,000 questions took
// minutes before the count refused them.
void tst_HostileInput::questionCountComesBeforeMeasuring()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(copyContentFolder(Fixtures + u"/good"_s, dir.path()));
    const QString gift = dir.filePath(u"questions.gift"_s);
    QVERIFY(writeFile(gift, QByteArray("Q{=a ~b}\n\n").repeated(100000)));

    int measured = 0;
    const ContentFolder read(dir.path(), [&measured](const QString &, ContentFolder::Box) {
        ++measured;
        return true;
    });
    QVERIFY(!read.test());
    QCOMPARE(measured, 0);
    QVERIFY2(anyStartsWith(diagnosticsOf(read), gift + u":20001: more than 10000 questions"_s),
             qPrintable(diagnosticsOf(read).join(u'\n')));
}

void tst_HostileInput::messagesSayWhatIsWrong_data()
{
    QTest::addColumn<Misleading>("how");
    QTest::addColumn<QString>("where"); // after the folder's path
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("runs");

    QTest::newRow("no path") << Misleading::NoPath << QString()
                             << u"no test folder was given: the path is empty"_s << false;
    QTest::newRow("a folder that cannot be read")
        << Misleading::FolderUnreadable << u": "_s
        << u"the folder cannot be read: no permission to read it"_s << false;
    QTest::newRow("pictures that cannot be read")
        << Misleading::PicturesUnreadable << u"/pictures: "_s
        << u"the folder cannot be read: no permission to read it"_s << false;
    QTest::newRow("questions that cannot be read")
        << Misleading::QuestionsUnreadable << u"/questions.gift:1: "_s
        << u"the file cannot be read: no permission to read it"_s << false;
    QTest::newRow("a picture number past any int")
        << Misleading::PictureNumberTooLarge << u"/pictures/99999999999.jpg:1: "_s
        << u"a picture for question 99999999999, but the test has questions 1 to 4"_s << false;
    QTest::newRow("a picture name that is not UTF-8")
        << Misleading::PictureNameNotUtf8 << u"/pictures/\uFFFD.jpg: warning: "_s
        << u"the file name is not valid UTF-8: the file is not read"_s << true;
    QTest::newRow("a folder name that is not UTF-8")
        << Misleading::FolderNameNotUtf8 << QString() << QString() << true;
}

void tst_HostileInput::messagesSayWhatIsWrong()
{
    QFETCH(Misleading, how);
    QFETCH(QString, where);
    QFETCH(QString, message);
    QFETCH(bool, runs);

    QTemporaryDir parent;
    QVERIFY(parent.isValid());
    const QByteArray path = makeMisleading(how, parent.path());
    QCOMPARE(path.isEmpty(), how == Misleading::NoPath);

    std::optional<ContentFolder> read;
    {
        const WithoutReadOverride asAnyone;
        read.emplace(path);
    }
    tidy(path, parent.path());
    QCOMPARE(bool(read->test()), runs);
    const QStringList expected =
        message.isEmpty() ? QStringList() : QStringList{QFile::decodeName(path) + where + message};
    QCOMPARE(diagnosticsOf(*read), expected);
}

// Through the command line: a name that is not UTF-8 does not survive a
// QString, and the program opens the folder by the bytes it was given.
void tst_HostileInput::folderNameThatIsNotUtf8Opens()
{
    QTemporaryDir parent;
    QVERIFY(parent.isValid());
    const QByteArray folder = makeMisleading(Misleading::FolderNameNotUtf8, parent.path());
    QVERIFY(!folder.isEmpty());

    const Ran checked =
        run(u"/bin/sh"_s, {u"-c"_s, u"exec \"$0\" --check \"$1/caf$(printf '\\351')\""_s,
                           QStringLiteral(IZPIT), parent.path()});
    tidy(folder, parent.path());
    QVERIFY(checked.finished);
    // Nothing but the advice the check gives on the settings it copied.
    for (const QString &line : checked.errors.split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(line.contains(u"/settings.txt:6: предупреждение: "_s), qPrintable(line));
    QCOMPARE(checked.exitCode, 0);
}

QTEST_MAIN(tst_HostileInput)
#include "tst_hostileinput.moc"
