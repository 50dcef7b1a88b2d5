#include "dialogs.h"
#include "files.h"
#include "keepreview.h"
#include "layout.h"
#include "reviewdocument.h"
#include "windowfixture.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Slots 0..3 hold the questions 3 (the control question, a copy of question
// 0), 2, 1, 0; question 1 shows its choices in the order 1, 2, 4, 3, the others
// as written. Question 0 has a picture, described in words.
const QList<double> Arrangement = {0.1, 0, 0.001, 0, 0};

Test reviewContent(QChar explanations = u'1')
{
    Test test;
    test.questions = {
        makeQuestion(u"Колко са равнобедрените триъгълници?"_s,
                     {u"три"_s, u"два"_s, u"един, може би"_s}, 1,
                     {u"ОА = ОВ като радиуси."_s, u"Значи са три."_s}, u":/test/pictures/01.jpg"_s),
        makeQuestion(u"Ъгълът е _ градуса,\nзащото сборът е 180°."_s,
                     {u"60"_s, u"90"_s, u"45"_s, u"30"_s}, 1, {u"180° − 120° = 60°."_s}),
        makeQuestion(u"Кое е вярно?"_s, {u"„а“"_s, u"б"_s}, 2, {u"Вярно е б."_s}),
    };
    QStringList rows = switches(u'0', u'1', explanations).rows();
    rows[3] = u"Еднакви триъгълници, 7 клас"_s;
    test.settings = Settings(rows);
    test.questions[0].pictureDescription = u"окръжност с център О"_s;
    return test;
}

// Slot 0 right, slot 1 wrong, slot 2 left out, slot 3 wrong; then grades.
void answerAndGrade(Session &session)
{
    for (const int option : {0, 0, -1, 2}) {
        if (option >= 0)
            session.choose(option);
        session.next();
    }
    session.grade();
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF file, laid out as on its pages; of one page when given.
QString pdfText(const QString &path, int page = 0)
{
    QStringList arguments = {u"-layout"_s, path, u"-"_s};
    if (page > 0)
        arguments =
            QStringList{u"-f"_s, QString::number(page), u"-l"_s, QString::number(page)} + arguments;
    return run(u"pdftotext"_s, arguments);
}

int pageCount(const QString &path)
{
    static const QRegularExpression pages(uR"(^Pages:\s+(\d+)$)"_s,
                                          QRegularExpression::MultilineOption);
    return pages.match(run(u"pdfinfo"_s, {path})).captured(1).toInt();
}

// A row of a choices table as pdftotext lays it out: letter, choice, mark.
QRegularExpression choiceRow(QChar letter, const QString &choice, const QString &mark = {})
{
    return QRegularExpression(
        u"^\\s*%1\\s+%2%3\\s*$"_s.arg(
            letter, QRegularExpression::escape(choice),
            mark.isEmpty() ? QString() : u"\\s+"_s + QRegularExpression::escape(mark)),
        QRegularExpression::MultilineOption);
}

// Types a file name into a file dialog and presses its Save button, as a
// learner does.
void typeFileName(QDialog *shown, const QString &path)
{
    auto *dialog = qobject_cast<QFileDialog *>(shown);
    QVERIFY(dialog);
    auto *fileName = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
    QVERIFY(fileName);
    fileName->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");
}

QString writtenPdf(const QTemporaryDir &folder, Session &session, const QString &learner = {})
{
    PictureBook pictures;
    const ReviewDocument review(session.run(), pictures, learner, windowFont());
    const QString path = folder.filePath(u"преглед.pdf"_s);
    if (const std::optional<QString> error = review.writePdf(path))
        qFatal("the review was not written: %s", qPrintable(*error));
    return path;
}

} // namespace

// The review kept as a PDF file or on paper: what the document holds, and the
// keys, dialogs and messages that keep it.
class tst_KeepReview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void documentHoldsTheReview();
    void explanationsOnlyWhenShown();
    void pagesAreA4AndNumbered();
    void marksAreColouredToo();
    void fileName_data();
    void fileName();
    void writtenWholeOrNotAtAll();

    void keysActOnlyInTheReview();
    void saveProposesTitleAndDateInDocuments();
    void saveFailureIsTold();
    void printGoesThroughQtsPrintDialog();

private:
    QTemporaryDir home;
};

void tst_KeepReview::initTestCase()
{
    // Documents of the test's own, not of whoever runs it.
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    QVERIFY(QDir(home.path()).mkdir(u"Documents"_s));
}

void tst_KeepReview::documentHoldsTheReview()
{
    Session session(reviewContent(), Arrangement);
    answerAndGrade(session);
    const QTemporaryDir folder;
    // A name as typed, with what would turn it or show nothing: shown as it reads.
    const QString text = pdfText(writtenPdf(folder, session, u"\u202EМария\u202C Иванова\u0007"_s));

    // The heading: title, time of grading, name, score and verdict as shown.
    for (const QString &expected :
         {u"Еднакви триъгълници, 7 клас"_s, u"Име: Мария Иванова"_s, u"Резултат: 1/4 = 25%"_s,
          u"Проверка: Частично!"_s,
          u"Дата и час: "_s + session.run().gradedAt().toString(u"dd.MM.yyyy HH:mm"_s)}) {
        QVERIFY2(text.simplified().contains(expected), qPrintable(expected));
    }
    QCOMPARE(session.scoreLabel()->text(), u"Резултат: 1/4 = 25%"_s);

    // Every slot in the order seen, its verdict in words, its choices in the
    // order shown, the chosen and the correct one marked as the review marks them.
    const QStringList headings = {u"Въпрос 1 от 4 – верен"_s, u"Въпрос 2 от 4 – грешен"_s,
                                  u"Въпрос 3 от 4 – без отговор"_s, u"Въпрос 4 от 4 – грешен"_s};
    const QStringList questions = {u"Колко са равнобедрените триъгълници?"_s, u"Кое е вярно?"_s,
                                   u"Ъгълът е _ градуса,"_s,
                                   u"Колко са равнобедрените триъгълници?"_s};
    qsizetype at = 0;
    for (int s = 0; s < 4; ++s) {
        at = text.indexOf(headings[s], at);
        QVERIFY2(at >= 0, qPrintable(headings[s]));
        at = text.indexOf(questions[s], at);
        QVERIFY2(at >= 0, qPrintable(questions[s]));
    }
    const QList<QRegularExpression> rows = {
        choiceRow(u'A', u"три"_s, u"избран, верен"_s),
        choiceRow(u'B', u"два"_s),
        choiceRow(u'A', u"„а“"_s, u"избран, грешен"_s),
        choiceRow(u'B', u"б"_s, u"верен"_s),
        choiceRow(u'A', u"60"_s),
        choiceRow(u'B', u"90"_s),
        choiceRow(u'C', u"30"_s),
        choiceRow(u'D', u"45"_s),
        choiceRow(u'A', u"три"_s, u"верен"_s),
        choiceRow(u'C', u"един, може би"_s, u"избран, грешен"_s)};
    for (const QRegularExpression &row : rows)
        QVERIFY2(row.match(text).hasMatch(), qPrintable(row.pattern() + u'\n' + text));
    // The left-out slot reveals nothing, as on screen.
    QVERIFY(text.contains(u"Няма въведен отговор!"_s));
    QCOMPARE(text.count(u"верен"_s), 3 + 1); // three marks and one heading
    // The picture of question 0, in its slot and in the control question's,
    // with what it shows in words under it.
    QCOMPARE(text.count(u"окръжност с център О"_s), 2);
    QCOMPARE(run(u"pdfimages"_s, {u"-list"_s, folder.filePath(u"преглед.pdf"_s)})
                 .trimmed()
                 .split(u'\n')
                 .size(),
             2 + 2);
}

void tst_KeepReview::explanationsOnlyWhenShown()
{
    for (const QChar explanations : {u'1', u'0'}) {
        Session session(reviewContent(explanations), Arrangement);
        answerAndGrade(session);
        const QTemporaryDir folder;
        const QString text = pdfText(writtenPdf(folder, session));
        const bool shown = explanations == u'1';
        QCOMPARE(text.contains(u"Обяснение:"_s), shown);
        QCOMPARE(text.contains(u"Значи са три."_s), shown);
        QCOMPARE(text.contains(u"Вярно е б."_s), shown);
        // A left-out slot explains nothing, as on screen.
        QVERIFY(!text.contains(u"180° − 120° = 60°."_s));
        // No name given, none shown.
        QVERIFY(!text.contains(u"Име:"_s));
    }
}

void tst_KeepReview::pagesAreA4AndNumbered()
{
    Session session(numbered(20), givenDraws(QList<double>(30, 0.5)));
    session.grade();
    const QTemporaryDir folder;
    const QString path = writtenPdf(folder, session);

    QVERIFY2(run(u"pdfinfo"_s, {path}).contains(u"(A4)"_s), qPrintable(run(u"pdfinfo"_s, {path})));
    const int pages = pageCount(path);
    QVERIFY(pages >= 2);
    for (int page = 1; page <= pages; ++page) {
        const QStringList lines = pdfText(path, page).trimmed().split(u'\n');
        QCOMPARE(lines.last().trimmed(), QString::number(page));
    }
    // Set in the window's font family, whose Cyrillic letters the text shows.
    const QString family = QFontInfo(windowFont()).family().remove(u' ');
    QVERIFY2(run(u"pdffonts"_s, {path}).contains(family), qPrintable(family));
    QVERIFY(pdfText(path).contains(u"Въпрос 21 от 21 – без отговор"_s));
}

void tst_KeepReview::marksAreColouredToo()
{
    Session session(reviewContent(), Arrangement);
    answerAndGrade(session);
    const QTemporaryDir folder;
    const QString path = writtenPdf(folder, session);
    run(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"40"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, path,
                        folder.filePath(u"page"_s)});
    const QDir pages(folder.path(), u"page*.png"_s);
    QCOMPARE(pages.count(), 1u);
    const QImage page(pages.filePath(pages[0]));
    QSet<QRgb> colours;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            colours.insert(page.pixel(x, y) & 0xFFFFFF);
    }
    // A light green behind the right, a light red behind the wrong: grey on
    // paper in black and white, under the words that say the same.
    QVERIFY(colours.contains(0xE3F4E3));
    QVERIFY(colours.contains(0xFBE3E3));
}

void tst_KeepReview::fileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("learner");
    QTest::addColumn<QString>("name");

    QTest::newRow("as the title is")
        << u"История на България"_s << QString() << u"История на България – 2026-12-12.pdf"_s;
    QTest::newRow("the learner's name keeps a class's reviews apart")
        << u"История на България"_s << u"Мария Иванова"_s
        << u"История на България – Мария Иванова – 2026-12-12.pdf"_s;
    QTest::newRow("a slash would make a folder")
        << u"Дроби 1/2"_s << u"Иван/Петров"_s << u"Дроби 1-2 – Иван-Петров – 2026-12-12.pdf"_s;
    QTest::newRow("a dot would hide it") << u".тест"_s << QString() << u"_тест – 2026-12-12.pdf"_s;
    QTest::newRow("blanks around")
        << u"  Тест  "_s << u" Ана "_s << u"Тест – Ана – 2026-12-12.pdf"_s;
    QTest::newRow("no title") << u" "_s << QString() << u"Преглед – 2026-12-12.pdf"_s;
    // A file system takes 255 bytes of a name; the date and ".pdf" stay.
    QTest::newRow("too long for a file name")
        << QString(200, u'я') << QString() << QString(116, u'я') + u"… – 2026-12-12.pdf"_s;
    QTest::newRow("cut between characters as they show")
        << u"и\u0306"_s.repeated(100) << QString()
        << u"и\u0306"_s.repeated(58) + u"… – 2026-12-12.pdf"_s;
    QTest::newRow("a long name shortens the whole")
        << u"Тест"_s << QString(200, u'я')
        << u"Тест – "_s + QString(110, u'я') + u"… – 2026-12-12.pdf"_s;
}

void tst_KeepReview::fileName()
{
    QFETCH(QString, title);
    QFETCH(QString, learner);
    QFETCH(QString, name);
    QCOMPARE(ReviewDocument::fileName(title, learner, QDate(2026, 12, 12)), name);
    // The name the dialog proposes can be saved.
    QTemporaryDir folder;
    QFile file(folder.filePath(name));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
}

void tst_KeepReview::writtenWholeOrNotAtAll()
{
    Session session(reviewContent(), Arrangement);
    session.grade();
    PictureBook pictures;
    const ReviewDocument review(session.run(), pictures, {}, windowFont());
    const QTemporaryDir folder;

    QVERIFY(review.writePdf(folder.filePath(u"няма/преглед.pdf"_s)));
    QVERIFY(QDir(folder.path()).isEmpty());
    // A file already there is replaced whole.
    const QString path = folder.filePath(u"преглед.pdf"_s);
    QVERIFY(writeFile(path, "стар"));
    QCOMPARE(review.writePdf(path), std::nullopt);
    QVERIFY(readFile(path).startsWith("%PDF-"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"преглед.pdf"_s});
}

void tst_KeepReview::keysActOnlyInTheReview()
{
    Session session(reviewContent(), Arrangement);
    session.activate();
    const Dialogs dialogs;
    QTest::keyClick(&session.window, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&session.window, Qt::Key_P, Qt::ControlModifier);
    QTest::qWait(100);
    QCOMPARE(dialogs.shown(), 0);
    QVERIFY(!session.scoreLabel()->accessibleName().contains(u"Ctrl+S"_s));
    // The help says what the keys will do.
    QVERIFY(session.helpBox()->text().contains(u"Ctrl+S"_s));
    QVERIFY(session.helpBox()->text().contains(u"Ctrl+P"_s));

    session.grade();
    QTest::keyClick(&session.window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dialogs.shown(), 1);
    session.activate();
    QTest::keyClick(&session.window, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(dialogs.shown(), 2);
    // A screen reader hears them with the score, which Tab reaches.
    QCOMPARE(session.scoreLabel()->focusPolicy(), Qt::StrongFocus);
    const QString told = session.scoreLabel()->accessibleName();
    QVERIFY2(told.contains(u"Ctrl+S"_s) && told.contains(u"Ctrl+P"_s), qPrintable(told));
}

void tst_KeepReview::saveProposesTitleAndDateInDocuments()
{
    Session session(reviewContent(), Arrangement);
    answerAndGrade(session);
    session.activate();
    const QTemporaryDir folder;
    const QString chosen = folder.filePath(u"моят преглед"_s);
    QString proposed;
    const Dialogs dialogs({[&](QDialog *shown) {
        auto *dialog = qobject_cast<QFileDialog *>(shown);
        QVERIFY(dialog);
        proposed = dialog->selectedFiles().value(0);
        typeFileName(dialog, chosen);
    }});
    const Announcements announcements(&session.window);
    QTest::keyClick(&session.window, Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(dialogs.shown(), 1);
    // A screen reader hears where it went.
    QTRY_COMPARE(announcements.said, QStringList{u"Запазено: "_s + chosen + u".pdf"_s});
    QCOMPARE(proposed,
             home.filePath(u"Documents/Еднакви триъгълници, 7 клас – "_s +
                           session.run().gradedAt().toString(u"yyyy-MM-dd"_s) + u".pdf"_s));
    // The suffix is added when the learner leaves it out.
    QVERIFY(pdfText(chosen + u".pdf"_s).contains(u"Еднакви триъгълници, 7 клас"_s));
}

void tst_KeepReview::saveFailureIsTold()
{
    Session session(reviewContent(), Arrangement);
    session.grade();
    session.activate();
    const QString nowhere = home.filePath(u"няма/преглед.pdf"_s);
    QString told;
    const Dialogs dialogs({[&](QDialog *shown) { typeFileName(shown, nowhere); },
                           [&](QDialog *shown) {
                               auto *box = qobject_cast<QMessageBox *>(shown);
                               QVERIFY(box);
                               told = box->text();
                               box->accept();
                           }});
    QTest::keyClick(&session.window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dialogs.shown(), 2);
    QVERIFY2(told.startsWith(u"Прегледът не може да се запази като „"_s + nowhere + u"“: "_s),
             qPrintable(told));
    QVERIFY(session.window.isVisible());
}

void tst_KeepReview::printGoesThroughQtsPrintDialog()
{
    Session session(reviewContent(), Arrangement);
    answerAndGrade(session);
    session.activate();
    const QTemporaryDir folder;
    const QString printed = folder.filePath(u"отпечатан.pdf"_s);
    const Dialogs dialogs({[&](QDialog *shown) {
        auto *dialog = qobject_cast<QPrintDialog *>(shown);
        QVERIFY(dialog);
        QCOMPARE(dialog->printer()->pageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(dialog->printer()->docName(), u"Еднакви триъгълници, 7 клас"_s);
        // With no printer on the machine, the dialog prints to a PDF file.
        auto *fileName = dialog->findChild<QLineEdit *>(u"filename"_s);
        QVERIFY(fileName);
        QVERIFY(fileName->isVisible());
        fileName->setText(printed);
        QMetaObject::invokeMethod(dialog, "accept");
    }});
    QTest::keyClick(&session.window, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(dialogs.shown(), 1);
    const QString text = pdfText(printed);
    QVERIFY(text.simplified().contains(u"Резултат: 1/4 = 25%"_s));
    QVERIFY(choiceRow(u'B', u"б"_s, u"верен"_s).match(text).hasMatch());
}

QTEST_MAIN(tst_KeepReview)
#include "tst_keepreview.moc"
