#include "windowfixture.h"

#include "layout.h"
#include "zoom.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace {

// Slot 0 shows question 0, which has a picture and `choices` choices.
Test zoomContent(int choices = 4)
{
    Test test = numbered(3, switches(u'1'), choices);
    test.questions[0].picture = u":/test/pictures/01.jpg"_s;
    return test;
}
const QList<double> ZoomDraws = {0.1, 0, 0, 0, 0};

// A window of the designed client area, and a menu bar.
const QSize Designed(727, 463 + 27);

} // namespace

class tst_Zoom : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void everythingScales_data();
    void everythingScales();
    void keys_data();
    void keys();
    void startsToFitTheScreen_data();
    void startsToFitTheScreen();
    void scrollsWhereTheScreenEnds();
    void picturesScaledFromTheirSource_data();
    void picturesScaledFromTheirSource();

private:
    QFont designedFont = QApplication::font();
};

// From a step, a step up or down as far as the free area has room, and the
// step a window starts at there.
void tst_Zoom::steps_data()
{
    QTest::addColumn<QSize>("free");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("larger");
    QTest::addColumn<int>("smaller");
    QTest::addColumn<int>("start");

    const QSize fullHd(1920, 1080 - 24);
    QTest::newRow("1920×1080 at 100 %") << fullHd << 100 << 110 << 100 << 100;
    QTest::newRow("1920×1080 at 150 %") << fullHd << 150 << 175 << 125 << 100;
    QTest::newRow("1920×1080 at 200 %: no further") << fullHd << 200 << 200 << 175 << 100;
    // Past what the screen has room for, the window scrolls.
    QTest::newRow("1366×768 at 150 %: on to 175 %")
        << QSize(1366, 768 - 24) << 150 << 175 << 125 << 100;
    QTest::newRow("1024×768 at 175 %: on to 200 %")
        << QSize(1024, 768 - 24) << 175 << 200 << 150 << 100;
    QTest::newRow("exactly the designed size") << Designed << 100 << 110 << 100 << 100;
    QTest::newRow("1366×768 at a scale of 2: from 67 %, and not below")
        << QSize(683, 384 - 24) << 67 << 75 << 67 << 67;
    QTest::newRow("a screen too narrow") << QSize(500, 1000) << 67 << 75 << 67 << 67;
    QTest::newRow("a screen too small even at 50 %") << QSize(300, 200) << 50 << 67 << 50 << 50;
}

void tst_Zoom::steps()
{
    QFETCH(QSize, free);
    QFETCH(int, from);
    QFETCH(int, larger);
    QFETCH(int, smaller);
    QFETCH(int, start);

    QCOMPARE(Zoom(from).larger().percent(), larger);
    QCOMPARE(Zoom(from).smaller(Designed, free).percent(), smaller);
    QCOMPARE(Zoom::toFit(Designed, free).percent(), start);
}

void tst_Zoom::everythingScales_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("choices");
    for (const int percent : Zoom::Steps)
        QTest::addRow("%d %%", percent) << percent << 4;
    for (const int percent : {50, 100, 150, 200})
        QTest::addRow("%d %%, five choices side by side", percent) << percent << 5;
}

// At every step each control stands at its place scaled, in the font scaled,
// the window around them; the picture and the bars follow.
void tst_Zoom::everythingScales()
{
    QFETCH(int, percent);
    QFETCH(int, choices);

    Session session(zoomContent(choices), ZoomDraws);
    session.choose(0);
    session.next();
    session.back();
    const Zoom zoom(percent);
    session.window.setZoom(zoom);
    const qreal factor = percent / 100.0;

    const auto checkPlaces = [&] {
        for (int i = 0; i < int(Place::Count); ++i) {
            QWidget *control = session.control(objectNameOf(Place(i)));
            QCOMPARE(control->geometry(), zoom.scaled(placeOf(Place(i), choiceRowFor(choices))));
            QCOMPARE(control->font().pointSizeF(), 12 * factor);
        }
    };
    checkPlaces();
    // A question shown at this size stands at the same places.
    session.next();
    session.back();
    checkPlaces();
    QWidget *client = session.client();
    QCOMPARE(client->size(), zoom.scaled(QSize(727, 463)));
    QCOMPARE(session.window.size(),
             client->size() + QSize(0, session.window.menuBar()->sizeHint().height()));
    QCOMPARE(session.window.menuBar()->font().pointSizeF(), 12 * factor);
    // The message boxes and dialogs over the window follow it.
    QCOMPARE(QApplication::font().pointSizeF(), designedFont.pointSizeF() * factor);

    QCOMPARE(session.pictureBox()->picture().size(), zoom.scaled(QSize(225, 137)));
    // The sizes the style draws at its own scale: the circle of an option
    // button and the scroll bars.
    QStyle *designed = QApplication::style();
    const auto scaled = [&](QStyle::PixelMetric metric) {
        return qRound(designed->pixelMetric(metric) * factor);
    };
    QRadioButton *option = session.option(0);
    QCOMPARE(option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option),
             scaled(QStyle::PM_ExclusiveIndicatorWidth));
    QCOMPARE(session.questionBox()->verticalScrollBar()->width(),
             scaled(QStyle::PM_ScrollBarExtent));
    // Both bars start at Next and end 50 twips short of Back's right edge,
    // the twips grown with the window; the answered bar shows one answer.
    const QRect next = session.nextButton()->geometry();
    const QRect back = session.backButton()->geometry();
    const int end = back.left() + back.width() - qRound(50 * factor / TwipsPerPixel);
    for (OvalBar *bar : {session.positionBar(), session.answeredBar()}) {
        QCOMPARE(bar->parts()[0].left(), next.left());
        QVERIFY(qAbs(bar->parts()[1].left() + bar->parts()[1].width() - end) <= 1);
    }
    const auto spans = [](const OvalBar *bar) {
        return QList{bar->parts()[0].left(), bar->parts()[0].width(), bar->parts()[1].width()};
    };
    QCOMPARE(spans(session.positionBar()), spans(session.answeredBar()));
}

// The keys, pressed in the help box, on a screen of 1920×1080: each a step
// from 100 % up to 200 % and down again, Ctrl+0 back to 100 %.
void tst_Zoom::keys_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QList<int>>("percents");

    const auto ctrl = [](Qt::Key key) { return QKeyCombination(Qt::ControlModifier, key); };
    const QKeyCombination plus = ctrl(Qt::Key_Plus);
    const QKeyCombination minus = ctrl(Qt::Key_Minus);
    QTest::newRow("Ctrl+Plus up to 200 %")
        << QList{plus, plus, plus, plus, plus, plus} << QList{110, 125, 150, 175, 200, 200};
    QTest::newRow("Ctrl+Minus down to 100 %")
        << QList{plus, plus, minus, minus, minus} << QList{110, 125, 110, 100, 100};
    QTest::newRow("Ctrl+0") << QList{plus, plus, plus, ctrl(Qt::Key_0)}
                            << QList{110, 125, 150, 100};
    QTest::newRow("Ctrl+= where the plus needs Shift")
        << QList{ctrl(Qt::Key_Equal), ctrl(Qt::Key_Equal)} << QList{110, 125};
    QTest::newRow("the keypad's plus and minus")
        << QList{QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus),
                 QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)}
        << QList{110, 100};
    QTest::newRow("plus without Ctrl") << QList{QKeyCombination(Qt::Key_Plus)} << QList{100};
}

void tst_Zoom::keys()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QList<int>, percents);

    Session session(zoomContent(), ZoomDraws);
    session.activate();
    const QPoint centre = session.window.geometry().center();
    QList<int> zooms;
    for (const QKeyCombination key : keys) {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        zooms.append(session.window.zoom().percent());
        QVERIFY((session.window.geometry().center() - centre).manhattanLength() <= 2);
    }
    QCOMPARE(zooms, percents);
    QCOMPARE(QApplication::focusWidget(), session.helpBox());
}

// The screens the tests run on: tst_zoom's 1920×1080, and 1366×768 at a scale
// factor of 2, where the window at 100 % would reach above the screen.
void tst_Zoom::startsToFitTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("percent");
    QTest::newRow("1920×1080") << QSize(1920, 1080) << 100;
    QTest::newRow("1366×768 at a scale of 2") << QSize(683, 384) << 67;
}

void tst_Zoom::startsToFitTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(int, percent);

    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    if (free.size() != screen)
        QSKIP("another screen: tst_zoom_small runs this on the small one");
    Session session(zoomContent(), ZoomDraws);
    QCOMPARE(session.window.zoom().percent(), percent);
    QVERIFY(free.contains(session.window.frameGeometry()));
    QVERIFY((session.window.geometry().center() - free.center()).manhattanLength() <= 2);
}

// On 1366×768 at a scale of 2 the window still zooms to 200 %: it keeps to
// the screen, and its client area scrolls, the question and the answers
// first, and on to the control in focus.
void tst_Zoom::scrollsWhereTheScreenEnds()
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    if (free.size() != QSize(683, 384))
        QSKIP("another screen: tst_zoom_small runs this on the small one");
    Session session(zoomContent(), ZoomDraws);
    session.activate();
    for (int step = 0; step < 12; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(session.window.zoom().percent(), 200);
    QCOMPARE(session.client()->size(), QSize(1454, 926));
    QVERIFY(free.contains(session.window.frameGeometry()));

    auto *area = qobject_cast<QScrollArea *>(session.window.centralWidget());
    QVERIFY(area);
    const auto shown = [area](QWidget *control) {
        const QRect place(control->mapTo(area->widget(), QPoint()), control->size());
        const QRect seen(-area->widget()->pos(), area->viewport()->size());
        return seen.intersects(place);
    };
    session.questionBox()->setFocus(Qt::OtherFocusReason);
    QCOMPARE(area->widget()->pos(), QPoint());
    QVERIFY(shown(session.questionBox()) && shown(session.answerBox(0)));
    QVERIFY(!shown(session.helpBox()));
    session.tabTo(session.helpBox());
    QVERIFY(shown(session.helpBox()));
}

// A picture larger than the box is drawn from the picture as kept, at every
// zoom and on a screen of two device pixels to a pixel: fine stripes two
// pixels wide in the kept picture show as one pixel at 200 %, not as a grey
// blur of a picture reduced to the box and grown again.
void tst_Zoom::picturesScaledFromTheirSource_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<qreal>("pixelRatio");
    QTest::newRow("200 %") << 200 << 1.0;
    QTest::newRow("100 % at a scale of 2") << 100 << 2.0;
}

void tst_Zoom::picturesScaledFromTheirSource()
{
    QFETCH(int, percent);
    QFETCH(qreal, pixelRatio);

    QImage kept(900, 548, QImage::Format_RGB32);
    for (int x = 0; x < kept.width(); ++x) {
        for (int y = 0; y < kept.height(); ++y)
            kept.setPixel(x, y, x / 2 % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    const QPixmap drawn = Zoom(percent).scaled(QPixmap::fromImage(kept), pixelRatio);
    QCOMPARE(drawn.size(), QSize(450, 274));
    QCOMPARE(drawn.deviceIndependentSize(), QSizeF(450, 274) / pixelRatio);
    const QImage pixels = drawn.toImage();
    for (int x = 100; x < 104; ++x)
        QVERIFY(qAbs(qGray(pixels.pixel(x, 50)) - qGray(pixels.pixel(x + 1, 50))) > 200);

    // Where the picture is shown.
    Test test = zoomContent();
    test.questions[0].picture = u"big"_s;
    Session session(test, ZoomDraws, PictureBook({{u"big"_s, kept}}));
    session.window.setZoom(Zoom(percent));
    QCOMPARE(session.pictureBox()->picture().deviceIndependentSize(),
             QSizeF(225, 137) * percent / 100);
}

QTEST_MAIN(tst_Zoom)
#include "tst_zoom.moc"
