#include "classrun.h"
#include "csv.h"
#include "files.h"
#include "process.h"
#include "resultsrecord.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <signal.h>

using namespace std::chrono_literals;

namespace {

const QString Writer = QStringLiteral(RESULTSWRITER);

// Names with what CSV must quote, and Cyrillic.
QString learnerName(int n)
{
    return u"Ученик %1, \"№%1\" от 7 б"_s.arg(n);
}

// The fields learner n's line holds but for its time.
QStringList expectedFields(int n)
{
    return ResultsRecord(classRun(n), learnerName(n), ClassTest).fields().mid(1);
}

std::unique_ptr<QProcess> startWriter(const QString &file, const QString &name, const QString &mode)
{
    auto writer = std::make_unique<QProcess>();
    writer->start(Writer, {file, name, mode});
    if (!writer->waitForStarted())
        qFatal("resultswriter did not start");
    return writer;
}

// Whether the writer ended well, and why not.
QString trouble(QProcess &writer)
{
    if (!writer.waitForFinished(60000))
        return u"still running"_s;
    if (writer.exitStatus() != QProcess::NormalExit || writer.exitCode() != 0)
        return u"ended with %1: %2"_s.arg(writer.exitCode())
            .arg(QString::fromUtf8(writer.readAllStandardError()));
    return {};
}

} // namespace

// A class whose programs all append to one results file at once, and a program
// killed in the middle of its append.
class tst_ClassResults : public QObject
{
    Q_OBJECT

private slots:
    void twentyFiveAtOnce();
    void writerKilledWhileItHoldsTheLock();
    void fullDiskIsToldAndTakesNothing();
};

void tst_ClassResults::twentyFiveAtOnce()
{
    constexpr int Class = 25;
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"7б.csv"_s);

    // Every writer grades and then waits for the lock the test holds; none
    // writes before it is let go, and then they all go at once.
    QLockFile held(path + u".lock"_s);
    QVERIFY(held.lock());
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int n = 0; n < Class; ++n)
        writers.push_back(startWriter(path, learnerName(n), QString::number(n)));
    for (const auto &writer : writers) {
        writer->write("\n");
        writer->closeWriteChannel();
    }
    QTest::qWait(500);
    QVERIFY(!QFile::exists(path));
    held.unlock();
    for (const auto &writer : writers)
        QCOMPARE(trouble(*writer), QString());

    const std::optional<QList<QStringList>> table = parseResultsFile(readFile(path));
    QVERIFY(table);
    QCOMPARE(table->size(), 1 + Class);
    QCOMPARE(table->first(), ResultsRecord(classRun(0), {}, {}).headerFields());
    QHash<QString, QStringList> byName;
    for (const QStringList &row : table->sliced(1))
        byName.insert(row.value(2), row.mid(1));
    QCOMPARE(byName.size(), Class);
    for (int n = 0; n < Class; ++n)
        QCOMPARE(byName.value(learnerName(n)), expectedFields(n));
}

void tst_ClassResults::writerKilledWhileItHoldsTheLock()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"results.csv"_s);
    const QString lock = path + u".lock"_s;

    // The lock is held from before the write to after the sync; a kill the
    // moment it names its owner lands in the middle of an append. (A lock
    // killed before it names its owner is stale only after StaleLockTime.)
    bool lockLeft = false;
    for (int attempt = 0; attempt < 20 && !lockLeft; ++attempt) {
        const auto writer = startWriter(path, learnerName(0), u"forever"_s);
        QTRY_VERIFY_WITH_TIMEOUT(readFile(path).count('\n') > 3, 20000);
        QElapsedTimer spin;
        spin.start();
        while (QFileInfo(lock).size() == 0 && spin.elapsed() < 5000) {
        }
        ::kill(pid_t(writer->processId()), SIGKILL);
        writer->waitForFinished();
        lockLeft = QFile::exists(lock);

        const std::optional<QList<QStringList>> table = parseResultsFile(readFile(path));
        QVERIFY(table);
        for (const QStringList &row : table->sliced(1))
            QCOMPARE(row.mid(1), expectedFields(0));
    }
    QVERIFY(lockLeft);

    // The next writer finds the lock stale at once: its owner is gone.
    QElapsedTimer took;
    took.start();
    const auto next = startWriter(path, learnerName(1), u"1"_s);
    next->write("\n");
    next->closeWriteChannel();
    QCOMPARE(trouble(*next), QString());
    QCOMPARE_LT(took.elapsed(), 5000);
    const std::optional<QList<QStringList>> table = parseResultsFile(readFile(path));
    QVERIFY(table);
    QCOMPARE(table->last().mid(1), expectedFields(1));
}

// On a disk of four pages that the results fill to the last byte of a page,
// in a mount namespace of its own: the writer says the disk is full, and
// the file is as it was.
void tst_ClassResults::fullDiskIsToldAndTakesNothing()
{
    if (!makesMountNamespaces())
        QSKIP("no mount namespace for a small disk here");
    const QTemporaryDir folder;
    // The class's header, then lines up to a page of the disk.
    const QByteArray header = ResultsRecord(classRun(0), {}, {}).headerLine();
    const QByteArray before = header + QByteArray(4096 - header.size() - 2, 'x') + "\r\n";
    QVERIFY(writeFile(folder.filePath(u"before.csv"_s), before));
    QVERIFY(QDir(folder.path()).mkdir(u"disk"_s));
    const QString disk = folder.filePath(u"disk"_s);
    const QString script = uR"(mount -t tmpfs -o size=16k none "$1" || exit 3
cp "$1/../before.csv" "$1/results.csv"
head -c 65536 /dev/zero > "$1/filler" 2>/dev/null
echo | "$0" "$1/results.csv" Ученик 1 2>&1
echo "status $?"
cat "$1/results.csv")"_s;
    QProcess shell;
    shell.start(u"unshare"_s, {u"-rm"_s, u"sh"_s, u"-c"_s, script, Writer, disk});
    QVERIFY(shell.waitForFinished(60000));
    if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() == 3)
        QSKIP("no mount namespace for a small disk here");
    const QByteArray said = shell.readAllStandardOutput();
    const QByteArray told =
        "The disk that holds “" + QFile::encodeName(disk) + "/results.csv” is full.\nstatus 1\n";
    QVERIFY2(said.startsWith(told), said.left(300).constData());
    QCOMPARE(said.sliced(told.size()), before);
}

QTEST_GUILESS_MAIN(tst_ClassResults)
#include "tst_classresults.moc"
