#include "fixture.h"
#include "testrun.h"

#include <QtTest>

#include <stdexcept>

namespace {
const QList<int> AllPrimes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};

// One draw for each of the 11 rows a stride draw can land on, over and over.
QList<double> everyRow(int rounds)
{
    QList<double> draws;
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k <= 10; ++k)
            draws.append(k < 10 ? k / 10.0 : 0.99);
    }
    return draws;
}

// An order written as the digits of the choices, counted from 1 ("2413").
QList<int> order(QStringView digits)
{
    QList<int> order;
    for (QChar digit : digits)
        order.append(digit.digitValue() - 1);
    return order;
}

QList<int> slotQuestions(const TestRun &run)
{
    QList<int> questions;
    for (int s = 0; s < run.questionCount(); ++s)
        questions.append(run.slotAt(s).question);
    return questions;
}
} // namespace

class tst_TestRun : public QObject
{
    Q_OBJECT

private slots:
    void drawStrideEndsOnAPrimeNotDividingN_data();
    void drawStrideEndsOnAPrimeNotDividingN();
    void strideDraws_data();
    void strideDraws();
    void answerOrderDraws_data();
    void answerOrderDraws();
    void answerOrdersAreTheLexicographicTable_data();
    void answerOrdersAreTheLexicographicTable();
    void drawsComeStrideFirstThenByQuestion();
    void slotOrders_data();
    void slotOrders();
    void stateRightAfterStartUp();
    void controlQuestion();
    void noControlQuestion_data();
    void noControlQuestion();
    void limits_data();
    void limits();
    void newKindsAreJudged_data();
    void newKindsAreJudged();
    void controlQuestionOfANewKind_data();
    void controlQuestionOfANewKind();
};

void tst_TestRun::drawStrideEndsOnAPrimeNotDividingN_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<double>("firstDraw");
    for (int N = 3; N <= 39; ++N) {
        for (int k = 0; k <= 10; ++k) {
            const double r = k < 10 ? k / 10.0 : 0.99;
            QTest::addRow("N=%d r=%.2f", N, r) << N << r;
        }
    }
}

void tst_TestRun::drawStrideEndsOnAPrimeNotDividingN()
{
    QFETCH(int, N);
    QFETCH(double, firstDraw);

    QList<int> primesBelowN;
    for (int prime : AllPrimes) {
        if (prime < N)
            primesBelowN.append(prime);
    }
    QCOMPARE(strideCandidates(N), primesBelowN);
    const int stride = drawStride(N, givenDraws(QList<double>{firstDraw} + everyRow(2)));
    QVERIFY(primesBelowN.contains(stride));
    QVERIFY(N % stride != 0);
}

void tst_TestRun::strideDraws_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<int>("stride");

    QTest::newRow("N=21, 2.5 rounds to row 2") << 21 << QList<double>{0.25} << 5;
    QTest::newRow("N=21, 7.5 rounds to 8, 8 mod 8 is row 0") << 21 << QList<double>{0.75} << 2;
    QTest::newRow("N=21, row 3 is 7, which divides 21") << 21 << QList<double>{0.3, 0.5} << 13;
    QTest::newRow("N=21, 9.9 rounds to 10, 10 mod 8 is row 2") << 21 << QList<double>{0.99} << 5;
    QTest::newRow("N=3, only 2 remains") << 3 << QList<double>{0.9} << 2;
    QTest::newRow("N=4, 2 divides 4 and is drawn again") << 4 << QList<double>{0.0, 0.2, 0.1} << 3;
}

void tst_TestRun::strideDraws()
{
    QFETCH(int, N);
    QFETCH(QList<double>, draws);
    QFETCH(int, stride);

    QCOMPARE(drawStride(N, givenDraws(draws)), stride);
}

void tst_TestRun::answerOrderDraws_data()
{
    QTest::addColumn<int>("choices");
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("order");

    QTest::newRow("4 choices, r=0") << 4 << 0.0 << u"1234"_s;
    QTest::newRow("4 choices, r=0.25: 250 mod 24 = 10") << 4 << 0.25 << u"2413"_s;
    QTest::newRow("4 choices, r=0.5: 500 mod 24 = 20") << 4 << 0.5 << u"4213"_s;
    QTest::newRow("4 choices, r=0.9999: 1000 mod 24 = 16") << 4 << 0.9999 << u"3412"_s;
    QTest::newRow("2 choices, r=0.0625: 62.5 rounds to even 62") << 2 << 0.0625 << u"12"_s;
    QTest::newRow("2 choices, r=0.001") << 2 << 0.001 << u"21"_s;
    QTest::newRow("3 choices, r=0.005: 5 mod 6") << 3 << 0.005 << u"321"_s;
    QTest::newRow("5 choices, r=0.9999: 1000 mod 120 = 40") << 5 << 0.9999 << u"24513"_s;
}

void tst_TestRun::answerOrderDraws()
{
    QFETCH(int, choices);
    QFETCH(double, r);
    QFETCH(QString, order);

    QCOMPARE(drawAnswerOrder(choices, givenDraws({r})), ::order(order));
}

void tst_TestRun::answerOrdersAreTheLexicographicTable_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("2") << 2 << 2 << u"12"_s << u"21"_s;
    QTest::newRow("3") << 3 << 6 << u"123"_s << u"321"_s;
    QTest::newRow("4") << 4 << 24 << u"1234"_s << u"4321"_s;
    QTest::newRow("5") << 5 << 120 << u"12345"_s << u"54321"_s;
}

// Draw r = k / 1000 lands on row k of the table of orders: every row is an
// order of all n choices, each row follows the one before it, and the table
// has n! rows, the first and last as given.
void tst_TestRun::answerOrdersAreTheLexicographicTable()
{
    QFETCH(int, n);
    QFETCH(int, rows);
    QFETCH(QString, first);
    QFETCH(QString, last);

    QList<QList<int>> table;
    for (int k = 0; k < rows; ++k)
        table.append(drawAnswerOrder(n, givenDraws({k / 1000.0})));
    QCOMPARE(table.first(), order(first));
    QCOMPARE(table.last(), order(last));
    for (int k = 1; k < rows; ++k) {
        QVERIFY(table[k - 1] < table[k]);
        QList<int> sorted = table[k];
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, order(first));
    }
    // Row n! is row 0 again.
    QCOMPARE(drawAnswerOrder(n, givenDraws({rows / 1000.0})), order(first));
    if (n == 3) {
        QList<QList<int>> expected;
        for (QStringView digits : {u"123", u"132", u"213", u"231", u"312", u"321"})
            expected.append(order(digits));
        QCOMPARE(table, expected);
    }
}

void tst_TestRun::drawsComeStrideFirstThenByQuestion()
{
    const TestRun run(numbered(3, switches(u'0', u'0')), givenDraws({0.0, 0.25, 0.5, 0.9999}));

    QCOMPARE(run.stride(), 2);
    QCOMPARE(run.answerOrder(0), order(u"2413"));
    QCOMPARE(run.answerOrder(1), order(u"4213"));
    QCOMPARE(run.answerOrder(2), order(u"3412"));
    // Slot 0 shows question 2, in the order drawn for question 2.
    QCOMPARE(slotQuestions(run), QList<int>({2, 1, 0}));
    QCOMPARE(run.shownChoice(0), u"2.3"_s);
}

void tst_TestRun::slotOrders_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<double>("strideDraw");
    QTest::addColumn<QList<int>>("order");

    QTest::newRow("N=21, Stride 2")
        << 20 << 0.75
        << QList<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 0};
    QTest::newRow("N=21, Stride 5")
        << 20 << 0.25
        << QList<int>{5, 10, 15, 20, 4, 9, 14, 19, 3, 8, 13, 18, 2, 7, 12, 17, 1, 6, 11, 16, 0};
    QTest::newRow("N=3") << 2 << 0.5 << QList<int>{2, 1, 0};
    QTest::newRow("N=4") << 3 << 0.1 << QList<int>{3, 2, 1, 0};
}

void tst_TestRun::slotOrders()
{
    QFETCH(int, questions);
    QFETCH(double, strideDraw);
    QFETCH(QList<int>, order);

    const TestRun run(numbered(questions),
                      givenDraws(QList<double>{strideDraw} + QList<double>(questions + 1, 0.0)));
    QCOMPARE(slotQuestions(run), order);
}

void tst_TestRun::stateRightAfterStartUp()
{
    const TestRun run(numbered(20), givenDraws(QList<double>{0.25} + QList<double>(21, 0.5)));

    const int N = 21;
    QCOMPARE(run.questionCount(), N);
    QCOMPARE(run.currentSlot(), 0);
    QCOMPARE(run.answeredCount(), 0);
    QCOMPARE(run.lastChoice(), std::nullopt);
    for (int s = 0; s < N; ++s) {
        QCOMPARE(run.slotAt(s).chosenOption, std::nullopt);
        QCOMPARE(run.slotAt(s).verdict, Verdict::None);
        QCOMPARE(run.slotAt(s).correctPosition, std::nullopt);
        QCOMPARE(run.answerOrder(s), order(u"4213"));
    }
    QCOMPARE(run.controlAnswers(), (std::array<QString, 2>{u"Pyrwi"_s, u"Posleden"_s}));
    QCOMPARE(run.consistency(), TestRun::Consistency::Partial);
    const TestRun::Score score = run.score();
    QCOMPARE(score.right, 0);
    QCOMPARE(score.total, N);
    QCOMPARE(score.percent, 0);
}

void tst_TestRun::controlQuestion()
{
    Test test = numbered(20);
    test.questions[0].picture = u":/first.jpg"_s;
    test.questions[19].picture = u":/last.jpg"_s;
    const TestRun run(test, givenDraws(QList<double>{0.75} + QList<double>(21, 0.0)));

    QCOMPARE(run.questionCount(), 21);
    const Question &control = run.question(20);
    QCOMPARE(control.text, test.questions[0].text);
    QCOMPARE(control.choices, test.questions[0].choices);
    QCOMPARE(control.correctText, test.questions[0].correctText);
    QCOMPARE(control.picture, u":/first.jpg"_s);
    QCOMPARE(run.question(19).picture, u":/last.jpg"_s);
    QCOMPARE(control.explanation, test.questions[0].explanation);
    // With Stride 2 the control question stands in slot 9.
    QCOMPARE(run.slotAt(9).question, 20);
}

void tst_TestRun::noControlQuestion_data()
{
    QTest::addColumn<QChar>("control");
    QTest::newRow("switch 0") << QChar(u'0');
    QTest::newRow("switch 2") << QChar(u'2');
}

void tst_TestRun::noControlQuestion()
{
    QFETCH(QChar, control);

    const Test test = numbered(20, switches(u'0', control));
    const TestRun run(test, givenDraws(QList<double>{0.5} + QList<double>(20, 0.0)));

    QCOMPARE(run.questionCount(), 20);
    QCOMPARE(run.question(19).text, test.questions[19].text);
    QCOMPARE(run.question(19).choices, test.questions[19].choices);
}

void tst_TestRun::limits_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<QChar>("control");
    QTest::addColumn<int>("choices");
    QTest::addColumn<QString>("fault");

    QTest::newRow("2 and the control question") << 2 << QChar(u'1') << 4 << QString();
    QTest::newRow("28 and the control question") << 28 << QChar(u'1') << 4 << QString();
    QTest::newRow("2 choices") << 3 << QChar(u'0') << 2 << QString();
    QTest::newRow("5 choices") << 3 << QChar(u'0') << 5 << QString();
    QTest::newRow("2 questions") << 2 << QChar(u'0') << 4 << u"this one has 2"_s;
    QTest::newRow("29 and the control question") << 29 << QChar(u'1') << 4 << u"this one has 30"_s;
    QTest::newRow("1 choice") << 3 << QChar(u'0') << 1 << u"question 1 has 1 choice(s)"_s;
    QTest::newRow("6 choices") << 3 << QChar(u'0') << 6 << u"question 1 has 6 choice(s)"_s;
}

// A run refuses a test it cannot hold, in every build, before it draws.
void tst_TestRun::limits()
{
    QFETCH(int, questions);
    QFETCH(QChar, control);
    QFETCH(int, choices);
    QFETCH(QString, fault);

    const Test test = numbered(questions, switches(u'0', control), choices);
    QVERIFY(TestRun::limitFault(test).contains(fault));
    QCOMPARE(TestRun::limitFault(test).isEmpty(), fault.isEmpty());
    if (fault.isEmpty()) {
        const TestRun run(test, givenDraws(QList<double>(questions + 2, 0.5)));
        QCOMPARE(run.questionCount(), test.runQuestionCount());
    } else {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 TestRun(test, givenDraws({}))); // no draw is taken
    }
}

namespace {

// Does what `steps` say on the current slot: "choose 1", "tick 0", "untick
// 0", "type text", "pair 0 2" (the prompt at position 0 with choice 2),
// "unpair 0".
void act(TestRun &run, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QString verb = step.section(u' ', 0, 0);
        const QString rest = step.section(u' ', 1);
        if (verb == u"choose")
            run.recordChoice(rest.toInt());
        else if (verb == u"tick" || verb == u"untick")
            run.recordTick(rest.toInt(), verb == u"tick");
        else if (verb == u"type")
            run.recordTyped(rest);
        else if (verb == u"pair")
            run.recordPairing(rest.section(u' ', 0, 0).toInt(), rest.section(u' ', 1).toInt());
        else if (verb == u"unpair")
            run.recordPairing(rest.toInt(), std::nullopt);
    }
}

// The review's marks of a slot, a character a position: . none, + chosen
// and right, x chosen and wrong, r right and not chosen.
QString marksOf(const TestRun &run, int s, int count)
{
    QString marks;
    for (int p = 0; p < count; ++p) {
        switch (run.mark(s, p)) {
        case TestRun::Mark::None:
            marks += u'.';
            break;
        case TestRun::Mark::ChosenRight:
            marks += u'+';
            break;
        case TestRun::Mark::ChosenWrong:
            marks += u'x';
            break;
        case TestRun::Mark::Right:
            marks += u'r';
            break;
        }
    }
    return marks;
}

// A run of `first` and two questions of one choice, on the slot of `first`.
TestRun runOn(const Question &first, QChar control = u'0')
{
    Test test = numbered(2, switches(u'0', control));
    test.questions.prepend(first);
    TestRun run(test, givenDraws(QList<double>{0.1} + QList<double>(8, 0.0)));
    run.enterFirstSlot();
    while (run.slotAt(run.currentSlot()).question != 0)
        run.moveSlot(+1);
    return run;
}

} // namespace

// Each kind judged as its answer stands, its answer in the author's terms for
// the results, and the review's marks.
void tst_TestRun::newKindsAreJudged_data()
{
    QTest::addColumn<Question>("question");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("authors");
    QTest::addColumn<QString>("marks");

    const auto row = [](const char *name, const Question &q, const QStringList &steps,
                        Verdict verdict, const QString &authors, const QString &marks) {
        QTest::newRow(name) << q << steps << verdict << authors << marks;
    };
    row("several: exactly the right set", severalRight(), {u"tick 2"_s, u"tick 0"_s},
        Verdict::Right, u"AC"_s, u"+.+."_s);
    row("several: one right missing", severalRight(), {u"tick 0"_s}, Verdict::Wrong, u"A"_s,
        u"+.r."_s);
    row("several: one wrong too many", severalRight(), {u"tick 0"_s, u"tick 2"_s, u"tick 3"_s},
        Verdict::Wrong, u"ACD"_s, u"+.+x"_s);
    row("several: a tick taken back", severalRight(),
        {u"tick 0"_s, u"tick 1"_s, u"tick 2"_s, u"untick 1"_s}, Verdict::Right, u"AC"_s, u"+.+."_s);
    row("several: every tick taken back is no answer", severalRight(), {u"tick 1"_s, u"untick 1"_s},
        Verdict::None, QString(), u"...."_s);
    row("short: case and blanks do not count", shortAnswer(), {u"type   мУСАЛА "_s}, Verdict::Right,
        u"мУСАЛА"_s, QString());
    row("short: half the mark is wrong", shortAnswer(), {u"type Вихрен"_s}, Verdict::Wrong,
        u"Вихрен"_s, QString());
    row("short: blanks alone are no answer", shortAnswer(), {u"type Му"_s, u"type    "_s},
        Verdict::None, QString(), QString());
    row("number: a decimal comma", numerical(), {u"type 3,15"_s}, Verdict::Right, u"3.15"_s,
        QString());
    row("number: past the tolerance", numerical(), {u"type 3.2"_s}, Verdict::Wrong, u"3.2"_s,
        QString());
    row("number: no number is wrong", numerical(), {u"type 3,1,4"_s}, Verdict::Wrong, u"3,1,4"_s,
        QString());
    row("matching: every pair right", matching(), {u"pair 1 1"_s, u"pair 0 0"_s}, Verdict::Right,
        u"1A 2B"_s, u"++"_s);
    row("matching: one pair wrong", matching(), {u"pair 0 0"_s, u"pair 1 2"_s}, Verdict::Wrong,
        u"1A 2C"_s, u"+x"_s);
    row("matching: one pair alone is answered, and wrong", matching(), {u"pair 0 0"_s},
        Verdict::Wrong, u"1A"_s, u"+."_s);
    row("matching: a pair taken back", matching(), {u"pair 0 1"_s, u"unpair 0"_s}, Verdict::None,
        QString(), u".."_s);
}

void tst_TestRun::newKindsAreJudged()
{
    QFETCH(Question, question);
    QFETCH(QStringList, steps);
    QFETCH(Verdict, verdict);
    QFETCH(QString, authors);
    QFETCH(QString, marks);

    TestRun run = runOn(question);
    const int s = run.currentSlot();
    act(run, steps);
    QCOMPARE(run.slotAt(s).verdict, verdict);
    QCOMPARE(run.answeredCount(), verdict == Verdict::None ? 0 : 1);
    QCOMPARE(run.authorsAnswer(s), authors);
    run.grade();
    QCOMPARE(marksOf(run, s, int(marks.size())), marks);
    QCOMPARE(run.score().right, verdict == Verdict::Right ? 1 : 0);
}

// The first question asked again: the two answers compare as they are
// judged, whatever order each showed its choices in.
void tst_TestRun::controlQuestionOfANewKind_data()
{
    QTest::addColumn<Question>("question");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("again");
    QTest::addColumn<TestRun::Consistency>("consistency");

    using C = TestRun::Consistency;
    QTest::newRow("short answers alike but for case and blanks")
        << shortAnswer() << QStringList{u"type Мусала"_s} << QStringList{u"type  мусала"_s}
        << C::Alike;
    QTest::newRow("short answers that differ") << shortAnswer() << QStringList{u"type Мусала"_s}
                                               << QStringList{u"type Вихрен"_s} << C::Different;
    QTest::newRow("one number written two ways")
        << numerical() << QStringList{u"type 3,14"_s} << QStringList{u"type 3.140"_s} << C::Alike;
    QTest::newRow("the same ticks") << severalRight() << QStringList{u"tick 0"_s, u"tick 2"_s}
                                    << QStringList{u"tick 2"_s, u"tick 0"_s} << C::Alike;
    QTest::newRow("other ticks") << severalRight() << QStringList{u"tick 0"_s}
                                 << QStringList{u"tick 0"_s, u"tick 2"_s} << C::Different;
    QTest::newRow("the same pairs") << matching() << QStringList{u"pair 0 2"_s, u"pair 1 1"_s}
                                    << QStringList{u"pair 1 1"_s, u"pair 0 2"_s} << C::Alike;
    QTest::newRow("only one answered")
        << matching() << QStringList{u"pair 0 2"_s} << QStringList() << C::Partial;
}

void tst_TestRun::controlQuestionOfANewKind()
{
    QFETCH(Question, question);
    QFETCH(QStringList, first);
    QFETCH(QStringList, again);
    QFETCH(TestRun::Consistency, consistency);

    TestRun run = runOn(question, u'1');
    const int control = run.questionCount() - 1;
    for (int s = 0; s < run.questionCount(); ++s) {
        run.moveSlot(s - run.currentSlot());
        const int q = run.slotAt(s).question;
        if (q == 0)
            act(run, first);
        else if (q == control)
            act(run, again);
        else
            run.recordChoice(0);
    }
    QCOMPARE(run.consistency(), consistency);
}

QTEST_APPLESS_MAIN(tst_TestRun)
#include "tst_testrun.moc"
