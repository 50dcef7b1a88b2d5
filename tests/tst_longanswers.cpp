#include "windowfixture.h"

#include "answerlayout.h"
#include "layout.h"
#include "textfit.h"
#include "zoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>

namespace {

// An answer of `words` words, each answer its own.
QString longAnswer(int answer, int words)
{
    static const QStringList written =
        u"Според закона за запазване на енергията пълната механична енергия на тялото остава "
        "постоянна когато върху него действат само консервативни сили без триене и съпротивление "
        "на въздуха при движението"_s.split(u' ');
    QStringList answerWords{u"%1)"_s.arg(QChar(u'А' + answer))};
    for (int w = 1; w < words; ++w)
        answerWords.append(written[(answer * 7 + w) % written.size()]);
    return answerWords.join(u' ');
}

// Slot 0 shows a question of `kind` with `count` answers of `words` words
// each, slot 1 one of four short choices.
Test longContent(Question::Kind kind, int count, int words)
{
    QStringList answers;
    for (int a = 0; a < count; ++a)
        answers.append(longAnswer(a, words));
    Question stated = makeQuestion(u"Кое твърдение е вярно?"_s, answers, 1);
    stated.kind = kind;
    stated.keepsOrder = true;
    if (kind == Question::Kind::SeveralChoices)
        stated.rightChoices = {0, 1};
    if (kind == Question::Kind::Matching) {
        stated.prompts = answers;
        stated.choices = {u"вярно"_s, u"невярно"_s};
        stated.correctText.clear();
        stated.pairs = QList<int>(count, 0);
    }
    Test test = numbered(3, switches(u'0', u'0'));
    test.questions[0].keepsOrder = true;
    test.questions[1].keepsOrder = true;
    // The draws below show question 2 first.
    test.questions[2] = stated;
    return test;
}

const QList<double> Draws(10, 0.0);

// Where a control stands in the client area.
QRect inClient(const Session &session, const QWidget *control)
{
    return QRect(control->mapTo(session.client(), QPoint()), control->size());
}

} // namespace

// Answers too long for their boxes side by side stand one under another,
// each box showing all of its text; a question whose answers fit keeps the
// designed row.
class tst_LongAnswers : public QObject
{
    Q_OBJECT

private slots:
    void stackedWhole_data();
    void stackedWhole();
    void fitsStackedAsTheWindowShows_data();
    void fitsStackedAsTheWindowShows();
};

void tst_LongAnswers::stackedWhole_data()
{
    QTest::addColumn<Question::Kind>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("percent");

    QTest::newRow("five choices of 40 words") << Question::Kind::OneChoice << 5 << 40 << 100;
    QTest::newRow("two choices of 50 words") << Question::Kind::OneChoice << 2 << 50 << 100;
    QTest::newRow("four choices of 12 words") << Question::Kind::OneChoice << 4 << 12 << 100;
    QTest::newRow("five ticks of 40 words") << Question::Kind::SeveralChoices << 5 << 40 << 100;
    QTest::newRow("three items of 30 words to match") << Question::Kind::Matching << 3 << 30 << 100;
    QTest::newRow("five choices of 40 words at 200 %")
        << Question::Kind::OneChoice << 5 << 40 << 200;
}

// Each answer box across most of the window, all of its text shown, under
// the one before; beside it, in the column on the left, what answers it;
// under the last, the rest of the window. In the review too, at every zoom,
// and back to the designed row for a question whose answers fit it.
void tst_LongAnswers::stackedWhole()
{
    QFETCH(Question::Kind, kind);
    QFETCH(int, count);
    QFETCH(int, words);
    QFETCH(int, percent);

    Session session(longContent(kind, count, words), Draws);
    session.window.setZoom(Zoom(percent));
    const auto answering = [&](int i) -> QWidget * {
        switch (kind) {
        case Question::Kind::SeveralChoices:
            return session.control<QCheckBox>(objectNameOf(tickBox(i)));
        case Question::Kind::Matching:
            return session.control<QComboBox>(objectNameOf(pairBox(i)));
        default:
            return session.option(i);
        }
    };
    const auto checkStacked = [&] {
        QCOMPARE(session.slot(), 0);
        QVERIFY(session.questionBox()->text().startsWith(u"Кое твърдение е вярно?"_s));
        const QRect question = inClient(session, session.questionBox());
        // The question box gives way down to its text, whole when it fits
        // the designed box.
        QVERIFY(question.height() <= Zoom(percent).scaled(placeOf(Place::QuestionBox)).height());
        if (fitsInBox(session.questionBox()->text(), Place::QuestionBox))
            QVERIFY(showsWhole(*session.questionBox()));
        int top = question.bottom();
        for (int i = 0; i < count; ++i) {
            TextBox *box = session.answerBox(i);
            QVERIFY(box->isVisible());
            QVERIFY2(showsWhole(*box), qPrintable(box->text()));
            const QRect place = inClient(session, box);
            QVERIFY(place.top() > top);
            QVERIFY(place.width() > question.width() * 2 / 3);
            QCOMPARE(place.right(), question.right());
            top = place.bottom();
            const QWidget *control = answering(i);
            QVERIFY(control->isVisible());
            const QRect beside = inClient(session, control);
            QVERIFY(beside.right() < place.left());
            QVERIFY(beside.top() >= place.top() && beside.bottom() <= place.bottom());
        }
        for (const QString &under :
             {u"Label1(4)"_s, u"Picture1"_s, u"Command2(0)"_s, u"Picture2"_s, u"Text1(0)"_s}) {
            QWidget *control = session.control(under);
            QVERIFY2(inClient(session, control).top() > top, qPrintable(under));
            QVERIFY(session.client()->rect().contains(inClient(session, control)));
        }
        // The bars draw their parts where they stand.
        for (const OvalBar *bar : {session.positionBar(), session.answeredBar()})
            QCOMPARE(bar->parts()[1].top(), bar->y());
    };
    checkStacked();
    // At 100 % on this screen the window shows it all: nothing scrolls.
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    if (percent == Zoom::Designed) {
        QCOMPARE(session.window.size(),
                 session.client()->size() +
                     QSize(0, session.window.menuBar()->sizeHint().height()));
        QVERIFY(free.contains(session.window.frameGeometry()));
    }

    // A question whose answers fit stands in the designed row, in the
    // designed window.
    session.next();
    const Zoom zoom(percent);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(session.answerBox(i)->geometry(), zoom.scaled(placeOf(answerBox(i))));
        QCOMPARE(session.option(i)->geometry(), zoom.scaled(placeOf(optionButton(i))));
    }
    QCOMPARE(session.control(u"Frame1"_s)->geometry(), zoom.scaled(placeOf(Place::OptionFrame)));
    QCOMPARE(session.client()->size(), zoom.scaled(clientSize()));

    session.back();
    checkStacked();
    session.grade();
    while (session.slot() > 0)
        session.reviewBack();
    checkStacked();
    QVERIFY(free.contains(session.window.frameGeometry()));
}

// What --check counts as fitting a stacked box shows whole in the window's.
void tst_LongAnswers::fitsStackedAsTheWindowShows_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<bool>("fits");

    QTest::newRow("40 words") << 40 << true;
    QTest::newRow("100 words") << 100 << false;
    QTest::newRow("a word too long for a line") << 0 << false;
}

void tst_LongAnswers::fitsStackedAsTheWindowShows()
{
    QFETCH(int, words);
    QFETCH(bool, fits);

    const QString answer = words > 0 ? longAnswer(0, words) : QString(200, u'ж');
    QCOMPARE(AnswerLayout::fitsStacked(answer), fits);
    Test test = longContent(Question::Kind::OneChoice, 4, 40);
    test.questions[2].choices[0] = answer;
    Session shown(test, Draws);
    QCOMPARE(showsWhole(*shown.answerBox(0)), fits);
}

QTEST_MAIN(tst_LongAnswers)
#include "tst_longanswers.moc"
