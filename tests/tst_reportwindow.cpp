#include "bulgarian.h"
#include "contentfolder.h"
#include "reportwindow.h"
#include "resultsreader.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Classes = QStringLiteral(CLASSES);

// The reports on every test of a results file, with the test of the class
// of 25 as the program reads it from class25/, or as `test` when given.
QList<ClassReport> reportsOf(const QString &name, std::optional<Test> test = {})
{
    const ResultsReader reader(Classes + u'/' + name + u".csv"_s);
    if (!test) {
        const ContentFolder folder(Classes + u"/class25"_s);
        test = folder.test();
    }
    QList<ClassReport> reports;
    for (const TestResults &results : reader.tests())
        reports.append(ClassReport(results, test));
    return reports;
}

QStringList row(const QTableWidget *table, int r)
{
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells.append(table->item(r, c) ? table->item(r, c)->text() : QString());
    return cells;
}

QStringList column(const QTableWidget *table, int c)
{
    QStringList cells;
    for (int r = 0; r < table->rowCount(); ++r)
        cells.append(table->item(r, c)->text());
    return cells;
}

// The value the class's figures table gives for `name`.
QString figure(const ReportWindow &window, const QString &name)
{
    const QTableWidget *figures = window.figuresTable();
    for (int r = 0; r < figures->rowCount(); ++r) {
        if (figures->item(r, 0)->text() == name)
            return figures->item(r, 1)->text();
    }
    return {};
}

QString cell(const QTableView *view, int r, int c)
{
    return view->model()->index(r, c).data().toString();
}

} // namespace

// The report window on the class of 25 (tests/classes), as a teacher reads it
// and as a screen reader does: which question was hardest, which looks keyed
// wrongly, how reliable the test was, the scores' chart with its numbers, the
// marks as the teacher sets them, and every question's and learner's answers.
class tst_ReportWindow : public QObject
{
    Q_OBJECT

private slots:
    void classAtAGlance();
    void chartAndItsTable();
    void marksFollowTheThresholds();
    void questionWithItsAnswers();
    void urgentQuestionOpens();
    void learnersAnswers();
    void everyPartNamedInBulgarian();
    void questionsByNumberWhenTheTestChanged();
    void severalTestsInOneFile();
};

void tst_ReportWindow::classAtAGlance()
{
    ReportWindow window(reportsOf(u"class25"_s), 0, u"class25.csv"_s);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), u"Отчет за класа – Дроби и проценти – 6. клас"_s);
    QCOMPARE(window.tabs()->currentIndex(), 0);
    QCOMPARE(figure(window, u"Ученици"_s), u"25"_s);
    QCOMPARE(figure(window, u"Среден резултат"_s), u"6,12 от 12 (51%)"_s);
    QCOMPARE(figure(window, u"Надеждност (KR-20)"_s), u"0,69 – съмнителна"_s);
    QCOMPARE(figure(window, u"Стандартна грешка на измерването"_s), u"1,46"_s);
    QCOMPARE(figure(window, u"Най-труден въпрос"_s), u"Въпрос 8 (D8): 20% верни"_s);
    // The question keyed wrongly first, in words.
    QCOMPARE(row(window.urgentTable(), 0),
             (QStringList{u"Въпрос 3 (D3)"_s, u"24%"_s, u"-0,39"_s,
                          u"може би е с грешен ключ; твърде труден"_s}));
    QCOMPARE(column(window.urgentTable(), 0),
             (QStringList{u"Въпрос 3 (D3)"_s, u"Въпрос 8 (D8)"_s, u"Въпрос 5 (D5)"_s}));
    // All of it in view: nothing of the class's figures needs scrolling.
    const QTableWidget *figures = window.figuresTable();
    QCOMPARE_GE(figures->height(), figures->viewport()->height());
    QVERIFY(figures->visualItemRect(figures->item(figures->rowCount() - 1, 0)).bottom() <=
            figures->viewport()->height());
    QVERIFY(!window.notes()->isVisible());
}

void tst_ReportWindow::chartAndItsTable()
{
    ReportWindow window(reportsOf(u"class25"_s), 0, u"class25.csv"_s);
    // Drawn once the window is on the screen.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!window.chartView()->chart()->series().isEmpty());
    const auto *series = qobject_cast<QBarSeries *>(window.chartView()->chart()->series().value(0));
    QVERIFY(series);
    const QBarSet *learners = series->barSets().value(0);
    QList<int> drawn;
    for (int i = 0; i < learners->count(); ++i)
        drawn.append(int(learners->at(i)));
    QCOMPARE(drawn, window.report().statistics().scores().distribution);
    // The same numbers in the table, under the same numbers of right answers.
    const QStringList shown = row(window.distributionTable(), 0);
    QCOMPARE(shown.first(), u"Ученици"_s);
    for (qsizetype right = 0; right < drawn.size(); ++right) {
        QCOMPARE(window.distributionTable()->horizontalHeaderItem(int(right) + 1)->text(),
                 QString::number(right));
        QCOMPARE(shown[right + 1], QString::number(drawn[right]));
    }
}

void tst_ReportWindow::marksFollowTheThresholds()
{
    ReportWindow window(reportsOf(u"class25"_s), 0, u"class25.csv"_s);
    QCOMPARE(row(window.marksTable(), 0),
             (QStringList{u"Ученици"_s, u"11"_s, u"4"_s, u"8"_s, u"2"_s, u"0"_s}));
    QCOMPARE(window.marksTable()->horizontalHeaderItem(1)->text(), u"Слаб 2"_s);
    // Ана Иванова: 4 of 12, 33%: Слаб 2 at the default 50% for Среден 3.
    QCOMPARE(cell(window.learnersTable(), 0, 4), u"Слаб 2"_s);

    window.markBoxes()[0]->setValue(30);
    QCOMPARE(cell(window.learnersTable(), 0, 4), u"Среден 3"_s);
    QCOMPARE(row(window.marksTable(), 0),
             (QStringList{u"Ученици"_s, u"5"_s, u"10"_s, u"8"_s, u"2"_s, u"0"_s}));
    // A threshold cannot pass its neighbour.
    QCOMPARE(window.markBoxes()[1]->minimum(), 31);
    window.markBoxes()[3]->setValue(window.markBoxes()[2]->value() - 5);
    QCOMPARE_GT(window.markBoxes()[3]->value(), window.markBoxes()[2]->value());
}

void tst_ReportWindow::questionWithItsAnswers()
{
    ReportWindow window(reportsOf(u"class25"_s), 0, u"class25.csv"_s);
    window.tabs()->setCurrentIndex(1);
    QCOMPARE(cell(window.questionsTable(), 2, 0), u"Въпрос 3 (D3)"_s);
    QCOMPARE(cell(window.questionsTable(), 2, 1), u"Колко е 25% от 80?"_s);
    QCOMPARE(cell(window.questionsTable(), 2, 3), u"24%"_s);
    window.questionsTable()->setCurrentIndex(window.questionsTable()->model()->index(2, 0));
    QCOMPARE(window.questionText()->text(), u"Въпрос 3 (D3)\nКолко е 25% от 80?"_s);
    // The author's key, A, and what the class chose: C, 20, the right sum.
    QCOMPARE(row(window.optionsTable(), 0),
             (QStringList{u"A – 25"_s, u"верен"_s, u"6"_s, u"42%"_s}));
    QCOMPARE(row(window.optionsTable(), 2),
             (QStringList{u"C – 20"_s, QString(), u"14"_s, u"58%"_s}));
    QCOMPARE(row(window.optionsTable(), 4),
             (QStringList{u"без отговор"_s, QString(), u"1"_s, u"33%"_s}));

    // Sorted by the share right, the hardest first.
    window.questionsTable()->sortByColumn(3, Qt::AscendingOrder);
    QCOMPARE(cell(window.questionsTable(), 0, 0), u"Въпрос 8 (D8)"_s);
}

void tst_ReportWindow::urgentQuestionOpens()
{
    ReportWindow window(reportsOf(u"class25"_s), 0, u"class25.csv"_s);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.urgentTable()->setFocus();
    window.urgentTable()->setCurrentCell(1, 0);
    QTest::keyClick(window.urgentTable(), Qt::Key_Return);
    QCOMPARE(window.tabs()->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), window.questionsTable());
    QVERIFY(window.questionText()->text().startsWith(u"Въпрос 8 (D8)\n"_s));
}

void tst_ReportWindow::learnersAnswers()
{
    ReportWindow window(reportsOf(u"class25"_s), 0, u"class25.csv"_s);
    window.tabs()->setCurrentIndex(2);
    QCOMPARE(cell(window.learnersTable(), 5, 0), u"Емил Николов"_s);
    QCOMPARE(cell(window.learnersTable(), 5, 2), u"10 от 12"_s);
    window.learnersTable()->setCurrentIndex(window.learnersTable()->model()->index(5, 0));
    QCOMPARE(window.answersTable()->rowCount(), 12);
    QCOMPARE(window.answersTable()->accessibleName(), u"Отговорите на Емил Николов"_s);
    int right = 0;
    for (int r = 0; r < 12; ++r)
        right += window.answersTable()->item(r, 2)->text() == u"верен" ? 1 : 0;
    QCOMPARE(right, 10);
    QCOMPARE(row(window.answersTable(), 2).first(), u"Въпрос 3 (D3)"_s);
    // Sorted by percent, the best first.
    window.learnersTable()->sortByColumn(3, Qt::DescendingOrder);
    QCOMPARE(cell(window.learnersTable(), 0, 0), u"Емил Николов"_s);
}

// Every table, the chart and every box carry a Bulgarian name for a screen
// reader, and every table is reached with the keyboard.
void tst_ReportWindow::everyPartNamedInBulgarian()
{
    ReportWindow window(reportsOf(u"class25"_s), 0, u"class25.csv"_s);
    static const QRegularExpression latin(u"[A-Za-z]"_s);
    QList<QWidget *> parts = {
        window.figuresTable(),      window.urgentTable(),   window.chartView(),
        window.distributionTable(), window.marksTable(),    window.questionsTable(),
        window.optionsTable(),      window.learnersTable(), window.answersTable()};
    for (QSpinBox *box : window.markBoxes())
        parts.append(box);
    for (QWidget *part : parts) {
        QVERIFY2(!part->accessibleName().isEmpty(), part->metaObject()->className());
        QVERIFY2(!part->accessibleName().contains(latin), qPrintable(part->accessibleName()));
        QVERIFY2(part->focusPolicy() & Qt::TabFocus, qPrintable(part->accessibleName()));
    }
    // The question's box is named by the question, in its author's words.
    QCOMPARE(window.questionText()->accessibleName(), window.questionText()->text());
    QVERIFY(window.questionText()->focusPolicy() & Qt::TabFocus);
    QVERIFY(window.chartView()->accessibleDescription().contains(u"таблицата"_s));
}

// A test edited since its lines were written: its texts would not be the
// ones answered, so the questions go by their numbers, and the teacher is told.
void tst_ReportWindow::questionsByNumberWhenTheTestChanged()
{
    const ContentFolder folder(Classes + u"/class25"_s);
    Test edited = *folder.test();
    edited.questions[2].correctText = edited.questions[2].choices[2];
    ReportWindow window(reportsOf(u"class25"_s, edited), 0, u"class25.csv"_s);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.notes()->isVisible());
    QVERIFY(window.notes()->text().contains(u"е променен"_s));
    QCOMPARE(cell(window.questionsTable(), 2, 1), QString());
    window.questionsTable()->setCurrentIndex(window.questionsTable()->model()->index(2, 0));
    QCOMPARE(window.questionText()->text(), u"Въпрос 3 (D3)"_s);
    QCOMPARE(row(window.optionsTable(), 0).first(), u"A"_s);
}

void tst_ReportWindow::severalTestsInOneFile()
{
    QList<ClassReport> reports = reportsOf(u"class25"_s);
    reports += reportsOf(u"unanswered"_s);
    ReportWindow window(reports, 1, u"class.csv"_s);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.testChoice()->isVisible());
    QCOMPARE(window.testChoice()->currentIndex(), 1);
    QCOMPARE(window.windowTitle(), u"Отчет за класа – Unanswered"_s);
    QCOMPARE(figure(window, u"Ученици"_s), u"8"_s);
    window.testChoice()->setCurrentIndex(0);
    QCOMPARE(figure(window, u"Ученици"_s), u"25"_s);
    QCOMPARE(window.testChoice()->itemText(0), u"Дроби и проценти – 6. клас – 25 ученици"_s);
}

QTEST_MAIN(tst_ReportWindow)
#include "tst_reportwindow.moc"
