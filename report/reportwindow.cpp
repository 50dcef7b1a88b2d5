#include "reportwindow.h"

#include "afterfirstpaint.h"
#include "keepreview.h"
#include "reportdocument.h"
#include "scorechart.h"
#include "tablemodel.h"

#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// A table to read, not to edit, named for a screen reader.
template <typename Table> Table *readOnlyTable(const QString &name, QWidget *parent)
{
    auto *table = new Table(parent);
    table->setAccessibleName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    return table;
}

// A table as tall as its rows, which then need no scrolling.
void fitHeight(QTableWidget *table)
{
    int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
    for (int r = 0; r < table->rowCount(); ++r)
        height += table->rowHeight(r);
    table->setFixedHeight(height);
}

// A row of figures under their headers, as a chart's axis reads them.
void fillAcross(QTableWidget *table, const QString &across, const QString &rowName,
                const QStringList &headers, const QStringList &values)
{
    table->clear();
    table->setColumnCount(int(headers.size()) + 1);
    table->setHorizontalHeaderLabels(QStringList{across} + headers);
    table->setRowCount(1);
    table->setItem(0, 0, new QTableWidgetItem(rowName));
    for (int c = 0; c < values.size(); ++c)
        table->setItem(0, c + 1, new QTableWidgetItem(values[c]));
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->resizeColumnToContents(0);
    for (int c = 1; c < table->columnCount(); ++c)
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    fitHeight(table);
}

// A table in the order of the file until a click on a header sorts it.
void sortOnClick(QTableView *view)
{
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSortingEnabled(true);
}

void fill(QTableWidget *table, const QStringList &headers, const QList<QStringList> &rows)
{
    table->clear();
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c)
            table->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    }
    // The last column takes the room left, its text wrapped in it.
    table->resizeColumnsToContents();
}

// A heading over a part of the window, which a screen reader names it by.
QLabel *heading(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setBuddy(buddy);
    return label;
}

} // namespace

ReportWindow::ReportWindow(QList<ClassReport> reports, qsizetype shown, const QString &resultsPath,
                           const QStringList &leftOut, QWidget *parent)
    : ReportWindow(resultsPath, parent)
{
    setReports(std::move(reports), shown, leftOut);
}

ReportWindow::ReportWindow(const QString &resultsPath, QWidget *parent)
    : QWidget(parent), m_resultsPath(resultsPath)
{
    setAccessibleName(tr("Class report"));
    auto *layout = new QVBoxLayout(this);
    m_testChoice = new QComboBox;
    m_testChoice->setAccessibleName(tr("Test"));
    auto *testRow = new QHBoxLayout;
    m_testLabel = heading(tr("Test:"), m_testChoice);
    testRow->addWidget(m_testLabel);
    testRow->addWidget(m_testChoice, 1);
    layout->addLayout(testRow);
    m_notes = new QLabel;
    m_notes->setWordWrap(true);
    layout->addWidget(m_notes);

    m_tabs = new QTabWidget;
    m_tabs->addTab(buildClassTab(), tr("&Class"));
    m_tabs->addTab(buildQuestionsTab(), tr("&Questions"));
    m_tabs->addTab(buildLearnersTab(), tr("&Learners"));
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buildButtons());

    connect(m_testChoice, &QComboBox::currentIndexChanged, this, &ReportWindow::showReport);
    new AfterFirstPaint(this, [this] { QTimer::singleShot(0, this, &ReportWindow::showChart); });
    resize(1100, 780);
}

void ReportWindow::setReports(QList<ClassReport> reports, qsizetype shown,
                              const QStringList &leftOut)
{
    m_reports = std::move(reports);
    m_leftOut = leftOut;
    {
        const QSignalBlocker quiet(m_testChoice);
        m_testChoice->clear();
        for (const ClassReport &report : m_reports)
            m_testChoice->addItem(
                tr("%1 – %n learner(s)", nullptr, int(report.results().learners.size()))
                    .arg(report.results().title));
        m_testChoice->setCurrentIndex(int(shown));
    }
    // One test is all most files hold.
    m_testChoice->setVisible(m_reports.size() > 1);
    m_testLabel->setVisible(m_reports.size() > 1);
    showReport(int(shown));
}

QWidget *ReportWindow::buildClassTab()
{
    auto *tab = new QWidget;
    auto *columns = new QHBoxLayout(tab);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    m_figures = readOnlyTable<QTableWidget>(tr("The class in figures"), tab);
    left->addWidget(heading(tr("The class"), m_figures));
    left->addWidget(m_figures);
    m_urgent = readOnlyTable<QTableWidget>(tr("Questions to look at, the most urgent first"), tab);
    m_urgent->setAccessibleDescription(tr("Enter opens the question."));
    m_urgent->setWordWrap(true);
    left->addWidget(heading(tr("Questions to look at"), m_urgent));
    left->addWidget(m_urgent, 1);
    connect(m_urgent, &QTableWidget::activated, this,
            [this](const QModelIndex &index) { openUrgent(index.row()); });
    // The warnings wrap in the width the window gives them: the rows follow
    // their texts, measured once the columns are laid out.
    m_urgent->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    m_chart = new QChartView(tab);
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setAccessibleName(tr("Chart of the scores"));
    m_chart->setAccessibleDescription(
        tr("How many learners answered each number of questions right; the table below the "
           "chart holds the same numbers."));
    m_chart->setMinimumSize(420, 240);
    right->addWidget(m_chart, 1);
    m_distribution =
        readOnlyTable<QTableWidget>(tr("Learners by the number of right answers"), tab);
    right->addWidget(heading(tr("Scores"), m_distribution));
    right->addWidget(m_distribution);

    auto *marks = new QGroupBox(tr("Marks"));
    auto *marksLayout = new QGridLayout(marks);
    for (int m = 0; m < 4; ++m) {
        auto *box = new QSpinBox;
        box->setSuffix(u"%"_s);
        box->setAccessibleName(tr("%1 from, in percent").arg(MarkScale::markName(m + 3)));
        auto *label = new QLabel(tr("%1 from").arg(MarkScale::markName(m + 3)));
        label->setBuddy(box);
        marksLayout->addWidget(label, m / 2, 2 * (m % 2));
        marksLayout->addWidget(box, m / 2, 2 * (m % 2) + 1);
        m_markBoxes[m] = box;
        connect(box, &QSpinBox::valueChanged, this, &ReportWindow::setMarks);
    }
    m_marksTable = readOnlyTable<QTableWidget>(tr("Learners by mark"), marks);
    marksLayout->addWidget(m_marksTable, 2, 0, 1, 4);
    right->addWidget(marks);
    return tab;
}

QWidget *ReportWindow::buildQuestionsTab()
{
    auto *splitter = new QSplitter(Qt::Vertical);
    m_questions = readOnlyTable<QTableView>(tr("The questions"), splitter);
    m_questionsSorted = new QSortFilterProxyModel(this);
    m_questionsSorted->setSortRole(TableModel::SortRole);
    m_questions->setModel(m_questionsSorted);
    sortOnClick(m_questions);
    connect(m_questions->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showQuestion(sourceRow(m_questions)); });

    auto *detail = new QWidget(splitter);
    auto *layout = new QVBoxLayout(detail);
    m_questionText = new QLabel;
    m_questionText->setWordWrap(true);
    m_questionText->setTextFormat(Qt::PlainText);
    m_questionText->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
    m_questionText->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_questionText);
    m_options = readOnlyTable<QTableWidget>(tr("The question's answers"), detail);
    layout->addWidget(m_options, 1);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    return splitter;
}

QWidget *ReportWindow::buildLearnersTab()
{
    auto *splitter = new QSplitter(Qt::Vertical);
    m_learners = readOnlyTable<QTableView>(tr("The learners"), splitter);
    m_learnersSorted = new QSortFilterProxyModel(this);
    m_learnersSorted->setSortRole(TableModel::SortRole);
    m_learners->setModel(m_learnersSorted);
    sortOnClick(m_learners);
    connect(m_learners->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showLearner(sourceRow(m_learners)); });
    m_answers = readOnlyTable<QTableWidget>(tr("The learner's answers"), splitter);
    return splitter;
}

QWidget *ReportWindow::buildButtons()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](const QString &text, const QKeySequence &keys, auto action) {
        auto *button = new QPushButton(text);
        button->setShortcut(keys);
        button->setToolTip(keys.toString(QKeySequence::NativeText));
        connect(button, &QPushButton::clicked, this, action);
        layout->addWidget(button);
        return button;
    };
    add(tr("Save as PDF…"), QKeySequence(u"Ctrl+S"_s), &ReportWindow::savePdf);
    add(tr("Print…"), QKeySequence(u"Ctrl+P"_s), &ReportWindow::print);
    add(tr("Questions as CSV…"), QKeySequence(u"Ctrl+E"_s), &ReportWindow::saveQuestions);
    layout->addStretch(1);
    add(tr("Close"), QKeySequence(u"Ctrl+W"_s), &QWidget::close);
    return row;
}

void ReportWindow::showReport(int index)
{
    if (index < 0 || index >= m_reports.size())
        return;
    m_shown = index;
    const ClassReport &shown = report();
    setWindowTitle(tr("Class report – %1").arg(shown.results().title));
    QStringList notes;
    if (!shown.hasTexts())
        notes.append(shown.textsMissing());
    if (!m_leftOut.isEmpty())
        notes.append(tr("%n line(s) of the file were left out:", nullptr, int(m_leftOut.size())));
    // The first of them tell what went wrong; the rest are on standard error.
    notes += m_leftOut.mid(0, 5);
    m_notes->setText(notes.join(u'\n'));
    m_notes->setVisible(!notes.isEmpty());
    for (int m = 0; m < 4; ++m) {
        const QSignalBlocker quiet(m_markBoxes[m]);
        m_markBoxes[m]->setRange(1, 100);
        m_markBoxes[m]->setValue(shown.marks().thresholds()[m]);
    }
    showClass();

    const ClassStatistics &statistics = shown.statistics();
    const auto item = [this](int row) -> const ClassStatistics::Item & {
        return report().statistics().items()[row];
    };
    delete m_questionsModel;
    m_questionsModel = new TableModel(
        ClassReport::questionHeaders(), int(statistics.items().size()),
        [this, item](int row, int column) {
            return QVariant(report().questionFields(item(row)).value(column));
        },
        [item](int row, int column) -> QVariant {
            const ClassStatistics::Item &i = item(row);
            switch (column) {
            case 0:
                return row;
            case 2:
                return i.asked;
            case 3:
                return i.facility;
            case 4:
                return i.discrimination.value_or(-2);
            case 5:
                return i.flags.isEmpty() ? 99 : int(i.flags.first());
            default:
                return {};
            }
        },
        this);
    m_questionsSorted->setSourceModel(m_questionsModel);
    m_questions->resizeColumnToContents(0);
    m_questions->setColumnWidth(1, 420);

    delete m_learnersModel;
    m_learnersModel = new TableModel(
        ClassReport::learnerHeaders(), int(shown.results().learners.size()),
        [this](int row, int column) {
            return QVariant(report().learnerFields(report().results().learners[row]).value(column));
        },
        [this](int row, int column) -> QVariant {
            const LearnerResult &learner = report().results().learners[row];
            switch (column) {
            case 1:
                return learner.gradedAt.toSecsSinceEpoch();
            case 2:
            case 3:
                return learner.percent;
            case 4:
                return report().mark(learner);
            default:
                return {};
            }
        },
        this);
    m_learnersSorted->setSourceModel(m_learnersModel);
    m_learners->setColumnWidth(0, 260);
    m_learners->setColumnWidth(1, 160);

    m_questions->selectRow(0);
    m_learners->selectRow(0);
}

void ReportWindow::showClass()
{
    const ClassReport &shown = report();
    QList<QStringList> figures;
    for (const auto &[name, value] : shown.figures())
        figures.append({name, value});
    fill(m_figures, {tr("Figure"), tr("Value")}, figures);
    fitHeight(m_figures);
    // Reached with Tab, a table says its first row.
    m_figures->setCurrentCell(0, 0);

    QList<QStringList> urgent;
    for (const ClassStatistics::Item *item : shown.statistics().byUrgency())
        urgent.append(ClassReport::urgentFields(*item));
    fill(m_urgent, ClassReport::urgentHeaders(), urgent);
    m_urgent->setCurrentCell(0, 0);

    // The chart costs as much as the rest of the window: the first report
    // shown draws it once the window is on the screen.
    if (m_chartShown)
        showChart();
    const QList<int> &distribution = shown.statistics().scores().distribution;
    QStringList rights;
    QStringList counts;
    for (qsizetype right = 0; right < distribution.size(); ++right) {
        rights.append(QString::number(right));
        counts.append(QString::number(distribution[right]));
    }
    fillAcross(m_distribution, tr("Right answers"), tr("Learners"), rights, counts);
    showMarks();
}

void ReportWindow::showChart()
{
    QChart *old = m_chart->chart();
    m_chart->setChart(ScoreChart::make(report()));
    delete old;
    m_chartShown = true;
}

void ReportWindow::showMarks()
{
    const QList<int> counts = report().markCounts();
    QStringList marks;
    QStringList learners;
    for (int mark = MarkScale::LowestMark; mark <= MarkScale::HighestMark; ++mark) {
        marks.append(MarkScale::markName(mark));
        learners.append(QString::number(counts[mark - MarkScale::LowestMark]));
    }
    fillAcross(m_marksTable, tr("Mark"), tr("Learners"), marks, learners);
    m_marksTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_marksTable->resizeColumnsToContents();
    m_marksTable->horizontalHeader()->setStretchLastSection(true);
    // Each threshold stays between its neighbours.
    for (int m = 0; m < 4; ++m) {
        const QSignalBlocker quiet(m_markBoxes[m]);
        m_markBoxes[m]->setMinimum(m == 0 ? 1 : m_markBoxes[m - 1]->value() + 1);
        m_markBoxes[m]->setMaximum(m == 3 ? 100 : m_markBoxes[m + 1]->value() - 1);
    }
}

void ReportWindow::setMarks()
{
    MarkScale::Thresholds thresholds{};
    for (int m = 0; m < 4; ++m)
        thresholds[m] = m_markBoxes[m]->value();
    m_reports[m_shown].setMarks(MarkScale(thresholds));
    showMarks();
    if (m_learnersModel)
        m_learnersModel->refresh();
}

void ReportWindow::showQuestion(int row)
{
    const QList<ClassStatistics::Item> &items = report().statistics().items();
    if (row < 0 || row >= items.size()) {
        m_questionText->clear();
        m_questionText->setAccessibleName(tr("No question chosen"));
        fill(m_options, ClassReport::optionHeaders(), {});
        return;
    }
    const ClassStatistics::Item &item = items[row];
    const Question *written = report().question(item.key);
    QString text = ClassReport::questionLabel(item.key);
    if (written)
        text += u"\n"_s + written->text;
    m_questionText->setText(text);
    // A screen reader says the question itself when the text gets the focus.
    m_questionText->setAccessibleName(text);
    QList<QStringList> options;
    for (const ClassStatistics::Option &option : report().options(item))
        options.append(report().optionFields(item, option));
    fill(m_options, ClassReport::optionHeaders(), options);
}

void ReportWindow::showLearner(int row)
{
    const QList<LearnerResult> &learners = report().results().learners;
    QList<QStringList> answers;
    if (row >= 0 && row < learners.size()) {
        for (const RecordedAnswer &answer : learners[row].answers)
            answers.append(report().answerFields(answer));
        m_answers->setAccessibleName(tr("The answers of %1").arg(learners[row].name));
    }
    fill(m_answers, ClassReport::answerHeaders(), answers);
}

void ReportWindow::openUrgent(int row)
{
    const QList<const ClassStatistics::Item *> urgent = report().statistics().byUrgency();
    if (row < 0 || row >= urgent.size())
        return;
    const qsizetype item = urgent[row] - report().statistics().items().constData();
    m_tabs->setCurrentIndex(1);
    const QModelIndex shown =
        m_questionsSorted->mapFromSource(m_questionsModel->index(int(item), 0));
    m_questions->setCurrentIndex(shown);
    m_questions->setFocus();
}

int ReportWindow::sourceRow(QTableView *view)
{
    const auto *sorted = static_cast<QSortFilterProxyModel *>(view->model());
    const QModelIndex current = view->currentIndex();
    return current.isValid() ? sorted->mapToSource(current).row() : -1;
}

void ReportWindow::savePdf()
{
    const QString proposed =
        QDir(documentsFolder()).filePath(ReportDocument::fileName(report().results().title));
    const QString path = QFileDialog::getSaveFileName(this, tr("Save the report as PDF"), proposed,
                                                      tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    if (const std::optional<QString> error = ReportDocument(report(), m_resultsPath).writePdf(path))
        QMessageBox::warning(this, tr("The report was not saved"),
                             tr("The report could not be saved as “%1”: %2")
                                 .arg(QDir::toNativeSeparators(path), *error));
}

void ReportWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(report().results().title);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print the report"));
    if (dialog.exec() == QDialog::Accepted)
        ReportDocument(report(), m_resultsPath).print(&printer);
}

void ReportWindow::saveQuestions()
{
    const QString proposed =
        QDir(documentsFolder())
            .filePath(tr("%1 – questions").arg(report().results().title) + u".csv"_s);
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save the questions' figures as CSV"), proposed, tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    if (const std::optional<QString> error = report().writeQuestionsCsv(path))
        QMessageBox::warning(this, tr("The questions were not saved"),
                             tr("The questions' figures could not be saved as “%1”: %2")
                                 .arg(QDir::toNativeSeparators(path), *error));
}
