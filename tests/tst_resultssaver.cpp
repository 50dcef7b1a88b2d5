#include "csv.h"
#include "dialogs.h"
#include "files.h"
#include "namedialog.h"
#include "resultsfailurebox.h"
#include "resultssaver.h"
#include "windowfixture.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Slots 0..3 hold the questions 3 (the control question), 2, 1, 0; question 1
// shows its choices in the order 1, 2, 4, 3, the others as written.
const QList<double> Arrangement = {0.1, 0, 0.001, 0, 0};

// Slot 0 right, slot 1 left out, slot 2 wrong at D, slot 3 right; then grades.
void answerAndGrade(Session &session)
{
    for (const int option : {0, -1, 3, 0}) {
        if (option >= 0)
            session.choose(option);
        session.next();
    }
    session.grade();
}

// What the learner answers when a results file cannot be written: the
// failures told, in order, and the answers given.
struct Learner
{
    QList<ResultsSaver::Choice> choices;
    QStringList otherFiles; // chosen when asked for one, empty for none
    QList<ResultsFile::Failure> told;
    int askedForFile = 0;
    QStringList proposed; // the files the dialog for another file proposed
    bool takesProposed = false;

    ResultsSaver::Prompts prompts()
    {
        return {[this](const ResultsFile::Failure &failure) {
                    told.append(failure);
                    if (choices.isEmpty())
                        qFatal("asked once more than foreseen: %s", qPrintable(failure.message()));
                    return choices.takeFirst();
                },
                [this](const QString &file) {
                    ++askedForFile;
                    proposed.append(file);
                    if (takesProposed)
                        return file;
                    return otherFiles.isEmpty() ? QString() : otherFiles.takeFirst();
                }};
    }
};

// Keeps the results of the session's run in `path` as izpit does: the line
// is appended once the window has graded.
void keepResults(Session &session, const QString &path, const QString &testFile,
                 ResultsSaver::Prompts prompts = {})
{
    auto *saver = new ResultsSaver(session.window.run(), session.window.learnerName(), path,
                                   {testFile, u"0a1b2c3d"_s}, &session.window, std::move(prompts));
    QObject::connect(&session.window, &TestWindow::graded, saver, &ResultsSaver::save);
}

// Types `text` key by key, Cyrillic too.
void type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

std::optional<QList<QStringList>> readTable(const QString &path)
{
    return parseResultsFile(readFile(path));
}

} // namespace

// The results of a class: the learner's name asked at start, the line appended
// on grading, and what the learner is offered when it cannot be.
class tst_ResultsSaver : public QObject
{
    Q_OBJECT

private slots:
    void gradingAppendsTheLine();
    void failureOffersToTryAgain();
    void failureOffersAnotherFile();
    void learnerMayGiveUp();
    void fileOfAnotherFormIsLeftAsItIs();
    void failureBox_data();
    void failureBox();
    void failureBoxOverTheWindow();
    void plainRunWritesNoFile();

    void nameDialog_data();
    void nameDialog();
};

void tst_ResultsSaver::gradingAppendsTheLine()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"7б.csv"_s);
    Session session(numbered(3), Arrangement);
    session.window.setLearnerName(u"Петрова, Мария"_s);
    Learner learner;
    keepResults(session, path, u"/тест/questions.gift"_s, learner.prompts());
    answerAndGrade(session);

    const std::optional<QList<QStringList>> table = readTable(path);
    QVERIFY(table);
    QCOMPARE(table->size(), 2);
    // The header in Bulgarian, as the teacher reads it.
    QCOMPARE(table->at(0), ResultsRecord::headerFields(4, true));
    QCOMPARE(table->at(0).mid(8, 6),
             (QStringList{u"Процент"_s, u"Проверка"_s, u"Въпрос 1"_s, u"Име на въпрос 1"_s,
                          u"Отговор 1"_s, u"Верен 1"_s}));
    QCOMPARE(table->at(0).last(), u"Верен контролен"_s);
    // The score as on screen; each question's answer as its author wrote it,
    // by question.
    QCOMPARE(session.scoreLabel()->text(), u"Резултат: 2/4 = 50%"_s);
    QCOMPARE(table->at(1).mid(2), (QStringList{u"Петрова, Мария"_s,
                                               u"Проба - малък тест"_s,
                                               u"/тест/questions.gift"_s,
                                               u"0a1b2c3d"_s,
                                               u"2"_s,
                                               u"4"_s,
                                               u"50"_s,
                                               u"Частично!"_s,
                                               u"1"_s,
                                               QString(),
                                               u"A"_s,
                                               u"1"_s,
                                               u"2"_s,
                                               QString(),
                                               u"C"_s,
                                               u"0"_s,
                                               u"3"_s,
                                               QString(),
                                               QString(),
                                               u"0"_s,
                                               u"1"_s,
                                               QString(),
                                               u"A"_s,
                                               u"1"_s}));
    QVERIFY(learner.told.isEmpty());
    // Review Next and Back grade nothing again.
    session.reviewNext();
    QCOMPARE(readTable(path)->size(), 2);
}

void tst_ResultsSaver::failureOffersToTryAgain()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"споделена/7б.csv"_s);
    Session session(numbered(3), Arrangement);
    Learner learner;
    learner.choices = {ResultsSaver::Choice::Retry, ResultsSaver::Choice::Retry};
    auto prompts = learner.prompts();
    // The teacher mounts the shared folder while the learner is asked.
    const auto ask = prompts.ask;
    prompts.ask = [&](const ResultsFile::Failure &failure) {
        if (learner.told.size() == 1)
            QDir(folder.path()).mkdir(u"споделена"_s);
        return ask(failure);
    };
    keepResults(session, path, {}, prompts);
    answerAndGrade(session);

    QCOMPARE(learner.told.size(), 2);
    QCOMPARE(learner.told[0].fault, ResultsFile::Fault::NoFolder);
    QCOMPARE(learner.told[0].path, folder.filePath(u"споделена"_s));
    QCOMPARE(readTable(path)->size(), 2);
    // The window stays as it was, the score on it.
    QVERIFY(session.window.isVisible());
    QCOMPARE(session.scoreLabel()->text(), u"Резултат: 2/4 = 50%"_s);
}

void tst_ResultsSaver::failureOffersAnotherFile()
{
    const QTemporaryDir folder;
    const QString other = folder.filePath(u"мой.csv"_s);
    Session session(numbered(3), Arrangement);
    Learner learner;
    learner.choices = {ResultsSaver::Choice::Elsewhere};
    learner.otherFiles = {other};
    keepResults(session, folder.filePath(u"няма/7б.csv"_s), {}, learner.prompts());
    answerAndGrade(session);

    QCOMPARE(learner.told.size(), 1);
    QCOMPARE(learner.askedForFile, 1);
    const std::optional<QList<QStringList>> table = readTable(other);
    QVERIFY(table);
    QCOMPARE(table->size(), 2);
    QCOMPARE(table->at(1).mid(6, 3), (QStringList{u"2"_s, u"4"_s, u"50"_s}));
}

void tst_ResultsSaver::learnerMayGiveUp()
{
    const QTemporaryDir folder;
    Session session(numbered(3), Arrangement);
    Learner learner;
    // A dialog for another file closed without one asks again.
    learner.choices = {ResultsSaver::Choice::Elsewhere, ResultsSaver::Choice::GiveUp};
    keepResults(session, folder.filePath(u"няма/7б.csv"_s), {}, learner.prompts());
    answerAndGrade(session);

    QCOMPARE(learner.told.size(), 2);
    QCOMPARE(learner.askedForFile, 1);
    QVERIFY(QDir(folder.path()).isEmpty());
}

// A file an earlier version wrote: the learner is told, and the new file
// beside it that is proposed takes the line; the old file stays as it was.
void tst_ResultsSaver::fileOfAnotherFormIsLeftAsItIs()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"7б.csv"_s);
    const QByteArray earlier =
        u"Дата и час,Име,Въпрос 1\r\n2026-01-01T08:00:00+02:00,Ива,B\r\n"_s.toUtf8();
    QVERIFY(writeFile(path, earlier));
    Session session(numbered(3), Arrangement);
    Learner learner;
    learner.choices = {ResultsSaver::Choice::Elsewhere};
    learner.takesProposed = true;
    keepResults(session, path, {}, learner.prompts());
    answerAndGrade(session);

    QCOMPARE(learner.told.size(), 1);
    QCOMPARE(learner.told[0].fault, ResultsFile::Fault::OtherForm);
    QVERIFY2(learner.told[0].message().contains(u"друг вид"_s),
             qPrintable(learner.told[0].message()));
    QCOMPARE(learner.proposed, QStringList{folder.filePath(u"7б (2).csv"_s)});
    QCOMPARE(readFile(path), earlier);
    const std::optional<QList<QStringList>> table = readTable(folder.filePath(u"7б (2).csv"_s));
    QVERIFY(table);
    QCOMPARE(table->size(), 2);
}

void tst_ResultsSaver::failureBox_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<ResultsSaver::Choice>("choice");

    QTest::newRow("try again") << u"Опитай отново"_s << ResultsSaver::Choice::Retry;
    QTest::newRow("save elsewhere") << u"Запиши другаде…"_s << ResultsSaver::Choice::Elsewhere;
    QTest::newRow("do not save") << u"Не записвай"_s << ResultsSaver::Choice::GiveUp;
    QTest::newRow("closed") << QString() << ResultsSaver::Choice::GiveUp;
}

void tst_ResultsSaver::failureBox()
{
    QFETCH(QString, button);
    QFETCH(ResultsSaver::Choice, choice);

    const QString where = u"/споделена/7б <клас>.csv"_s;
    ResultsFailureBox box({ResultsFile::Fault::NoPermission, where, {}});
    // What happened and where, as written, in Bulgarian.
    QCOMPARE(box.textFormat(), Qt::PlainText);
    QVERIFY2(box.text().contains(u"Нямате право да записвате в „"_s + where + u"“."_s),
             qPrintable(box.text()));
    QVERIFY(box.text().startsWith(u"Резултатът ви не е записан"_s));
    QCOMPARE(box.windowTitle(), u"Резултатът не е записан"_s);

    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QAbstractButton *pressed = nullptr;
    for (QAbstractButton *candidate : box.buttons()) {
        if (candidate->text() == button)
            pressed = candidate;
    }
    if (pressed)
        QTest::mouseClick(pressed, Qt::LeftButton);
    else
        QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.choice(), choice);
}

void tst_ResultsSaver::failureBoxOverTheWindow()
{
    const QTemporaryDir folder;
    Session session(numbered(3), Arrangement);
    keepResults(session, folder.filePath(u"няма/7б.csv"_s), {});
    QString told;
    const Dialogs dialogs({[&](QDialog *shown) {
        auto *box = qobject_cast<ResultsFailureBox *>(shown);
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), &session.window);
        told = box->text();
        box->giveUpButton()->click();
    }});
    answerAndGrade(session);
    QCOMPARE(dialogs.shown(), 1);
    QVERIFY2(told.contains(u"Папката „"_s + folder.filePath(u"няма"_s) + u"“ не съществува."_s),
             qPrintable(told));
}

void tst_ResultsSaver::plainRunWritesNoFile()
{
    // The window as it starts without a results file: graded and reviewed, it
    // writes nowhere, neither in the learner's home nor where it was started.
    const QTemporaryDir home;
    const QByteArray realHome = qgetenv("HOME");
    const QString started = QDir::currentPath();
    qputenv("HOME", home.path().toUtf8());
    QDir::setCurrent(home.path());
    {
        Session session(numbered(3), Arrangement);
        answerAndGrade(session);
        session.reviewNext();
    }
    QDir::setCurrent(started);
    qputenv("HOME", realHome);
    QDirIterator written(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    QVERIFY2(!written.hasNext(), qPrintable(written.next()));
}

void tst_ResultsSaver::nameDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("name");

    QTest::newRow("a name") << u"Мария Иванова"_s << true << u"Мария Иванова"_s;
    QTest::newRow("blanks around cut") << u"  Мария  "_s << true << u"Мария"_s;
    QTest::newRow("nothing") << QString() << false << QString();
    QTest::newRow("only blanks") << u"   "_s << false << QString();
    QTest::newRow("longer than 100 characters")
        << QString(150, u'я') << true << QString(NameDialog::MaxLength, u'я');
    QTest::newRow("an override turns no name") << u"\u202EМария\u202C"_s << true << u"Мария"_s;
    QTest::newRow("only what shows nothing") << u"\u202E\u200B\u00AD"_s << false << QString();
}

void tst_ResultsSaver::nameDialog()
{
    QFETCH(QString, typed);
    QFETCH(bool, starts);
    QFETCH(QString, name);

    NameDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.nameEdit());
    type(dialog.nameEdit(), typed);
    QCOMPARE(dialog.startButton()->isEnabled(), starts);
    QCOMPARE(dialog.name(), name);
    // Enter starts the test only with a name; without one, a screen reader
    // hears why not, which the name box also says, as Tab passes over the
    // start button while it is off.
    const Announcements announcements(&dialog);
    QTest::keyClick(dialog.nameEdit(), Qt::Key_Return);
    QCOMPARE(dialog.result() == QDialog::Accepted, starts);
    QCOMPARE(dialog.isVisible(), !starts);
    const QString why = u"Тестът започва, щом напишете името си."_s;
    QCOMPARE(announcements.said, starts ? QStringList() : QStringList{why});
    QCOMPARE(dialog.nameEdit()->accessibleDescription(), why);
}

QTEST_MAIN(tst_ResultsSaver)
#include "tst_resultssaver.moc"
