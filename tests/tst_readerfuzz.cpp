#include "bankdraw.h"
#include "contentfolder.h"
#include "files.h"
#include "picturelimits.h"
#include "settingsrows.h"
#include "testrun.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// A fixed seed, so that a failure comes back on every run.
constexpr quint32 Seed = 20240611;
constexpr int Cases = 4000;
constexpr int BankCases = 1500;

// What the GIFT reader looks for, so that mutations hit its paths often.
const QList<QByteArray> GiftTokens = {"{",
                                      "}",
                                      "=",
                                      "~",
                                      "#",
                                      "####",
                                      "::",
                                      "\\",
                                      "\\n",
                                      "\n",
                                      "\n\n",
                                      "\r",
                                      "->",
                                      "%50%",
                                      "[html]",
                                      "[plain]",
                                      "$CATEGORY: x",
                                      "// c",
                                      "_",
                                      "T",
                                      "FALSE",
                                      " ",
                                      "\xEF\xBB\xBF",
                                      "\xD0",
                                      "\xFF",
                                      "\0",
                                      "\t"};

// What the readers of Moodle XML, Aiken and HTML look for.
const QList<QByteArray> BankTokens = {"<",
                                      ">",
                                      "</question>",
                                      "<question type=\"multichoice\">",
                                      "<question type=\"truefalse\">",
                                      "<answer fraction=\"100\"><text>",
                                      "fraction=\"50\"",
                                      "</text>",
                                      "<![CDATA[",
                                      "]]>",
                                      "&",
                                      "&lt;",
                                      "&nbsp;",
                                      "&#x",
                                      "<!DOCTYPE quiz [<!ENTITY a \"aa\">]>",
                                      "&a;",
                                      "<shuffleanswers>0</shuffleanswers>",
                                      "<single>false</single>",
                                      "@@PLUGINFILE@@/",
                                      "<img src=\"",
                                      "<file name=\"a.png\" encoding=\"base64\">iVBORw0K</file>",
                                      "<sub>2</sub>",
                                      "<sup>",
                                      "<br>",
                                      "<p>",
                                      "\nANSWER: B\n",
                                      "\nA) ",
                                      "\nB. ",
                                      "\n",
                                      "\n\n",
                                      "\r\n",
                                      " ",
                                      "{=a ~b}",
                                      "<b>",
                                      "<!--",
                                      "<a x=",
                                      "&#13;",
                                      " a=\"1\"",
                                      "&#xFEFF;",
                                      "\xEF\xBB\xBF",
                                      "\xD0",
                                      "\xFF",
                                      "\0"};

class Mutator
{
public:
    explicit Mutator(quint32 seed, const QList<QByteArray> &tokens = GiftTokens)
        : random(seed), tokens(tokens)
    {
    }

    int below(int n) { return n <= 0 ? 0 : int(random.bounded(n)); }

    // A few random edits of `data`, with ranges taken from `other` at times,
    // and at times a token repeated up to 65,536 times: enough to nest deeper,
    // hold more markup or a longer text than a reader takes.
    QByteArray mutate(QByteArray data, const QByteArray &other)
    {
        const int edits = 1 + below(8);
        for (int e = 0; e < edits; ++e) {
            const int at = below(int(data.size()) + 1);
            if (below(60) == 0) {
                data.insert(at, tokens[below(int(tokens.size()))].repeated(1 << below(17)));
                continue;
            }
            switch (below(6)) {
            case 0:
                if (!data.isEmpty())
                    data[qMin(at, int(data.size()) - 1)] = char(below(256));
                break;
            case 1:
            case 2:
                data.insert(at, tokens[below(int(tokens.size()))]);
                break;
            case 3:
                data.remove(at, below(40));
                break;
            case 4:
                data.insert(at, data.mid(below(int(data.size())), below(120)));
                break;
            default:
                data.insert(at, other.mid(below(int(other.size())), below(200)));
                break;
            }
        }
        return data;
    }

    // Text made of tokens and random bytes alone.
    QByteArray noise()
    {
        QByteArray data;
        const int parts = below(200);
        for (int p = 0; p < parts; ++p)
            data += below(3) ? tokens[below(int(tokens.size()))] : QByteArray(1, char(below(256)));
        return data;
    }

    QRandomGenerator random;
    const QList<QByteArray> &tokens;
};

// Six settings rows with random switches.
QByteArray settingsRows(Mutator &m)
{
    // Drawn in turn: the arguments of a call are evaluated in no fixed order.
    QChar digits[5];
    for (QChar &digit : digits)
        digit = QChar(u'0' + (m.below(4) ? m.below(2) : m.below(10)));
    return settingsFile(
        settingsRows(digits[0], digits[1], u"Заглавие "_s + digits[2], digits[3], digits[4]));
}

// Whether a question holds what its kind needs to be answered and judged:
// choices and prompts that show something, one right choice or at least two,
// a match for every prompt, an answer that earns the whole mark.
bool answersAreWhole(const Question &question)
{
    if (question.choices.contains(QString()) || question.prompts.contains(QString()))
        return false;
    switch (question.kind) {
    case Question::Kind::OneChoice:
        // Only the correct choice counts as right.
        return question.choices.count(question.correctText) == 1;
    case Question::Kind::SeveralChoices:
        return question.rightChoices.size() >= 2 &&
               std::all_of(question.rightChoices.begin(), question.rightChoices.end(),
                           [&](int c) { return c >= 0 && c < question.choices.size(); });
    case Question::Kind::ShortAnswer:
        return !question.shortAnswer.rightAnswers().isEmpty();
    case Question::Kind::Numerical:
        return !question.numerical.rightAnswers().isEmpty();
    case Question::Kind::Matching:
        return question.pairs.size() == question.prompts.size() &&
               std::all_of(question.pairs.begin(), question.pairs.end(),
                           [&](int c) { return c >= 0 && c < question.choices.size(); });
    }
    return false;
}

// The number of lines the reader finds in a text file, whatever its line ends.
int lineCount(const QByteArray &text)
{
    return int(QByteArray(text).replace("\r\n", "\n").replace('\r', '\n').count('\n')) + 1;
}

} // namespace

// Random and mutated folders and question files: the reader either refuses
// one with a message at a line of its file, or yields a test inside every
// limit a run relies on, with every picture it names decoded whole. Either
// way, every message names a line of its file, and nothing reaches Qt's log.
class tst_ReaderFuzz : public QObject
{
    Q_OBJECT

private slots:
    void refusesOrYieldsARunnableTest();
    void refusesOrYieldsARunnableBank();

private:
    void checkRead(const ContentFolder &read, const QString &dir,
                   const QHash<QString, QByteArray> &files, quint32 seed, const QString &context);
};

// Every message names a line of its file, or the one after its last line, or
// line 1 of a picture, or none for a folder. A test the reader yields runs.
void tst_ReaderFuzz::checkRead(const ContentFolder &read, const QString &dir,
                               const QHash<QString, QByteArray> &files, quint32 seed,
                               const QString &context)
{
    for (const Diagnostic &d : read.diagnostics()) {
        const QString where = context + u"\n"_s + d.toString();
        const QString name = d.file.section(u'/', -1);
        QVERIFY2(!d.message.isEmpty() && d.file.startsWith(dir), qPrintable(where));
        QVERIFY2(d.line >= 0 && d.line <= lineCount(files.value(name)) + 1, qPrintable(where));
    }
    if (!read.test()) {
        QVERIFY2(read.hasErrors(), qPrintable(context));
        return;
    }
    QVERIFY2(!read.hasErrors(), qPrintable(context));
    const Test &bank = *read.test();
    QRandomGenerator draws(seed);
    const RandomSource random = [&draws] { return draws.generateDouble(); };
    // A bank larger than a run: the run draws its questions from it.
    const Test test = drawRunTest(bank, drawCount(bank, std::nullopt), random);
    QVERIFY2(TestRun::limitFault(test).isEmpty(), qPrintable(context));
    QCOMPARE(test.settings.rows().size(), Settings::RowCount);
    for (const Question &question : test.questions) {
        QVERIFY2(!question.text.isEmpty(), qPrintable(context));
        QVERIFY2(answersAreWhole(question), qPrintable(context));
        if (!question.picture.isEmpty()) {
            const QImage image = read.pictures().value(question.picture);
            QVERIFY2(!image.isNull(), qPrintable(context));
            QVERIFY(image.width() <= PictureLimits::BoxWidth &&
                    image.height() <= PictureLimits::BoxHeight);
        }
    }
    try {
        const TestRun run(test, random);
        QVERIFY(run.questionCount() >= Test::MinQuestions);
    } catch (const std::invalid_argument &fault) {
        QFAIL(qPrintable(context + u"\n"_s + QString::fromStdString(fault.what())));
    }
}

void tst_ReaderFuzz::refusesOrYieldsARunnableTest()
{
    QList<QByteArray> corpus;
    const QDir fixtures(QStringLiteral(FIXTURES));
    for (const QString &folder : fixtures.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        corpus.append(readFile(fixtures.filePath(folder + u"/questions.gift"_s)));
    corpus.append(readFile(QStringLiteral(SHIPPED) + u"/questions.gift"_s));
    corpus.removeAll(QByteArray());
    const QByteArray jpeg = readFile(fixtures.filePath(u"good/pictures/01.jpg"_s));
    QVERIFY(!corpus.isEmpty() && !jpeg.isEmpty());
    // A PNG with a text that its writer compresses, which a decoder would
    // inflate.
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::gray);
    image.setText(u"Comment"_s, QString(20000, u'я'));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(image.save(&buffer, "PNG"));
    const QByteArray png = buffer.data();

    // A picture's damage is for the reader to report, not for the decoder to log.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    // Measured as the window would, roughly: long texts do not fit.
    const ContentFolder::FitsInBox fits = [](const QString &text, ContentFolder::Box box) {
        return text.size() <= (box == ContentFolder::Box::AnswerOfFive ? 4 : 60);
    };

    Mutator m(Seed);
    int yielded = 0;
    for (int n = 0; n < Cases; ++n) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray base = corpus[m.below(int(corpus.size()))];
        const QByteArray gift = m.below(10) == 0 ? m.noise()
                                : m.below(4) == 0
                                    ? base
                                    : m.mutate(base, corpus[m.below(int(corpus.size()))]);
        QByteArray settings = settingsRows(m);
        if (m.below(8) == 0)
            settings = m.mutate(settings, gift);
        QVERIFY(writeFile(dir.filePath(u"questions.gift"_s), gift));
        QVERIFY(writeFile(dir.filePath(u"settings.txt"_s), settings));
        // A picture whole, damaged, or cut short; at times beside a file
        // and a folder that are not pictures.
        bool cutShort = false;
        if (m.below(3) == 0) {
            QVERIFY(QDir(dir.path()).mkdir(u"pictures"_s));
            const bool isPng = m.below(3) == 0;
            const QByteArray &whole = isPng ? png : jpeg;
            QByteArray picture = whole;
            switch (m.below(4)) {
            case 0:
                picture = m.mutate(whole, whole);
                break;
            case 1:
                picture.truncate(m.below(int(whole.size())));
                cutShort = true;
                break;
            default:
                break;
            }
            QVERIFY(writeFile(
                dir.filePath(u"pictures/%1.%2"_s.arg(1 + m.below(4)).arg(isPng ? u"png" : u"jpg")),
                picture));
            if (m.below(4) == 0) {
                QVERIFY(writeFile(dir.filePath(u"pictures/notes.txt"_s), gift.left(100)));
                QVERIFY(QDir(dir.path()).mkdir(u"pictures/old"_s));
            }
        }

        const ContentFolder read(dir.path(), m.below(2) ? fits : ContentFolder::FitsInBox());
        const QString context = u"case %1:\n%2"_s.arg(n).arg(QString::fromUtf8(gift.left(400)));
        checkRead(read, dir.path(), {{u"questions.gift"_s, gift}, {u"settings.txt"_s, settings}},
                  quint32(n), context);
        if (QTest::currentTestFailed())
            return;
        // A picture that ends early never decodes whole, even where the
        // decoder makes do.
        QVERIFY2(!read.test() || !cutShort, qPrintable(context));
        yielded += read.test() ? 1 : 0;
    }
    qInfo("%d of %d folders can run", yielded, Cases);
    // Mutations that keep a folder runnable are rarer than those that break
    // it; both kinds must have been tried.
    QVERIFY2(yielded > Cases / 20, qPrintable(u"%1 runnable of %2"_s.arg(yielded).arg(Cases)));
}

void tst_ReaderFuzz::refusesOrYieldsARunnableBank()
{
    // Question files by themselves, in every format, mutated with what their
    // readers look for; at times with pictures inside, and a settings.txt
    // beside them.
    QList<QByteArray> corpus;
    const QDir banks(QStringLiteral(BANKS));
    for (const QString &name : banks.entryList(QDir::Files))
        corpus.append(readFile(banks.filePath(name)));
    QVERIFY(corpus.size() >= 4);
    QTest::failOnWarning(QRegularExpression(u".*"_s));

    // One folder for every case, its files written anew each time.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Mutator m(Seed, BankTokens);
    int yielded = 0;
    for (int n = 0; n < BankCases; ++n) {
        for (const QString &file : QDir(dir.path()).entryList(QDir::Files))
            QVERIFY(QFile::remove(dir.filePath(file)));
        const QByteArray base = corpus[m.below(int(corpus.size()))];
        const QByteArray bank = m.below(10) == 0 ? m.noise()
                                : m.below(5) == 0
                                    ? base
                                    : m.mutate(base, corpus[m.below(int(corpus.size()))]);
        const QString name = QStringList{u"bank.xml"_s, u"bank.txt"_s, u"q.gift"_s}[m.below(3)];
        QVERIFY(writeFile(dir.filePath(name), bank));
        QByteArray settings;
        if (m.below(4) == 0) {
            settings = settingsRows(m);
            QVERIFY(writeFile(dir.filePath(u"settings.txt"_s), settings));
        }

        const ContentFolder read(dir.filePath(name));
        const QString context = u"case %1:\n%2"_s.arg(n).arg(QString::fromUtf8(bank.left(400)));
        checkRead(read, dir.path(), {{name, bank}, {u"settings.txt"_s, settings}}, quint32(n),
                  context);
        if (QTest::currentTestFailed())
            return;
        yielded += read.test() ? 1 : 0;
    }
    qInfo("%d of %d question files can run", yielded, BankCases);
    QVERIFY2(yielded > BankCases / 20,
             qPrintable(u"%1 runnable of %2"_s.arg(yielded).arg(BankCases)));
}

QTEST_MAIN(tst_ReaderFuzz)
#include "tst_readerfuzz.moc"
