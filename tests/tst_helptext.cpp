/*
 * Tests helpText, which builds the help from eight feature switches. Each feature's own words must
 * appear when it alone is on and be absent when all but it are on. Over all 256 combinations of
 * switches, the text must end in a newline and every line must be a whole sentence with no leading
 * blank.
 */
#include "bulgarian.h"
#include "helptext.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class tst_HelpText : public QObject
{
    Q_OBJECT

private slots:
    void describesOnlyWhatIsOn_data();
    void describesOnlyWhatIsOn();
    void paragraphsAreWholeLines();
};

// Each switchable feature with words that only its description uses.
void tst_HelpText::describesOnlyWhatIsOn_data()
{
    // "topic" is the index of the switch, in the order HelpTopics takes its eight values.
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("phrase line") << 0 << QStringList{u"фраза"_s};
    QTest::newRow("consistency verdict")
        << 1 << QStringList{u"„Проверка - Да“"_s, u"„Вероятно!“"_s, u"„Частично!“"_s};
    QTest::newRow("explanations") << 2 << QStringList{u"обяснение"_s};
    QTest::newRow("review navigation") << 3 << QStringList{u"преглеждат"_s};
    QTest::newRow("several right answers") << 4 << QStringList{u"отметнете"_s};
    QTest::newRow("typed answers") << 5 << QStringList{u"Главните букви"_s};
    QTest::newRow("numbers") << 6 << QStringList{u"десетична запетая"_s};
    QTest::newRow("matching") << 7 << QStringList{u"съответствието"_s};
}

void tst_HelpText::describesOnlyWhatIsOn()
{
    QFETCH(int, topic);
    QFETCH(QStringList, words);

    // Sets switch "on" to "value" and every other switch to the opposite: topics(2, true) turns on
    // only explanations, topics(2, false) every switch but it.
    const auto topics = [](int on, bool value) {
        bool flags[8] = {!value, !value, !value, !value, !value, !value, !value, !value};
        flags[on] = value;
        return HelpTopics{flags[0], flags[1], flags[2], flags[3],
                          flags[4], flags[5], flags[6], flags[7]};
    };
    const QString alone = helpText(topics(topic, true));
    const QString without = helpText(topics(topic, false));
    for (const QString &word : words) {
        QVERIFY2(alone.contains(word), qPrintable(word));
        QVERIFY2(!without.contains(word), qPrintable(word));
    }
}

// The help box wraps the text at its own width; a line broken by hand would be
// broken a second time there.
void tst_HelpText::paragraphsAreWholeLines()
{
    // Bit i of the mask is switch i: mask 5 turns on switches 0 and 2.
    for (int mask = 0; mask < 256; ++mask) {
        const QString text =
            helpText({bool(mask & 1), bool(mask & 2), bool(mask & 4), bool(mask & 8),
                      bool(mask & 16), bool(mask & 32), bool(mask & 64), bool(mask & 128)});
        QVERIFY(text.endsWith(u'\n'));
        // Dropping the final newline first keeps split from giving a last empty line; any empty
        // line left, such as a blank between paragraphs, fails.
        const QStringList lines = text.chopped(1).split(u'\n');
        for (const QString &line : lines) {
            QVERIFY2(!line.isEmpty() && !line.front().isSpace(), qPrintable(line));
            QVERIFY2(line.endsWith(u'.') || line.endsWith(u'!') || line.endsWith(u'?'),
                     qPrintable(line));
        }
    }
}

QTEST_MAIN(tst_HelpText)
#include "tst_helptext.moc"
