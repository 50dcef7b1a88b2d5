#include "contentfolder.h"

#include "picturecheck.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString QuestionsFile = u"questions.gift"_s;
const QString SettingsFile = u"settings.txt"_s;
const QString PicturesFolder = u"pictures"_s;

bool isUtf8(const QByteArray &bytes)
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decode(bytes);
    return !decode.hasError();
}

} // namespace

ContentFolder::ContentFolder(const QString &path, const FitsInBox &fitsInBox)
    : ContentFolder(QFile::encodeName(path), fitsInBox)
{
}

ContentFolder::ContentFolder(const QByteArray &path, const FitsInBox &fitsInBox)
{
    if (const std::optional<InputFolder> folder = openFolder(path))
        read(*folder, fitsInBox);
}

// The folder `path` names, or the folder of the questions.gift it names.
std::optional<InputFolder> ContentFolder::openFolder(const QByteArray &path)
{
    if (path.isEmpty()) {
        error({}, 0, tr("no test folder was given: the path is empty"));
        return std::nullopt;
    }
    m_folder = QDir::cleanPath(QFile::decodeName(path));
    InputFolder folder = InputFolder::open(path);
    const std::optional<ReadFault> &fault = folder.fault();
    if (fault && fault->kind == ReadFault::Kind::NotAFolder &&
        QFileInfo(m_folder).fileName() == QuestionsFile) {
        const qsizetype slash = path.lastIndexOf('/');
        folder = InputFolder::open(slash < 0 ? "."_ba : slash == 0 ? "/"_ba : path.first(slash));
        m_folder = QFileInfo(m_folder).path();
    }
    if (folder.isOpen())
        return folder;
    switch (folder.fault()->kind) {
    case ReadFault::Kind::Missing:
        error(m_folder, 0, tr("no such test folder"));
        break;
    case ReadFault::Kind::NotAFolder:
        error(m_folder, 0,
              tr("not a test folder: give the folder, or the questions.gift inside it"));
        break;
    default:
        error(m_folder, 0, folder.fault()->message);
    }
    m_folder.clear();
    return std::nullopt;
}

bool ContentFolder::hasErrors() const
{
    return std::any_of(m_diagnostics.begin(), m_diagnostics.end(),
                       [](const Diagnostic &d) { return d.isError(); });
}

QString ContentFolder::questionsPath() const
{
    return m_folder + u'/' + QuestionsFile;
}

void ContentFolder::read(const InputFolder &folder, const FitsInBox &fitsInBox)
{
    const std::optional<Settings> settings = readSettings(folder);
    const QString giftPath = questionsPath();
    QList<GiftQuestion> questions;
    const std::optional<QStringList> lines = readLines(folder, QuestionsFile, MaxQuestionsBytes);
    if (lines)
        questions = GiftReader::read(giftPath, *lines, m_diagnostics);
    // Without the settings the control question, and so the count, is unknown.
    if (lines && settings) {
        checkQuestionCount(giftPath, questions, settings->appendsControlQuestion());
        checkPhraseGaps(giftPath, questions, *settings);
    }
    readPictures(folder, lines ? questions.size() : -1);
    if (hasErrors())
        return;
    // Measuring every text takes long, and only a test that runs shows them.
    if (fitsInBox)
        checkFits(giftPath, questions, fitsInBox);
    makeTest(*settings, questions);
}

void ContentFolder::makeTest(const Settings &settings, const QList<GiftQuestion> &questions)
{
    Test test;
    test.settings = settings;
    for (qsizetype q = 0; q < questions.size(); ++q) {
        const GiftQuestion &gift = questions[q];
        test.questions.append(Question{gift.text, gift.choices, gift.choices[gift.correct],
                                       gift.explanation, m_pictureOf.value(int(q + 1))});
    }
    m_test = test;
}

QString ContentFolder::summary() const
{
    if (!m_test)
        return {};
    return tr("%1: %2, %3; the test can run")
        .arg(m_folder + u'/' + QuestionsFile,
             tr("%n question(s)", nullptr, int(m_test->questions.size())),
             tr("%n picture(s)", nullptr, int(m_pictures.size())));
}

QStringList ContentFolder::pictureFiles() const
{
    QList<int> numbers = m_pictureOf.keys();
    std::sort(numbers.begin(), numbers.end());
    QStringList files;
    for (const int number : numbers)
        files.append(m_pictureOf[number]);
    return files;
}

void ContentFolder::error(const QString &file, int line, const QString &message)
{
    m_diagnostics.append(Diagnostic{file, line, message});
}

void ContentFolder::warning(const QString &file, int line, const QString &message)
{
    m_diagnostics.append(Diagnostic{file, line, message, Diagnostic::Severity::Warning});
}

// The lines of the UTF-8 text file `name`, without their line ends.
std::optional<QStringList> ContentFolder::readLines(const InputFolder &folder, const QString &name,
                                                    qint64 cap)
{
    const QString path = m_folder + u'/' + name;
    InputFolder::File file = folder.read(QFile::encodeName(name), cap);
    if (file.fault) {
        error(path, 1, file.fault->message);
        return std::nullopt;
    }
    return decodeLines(path, std::move(file.data));
}

std::optional<QStringList> ContentFolder::decodeLines(const QString &path, QByteArray data)
{
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    // Lines end in LF, in CR LF (Windows) or in CR alone (an old Mac).
    data.replace("\r\n", "\n").replace('\r', '\n');
    if (data.endsWith('\n'))
        data.chop(1);

    QStringList lines;
    if (data.isEmpty())
        return lines;
    const QList<QByteArray> rawLines = data.split('\n');
    for (qsizetype n = 0; n < rawLines.size(); ++n) {
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decode(rawLines[n]);
        // The rest of the file is not read: text that is not UTF-8 is most
        // likely not text at all, and would only make more messages.
        if (decode.hasError()) {
            error(path, int(n + 1), tr("the text is not valid UTF-8"));
            return std::nullopt;
        }
        lines.append(line);
    }
    return lines;
}

// The rows stand verbatim: a blank after the last digit turns a switch off.
std::optional<Settings> ContentFolder::readSettings(const InputFolder &folder)
{
    const std::optional<QStringList> rows = readLines(folder, SettingsFile, MaxSettingsBytes);
    if (!rows)
        return std::nullopt;
    const QString path = m_folder + u'/' + SettingsFile;
    if (rows->size() != Settings::RowCount) {
        error(path, int(qMin(rows->size(), Settings::RowCount) + 1),
              tr("%n row(s): the settings file holds exactly %1 rows, one a line", nullptr,
                 int(rows->size()))
                  .arg(Settings::RowCount));
        return std::nullopt;
    }
    const Settings settings(*rows);
    checkSettings(path, settings);
    return settings;
}

void ContentFolder::checkSettings(const QString &path, const Settings &settings)
{
    if (settings.showsConsistencyVerdict() && !settings.appendsControlQuestion()) {
        warning(path, 3,
                tr("the consistency switch is %1: the verdict is shown after grading, but only 1 "
                   "asks the first question again, so it compares nothing; end the row in 1 or 0")
                    .arg(settings.switchValue(2)));
    }
}

void ContentFolder::checkPhraseGaps(const QString &path, const QList<GiftQuestion> &questions,
                                    const Settings &settings)
{
    if (!settings.phraseMode())
        return;
    for (const GiftQuestion &question : questions) {
        if (!question.refused && !question.text.contains(u'_')) {
            warning(path, question.line,
                    tr("phrase mode is on, but the question has no gap _ for the answer: the "
                       "phrase line puts the chosen answer after the whole question"));
        }
    }
}

// Whether the texts show whole in the window's boxes.
void ContentFolder::checkFits(const QString &path, const QList<GiftQuestion> &questions,
                              const FitsInBox &fitsInBox)
{
    for (const GiftQuestion &question : questions) {
        if (!fitsInBox(question.text, Box::Question)) {
            warning(path, question.line,
                    tr("the question text does not fit the question box: the learner has to "
                       "scroll it"));
        }
        // The choices are shown in an order drawn afresh, so with five any of
        // them may land in the fifth box.
        const bool five = question.choices.size() == Test::MaxChoices;
        for (qsizetype c = 0; c < question.choices.size(); ++c) {
            if (fitsInBox(question.choices[c], five ? Box::FifthAnswer : Box::Answer))
                continue;
            warning(path, question.choiceLines[c],
                    five ? tr("the choice does not fit the narrow fifth answer box, where any "
                              "choice of a question with five choices may be shown")
                         : tr("the choice does not fit its answer box: the learner has to "
                              "scroll it"));
        }
    }
}

void ContentFolder::checkQuestionCount(const QString &path, const QList<GiftQuestion> &questions,
                                       bool control)
{
    const int runQuestions = int(questions.size()) + (control ? 1 : 0);
    // Two questions without a blank line between them read as one refused
    // question: with one refused, there may be more questions than counted.
    const bool counted = std::none_of(questions.begin(), questions.end(),
                                      [](const GiftQuestion &q) { return q.refused; });
    if (runQuestions < Test::MinQuestions && counted) {
        const int line = questions.isEmpty() ? 1 : questions.last().line;
        error(path, line,
              control ? tr("a run of this test has %n question(s), the control question "
                           "included; it needs at least %1",
                           nullptr, runQuestions)
                            .arg(Test::MinQuestions)
                      : tr("a run of this test has %n question(s); it needs at least %1", nullptr,
                           runQuestions)
                            .arg(Test::MinQuestions));
    } else if (runQuestions > Test::MaxQuestions) {
        const int line = questions[Test::MaxQuestions - (control ? 1 : 0)].line;
        error(path, line,
              control ? tr("a run of this test has %n question(s), the control question "
                           "included; it holds at most %1",
                           nullptr, runQuestions)
                            .arg(Test::MaxQuestions)
                      : tr("a run of this test has %n question(s); it holds at most %1", nullptr,
                           runQuestions)
                            .arg(Test::MaxQuestions));
    }
}

// The picture of every question that has one. questionCount is -1 when the
// questions could not be read.
void ContentFolder::readPictures(const InputFolder &folder, qsizetype questionCount)
{
    const QString path = m_folder + u'/' + PicturesFolder;
    const InputFolder pictures = folder.folder(QFile::encodeName(PicturesFolder));
    if (const std::optional<ReadFault> &fault = pictures.fault()) {
        if (fault->kind == ReadFault::Kind::NotAFolder)
            error(path, 0, tr("not a folder: pictures holds the question pictures"));
        else if (fault->kind != ReadFault::Kind::Missing) // a test may have no pictures
            error(path, 0, fault->message);
        return;
    }
    const InputFolder::Listing listing = pictures.list();
    if (listing.fault)
        error(path, 0, listing.fault->message);
    for (const InputFolder::Entry &entry : listing.entries)
        takePicture(pictures, entry, questionCount);
}

// Hidden files, such as a file manager's notes, are not pictures, and the
// listing leaves them out. Nothing else in pictures is read, and the author is
// told so: it may be meant as a picture.
void ContentFolder::takePicture(const InputFolder &pictures, const InputFolder::Entry &entry,
                                qsizetype questionCount)
{
    static const QRegularExpression pictureName(u"^0*([0-9]+)\\.jpe?g$"_s,
                                                QRegularExpression::CaseInsensitiveOption);
    const QString path = m_folder + u'/' + PicturesFolder + u'/' + QFile::decodeName(entry.name);
    if (entry.isFolder) {
        warning(path, 0,
                tr("a folder among the pictures: it is not read; a question's picture "
                   "stands in pictures itself"));
        return;
    }
    if (!isUtf8(entry.name)) {
        warning(path, 0, tr("the file name is not valid UTF-8: the file is not read"));
        return;
    }
    const QRegularExpressionMatch match = pictureName.match(QFile::decodeName(entry.name));
    if (!match.hasMatch()) {
        warning(path, 1,
                tr("not a question picture, and not read: a picture is a JPEG named by its "
                   "question's number counted from 1, as in 03.jpg"));
        return;
    }
    const std::optional<int> number = pictureNumber(path, match.captured(1), questionCount);
    if (!number)
        return;
    if (m_pictureOf.contains(*number)) {
        error(path, 1,
              tr("a second picture for question %1, beside %2")
                  .arg(QString::number(*number), QFileInfo(m_pictureOf[*number]).fileName()));
        return;
    }
    m_pictureOf[*number] = path;
    readPicture(pictures, entry.name, path);
}

// The question the picture's number `digits` names, when there is one; when
// the questions could not be read, only numbers that no test has are refused.
std::optional<int> ContentFolder::pictureNumber(const QString &path, const QString &digits,
                                                qsizetype questionCount)
{
    bool valid = false;
    const int number = digits.toInt(&valid);
    const qsizetype last = questionCount >= 0 ? questionCount : Test::MaxQuestions;
    if (valid && number >= 1 && number <= last)
        return number;
    error(path, 1,
          questionCount >= 0 ? tr("a picture for question %1, but the test has questions 1 to %2")
                                   .arg(digits, QString::number(questionCount))
                             : tr("a picture for question %1, but a test has at most %2 questions")
                                   .arg(digits, QString::number(Test::MaxQuestions)));
    return std::nullopt;
}

// Decodes a picture whole, so that no picture can fail once the test is
// showing.
void ContentFolder::readPicture(const InputFolder &pictures, const QByteArray &name,
                                const QString &path)
{
    const InputFolder::File file = pictures.read(name, MaxPictureBytes);
    if (file.fault) {
        error(path, 1, file.fault->message);
        return;
    }
    PictureCheck picture(file.data);
    picture.decode();
    if (picture.fault()) {
        error(path, 1, *picture.fault());
        return;
    }
    for (const QString &message : picture.warnings())
        warning(path, 1, message);
    m_pictures.insert(path, picture.shown());
}
