#include "giftreader.h"
#include "readerfixture.h"

#include <QtTest>

namespace {

const QString Banks = QStringLiteral(BANKS);

Bank read(const QStringList &lines, QList<Diagnostic> &diagnostics)
{
    return GiftReader::read(u"q.gift"_s, lines, diagnostics);
}

} // namespace

// GIFT as Moodle writes it and as teachers copy it from Moodle's help: HTML,
// feedback on each answer, missing words, true/false, and the kinds of
// question that are left out.
class tst_GiftExport : public QObject
{
    Q_OBJECT

private slots:
    void question_data();
    void question();
    void leftOut_data();
    void leftOut();
    void refused_data();
    void refused();
    void pictureGiftDoesNotCarryIsWarnedOf();
    void moodleExportOpensAsItIs();
};

void tst_GiftExport::question_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QStringList>("feedback");
    QTest::addColumn<QStringList>("explanation");
    QTest::addColumn<bool>("keepsOrder");

    const QStringList ab{u"a"_s, u"b"_s};
    const QStringList none{QString(), QString()};
    const QStringList trueFalse{u"True"_s, u"False"_s};

    QTest::newRow("[html] with Moodle's escapes and feedback")
        << QStringList{u"::Q\\: 1::[html]<p>A \\= B &amp; C</p><p>D<sup>2</sup> <span "
                       u"style\\=\"color\\: red\">E</span></p>{"_s,
                       u"\t=<p>да</p>#<p>Точно&nbsp;така &\\#39;x&\\#39;</p>"_s, u"\t~<p>не</p>"_s,
                       u"\t####<p>Ред 1</p><p>Ред 2</p>"_s, u"}"_s}
        << u"A = B & C\r\nD² E"_s << QStringList{u"да"_s, u"не"_s} << 0
        << QStringList{u"Точно\u00A0така 'x'"_s, QString()} << QStringList{u"Ред 1"_s, u"Ред 2"_s}
        << false;
    QTest::newRow("missing word")
        << QStringList{u"Grant is {~buried =entombed ~living} in Grant's tomb."_s}
        << u"Grant is _____ in Grant's tomb."_s
        << QStringList{u"buried"_s, u"entombed"_s, u"living"_s} << 1 << QStringList(3)
        << QStringList() << false;
    QTest::newRow("missing word, the block on lines of its own")
        << QStringList{u"The holiday is on the {"_s, u"  ~second"_s, u"  =fourth"_s,
                       u"} Thursday of November."_s}
        << u"The holiday is on the _____ Thursday of November."_s
        << QStringList{u"second"_s, u"fourth"_s} << 1 << none << QStringList() << false;
    QTest::newRow("missing word in [html]")
        << QStringList{u"[moodle]Водата е {=H<sub>2</sub>O ~CO<sub>2</sub>}."_s}
        << u"Водата е _____."_s << QStringList{u"H₂O"_s, u"CO₂"_s} << 0 << none << QStringList()
        << false;
    QTest::newRow("T") << QStringList{u"The sun rises in the east.{T}"_s}
                       << u"The sun rises in the east."_s << trueFalse << 0 << none << QStringList()
                       << false;
    QTest::newRow("true, in lower case")
        << QStringList{u"Q {true}"_s} << u"Q"_s << trueFalse << 0 << none << QStringList() << false;
    // The first feedback is for the learner who answers wrong, the second for
    // the one who answers right.
    QTest::newRow("FALSE with both feedbacks and a general one")
        << QStringList{u"[html]<p>Grant is buried there.</p>{FALSE#<p>No one is.</p>#Right."_s,
                       u"####Read about it.}"_s}
        << u"Grant is buried there."_s << trueFalse << 1
        << QStringList{u"No one is."_s, u"Right."_s} << QStringList{u"Read about it."_s} << false;
    QTest::newRow("F with the feedback for a wrong answer")
        << QStringList{u"Q {F#Not so.}"_s} << u"Q"_s << trueFalse << 1
        << QStringList{u"Not so."_s, QString()} << QStringList() << false;
    QTest::newRow("penalties on wrong choices")
        << QStringList{u"Q {=a ~%-33.33333%b ~%-50%c#no}"_s} << u"Q"_s
        << QStringList{u"a"_s, u"b"_s, u"c"_s} << 0 << QStringList{QString(), QString(), u"no"_s}
        << QStringList() << false;
    QTest::newRow("%100% marks the correct choice")
        << QStringList{u"Q {~a ~%100%b}"_s} << u"Q"_s << ab << 1 << none << QStringList() << false;
    QTest::newRow("a name in brackets that is no format is text")
        << QStringList{u"[1] Q {=a ~b}"_s} << u"[1] Q"_s << ab << 0 << none << QStringList()
        << false;
    QTest::newRow("[markdown] reads as text")
        << QStringList{u"[markdown]Q *x* {=a ~b}"_s} << u"Q *x*"_s << ab << 0 << none
        << QStringList() << false;
    QTest::newRow("HTML's tags in a text without a format")
        << QStringList{u"Q <b>bold</b>, a < b<br>c {=<i>a</i> ~b}"_s} << u"Q bold, a < b\r\nc"_s
        << ab << 0 << none << QStringList() << false;
    QTest::newRow("kept in its order") << QStringList{u"// izpit: keep order"_s, u"Q {=a ~b}"_s}
                                       << u"Q"_s << ab << 0 << none << QStringList() << true;
    QTest::newRow("kept in its order, the comment before a blank line")
        << QStringList{u"  // izpit: keep order"_s, u""_s, u"Q {=a ~b}"_s} << u"Q"_s << ab << 0
        << none << QStringList() << true;
}

void tst_GiftExport::question()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    QFETCH(QStringList, choices);
    QFETCH(int, correct);
    QFETCH(QStringList, feedback);
    QFETCH(QStringList, explanation);
    QFETCH(bool, keepsOrder);

    QList<Diagnostic> diagnostics;
    const Bank bank = read(lines, diagnostics);
    QVERIFY2(diagnostics.isEmpty(), qPrintable(diagnosticsOf(diagnostics).join(u'\n')));
    QCOMPARE(bank.questions.size(), 1);
    const BankQuestion &q = bank.questions[0];
    QVERIFY(q.isPlayable());
    QCOMPARE(q.text, text);
    QCOMPARE(q.choices, choices);
    QCOMPARE(q.correct, correct);
    QCOMPARE(q.choiceFeedback, feedback);
    QCOMPARE(q.explanation, explanation);
    QCOMPARE(q.keepsOrder, keepsOrder);
}

void tst_GiftExport::leftOut_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("kind");

    QTest::newRow("matching") << QStringList{u"Q {"_s, u"=a -> 1"_s, u"=b -> 2"_s, u"}"_s} << 2
                              << u"a matching question"_s;
    QTest::newRow("numerical") << QStringList{u"Q {#3:0.5}"_s} << 1 << u"a numerical question"_s;
    QTest::newRow("numerical range, on its own line")
        << QStringList{u"::N:: Q"_s, u"{#1..2}"_s} << 2 << u"a numerical question"_s;
    QTest::newRow("short answer") << QStringList{u"Q {=a =b}"_s} << 1
                                  << u"a short-answer question"_s;
    QTest::newRow("short answer of one")
        << QStringList{u"Q {=only}"_s} << 1 << u"a short-answer question"_s;
    QTest::newRow("essay") << QStringList{u"Q {}"_s} << 1 << u"an essay question"_s;
    QTest::newRow("essay with feedback")
        << QStringList{u"Q {####Write well.}"_s} << 1 << u"an essay question"_s;
    QTest::newRow("description") << QStringList{u"::D:: Just some text."_s} << 1
                                 << u"a description"_s;
    QTest::newRow("partly right choices")
        << QStringList{u"Q {=a ~%50%b}"_s} << 1 << u"a question with partly right choices"_s;
    QTest::newRow("multiple answers")
        << QStringList{u"Q {"_s, u"~%50%a"_s, u"~%50%b"_s, u"~%-100%c}"_s} << 1
        << u"a multiple-answer question"_s;
    QTest::newRow("a picture for a choice")
        << QStringList{u"[html]Q {"_s, u"=<img src\\=\"@@PLUGINFILE@@/a.png\">"_s, u"~b}"_s} << 2
        << u"a question with a picture for a choice"_s;
}

void tst_GiftExport::leftOut()
{
    QFETCH(QStringList, lines);
    QFETCH(int, line);
    QFETCH(QString, kind);

    // A question of the kind between two that run: it keeps its number, and
    // the others are read as if it were not there.
    const QStringList all =
        QStringList{u"One {=a ~b}"_s, u""_s} + lines + QStringList{u""_s, u"Two {=a ~b}"_s};
    QList<Diagnostic> diagnostics;
    const Bank bank = read(all, diagnostics);
    QCOMPARE(bank.questions.size(), 3);
    QCOMPARE(bank.questions[1].state, BankQuestion::State::LeftOut);
    QVERIFY(bank.questions[0].isPlayable() && bank.questions[2].isPlayable());
    QCOMPARE(diagnostics.size(), 1);
    QCOMPARE(diagnostics[0].severity, Diagnostic::Severity::Warning);
    QCOMPARE(diagnostics[0].line, line + 2);
    QVERIFY2(diagnostics[0].message.startsWith(kind) &&
                 diagnostics[0].message.contains(u"it is left out"_s),
             qPrintable(diagnostics[0].message));
}

void tst_GiftExport::refused_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    QTest::newRow("a weight that is no number")
        << QStringList{u"Q {=a ~%half%b}"_s} << 1 << u"a weight is written as a percentage"_s;
    QTest::newRow("two blocks with no blank line between")
        << QStringList{u"Q {=a ~b}"_s, u"R {=c ~d}"_s} << 2 << u"a second answer block"_s;
    QTest::newRow("no correct choice")
        << QStringList{u"Q {~a ~b}"_s} << 1 << u"no correct choice"_s;
    QTest::newRow("an empty [html] choice")
        << QStringList{u"[html]Q {=a ~<p> </p>}"_s} << 1 << u"an empty choice"_s;
    QTest::newRow("a wrong choice that shows as the correct one")
        << QStringList{u"[html]Q {=a ~<b>a</b>}"_s} << 1
        << u"a wrong choice with the text of the correct choice"_s;
}

void tst_GiftExport::refused()
{
    QFETCH(QStringList, lines);
    QFETCH(int, line);
    QFETCH(QString, message);

    QList<Diagnostic> diagnostics;
    const Bank bank = read(lines, diagnostics);
    QCOMPARE(bank.questions.size(), 1);
    QCOMPARE(bank.questions[0].state, BankQuestion::State::Refused);
    QCOMPARE(diagnostics.size(), 1);
    QVERIFY(diagnostics[0].isError());
    QCOMPARE(diagnostics[0].line, line);
    QVERIFY2(diagnostics[0].message.startsWith(message), qPrintable(diagnostics[0].message));
}

void tst_GiftExport::pictureGiftDoesNotCarryIsWarnedOf()
{
    QList<Diagnostic> diagnostics;
    const Bank bank =
        read({u"::P::[html]<p>Виж <img src\\=\"@@PLUGINFILE@@/a.png\"></p>{=a ~b}"_s}, diagnostics);
    QVERIFY(bank.questions[0].isPlayable());
    QCOMPARE(bank.questions[0].text, u"Виж"_s);
    QCOMPARE(diagnosticsOf(diagnostics),
             QStringList{u"q.gift:1: warning: the question shows a picture that GIFT does not "
                         "carry: it is shown without it; Moodle XML carries the pictures"_s});
}

void tst_GiftExport::moodleExportOpensAsItIs()
{
    // As Moodle writes a bank on Windows: a byte order mark, CR LF, the
    // category, [html] with its escapes, feedback, and four kinds of question
    // that are left out.
    const QString path = Banks + u"/moodle-export.gift"_s;
    const ContentFolder read(path);
    QVERIFY2(read.test(), qPrintable(diagnosticsOf(read).join(u'\n')));
    const QString at = path + u':';
    QCOMPARE(diagnosticsOf(read),
             (QStringList{
                 at + u"166: warning: the question shows a picture that GIFT does not carry: it "
                      "is shown without it; Moodle XML carries the pictures"_s,
                 at + u"184: warning: a matching question, which izpit cannot play: it is left "
                      "out, and the test runs with the other questions"_s,
                 at + u"191: warning: a numerical question, which izpit cannot play: it is left "
                      "out, and the test runs with the other questions"_s,
                 at + u"195: warning: a short-answer question (every answer marked =), which "
                      "izpit cannot play: it is left out, and the test runs with the other "
                      "questions"_s,
                 at + u"199: warning: an essay question (an empty answer block), which izpit "
                      "cannot play: it is left out, and the test runs with the other questions"_s,
             }));

    const Test &test = *read.test();
    QCOMPARE(test.questions.size(), 22);
    // The title is the category's last part; the rest are the defaults.
    QCOMPARE(test.settings.testTitle(), u"Тест 1"_s);
    QVERIFY(!test.settings.phraseMode() && !test.settings.appendsControlQuestion());
    QVERIFY(test.settings.showsExplanations() && test.settings.reviewNavigation());

    const Question &first = test.questions[0];
    QCOMPARE(first.text, u"През коя година е основана Първата българска държава?"_s);
    QCOMPARE(first.choices, (QStringList{u"681 г."_s, u"864 г."_s, u"1018 г."_s, u"1185 г."_s}));
    QCOMPARE(first.correctText, u"681 г."_s);
    QCOMPARE(first.explanation, (QStringList{u"Държавата е основана при хан Аспарух."_s,
                                             u"Answer “681 г.”: Вярно: при хан Аспарух."_s,
                                             u"Answer “864 г.”: Тогава е Покръстването."_s}));

    const Question &missingWord = test.questions[16];
    QCOMPARE(missingWord.text, u"Столицата на Гърция е _____ и е най-големият град в страната."_s);
    QCOMPARE(missingWord.correctText, u"Атина"_s);
    const Question &trueFalse = test.questions[17];
    QCOMPARE(trueFalse.choices, (QStringList{u"True"_s, u"False"_s}));
    QCOMPARE(trueFalse.correctText, u"True"_s);
    QCOMPARE(trueFalse.explanation,
             (QStringList{u"Романът е написан в Одеса."_s, u"Answer “True”: Точно така."_s,
                          u"Answer “False”: Грешка: романът е на Вазов."_s}));
    // No text the learner reads holds a tag or an entity.
    for (const Question &q : test.questions) {
        for (const QString &shown : QStringList{q.text} + q.choices + q.explanation)
            QVERIFY2(!shown.contains(u'<') && !shown.contains(u"&"_s), qPrintable(shown));
    }
}

QTEST_MAIN(tst_GiftExport)
#include "tst_giftexport.moc"
