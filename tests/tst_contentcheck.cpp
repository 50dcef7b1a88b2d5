#include "contentfolder.h"
#include "files.h"
#include "process.h"
#include "readerfixture.h"
#include "test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The folder of the content folders the tests compile.
const QString Fixtures = QStringLiteral(BAD_CONTENT);

// The build's way to a folder, on a machine with no locale set, and the
// program's, in the tests' UTF-8 locale: they say the same.
Ran compile(const QString &folder, const QString &output)
{
    return run(QStringLiteral(CONTENTC), {folder, output}, 30000, withoutLocale());
}

Ran check(const QString &folder)
{
    return run(QStringLiteral(IZPIT), {u"--check"_s, folder});
}

} // namespace

// A content folder's checks, as the build's content compiler and izpit --check
// run them: both refuse what cannot run, with the same messages in Bulgarian,
// and let through what only warns.
class tst_ContentCheck : public QObject
{
    Q_OBJECT

private slots:
    // Content folders, read in the test, by the build and by izpit --check
    void faultIsRefused_data();
    void faultIsRefused();
    void faultsAreAllReported();
    void questionLeftOutLetsTheTestRun();
    void warningLetsTheTestRun_data();
    void warningLetsTheTestRun();
    void damagedPictureIsRefused_data();
    void damagedPictureIsRefused();
    void textsThatDoNotFitAreWarnedOf_data();
    void textsThatDoNotFitAreWarnedOf();
    void reviewOfOneQuestionIsWarnedOfInTheCheck();
    void questionLimitsAllowTheirEdges_data();
    void questionLimitsAllowTheirEdges();
    void oversizedPictureWarns_data();
    void oversizedPictureWarns();
};

void tst_ContentCheck::faultIsRefused_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    const QString gift = u"questions.gift"_s;
    const QString settings = u"settings.txt"_s;

    // Slips of the hand that GIFT reads otherwise than meant.
    QTest::newRow("a blank line inside an answer block")
        << u"bad-blank-line-in-question"_s << gift << 3
        << u"a blank line ends a question, and this one stands inside an answer block, which "
           u"goes on to its } at line 5: remove the blank line"_s;
    QTest::newRow("an equals sign in a choice's text")
        << u"bad-equals-in-choice"_s << gift << 1
        << u"to write an equals sign in a text, write \\="_s;

    // The run's size and the settings.
    QTest::newRow("too few questions")
        << u"bad-too-few-questions"_s << gift << 5 << u"has 2 question(s); it needs at least 3"_s;
    QTest::newRow("five settings rows") << u"bad-settings-five-rows"_s << settings << 6
                                        << u"5 row(s): the settings file holds exactly 6 rows"_s;
    QTest::newRow("blank seventh settings row")
        << u"bad-settings-blank-row"_s << settings << 7 << u"7 row(s)"_s;
    QTest::newRow("no questions file")
        << u"bad-no-questions-file"_s << gift << 1 << u"the file is missing"_s;
    QTest::newRow("invalid UTF-8 in the questions")
        << u"bad-utf8"_s << gift << 5 << u"not valid UTF-8"_s;
    QTest::newRow("invalid UTF-8 in the settings")
        << u"bad-utf8-settings"_s << settings << 4 << u"not valid UTF-8"_s;

    // The choices of a question.
    // The choices of a question: each leaves out its question, and the two
    // left are too few for a test.
    QTest::newRow("six choices") << u"bad-six-choices"_s << gift << 5
                                 << u"6 choices, and the window shows at most 5"_s;
    QTest::newRow("no correct choice") << u"bad-no-correct"_s << gift << 5 << u"no right choice"_s;
    QTest::newRow("two correct choices")
        << u"bad-two-correct"_s << gift << 6 << u"2 right choices (=), and the question has one"_s;
    QTest::newRow("empty choice") << u"bad-empty-choice"_s << gift << 4 << u"an empty choice"_s;
    QTest::newRow("wrong choice with the correct text")
        << u"bad-wrong-is-correct"_s << gift << 5
        << u"a wrong choice with the text of a right one"_s;

    // Broken GIFT structure.
    QTest::newRow("title not closed")
        << u"bad-title-not-closed"_s << gift << 3 << u"the title is not closed: end it with ::"_s;
    QTest::newRow("answer block not closed") << u"bad-block-not-closed"_s << gift << 3
                                             << u"the answer block is not closed: end it with }"_s;
    QTest::newRow("no question text")
        << u"bad-no-text"_s << gift << 4 << u"the question has no text"_s;

    // Pictures.
    QTest::newRow("picture past the last question")
        << u"bad-picture-no-question"_s << u"pictures/04.jpg"_s << 1
        << u"a picture for question 4, but the test has questions 1 to 3"_s;
    QTest::newRow("picture numbered 0")
        << u"bad-picture-zero"_s << u"pictures/00.jpg"_s << 1 << u"a picture for question 0"_s;
    QTest::newRow("two pictures for one question")
        << u"bad-picture-twice"_s << u"pictures/1.jpg"_s << 1
        << u"a second picture for question 1, beside 01.jpg"_s;
    QTest::newRow("GIF named .jpg") << u"bad-picture-gif-named-jpg"_s << u"pictures/02.jpg"_s << 1
                                    << u"not a readable JPEG or PNG picture"_s;
}

void tst_ContentCheck::faultIsRefused()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, message);

    const QString path = Fixtures + u'/' + folder;
    const QString where = u"%1/%2:%3: "_s.arg(path, file).arg(line);
    const ContentFolder read(path);
    QVERIFY(!read.test());
    const QStringList english = diagnosticsOf(read);
    const auto found = std::find_if(english.begin(), english.end(), [&](const QString &d) {
        return d.startsWith(where) && d.contains(message);
    });
    QVERIFY2(found != english.end(), qPrintable(english.join(u'\n')));

    // The build refuses it and leaves the output of an earlier build as it was.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString output = out.filePath(u"content.cpp"_s);
    QVERIFY(writeFile(output, "// from an earlier build\n"));
    const Ran compiled = compile(path, output);
    QVERIFY2(compiled.finished, qPrintable(compiled.errors));
    QCOMPARE(compiled.exitCode, 1);
    QCOMPARE(readFile(output), QByteArray("// from an earlier build\n"));

    // izpit --check says the same, word for word, in Bulgarian.
    const Ran checked = check(path);
    QVERIFY(checked.finished);
    QCOMPARE(checked.exitCode, 1);
    QCOMPARE(checked.errors, compiled.errors);
    const QStringList lines = checked.errors.split(u'\n');
    const auto translated = std::find_if(lines.begin(), lines.end(),
                                         [&](const QString &l) { return l.startsWith(where); });
    QVERIFY2(translated != lines.end(), qPrintable(checked.errors));
    QVERIFY2(*translated != *found, qPrintable(*translated));
}

void tst_ContentCheck::faultsAreAllReported()
{
    // One fault per question ends that question only; the settings and the
    // pictures are checked all the same.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(copyContentFolder(Fixtures + u"/good"_s, dir.path()));
    QVERIFY(writeFile(dir.filePath(u"questions.gift"_s), "One {=a ~b}\n"
                                                         "\n"
                                                         "Two {=a =b ~c}\n"
                                                         "\n"
                                                         "Three {=a ~b ~c ~d ~e ~f}\n"
                                                         "\n"
                                                         "Four {=a ~b}\n"));
    QVERIFY(writeFile(dir.filePath(u"settings.txt"_s), "only\nfive\nrows\nof\nsettings\n"));
    QVERIFY(
        writeFile(dir.filePath(u"pictures/9.jpg"_s), readFile(dir.filePath(u"pictures/01.jpg"_s))));

    const ContentFolder read(dir.path());
    QVERIFY(!read.test());
    const QString leftOut = u": warning: the question is left out: "_s;
    const QStringList expected{
        dir.filePath(u"settings.txt"_s) +
            u":6: 5 row(s): the settings file holds exactly 6 rows, one a line"_s,
        dir.filePath(u"questions.gift"_s) + u":3"_s + leftOut +
            u"2 right choices (=), and the question has one: write the others with ~, or, to "
            u"ask for all of them, write each as ~%50% with weights that add up to 100"_s,
        dir.filePath(u"questions.gift"_s) + u":5"_s + leftOut +
            u"6 choices, and the window shows at most 5: remove the ones you can spare"_s,
        dir.filePath(u"pictures/9.jpg"_s) +
            u":1: a picture for question 9, but the test has questions 1 to 4"_s,
    };
    QCOMPARE(diagnosticsOf(read), expected);
}

// A question that cannot run is left out of a test that runs without it;
// --check tells so by its exit status, and the build refuses it: the test
// built in is whole.
void tst_ContentCheck::questionLeftOutLetsTheTestRun()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(copyContentFolder(Fixtures + u"/good"_s, dir.path()));
    QByteArray questions = readFile(dir.filePath(u"questions.gift"_s));
    QVERIFY(writeFile(dir.filePath(u"questions.gift"_s), questions + "\nFive {=a ~a}\n"));

    const ContentFolder read(dir.path());
    QVERIFY2(read.test(), qPrintable(diagnosticsOf(read).join(u'\n')));
    QCOMPARE(read.leftOutCount(), 1);
    QCOMPARE(read.test()->questions.size(), 4);

    const Ran checked = check(dir.path());
    QCOMPARE(checked.exitCode, 3);
    QVERIFY2(checked.output.contains(u"пропуснати въпроси: 1"_s), qPrintable(checked.output));
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Ran compiled = compile(dir.path(), out.filePath(u"content.cpp"_s));
    QCOMPARE(compiled.exitCode, 1);
    QVERIFY2(compiled.errors.contains(u"1 question(s) left out"_s), qPrintable(compiled.errors));
}

void tst_ContentCheck::warningLetsTheTestRun_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("where"); // file:line, or the file alone
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("phrase mode and a question with no gap")
        << u"warn-phrase-no-gap"_s << QStringList{u"questions.gift:4"_s}
        << QStringList{u"phrase mode is on, but the question has no gap _"_s};
    QTest::newRow("a verdict with no control question")
        << u"warn-verdict-without-control"_s << QStringList{u"settings.txt:3"_s}
        << QStringList{u"the consistency switch is 2"_s};
    QTest::newRow("a switch row that ends in a word")
        << u"warn-switch-word"_s << QStringList{u"settings.txt:5"_s}
        << QStringList{u"the switch row ends in the word “да”, which counts as 0: end it in the "
                       u"digit 1"_s};
    QTest::newRow("a gap followed by a full stop")
        << u"warn-phrase-gap-punctuation"_s << QStringList{u"questions.gift:1"_s}
        << QStringList{u"the phrase line never shows “.” right after the gap _: leave a blank"_s};
    QTest::newRow("pictures beside questions.gift and in Pictures")
        << u"warn-pictures-folder-name"_s << QStringList{u"02.jpg"_s, u"Pictures"_s}
        << QStringList{u"no pictures folder, so this is not read"_s,
                       u"no pictures folder, so this is not read"_s};
    QTest::newRow("two wrong choices alike")
        << u"warn-same-wrong-choices"_s << QStringList{u"questions.gift:7"_s}
        << QStringList{u"a choice with the same text as another"_s};
    // Read as Moodle reads them, or as their author meant them.
    QTest::newRow("an answer without = or ~")
        << u"warn-answer-without-marker"_s << QStringList{u"questions.gift:4"_s}
        << QStringList{u"the answer “a” has no = before it"_s};
    QTest::newRow("no blank line between questions")
        << u"warn-no-blank-line"_s << QStringList{u"questions.gift:2"_s}
        << QStringList{u"no blank line between this question and the one before"_s};
    QTest::newRow("a picture named neither .jpg nor .png")
        << u"warn-picture-other"_s << QStringList{u"pictures/02.gif:1"_s}
        << QStringList{u"not a question picture"_s};
    // The hidden file is a file manager's, and no concern of the author.
    QTest::newRow("a note and a folder among the pictures")
        << u"warn-pictures-extra"_s << QStringList{u"pictures/notes.txt:1"_s, u"pictures/old"_s}
        << QStringList{u"not a question picture"_s, u"a folder among the pictures"_s};
}

void tst_ContentCheck::warningLetsTheTestRun()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, where);
    QFETCH(QStringList, messages);

    const QString path = Fixtures + u'/' + folder;
    const ContentFolder read(path);
    QVERIFY2(read.test(), qPrintable(diagnosticsOf(read).join(u'\n')));
    const QStringList english = diagnosticsOf(read);
    QCOMPARE(english.size(), where.size());
    for (qsizetype w = 0; w < where.size(); ++w) {
        QVERIFY2(english[w].startsWith(path + u'/' + where[w] + u": warning: "_s) &&
                     english[w].contains(messages[w]),
                 qPrintable(english[w]));
    }

    // The build goes on, saying what izpit --check says.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Ran compiled = compile(path, out.filePath(u"content.cpp"_s));
    QVERIFY(compiled.finished);
    QCOMPARE(compiled.exitCode, 0);
    QCOMPARE(compiled.errors.count(u'\n'), where.size());
    const Ran checked = check(path);
    QCOMPARE(checked.exitCode, 0);
    QCOMPARE(checked.errors, compiled.errors);
}

void tst_ContentCheck::damagedPictureIsRefused_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QString>("message");

    // Qt decodes each of these with no error, greying what is missing.
    const QByteArray whole = detailedJpeg();
    const QString cut = u"the picture is cut short"_s;
    QTest::newRow("cut in the middle") << whole.first(whole.size() / 2) << cut;
    QTest::newRow("cut before its end marker") << whole.first(whole.size() - 2) << cut;
    QTest::newRow("a part of its scan missing")
        << QByteArray(whole).remove(whole.size() / 2, whole.size() / 4)
        << u"the picture is damaged"_s;
}

void tst_ContentCheck::damagedPictureIsRefused()
{
    QFETCH(QByteArray, picture);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(copyContentFolder(Fixtures + u"/good"_s, dir.path()));
    const QString file = dir.filePath(u"pictures/01.jpg"_s);
    QVERIFY(writeFile(file, picture));

    // The decoder's own complaint is the reader's to tell, not Qt's log.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    const ContentFolder read(dir.path());
    QVERIFY(!read.test());
    QCOMPARE(read.diagnostics().size(), 1);
    QVERIFY2(read.diagnostics()[0].toString().startsWith(file + u":1: "_s + message),
             qPrintable(read.diagnostics()[0].toString()));

    // Read for a window, which decodes the pictures only once it has shown:
    // refused then, and the same.
    ContentFolder later(dir.path(), ContentFolder::FitsInBox(), ContentFolder::Decoding::WhenAsked);
    later.decodePictures();
    QVERIFY(!later.test());
    QCOMPARE(diagnosticsOf(later), diagnosticsOf(read));

    const Ran compiled = compile(dir.path(), dir.filePath(u"content.cpp"_s));
    QCOMPARE(compiled.exitCode, 1);
    const Ran checked = check(dir.path());
    QCOMPARE(checked.exitCode, 1);
    QCOMPARE(checked.errors, compiled.errors);
    QCOMPARE(checked.errors.count(u'\n'), 1);
}

void tst_ContentCheck::textsThatDoNotFitAreWarnedOf_data()
{
    QTest::addColumn<QStringList>("room"); // the boxes the measure finds room in
    QTest::addColumn<QStringList>("expected");

    const QString question = u"the question text does not fit the question box"_s;
    const QString answer = u"the choice does not fit its answer box, even with the answers one "
                           "under another across the window"_s;
    const QStringList questions{u"2 "_s + question, u"4 "_s + question, u"9 "_s + question,
                                u"13 "_s + question};
    QTest::newRow("no room anywhere")
        << QStringList() << QStringList{u"2 "_s + question,  u"2 "_s + answer,  u"2 "_s + answer,
                                        u"4 "_s + question,  u"5 "_s + answer,  u"6 "_s + answer,
                                        u"9 "_s + question,  u"9 "_s + answer,  u"9 "_s + answer,
                                        u"9 "_s + answer,    u"9 "_s + answer,  u"10 "_s + answer,
                                        u"13 "_s + question, u"14 "_s + answer, u"15 "_s + answer};
    // Answers that do not fit side by side stand one under another.
    QTest::newRow("room only when stacked") << QStringList{u"stacked"_s} << questions;
    // Five choices stand side by side, in narrower boxes.
    QTest::newRow("room only in the row of five")
        << QStringList{u"five"_s}
        << QStringList{u"2 "_s + question, u"2 "_s + answer,    u"2 "_s + answer,
                       u"4 "_s + question, u"5 "_s + answer,    u"6 "_s + answer,
                       u"9 "_s + question, u"13 "_s + question, u"14 "_s + answer,
                       u"15 "_s + answer};
}

void tst_ContentCheck::textsThatDoNotFitAreWarnedOf()
{
    QFETCH(QStringList, room);
    QFETCH(QStringList, expected);

    // Each text is asked about in the boxes it can be shown in, and warned of
    // at its own line.
    const QString path = Fixtures + u"/warn-texts-overflow"_s;
    const ContentFolder read(path, [&room](const QString &, ContentFolder::Box box) {
        using Box = ContentFolder::Box;
        return (box == Box::AnswerOfFive && room.contains(u"five"_s)) ||
               (box == Box::StackedAnswer && room.contains(u"stacked"_s));
    });
    QVERIFY(read.test());
    QStringList warnings;
    for (const Diagnostic &d : read.diagnostics()) {
        QVERIFY(!d.isError());
        warnings.append(u"%1 %2"_s.arg(d.line).arg(d.message.section(u':', 0, 0)));
    }
    QCOMPARE(warnings, expected);

    // The build has no window to measure with, and says nothing of it.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Ran compiled = compile(path, out.filePath(u"content.cpp"_s));
    QCOMPARE(compiled.exitCode, 0);
    QCOMPARE(compiled.errors, QString());
}

// Explanations on and no review Next and Back, as the built-in test has them:
// the check tells a teacher, the build says nothing.
void tst_ContentCheck::reviewOfOneQuestionIsWarnedOfInTheCheck()
{
    const QString path = Fixtures + u"/warn-review-first-question"_s;
    const ContentFolder checked(path, [](const QString &, ContentFolder::Box) { return true; });
    QVERIFY(checked.test());
    QCOMPARE(diagnosticsOf(checked),
             QStringList{path + u"/settings.txt:6: warning: the explanations are on, but the "
                                u"review has no Next and Back of its own (only 1 at the end of "
                                u"this row gives them): the learner can read the review of the "
                                u"first question only; end the row in 1"_s});

    const ContentFolder opened(path);
    QVERIFY(opened.test());
    QCOMPARE(diagnosticsOf(opened), QStringList());
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Ran compiled = compile(path, out.filePath(u"content.cpp"_s));
    QCOMPARE(compiled.exitCode, 0);
    QCOMPARE(compiled.errors, QString());
}

void tst_ContentCheck::questionLimitsAllowTheirEdges_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<char>("control");

    // The same questions that break a limit with the control question fit without it,
    // and the other way round.
    QTest::newRow("29 questions without the control question")
        << u"bad-too-many-questions"_s << '0';
    QTest::newRow("2 questions and the control question") << u"bad-too-few-questions"_s << '1';
}

void tst_ContentCheck::questionLimitsAllowTheirEdges()
{
    QFETCH(QString, folder);
    QFETCH(char, control);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString content = dir.filePath(u"content"_s);
    QVERIFY(copyContentFolder(Fixtures + u'/' + folder, content));
    QVERIFY(writeFile(content + u"/settings.txt"_s, settingsWithControl(control)));

    const QString output = dir.filePath(u"content.cpp"_s);
    const Ran compiled = compile(content, output);
    QVERIFY(compiled.finished);
    QCOMPARE(compiled.errors, QString());
    QCOMPARE(compiled.exitCode, 0);
    QVERIFY(readFile(output).contains("Test builtinTest()"));
    const Ran checked = check(content);
    QCOMPARE(checked.errors, QString());
    QCOMPARE(checked.exitCode, 0);
}

void tst_ContentCheck::oversizedPictureWarns_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("shown"); // reduced to, or none
    // Kept as large as the box at 200 % on a screen of double density needs.
    QTest::addColumn<QSize>("kept");

    QTest::newRow("exactly the picture box") << QSize(225, 137) << QSize() << QSize(225, 137);
    QTest::newRow("one pixel too wide") << QSize(226, 137) << QSize(225, 136) << QSize(226, 137);
    QTest::newRow("one pixel too high") << QSize(225, 138) << QSize(223, 137) << QSize(225, 138);
    QTest::newRow("a photo") << QSize(1200, 900) << QSize(182, 137) << QSize(730, 548);
}

void tst_ContentCheck::oversizedPictureWarns()
{
    QFETCH(QSize, size);
    QFETCH(QSize, shown);
    QFETCH(QSize, kept);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString content = dir.filePath(u"content"_s);
    QVERIFY(copyContentFolder(Fixtures + u"/good"_s, content));
    // With the review's Next and Back, which the check would advise.
    QVERIFY(writeFile(content + u"/settings.txt"_s, settingsWithControl('1')));
    const QString picture = content + u"/pictures/01.jpg"_s;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QVERIFY(image.save(picture, "JPEG"));

    // A warning names the picture but lets the test run.
    const ContentFolder read(content);
    QVERIFY(read.test());
    const QString where = picture + u":1: warning: "_s;
    QCOMPARE(diagnosticsOf(read),
             shown.isEmpty()
                 ? QStringList()
                 : QStringList{where + u"%1x%2 pixels: larger than the picture box of 225x137, "
                                       u"so the picture is shown reduced to %3x%4; draw it at the "
                                       u"box's size to show it sharp"_s.arg(size.width())
                                           .arg(size.height())
                                           .arg(shown.width())
                                           .arg(shown.height())});
    QCOMPARE(read.pictures().value(picture).size(), kept);

    const Ran compiled = compile(content, dir.filePath(u"content.cpp"_s));
    QVERIFY(compiled.finished);
    QCOMPARE(compiled.exitCode, 0);
    const Ran checked = check(content);
    QCOMPARE(checked.exitCode, 0);
    QCOMPARE(checked.errors, compiled.errors);
    QCOMPARE(checked.errors.isEmpty(), shown.isEmpty());
}

QTEST_MAIN(tst_ContentCheck)
#include "tst_contentcheck.moc"
