#pragma once

#include "classreport.h"

#include <QList>
#include <QWidget>

#include <array>

class QChartView;
class QComboBox;
class QLabel;
class QSortFilterProxyModel;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTableWidget;
class TableModel;

// The report on a class's results file, the teacher's window. Its first tab
// says how the class did and how reliable the test was, which question was
// hardest and which questions need a look, most urgent first, and draws the
// scores with their numbers beside; the marks follow the thresholds the
// teacher sets there. The second lists the questions with their figures, the
// one selected with its text and every answer's; the third the learners, the
// one selected with their answers.
//
// How data flows: the window holds a ClassReport for each test in the file
// and shows one; it reads nothing back from its controls but the marks'
// thresholds and which test, question and learner are selected, and redraws
// from the report. Every table is one a screen reader reads cell by cell,
// the chart's numbers included; every control has a Bulgarian name. Ctrl+S
// saves the report as PDF, Ctrl+P prints it, Ctrl+E saves the questions'
// figures as CSV.
class ReportWindow : public QWidget
{
    Q_OBJECT

public:
    // reports: one for each test of the file at `resultsPath`; `shown` is
    // shown first. leftOut: the lines of the file that were left out, and why.
    ReportWindow(QList<ClassReport> reports, qsizetype shown, const QString &resultsPath,
                 const QStringList &leftOut = {}, QWidget *parent = nullptr);
    // The window without its reports yet, built while the file is read:
    // setReports gives them, before it is shown.
    explicit ReportWindow(const QString &resultsPath, QWidget *parent = nullptr);

    void setReports(QList<ClassReport> reports, qsizetype shown, const QStringList &leftOut);

    const ClassReport &report() const { return m_reports[m_shown]; }

    // The parts the tests read and drive.
    QTabWidget *tabs() const { return m_tabs; }
    QLabel *notes() const { return m_notes; }
    QComboBox *testChoice() const { return m_testChoice; }
    QTableWidget *figuresTable() const { return m_figures; }
    QTableWidget *urgentTable() const { return m_urgent; }
    QChartView *chartView() const { return m_chart; }
    QTableWidget *distributionTable() const { return m_distribution; }
    QTableWidget *marksTable() const { return m_marksTable; }
    const std::array<QSpinBox *, 4> &markBoxes() const { return m_markBoxes; }
    QTableView *questionsTable() const { return m_questions; }
    QLabel *questionText() const { return m_questionText; }
    QTableWidget *optionsTable() const { return m_options; }
    QTableView *learnersTable() const { return m_learners; }
    QTableWidget *answersTable() const { return m_answers; }

    // What the keys do, each through its dialog.
    void savePdf();
    void print();
    void saveQuestions();

private:
    QWidget *buildClassTab();
    QWidget *buildQuestionsTab();
    QWidget *buildLearnersTab();
    QWidget *buildButtons();

    void showReport(int index);
    void showClass();
    void showChart();
    void showMarks();
    void showQuestion(int item);
    void showLearner(int learner);
    void openUrgent(int row);
    void setMarks();
    // The row of the model behind a sorted view's current row; -1 for none.
    static int sourceRow(QTableView *view);

    QList<ClassReport> m_reports;
    int m_shown = 0;
    bool m_chartShown = false;
    QString m_resultsPath;
    QStringList m_leftOut;

    QTabWidget *m_tabs = nullptr;
    QComboBox *m_testChoice = nullptr;
    QLabel *m_testLabel = nullptr;
    QLabel *m_notes = nullptr;
    QTableWidget *m_figures = nullptr;
    QTableWidget *m_urgent = nullptr;
    QChartView *m_chart = nullptr;
    QTableWidget *m_distribution = nullptr;
    QTableWidget *m_marksTable = nullptr;
    std::array<QSpinBox *, 4> m_markBoxes{};
    QTableView *m_questions = nullptr;
    TableModel *m_questionsModel = nullptr;
    QSortFilterProxyModel *m_questionsSorted = nullptr;
    QLabel *m_questionText = nullptr;
    QTableWidget *m_options = nullptr;
    QTableView *m_learners = nullptr;
    TableModel *m_learnersModel = nullptr;
    QSortFilterProxyModel *m_learnersSorted = nullptr;
    QTableWidget *m_answers = nullptr;
};
