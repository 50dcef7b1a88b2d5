#include "aikenreader.h"
#include "contentfolder.h"
#include "files.h"
#include "giftreader.h"
#include "htmltext.h"
#include "moodlexmlreader.h"
#include "picturecheck.h"
#include "picturelimits.h"
#include "process.h"
#include "questionfile.h"
#include "readerfixture.h"
#include "xmlsource.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <bit>
#include <chrono>
#include <functional>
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

// How long any one hostile input may take to read, as a learner would wait
// for a window: far more than any of them takes, and far less than the
// minutes each took while the reader's work grew faster than its input.
constexpr std::chrono::seconds Limit{20};

// Runs `read` on a thread of its own; a read that goes on past the limit
// ends the whole test there and then, as no assertion could once the reader
// spins.
void readWithinLimit(const char *what, const std::function<void()> &read)
{
    std::atomic<bool> done = false;
    std::thread reader([&] {
        read();
        done = true;
    });
    const QDeadlineTimer deadline(Limit);
    while (!done && !deadline.hasExpired())
        QThread::msleep(5);
    if (!done)
        qFatal("%s: still reading after %lld s", what, qint64(Limit.count()));
    reader.join();
}

// izpit run to its end within the limit, headless.
Ran izpitWithinLimit(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    return run(QStringLiteral(IZPIT), arguments, int(std::chrono::milliseconds(Limit).count()),
               environment);
}

// A Moodle XML quiz of one multiple-choice question at line 3, whose text
// element holds `text` as written and whose question text holds `more`
// after it.
QByteArray quizWith(const QByteArray &text, const QByteArray &more = {})
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n<question type=\"multichoice\">"
           "<questiontext format=\"html\"><text>" +
           text + "</text>" + more +
           "</questiontext><answer fraction=\"100\"><text>a</text></answer><answer "
           "fraction=\"0\"><text>b</text></answer></question>\n</quiz>\n";
}

// PNG's checksum of a chunk's type and data.
quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    return QByteArray(1, char(value >> 24)) + char(value >> 16) + char(value >> 8) + char(value);
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    return bigEndian(quint32(data.size())) + type + data + bigEndian(crc32(type + data));
}

// A grey PNG of `size` at `depth` bits a channel, its colours RGB, with
// `more` chunks between its header and its data; the data of a picture too
// large to decode is left empty. zlib's stream is qCompress's without the
// length Qt puts before it.
QByteArray png(QSize size, int depth, const QByteArray &more = {})
{
    const qint64 rowBytes = qint64(size.width()) * 3 * depth / 8;
    const QByteArray rows =
        rowBytes * size.height() > (1 << 20)
            ? QByteArray()
            : (QByteArray(1, '\0') + QByteArray(rowBytes, '\x80')).repeated(size.height());
    return "\x89PNG\r\n\x1A\n" +
           pngChunk("IHDR", bigEndian(quint32(size.width())) + bigEndian(quint32(size.height())) +
                                char(depth) + QByteArray("\x02\x00\x00\x00", 4)) +
           more + pngChunk("IDAT", qCompress(rows, 9).sliced(4)) + pngChunk("IEND", {});
}

// A PNG whose data has a wrong checksum, which libpng tells of.
QByteArray pngOfWrongChecksum()
{
    QByteArray damaged = png(QSize(8, 8), 8);
    const qsizetype data = damaged.indexOf("IDAT");
    damaged[data + 4 + qsizetype(uchar(damaged[data - 1]))] ^= 0x55;
    return damaged;
}

// A quiz of a question for each of `texts`, at lines 3, 4, ...
QByteArray quizOf(const QList<QByteArray> &texts)
{
    QByteArray questions;
    for (const QByteArray &text : texts) {
        const QByteArray one = quizWith(text);
        const qsizetype start = one.indexOf("<question");
        questions += one.sliced(start, one.indexOf("</quiz>") - start);
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + questions + "</quiz>\n";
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
    void questionFilePastABoundIsRefused_data();
    void questionFilePastABoundIsRefused();
    void htmlIsReadInOnePass_data();
    void htmlIsReadInOnePass();
    void textTooLongToShowIsRefusedUnmeasured_data();
    void textTooLongToShowIsRefusedUnmeasured();
    void longestTextIsMeasuredInTime();
    void fileIsReadInTheEncodingItsBytesSay_data();
    void fileIsReadInTheEncodingItsBytesSay();
    void pictureCostsNoMoreThanItsPixels_data();
    void pictureCostsNoMoreThanItsPixels();
    void decoderSpeaksThroughTheCheck();
    void resultsFileOrLockReplacedIsRefusedAtOnce_data();
    void resultsFileOrLockReplacedIsRefusedAtOnce();
    void convertWritesOnlyWhatReadsBack_data();
    void convertWritesOnlyWhatReadsBack();
    void convertOnAFullDiskSaysSo();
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

// Each bound of a question file refuses a file past it at its line, read
// in time: every one of these took the reader seconds to minutes, or
// crashed it, before it had the bound.
void tst_HostileInput::questionFilePastABoundIsRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("refusal"); // its start

    QTest::newRow("70,000 elements inside one another in a text")
        << quizWith(QByteArray("<b>").repeated(70000) + "x" + QByteArray("</b>").repeated(70000))
        << 3 << u"elements nested more than %1 deep"_s.arg(XmlSource::MaxDepth);
    QByteArray attributes;
    for (int a = 0; a < 200000; ++a)
        attributes += " a" + QByteArray::number(a) + "=\"1\"";
    QTest::newRow("200,000 attributes on one element")
        << quizWith("x", "<e" + attributes + "/>") << 3
        << u"more than %1 attributes on one element"_s.arg(XmlSource::MaxAttributes);
    QTest::newRow("more elements than a file of the most questions has")
        << quizWith(QByteArray("<b/>").repeated(XmlSource::MaxMarkup)) << 3
        << u"more than %1 elements"_s.arg(XmlSource::MaxMarkup);
    QTest::newRow("a question text of 60 MiB")
        << quizWith("<![CDATA[" + QByteArray("word ").repeated(12 << 20) + "]]>") << 3
        << u"more than %1 bytes without markup"_s.arg(XmlSource::MaxRunBytes);
    QTest::newRow("a question text of many pieces")
        << quizWith(("<![CDATA[" + QByteArray(1 << 16, 'w') + "]]>").repeated(17)) << 3
        << u"a text of more than %1 characters"_s.arg(XmlSource::MaxTextCharacters);
    QTest::newRow("30 Mi short lines before a byte that is not UTF-8")
        << "<?xml version=\"1.0\"?>\n<quiz>" + QByteArray(30 << 20, '\n') + "\xFF</quiz>\n"
        << (30 << 20) + 2 << u"the text is not valid UTF-8"_s;
    QByteArray pictures = "<![CDATA[Q ";
    for (int p = 0; p < 20000; ++p)
        pictures += "<img src=\"@@PLUGINFILE@@/p" + QByteArray::number(p) + ".png\">";
    QTest::newRow("20,000 pictures named")
        << quizWith(pictures + "]]>") << 3
        << u"the question is left out: the question names more than %1 pictures"_s.arg(
               MoodleXmlReader::MaxPictureNames);
}

void tst_HostileInput::questionFilePastABoundIsRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, refusal);

    QList<Diagnostic> diagnostics;
    readWithinLimit(QTest::currentDataTag(),
                    [&] { QuestionFile::read(u"q.xml"_s, file, diagnostics); });
    // The file refused, or the one question in it left out.
    const auto refused =
        std::find_if(diagnostics.begin(), diagnostics.end(), [](const Diagnostic &d) {
            return d.isError() || d.message.startsWith(u"the question is left out"_s);
        });
    QVERIFY2(refused != diagnostics.end(), qPrintable(diagnosticsOf(diagnostics).join(u'\n')));
    QCOMPARE(refused->line, line);
    QVERIFY2(refused->message.startsWith(refusal), qPrintable(refused->message));
}

// HTML made so that markup is looked for again from every "<" or "&": each
// character is read a few times at most, whatever the text.
void tst_HostileInput::htmlIsReadInOnePass_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("start"); // of the text read

    constexpr int Many = 1 << 20;
    QTest::newRow("ampersands") << QString(4 * Many, u'&') << u"&&&"_s;
    QTest::newRow("comments never closed") << u"<!--"_s.repeated(Many) << u"<!--<!--"_s;
    QTest::newRow("subscripts closed as superscripts")
        << u"x<sub>"_s.repeated(Many / 2) + u"</sup>"_s.repeated(Many / 2) << u"xxx"_s;
    QTest::newRow("subscripts inside subscripts")
        << u"<sub>2"_s.repeated(Many / 2) + u"</sub>"_s.repeated(Many / 2)
        << u"2222222\u2082\u2082"_s;
    QTest::newRow("values without quotes never ended") << u"<a x="_s.repeated(Many) << u"<a x=<a"_s;
    QTest::newRow("quotes never closed") << u"<a x=\"<b y='"_s.repeated(Many / 2) << u"<a x=\""_s;
    QTest::newRow("scripts never closed") << u"a<script>"_s.repeated(Many / 2) << u"a"_s;
}

void tst_HostileInput::htmlIsReadInOnePass()
{
    QFETCH(QString, html);
    QFETCH(QString, start);

    QString text;
    readWithinLimit(QTest::currentDataTag(),
                    [&] { text = HtmlText::toText(html, HtmlText::Format::Html); });
    QVERIFY2(text.startsWith(start), qPrintable(text.left(20)));
}

// A text no box could show is refused before it is measured or laid out: a
// one-word question of a MiB took the check half a minute to measure, and
// the window longer to show.
void tst_HostileInput::textTooLongToShowIsRefusedUnmeasured_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("length"); // of the text refused

    const QByteArray more = "\n\nQ2 {=a ~b}\n\nQ3 {=a ~b}\n\nQ4 {=a ~b}\n";
    const int word = (1 << 20) - 100;
    QTest::newRow("a one-word question of a MiB")
        << u"q.gift"_s << QByteArray(word, 'x') + " {=a ~b}" + more << 1 << word;
    QTest::newRow("a flood of line breaks")
        << u"q.gift"_s << "[html]Q" + QByteArray("<br>").repeated(200000) + "x {=a ~b}" + more << 1
        << 2 * 200000 + 2;
    const QByteArray longChoice = u"я"_s.repeated(20000).toUtf8();
    QTest::newRow("an Aiken choice") << u"q.txt"_s << "Q\nA) " + longChoice + "\nB) b\nANSWER: A\n"
                                     << 2 << 20000;
    QTest::newRow("an XML explanation")
        << u"q.xml"_s
        << quizWith("Q", "").replace("</questiontext>", "</questiontext><generalfeedback><text>" +
                                                            longChoice +
                                                            "</text></generalfeedback>")
        << 3 << 20000;
}

void tst_HostileInput::textTooLongToShowIsRefusedUnmeasured()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(int, length);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    QVERIFY(writeFile(path, file));
    std::atomic<int> measured = 0;
    std::optional<ContentFolder> read;
    readWithinLimit(QTest::currentDataTag(), [&] {
        read.emplace(path, [&measured](const QString &, ContentFolder::Box) {
            ++measured;
            return true;
        });
    });
    QVERIFY(!read->test());
    QCOMPARE(int(measured), 0);
    const QString expected =
        u"%1:%2: a text of %3 characters: a text of a question shows at most %4"_s.arg(path)
            .arg(line)
            .arg(length)
            .arg(Test::MaxTextLength);
    QVERIFY2(diagnosticsOf(*read).contains(expected), qPrintable(diagnosticsOf(*read).join(u'\n')));
}

// The longest text a question may show is measured as the window measures
// it, in time: the bound leaves no text that takes long to lay out.
void tst_HostileInput::longestTextIsMeasuredInTime()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"q.gift"_s);
    const QByteArray choice(Test::MaxTextLength, 'y');
    QVERIFY(writeFile(path, QByteArray(Test::MaxTextLength, 'x') + " {=" + choice +
                                " ~b}\n\nQ2 {=a ~b}\n\nQ3 {=a ~b}\n\nQ4 {=a ~b}\n"));
    const Ran checked = izpitWithinLimit({u"--check"_s, path});
    QVERIFY(checked.finished);
    QCOMPARE(checked.exitCode, 0);
    QVERIFY2(
        checked.errors.contains(path + u":1: предупреждение: текстът на въпроса не се побира"_s),
        qPrintable(checked.errors));
}

// XML names its encoding by its first bytes and its declaration; a file that
// is UTF-8 whatever its declaration says is read as UTF-8, and said to be.
void tst_HostileInput::fileIsReadInTheEncodingItsBytesSay_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");    // of the question read
    QTest::addColumn<QString>("warning"); // its start; empty for none

    const QString question = u"Въпрос №1"_s;
    const QByteArray utf8 = quizWith(question.toUtf8());
    const auto encoded = [&](QStringConverter::Encoding encoding, const QByteArray &before = {}) {
        QStringEncoder encoder(encoding);
        return before + QByteArray(encoder(QString::fromUtf8(utf8).replace(
                            u"UTF-8"_s, encoding == QStringConverter::Utf16BE ||
                                                encoding == QStringConverter::Utf16LE
                                            ? u"UTF-16"_s
                                            : u"UTF-32"_s)));
    };
    QTest::newRow("UTF-8 declared as ISO-8859-1")
        << QByteArray(utf8).replace("UTF-8", "ISO-8859-1") << question
        << u"the file says its text is in ISO-8859-1, but the text is UTF-8: it is read as UTF-8"_s;
    QTest::newRow("ISO-8859-1 as declared")
        << quizWith("Caf\xE9").replace("UTF-8", "ISO-8859-1") << u"Café"_s << QString();
    QTest::newRow("UTF-16BE without a byte order mark")
        << encoded(QStringConverter::Utf16BE) << question << QString();
    QTest::newRow("UTF-16LE without a byte order mark")
        << encoded(QStringConverter::Utf16LE) << question << QString();
    QTest::newRow("UTF-16BE with a byte order mark")
        << encoded(QStringConverter::Utf16BE, "\xFE\xFF") << question << QString();
    QTest::newRow("UTF-32LE without a byte order mark")
        << encoded(QStringConverter::Utf32LE) << question << QString();
}

void tst_HostileInput::fileIsReadInTheEncodingItsBytesSay()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QFETCH(QString, warning);

    QList<Diagnostic> diagnostics;
    const std::optional<Bank> bank = QuestionFile::read(u"q.xml"_s, file, diagnostics);
    QVERIFY2(bank && bank->questions.size() == 1 && bank->questions[0].isPlayable(),
             qPrintable(diagnosticsOf(diagnostics).join(u'\n')));
    QCOMPARE(bank->questions[0].text, text);
    QCOMPARE(diagnostics.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
        QCOMPARE(diagnostics[0].line, 1);
        QVERIFY2(diagnostics[0].message.startsWith(warning), qPrintable(diagnostics[0].message));
    }
}

// A picture costs what its pixels cost: nothing else in it is inflated, and
// one that would take more memory than the size cap allows is refused as too
// large before it is decoded.
void tst_HostileInput::pictureCostsNoMoreThanItsPixels_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("fault"); // its start; empty: decoded

    // Texts of 8 MiB each, compressed to a few KiB: a decoder inflated every
    // one of them, all kept, before it read a pixel.
    const QByteArray inflated = qCompress(QByteArray(8 << 20, '\0'), 9).sliced(4);
    QByteArray texts;
    for (int t = 0; t < 1000; ++t)
        texts += pngChunk(
            t % 2 ? "zTXt" : "iTXt",
            "k" + QByteArray::number(t) +
                (t % 2 ? QByteArray(2, '\0') : QByteArray("\x00\x01\x00\x00\x00", 5)) + inflated);
    QTest::newRow("1000 compressed texts") << png(QSize(8, 8), 8, texts) << QString();
    QTest::newRow("16 bits a channel at the size cap")
        << png(QSize(PictureLimits::MaxSide, PictureLimits::MaxSide), 16)
        << u"4096x4096 pixels of 16 bits a channel: the picture is too large"_s;
    QTest::newRow("16 bits a channel, small") << png(QSize(8, 8), 16) << QString();
    QTest::newRow("a height past any int")
        << png(QSize(1, 0x7FFFFFFC), 8) << u"1x2147483644 pixels: the picture is too large"_s;
    QTest::newRow("data whose checksum libpng finds wrong")
        << pngOfWrongChecksum()
        << u"the picture is damaged and does not decode whole (the decoder says: IDAT: CRC error)"_s;
}

void tst_HostileInput::pictureCostsNoMoreThanItsPixels()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, fault);

    std::optional<PictureCheck> picture;
    readWithinLimit(QTest::currentDataTag(), [&] {
        picture.emplace(data);
        picture->decode();
    });
    if (fault.isEmpty()) {
        QVERIFY2(!picture->fault(), qPrintable(*picture->fault()));
        QCOMPARE(picture->shown().pixel(0, 0), qRgb(128, 128, 128));
    } else {
        QVERIFY(picture->fault());
        QVERIFY2(picture->fault()->startsWith(fault), qPrintable(*picture->fault()));
    }
}

// What libpng writes to the standard error itself is told as the check's
// own finding, at the picture, in the check's language, and nowhere else.
void tst_HostileInput::decoderSpeaksThroughTheCheck()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(copyContentFolder(Fixtures + u"/good"_s, dir.path()));
    QVERIFY(QFile::remove(dir.filePath(u"pictures/01.jpg"_s)));
    QVERIFY(writeFile(dir.filePath(u"pictures/01.png"_s), pngOfWrongChecksum()));

    const Ran checked = izpitWithinLimit({u"--check"_s, dir.path()});
    QVERIFY(checked.finished);
    QCOMPARE(checked.exitCode, 1);
    QCOMPARE(checked.errors.trimmed(),
             dir.filePath(u"pictures/01.png"_s) +
                 u":1: картината е повредена и не се разчита цялата (декодерът съобщава: IDAT: "
                 "CRC error)"_s);
}

// Whoever can write the class's shared folder can put a link or a FIFO where
// the results or their lock go: the check tells of it at once, as an append
// refuses it.
void tst_HostileInput::resultsFileOrLockReplacedIsRefusedAtOnce_data()
{
    QTest::addColumn<QString>("replaced"); // in the folder of results.csv
    QTest::addColumn<QString>("by");       // "fifo", or where a link leads

    QTest::newRow("a FIFO as the lock") << u"results.csv.lock"_s << u"fifo"_s;
    QTest::newRow("a link to an endless device as the lock")
        << u"results.csv.lock"_s << u"/dev/zero"_s;
    QTest::newRow("a link as the results") << u"results.csv"_s << u"elsewhere.csv"_s;
    QTest::newRow("a FIFO as the results") << u"results.csv"_s << u"fifo"_s;
}

void tst_HostileInput::resultsFileOrLockReplacedIsRefusedAtOnce()
{
    QFETCH(QString, replaced);
    QFETCH(QString, by);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(replaced);
    if (by == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
    else
        QVERIFY(QFile::link(by.startsWith(u'/') ? by : dir.filePath(by), path));

    const Ran checked =
        izpitWithinLimit({u"--check"_s, u"--results"_s, dir.filePath(u"results.csv"_s)});
    QVERIFY(checked.finished);
    QCOMPARE(checked.exitCode, 1);
    QVERIFY2(checked.errors.contains(u"„%1“ не е обикновен файл"_s.arg(path)),
             qPrintable(checked.errors));
    QVERIFY(!QFile::exists(dir.filePath(u"elsewhere.csv"_s)));
}

// A folder that --convert writes reads back as the test it was written from,
// or is not written, and the teacher is told why.
void tst_HostileInput::convertWritesOnlyWhatReadsBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("refusal"); // empty: written

    // A CR written as an entity would end a line of GIFT text, and turn the
    // rest of it into a comment.
    QTest::newRow("a CR in a text")
        << u"q.xml"_s << quizOf({"<![CDATA[first&#13;// second]]>", "Q2", "Q3"}) << QString();
    // A byte order mark first in the file is taken for the file's own.
    QTest::newRow("a byte order mark first")
        << u"q.xml"_s << quizOf({"&#xFEFF;Q1", "Q2", "Q3"}) << QString();
    // A blank line would end the question.
    QTest::newRow("an empty explanation row")
        << u"q.gift"_s << QByteArray("Q1 {=a ~b ####a\n\\n\nb}\n\nQ2 {=a ~b}\n\nQ3 {=a ~b}\n")
        << QString();
    // Written as HTML for its CR, the explanation would lose its empty row.
    QTest::newRow("an empty explanation row beside a CR")
        << u"q.gift"_s
        << QByteArray("[moodle]Q1&#13;x {=a ~b ####a\n\\n\nb}\n\nQ2 {=a ~b}\n\nQ3 {=a ~b}\n")
        << u"въпрос 1 (ред 1) не може да се запише на GIFT така, че да се прочете обратно същият: "
           "нищо не е записано"_s;
}

void tst_HostileInput::convertWritesOnlyWhatReadsBack()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, source);
    QFETCH(QString, refusal);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    QVERIFY(writeFile(path, source));
    const QString target = dir.filePath(u"written"_s);
    const Ran converted = izpitWithinLimit({u"--convert"_s, path, target});
    QVERIFY(converted.finished);
    if (!refusal.isEmpty()) {
        QCOMPARE(converted.exitCode, 1);
        QVERIFY2(converted.errors.contains(refusal), qPrintable(converted.errors));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{name});
        return;
    }
    QVERIFY2(converted.exitCode == 0, qPrintable(converted.errors));
    const ContentFolder original(path);
    const ContentFolder written(target);
    QVERIFY2(written.test(), qPrintable(diagnosticsOf(written).join(u'\n')));
    const QList<BankQuestion> &a = original.writtenQuestions();
    const QList<BankQuestion> &b = written.writtenQuestions();
    QCOMPARE(b.size(), a.size());
    for (qsizetype q = 0; q < a.size(); ++q)
        QVERIFY2(b[q].sameAs(a[q]), qPrintable(b[q].text));
}

// On a disk too small for the pictures, in a mount namespace of its own:
// the teacher is told the disk is full, at the folder asked for.
void tst_HostileInput::convertOnAFullDiskSaysSo()
{
    if (!makesMountNamespaces())
        QSKIP("no mount namespace for a small disk here");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString disk = dir.filePath(u"disk"_s);
    QVERIFY(QDir(dir.path()).mkdir(u"disk"_s));
    const Ran converted = run(
        u"unshare"_s,
        {u"-rm"_s, u"sh"_s, u"-c"_s,
         u"mount -t tmpfs -o size=16k none \"$1\" || exit 3; exec \"$0\" --convert \"$2\" \"$1/test\""_s,
         QStringLiteral(IZPIT), disk, QStringLiteral(BANKS) + u"/moodle-quiz.xml"_s},
        int(std::chrono::milliseconds(Limit).count()));
    if (!converted.finished || converted.exitCode == 3)
        QSKIP("no mount namespace for a small disk here");
    QCOMPARE(converted.exitCode, 1);
    QVERIFY2(converted.errors.contains(u"%1/test/pictures/"_s.arg(disk)) &&
                 converted.errors.contains(u"дискът е пълен"_s) &&
                 !converted.errors.contains(u".izpit-"_s),
             qPrintable(converted.errors));
}

QTEST_MAIN(tst_HostileInput)
#include "tst_hostileinput.moc"
