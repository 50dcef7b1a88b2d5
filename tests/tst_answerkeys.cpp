/*
 * Table-driven checks of ShortAnswerKey and NumericalKey, which need no window, hence
 * QTEST_APPLESS_MAIN. For each key, match gives the index of the first author answer that accepts
 * the input, or nothing. In these rows, isRight is true only when that matched answer carries the
 * full mark of 100; shares of 80 or 50 and catch-alls of 0 count as wrong. NumericalKey::parse is
 * tested on its own and turns typed text into one finite number, or nothing.
 */
#include "numericalkey.h"
#include "shortanswerkey.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// How a typed answer and a typed number are judged against the author's
// answers, as Moodle judges them.
class tst_AnswerKeys : public QObject
{
    Q_OBJECT

private slots:
    void shortAnswer_data();
    void shortAnswer();
    void numberAsTyped_data();
    void numberAsTyped();
    void number_data();
    void number();
};

using Answers = QList<ShortAnswerKey::Answer>;

void tst_AnswerKeys::shortAnswer_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<bool>("caseMatters");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("matched"); // -1: none
    QTest::addColumn<bool>("right");

    // Each answer is a text and a mark, 100 being the full one.
    const Answers paris = {{u"Paris"_s, 100}};
    const auto row = [](const char *name, const Answers &answers, bool caseMatters,
                        const QString &typed, int matched, bool right) {
        QTest::newRow(name) << answers << caseMatters << typed << matched << right;
    };
    row("as written", paris, false, u"Paris"_s, 0, true);
    row("case ignored", paris, false, u"pARIS"_s, 0, true);
    row("case ignored in Cyrillic", {{u"София"_s, 100}}, false, u"СОФИЯ"_s, 0, true);
    row("case matters", paris, true, u"paris"_s, -1, false);
    row("case matters, and it is right", paris, true, u"Paris"_s, 0, true);
    row("blanks around", paris, false, u"  Paris \t"_s, 0, true);
    row("blanks repeated between words", {{u"New York"_s, 100}}, false, u"New   York"_s, 0, true);
    // Runs of blanks collapse on both sides, so "New   York" meets "New  York"; the next row shows
    // that a blank must still be there.
    row("blanks repeated in the author's answer", {{u"New  York"_s, 100}}, false, u"new york"_s, 0,
        true);
    row("a blank is not nothing", {{u"New York"_s, 100}}, false, u"NewYork"_s, -1, false);
    // é as one code point and e plus a combining acute compare equal, so the composed and
    // decomposed forms both match.
    row("an accent composed or not", {{u"caf\u00E9"_s, 100}}, false, u"cafe\u0301"_s, 0, true);
    // * stands for any run of characters, the empty one included, and the rest of the pattern must
    // cover the whole input: c*t takes coat and ct but not cats.
    row("a star for any ending", {{u"photosynth*"_s, 100}}, false, u"Photosynthesis"_s, 0, true);
    row("a star in the middle", {{u"c*t"_s, 100}}, false, u"coat"_s, 0, true);
    row("a star stands for nothing too", {{u"c*t"_s, 100}}, false, u"ct"_s, 0, true);
    row("the rest must match", {{u"c*t"_s, 100}}, false, u"cats"_s, -1, false);
    // A backslash makes the star literal, and other regular-expression characters such as . match
    // only themselves.
    row("\\* is a star itself", {{u"2\\*3"_s, 100}}, false, u"2*3"_s, 0, true);
    row("\\* is no wildcard", {{u"2\\*3"_s, 100}}, false, u"2x3"_s, -1, false);
    row("regular expressions are text", {{u"a.c"_s, 100}}, false, u"abc"_s, -1, false);
    // Answers are tried in order and the first match decides: toad meets index 1, whose 80 is not
    // full, so it is wrong before the catch-all is reached.
    row("the first match counts: a share of the mark is wrong",
        {{u"frog"_s, 100}, {u"toad"_s, 80}, {u"*"_s, 0}}, false, u"toad"_s, 1, false);
    row("the catch-all after the right answer", {{u"frog"_s, 100}, {u"toad"_s, 80}, {u"*"_s, 0}},
        false, u"Frog"_s, 0, true);
    row("anything else meets the catch-all", {{u"frog"_s, 100}, {u"*"_s, 0}}, false, u"cat"_s, 1,
        false);
    // A leading * with mark 0 swallows even the right text, so the order of the list matters.
    row("a catch-all first takes everything", {{u"*"_s, 0}, {u"frog"_s, 100}}, false, u"frog"_s, 0,
        false);
    // Input made of blanks alone matches nothing.
    row("nothing typed", paris, false, u"   "_s, -1, false);
    // % has no special meaning.
    row("a percent sign as text", {{u"%reset"_s, 100}}, false, u"%reset"_s, 0, true);
}

void tst_AnswerKeys::shortAnswer()
{
    QFETCH(Answers, answers);
    QFETCH(bool, caseMatters);
    QFETCH(QString, typed);
    QFETCH(int, matched);
    QFETCH(bool, right);

    const ShortAnswerKey key{answers, caseMatters};
    // value_or(-1) maps no match to the -1 of the table.
    QCOMPARE(key.match(typed).value_or(-1), matched);
    QCOMPARE(key.isRight(typed), right);
}

void tst_AnswerKeys::numberAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<double>>("number");

    QTest::newRow("a decimal point") << u"3.14"_s << std::optional(3.14);
    // Both comma and point serve as the decimal mark.
    QTest::newRow("a decimal comma, as Bulgarian writes it") << u"3,14"_s << std::optional(3.14);
    QTest::newRow("a sign and blanks around") << u"  -2,5 "_s << std::optional(-2.5);
    QTest::newRow("a plus sign") << u"+7"_s << std::optional(7.0);
    // U+2212 is taken as a minus sign.
    QTest::newRow("the minus sign of typesetting") << u"\u22125"_s << std::optional(-5.0);
    // Blanks and no-break spaces group thousands and are dropped.
    QTest::newRow("blanks between thousands") << u"1 000 000"_s << std::optional(1e6);
    QTest::newRow("a no-break space between thousands") << u"1\u00A0000"_s << std::optional(1e3);
    QTest::newRow("an exponent") << u"1,5e3"_s << std::optional(1500.0);
    // A comma with a point, or two commas, are refused, not read as grouping.
    QTest::newRow("two separators") << u"1,000.5"_s << std::optional<double>();
    QTest::newRow("two commas") << u"3,1,4"_s << std::optional<double>();
    QTest::newRow("a word") << u"three"_s << std::optional<double>();
    QTest::newRow("nothing") << u""_s << std::optional<double>();
    // Text that would give infinity is refused, so only finite numbers count as answers.
    QTest::newRow("infinity is no answer") << u"inf"_s << std::optional<double>();
}

void tst_AnswerKeys::numberAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(std::optional<double>, number);

    QCOMPARE(NumericalKey::parse(typed), number);
}

using Numbers = QList<NumericalKey::Answer>;

void tst_AnswerKeys::number_data()
{
    QTest::addColumn<Numbers>("answers");
    QTest::addColumn<double>("typed");
    QTest::addColumn<int>("matched"); // -1: none
    QTest::addColumn<bool>("right");

    using Form = NumericalKey::Answer::Form;
    // Each answer is a form, two numbers and a mark: for Tolerance, the value and the allowed
    // distance; for Range, the two ends; for Any, neither.
    const Numbers pi = {{Form::Tolerance, 3.14, 0.01, 100}};
    const Numbers oneToFive = {{Form::Range, 1, 5, 100}};
    const Numbers grant = {{Form::Tolerance, 1822, 0, 100}, {Form::Tolerance, 1822, 2, 50}};
    const auto row = [](const char *name, const Numbers &answers, double typed, int matched,
                        bool right) {
        QTest::newRow(name) << answers << typed << matched << right;
    };
    row("exactly", pi, 3.14, 0, true);
    row("at the tolerance's lower edge", pi, 3.13, 0, true);
    // 3.14 + 0.01 in doubles may land just below 3.15, yet the edge must still match, so the
    // comparison allows for that hair.
    row("at its upper edge, where doubles part by a hair", pi, 3.15, 0, true);
    row("past the tolerance", pi, 3.151, -1, false);
    // A negative tolerance counts by its size: 10 with -1 accepts 9.
    row("a tolerance written below 0 is its size", {{Form::Tolerance, 10, -1, 100}}, 9, 0, true);
    // A tolerance of 0 adds no slack, so 42.0001 misses 42.
    row("no tolerance: the number alone", {{Form::Tolerance, 42, 0, 100}}, 42.0001, -1, false);
    row("a range's lower end", oneToFive, 1, 0, true);
    row("a range's upper end", oneToFive, 5, 0, true);
    row("inside a range", oneToFive, 2.5, 0, true);
    row("past a range", oneToFive, 5.01, -1, false);
    // The ends are accepted in either order: 5 to 1 covers 3.
    row("a range written backwards", {{Form::Range, 5, 1, 100}}, 3, 0, true);
    row("the first match counts", grant, 1822, 0, true);
    // 1823 misses the exact 1822 but lies within 1822 ± 2 at index 1, whose mark of 50 is not
    // full.
    row("a share of the mark is wrong", grant, 1823, 1, false);
    // Any matches every number; appended after pi, it catches 7 at index 1, which is wrong with
    // its mark of 0.
    row("any number, for feedback", pi + Numbers{{Form::Any, 0, 0, 0}}, 7, 1, false);
    // The tolerance scales with large values: 6.03e23 lies exactly 1e21 from 6.02e23, at the edge,
    // and matches.
    row("large numbers", {{Form::Tolerance, 6.02e23, 1e21, 100}}, 6.03e23, 0, true);
}

void tst_AnswerKeys::number()
{
    QFETCH(Numbers, answers);
    QFETCH(double, typed);
    QFETCH(int, matched);
    QFETCH(bool, right);

    const NumericalKey key{answers};
    QCOMPARE(key.match(typed).value_or(-1), matched);
    // isRight is checked separately from match, since a matched index can still be wrong.
    QCOMPARE(key.isRight(typed), right);
}

QTEST_APPLESS_MAIN(tst_AnswerKeys)
#include "tst_answerkeys.moc"
