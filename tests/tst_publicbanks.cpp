/*
 * Reads published banks through ContentFolder and checks three things for each: that they form a
 * test, which question kinds come out and in what order, and which questions are left out with
 * which warnings. Each data row names the files read together as one test, the expected kinds, and
 * the expected diagnostics as file:line prefixes relative to the public folder.
 */
#include "readerfixture.h"

#include <QtTest>

namespace {

// This is prefixed both to each file name and to each expected diagnostic, because diagnostics
// name their file by this full path.
const QString Public = QStringLiteral(BANKS) + u"/public/"_s;

} // namespace

// Banks as their authors published them (see banks/public/SOURCES.md): every
// question of a kind a program grades runs, and what is left out is named at
// its line with why.
class tst_PublicBanks : public QObject
{
    Q_OBJECT

private slots:
    void runsAsWritten_data();
    void runsAsWritten();
};

void tst_PublicBanks::runsAsWritten_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("kinds");   // of the questions that run, in order
    QTest::addColumn<QStringList>("leftOut"); // file:line: and the start of why

    QTest::newRow("Moodle's GIFT")
        << QStringList{u"moodle-questions.gift"_s}
        << QStringList{u"match"_s, u"one"_s, u"several"_s, u"number"_s,
                       u"short"_s, u"one"_s, u"one"_s,     u"one"_s}
        << QStringList{u"moodle-questions.gift:2: warning: an essay question"_s};
    QTest::newRow("Tsugi's sample")
        << QStringList{u"tsugi-sample.gift"_s}
        << QStringList{u"one"_s,    u"one"_s,    u"short"_s, u"match"_s, u"number"_s,
                       u"number"_s, u"number"_s, u"one"_s,   u"one"_s,   u"one"_s,
                       u"one"_s,    u"one"_s,    u"one"_s}
        << QStringList{
               u"tsugi-sample.gift:11: warning: the question is left out: 2 right choices"_s,
               u"tsugi-sample.gift:33: warning: an essay question"_s};
    QTest::newRow("three single questions of Moodle XML, one test")
        << QStringList{u"moodle-match.xml"_s, u"moodle-shortanswer.xml"_s,
                       u"moodle-multichoice.xml"_s, u"moodle-gapselect.xml"_s}
        << QStringList{u"match"_s, u"short"_s, u"several"_s}
        << QStringList{u"moodle-gapselect.xml:12: warning: a select missing words question"_s};
}

void tst_PublicBanks::runsAsWritten()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, leftOut);

    QList<QByteArray> paths;
    for (const QString &file : files)
        paths.append(QFile::encodeName(Public + file));
    // All files of a row go into one folder reading, so the third row yields a single test whose
    // kinds follow the listed XML files in order.
    const ContentFolder read(paths);
    // On failure the diagnostics are printed, so the reason shows in the test log.
    QVERIFY2(read.test(), qPrintable(diagnosticsOf(read).join(u'\n')));
    QStringList found;
    for (const BankQuestion &q : read.writtenQuestions())
        found.append(answersOf(q).section(u':', 0, 0));
    QCOMPARE(found, kinds);
    // The count must match exactly, so an omission the row does not name fails here even before
    // the prefix checks.
    QCOMPARE(read.leftOutCount(), leftOut.size());
    const QStringList diagnostics = diagnosticsOf(read);
    for (const QString &why : leftOut) {
        // Only the start of each reason is fixed, so the diagnostic can carry further detail after
        // it.
        QVERIFY2(std::any_of(diagnostics.begin(), diagnostics.end(),
                             [&](const QString &d) { return d.startsWith(Public + why); }),
                 qPrintable(why + u"\n"_s + diagnostics.join(u'\n')));
    }
}

QTEST_MAIN(tst_PublicBanks)
#include "tst_publicbanks.moc"
