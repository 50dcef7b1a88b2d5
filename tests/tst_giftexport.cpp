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
    void kinds_data();
    void kinds();
    void warnings_data();
    void warnings();
    void leftOut_data();
    void leftOut();
    void everyFaultOfAQuestionInOnePass();
    void questionsWithNoBlankLineBetweenAreReadApart();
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
    QTest::newRow("~ before = is nothing: ~=a is the right choice")
        << QStringList{u"Q {~b ~=a}"_s} << u"Q"_s << QStringList{u"b"_s, u"a"_s} << 1 << none
        << QStringList() << false;
    QTest::newRow("a % that is no weight is text")
        << QStringList{u"Magic? {~ %run =%load}"_s} << u"Magic?"_s
        << QStringList{u"%run"_s, u"%load"_s} << 1 << none << QStringList() << false;
    QTest::newRow("the last #### is the general feedback")
        << QStringList{u"Q {=a#x ####y ~b ####z}"_s} << u"Q"_s << ab << 0
        << QStringList{u"x ####y"_s, QString()} << QStringList{u"z"_s} << false;
    QTest::newRow("a name in brackets that is no format is text")
        << QStringList{u"[1] Q {=a ~b}"_s} << u"[1] Q"_s << ab << 0 << none << QStringList()
        << false;
    QTest::newRow("[markdown] is read as Markdown")
        << QStringList{u"[markdown]Q *x* {=a ~b}"_s} << u"Q x"_s << ab << 0 << none << QStringList()
        << false;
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

// Every kind of question GIFT writes, told and read as Moodle's importer tells
// and reads it (see answersOf for the form of `answers`).
void tst_GiftExport::kinds_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("answers");

    const auto row = [](const char *name, const QStringList &lines, const QString &answers) {
        QTest::newRow(name) << lines << answers;
    };
    row("one right choice", {u"Q {=a ~b ~c}"_s}, u"one: a | b | c; right 0"_s);
    row("several right, the weights adding up to 100",
        {u"Q {"_s, u"~%50%a"_s, u"~%50%b"_s, u"~%-100%c}"_s}, u"several: a | b | c; right 0 1"_s);
    row("several right, a third each", {u"Q {~%33.33333%a ~%33.33333%b ~c ~%33.33333%d}"_s},
        u"several: a | b | c | d; right 0 1 3"_s);
    row("one weight alone is the one right choice", {u"Q {~%50%a ~b}"_s}, u"one: a | b; right 0"_s);
    row("short answer", {u"Q {=a =b}"_s}, u"short: a 100 | b 100"_s);
    row("short answer of one", {u"Q {=only}"_s}, u"short: only 100"_s);
    row("short answer with weights, feedback and a star",
        {u"Q {"_s, u"=Frog#Good!"_s, u"=%50%Cat#Cats?"_s, u"=%0%*#Completely wrong"_s, u"}"_s},
        u"short: Frog 100 | Cat 50 | * 0"_s);
    row("a short answer whose % is no weight", {u"Q _____ {=%reset}"_s}, u"short: %reset 100"_s);
    row("a short answer in which case matters", {u"// izpit: case matters"_s, u"Q {=NaCl}"_s},
        u"short, case: NaCl 100"_s);
    row("numerical with a tolerance", {u"Q {#3.14:0.01}"_s}, u"number: 3.14:0.01 100"_s);
    row("numerical with no tolerance", {u"Q {#42}"_s}, u"number: 42:0 100"_s);
    row("numerical range, on its own line", {u"::N:: Q"_s, u"{#1..5}"_s}, u"number: 1..5 100"_s);
    row("numerical answers with shares and feedback",
        {u"Q {#"_s, u"=1822:0 # Full credit."_s, u"=%50%1822:2 # Close."_s, u"}"_s},
        u"number: 1822:0 100 | 1822:2 50"_s);
    row("numerical with feedback for any other number", {u"Q {#3:2~#Completely wrong}"_s},
        u"number: 3:2 100 | * 0"_s);
    row("numerical, negative numbers and an exponent", {u"Q {#-1.5e3..-2}"_s},
        u"number: -1500..-2 100"_s);
    row("matching", {u"Q {"_s, u"=a -> 1"_s, u"=b -> 2"_s, u"}"_s},
        u"match: a -> 1 | b -> 2; choices 1 | 2"_s);
    row("matching with a spare match and a shared one",
        {u"Q {=frog -> amphibian =cat -> mammal =newt -> amphibian = -> insect}"_s},
        u"match: frog -> amphibian | cat -> mammal | newt -> amphibian; choices amphibian | "
        u"mammal | insect"_s);
    row("matching with formats of its own",
        {u"[html]Match <b>it</b>.{"_s, u"=[html]An <i>a</i>. -> A"_s, u"=[plain]x < y -> B"_s,
         u"}"_s},
        u"match: An a. -> A | x < y -> B; choices A | B"_s);
}

void tst_GiftExport::kinds()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, answers);

    QList<Diagnostic> diagnostics;
    const Bank bank = read(lines, diagnostics);
    QCOMPARE(bank.questions.size(), 1);
    QVERIFY2(bank.questions[0].isPlayable(), qPrintable(diagnosticsOf(diagnostics).join(u'\n')));
    QCOMPARE(answersOf(bank.questions[0]), answers);
    for (const Diagnostic &d : diagnostics)
        QVERIFY2(!d.isError(), qPrintable(d.toString()));
}

// What Moodle reads otherwise than its author most likely meant, or does not
// read at all: the question runs, and the author is told.
void tst_GiftExport::warnings_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("warning");

    QTest::newRow("true in small letters")
        << QStringList{u"Q {true}"_s} << u"one: True | False; right 0"_s
        << u"1: warning: {true} is read as true or false; Moodle reads only"_s;
    QTest::newRow("an answer with no = before it")
        << QStringList{u"Q {"_s, u"TRUE"_s, u"FALSE"_s, u"}"_s} << u"short: TRUE FALSE 100"_s
        << u"2: warning: the answer “TRUE FALSE” has no = before it: Moodle reads it as a right "
           u"answer to type"_s;
    QTest::newRow("a share of the mark beside the right choice")
        << QStringList{u"Q {=a ~%50%b ~c}"_s} << u"one: a | b | c; right 0"_s
        << u"1: warning: the choice earns 50% of the mark in Moodle"_s;
    QTest::newRow("weights that do not add up to 100")
        << QStringList{u"Q {~%50%a ~%25%b ~c}"_s} << u"several: a | b | c; right 0 1"_s
        << u"1: warning: the right choices' weights add up to 75%, not 100%"_s;
    QTest::newRow("a # in a match")
        << QStringList{u"Q {=Paris -> France#Right =Rome -> Italy}"_s}
        << u"match: Paris -> France#Right | Rome -> Italy; choices France#Right | Italy"_s
        << u"1: warning: a # in a match is text, as Moodle reads it"_s;
    QTest::newRow("a decimal comma")
        << QStringList{u"Q {#3,14:0,01}"_s} << u"number: 3.14:0.01 100"_s
        << u"1: warning: a decimal comma, which Moodle does not read"_s;
    QTest::newRow("two wrong choices alike")
        << QStringList{u"Q {=a ~b ~b}"_s} << u"one: a | b | b; right 0"_s
        << u"1: warning: a choice with the same text as another, on line 1"_s;
}

void tst_GiftExport::warnings()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, answers);
    QFETCH(QString, warning);

    QList<Diagnostic> diagnostics;
    const Bank bank = read(lines, diagnostics);
    QCOMPARE(bank.questions.size(), 1);
    QVERIFY(bank.questions[0].isPlayable());
    QCOMPARE(answersOf(bank.questions[0]), answers);
    QCOMPARE(diagnostics.size(), 1);
    QVERIFY2(diagnostics[0].toString().startsWith(u"q.gift:"_s + warning),
             qPrintable(diagnostics[0].toString()));
}

// A question with several faults names each, at its line, and is left out
// once; the questions around it run.
void tst_GiftExport::everyFaultOfAQuestionInOnePass()
{
    QList<Diagnostic> diagnostics;
    const Bank bank = read({u"One {=a ~b}"_s, u""_s, u"::Two:: {"_s, u"=a"_s, u"~"_s, u"~c"_s,
                            u"=a"_s, u"~d ~e ~f}"_s, u""_s, u"Three {=a ~b}"_s},
                           diagnostics);
    QCOMPARE(bank.questions.size(), 3);
    QCOMPARE(bank.leftOutCount(), 1);
    QCOMPARE(bank.questions[1].state, BankQuestion::State::LeftOut);
    QCOMPARE(
        diagnosticsOf(diagnostics),
        (QStringList{
            u"q.gift:3: warning: the question is left out: the question has no text: write it "
            u"before the {"_s,
            u"q.gift:5: warning: the question is left out: an empty choice: write its text, or "
            u"remove its ~"_s,
            u"q.gift:7: warning: the question is left out: 2 right choices (=), and the "
            u"question has one: write the others with ~, or, to ask for all of them, write "
            u"each as ~%50% with weights that add up to 100"_s,
            u"q.gift:4: warning: the question is left out: 7 choices, and the window shows at "
            u"most 5: remove the ones you can spare"_s,
        }));
}

// Moodle reads them as one question; each is read as its author meant it,
// with its own faults, and the author is told to put in the blank line.
void tst_GiftExport::questionsWithNoBlankLineBetweenAreReadApart()
{
    QList<Diagnostic> diagnostics;
    const Bank bank = read({u"::a:: {=a ~b}"_s, u"::b:: B {=c ~c}"_s, u"::c:: C {=e ~f}"_s,
                            u"D is {#4}"_s, u"::e:: Just text."_s, u"::f:: F {=g ~h}"_s},
                           diagnostics);
    QCOMPARE(bank.questions.size(), 6);
    QCOMPARE(bank.leftOutCount(), 3);
    const QString noBlank = u"warning: no blank line between this question and the one before"_s;
    const QStringList found = diagnosticsOf(diagnostics);
    QCOMPARE(found.size(), 8);
    QVERIFY2(found[0].startsWith(u"q.gift:1: warning: the question is left out: the question has "
                                 u"no text"_s),
             qPrintable(found.join(u'\n')));
    QVERIFY(found[1].startsWith(u"q.gift:2: "_s + noBlank));
    QVERIFY(found[2].startsWith(
        u"q.gift:2: warning: the question is left out: a wrong choice with the text of a right "_s));
    QVERIFY(found[3].startsWith(u"q.gift:3: "_s + noBlank));
    QVERIFY(found[4].startsWith(u"q.gift:4: "_s + noBlank));
    QVERIFY(found[5].startsWith(u"q.gift:5: "_s + noBlank));
    QVERIFY(found[6].startsWith(u"q.gift:5: warning: a description"_s));
    QVERIFY(found[7].startsWith(u"q.gift:6: "_s + noBlank));
    QCOMPARE(answersOf(bank.questions[3]), u"number: 4:0 100"_s);
    QCOMPARE(bank.questions[3].text, u"D is"_s);
}

void tst_GiftExport::leftOut_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("kind");

    QTest::newRow("essay") << QStringList{u"Q {}"_s} << 1 << u"an essay question"_s;
    QTest::newRow("essay with feedback")
        << QStringList{u"Q {####Write well.}"_s} << 1 << u"an essay question"_s;
    QTest::newRow("description") << QStringList{u"::D:: Just some text."_s} << 1
                                 << u"a description"_s;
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
                 diagnostics[0].message.contains(u"which izpit cannot grade: it is left out"_s),
             qPrintable(diagnostics[0].message));
}

void tst_GiftExport::refused_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    QTest::newRow("no right choice") << QStringList{u"Q {~a ~b}"_s} << 1 << u"no right choice"_s;
    QTest::newRow("an empty [html] choice")
        << QStringList{u"[html]Q {=a ~<p> </p>}"_s} << 1 << u"an empty choice"_s;
    QTest::newRow("a wrong choice that shows as the correct one")
        << QStringList{u"[html]Q {=a ~<b>a</b>}"_s} << 1
        << u"a wrong choice with the text of a right one"_s;
}

void tst_GiftExport::refused()
{
    QFETCH(QStringList, lines);
    QFETCH(int, line);
    QFETCH(QString, message);

    QList<Diagnostic> diagnostics;
    const Bank bank = read(lines, diagnostics);
    QCOMPARE(bank.questions.size(), 1);
    QCOMPARE(bank.questions[0].state, BankQuestion::State::LeftOut);
    QCOMPARE(diagnostics.size(), 1);
    QVERIFY(!diagnostics[0].isError());
    QCOMPARE(diagnostics[0].line, line);
    QVERIFY2(diagnostics[0].message.startsWith(u"the question is left out: "_s + message),
             qPrintable(diagnostics[0].message));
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
    // category, [html] with its escapes, feedback, matching, a number, a short
    // answer, and an essay, which is left out.
    const QString path = Banks + u"/moodle-export.gift"_s;
    const ContentFolder read(path);
    QVERIFY2(read.test(), qPrintable(diagnosticsOf(read).join(u'\n')));
    const QString at = path + u':';
    QCOMPARE(diagnosticsOf(read),
             (QStringList{
                 at + u"166: warning: the question shows a picture that GIFT does not carry: it "
                      "is shown without it; Moodle XML carries the pictures"_s,
                 at + u"199: warning: an essay question, which izpit cannot grade: it is left "
                      "out, and the test runs with the other questions"_s,
             }));
    QCOMPARE(read.leftOutCount(), 1);
    const QList<BankQuestion> &written = read.writtenQuestions();
    QCOMPARE(answersOf(written[22]), u"match: Дунав -> Черно море | Марица -> Бяло море | Струма "
                                     u"-> Бяло море; choices Черно море | Бяло море"_s);
    QCOMPARE(answersOf(written[23]), u"number: 28:0 100"_s);
    QCOMPARE(answersOf(written[24]), u"short: Вихрен 100 | вихрен 100"_s);

    const Test &test = *read.test();
    QCOMPARE(test.questions.size(), 25);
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
