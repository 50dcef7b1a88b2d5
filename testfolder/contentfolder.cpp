#include "contentfolder.h"

#include "folderlayout.h"
#include "picturecheck.h"
#include "picturelimits.h"
#include "questionfile.h"
#include "utf8text.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The name a picture that a question file holds is kept by: the file and
// the line it is written at.
QString embeddedPictureName(const QString &path, int line)
{
    return u"%1:%2"_s.arg(path, QString::number(line));
}

// A test's title from the category its questions are filed under, the last
// part of a path such as "$course$/top/Default for 7a/Triangles"; else
// `fallback`.
QString titleOf(const QString &category, const QString &fallback)
{
    const QStringList parts = category.split(u'/', Qt::SkipEmptyParts);
    QString title = parts.isEmpty() ? QString() : parts.last().simplified();
    if (title.startsWith(u"Default for "_s))
        title = title.sliced(12);
    if (title.isEmpty() || title == u"top" || title.startsWith(u'$'))
        return fallback;
    return title;
}

} // namespace

ContentFolder::ContentFolder(const QString &path, const FitsInBox &fitsInBox, Decoding decoding)
    : ContentFolder(QFile::encodeName(path), fitsInBox, decoding)
{
}

ContentFolder::ContentFolder(const QByteArray &path, const FitsInBox &fitsInBox, Decoding decoding)
    : ContentFolder(QList<QByteArray>{path}, fitsInBox, decoding)
{
}

ContentFolder::ContentFolder(const QList<QByteArray> &paths, const FitsInBox &fitsInBox,
                             Decoding decoding)
    : m_decoding(decoding)
{
    read(paths, fitsInBox);
}

// The folder `path` names; or, for a file, the folder it stands in, from
// which it is read as a test folder's files are.
std::optional<ContentFolder::Source> ContentFolder::open(const QByteArray &path)
{
    if (path.isEmpty()) {
        error({}, 0, tr("no test folder was given: the path is empty"));
        return std::nullopt;
    }
    const QString cleanPath = QDir::cleanPath(QFile::decodeName(path));
    InputFolder folder = InputFolder::open(path);
    if (folder.isOpen()) {
        return Source{std::move(folder), QFile::encodeName(FolderLayout::QuestionsFile),
                      cleanPath + u'/' + FolderLayout::QuestionsFile, cleanPath, true};
    }
    ReadFault fault = *folder.fault();
    const QByteArray name = path.sliced(path.lastIndexOf('/') + 1);
    if (fault.kind == ReadFault::Kind::NotAFolder && !name.isEmpty()) {
        const QByteArray parentPath = path.first(path.size() - name.size());
        InputFolder parent = InputFolder::open(parentPath.isEmpty() ? "."_ba : parentPath);
        if (parent.isOpen()) {
            const bool isTestFolder = QFile::decodeName(name) == FolderLayout::QuestionsFile;
            return Source{std::move(parent), name, cleanPath,
                          isTestFolder ? QFileInfo(cleanPath).path() : QString(), isTestFolder};
        }
        fault = *parent.fault();
    }
    switch (fault.kind) {
    case ReadFault::Kind::Missing:
        error(cleanPath, 0, tr("no such test folder or question file"));
        break;
    case ReadFault::Kind::NotAFolder:
        error(cleanPath, 0,
              tr("neither a test folder nor a question file: give a folder, or a file of "
                 "questions"));
        break;
    default:
        error(cleanPath, 0, fault.message);
    }
    return std::nullopt;
}

bool ContentFolder::hasErrors() const
{
    return std::any_of(m_diagnostics.begin(), m_diagnostics.end(),
                       [](const Diagnostic &d) { return d.isError(); });
}

// Each source is read whole, its pictures with it, before the next; a
// question file by itself has no pictures folder, and only the settings
// beside the first source are read.
void ContentFolder::read(const QList<QByteArray> &paths, const FitsInBox &fitsInBox)
{
    std::optional<Settings> settings;
    QString settingsPath;
    bool anyBank = false;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const std::optional<Source> source = open(paths[i]);
        if (!source)
            continue;
        m_questionsPath = source->questionsPath;
        m_questionsPaths.append(source->questionsPath);
        if (i == 0) {
            m_folder = source->folderPath;
            settingsPath = QFileInfo(m_questionsPath).path() + u'/' + FolderLayout::SettingsFile;
        }
        bool ownSettings = false;
        if (i == 0)
            settings = readSettingsOf(*source, ownSettings);
        else
            warnOfOtherSettings(*source);
        const std::optional<Bank> bank = readQuestions(*source);
        if (i == 0 && bank && !ownSettings)
            settings = defaultSettings(titleOf(bank->category, nameOf(*source)));
        m_pictureOf.clear();
        if (source->isTestFolder)
            readPictures(*source, bank ? bank->questions.size() : -1);
        if (bank) {
            anyBank = true;
            readEmbeddedPictures(*source, bank->questions);
            takeQuestions(*source, *bank);
        }
    }
    checkTextLengths();
    // Without the settings the control question, and so the count, is unknown.
    if (anyBank && settings) {
        checkQuestionCount(settings->appendsControlQuestion());
        checkPhraseGaps(*settings);
    }
    if (hasErrors() || !anyBank || !settings)
        return;
    // Measuring every text takes long, and only a test that runs shows them.
    // The advice on the review is for a teacher's test: the built-in test
    // keeps its settings as they have always stood.
    if (fitsInBox) {
        checkFits(fitsInBox);
        checkReview(settingsPath, *settings);
    }
    makeTest(*settings);
}

// The settings.txt beside the first source, when there is one.
std::optional<Settings> ContentFolder::readSettingsOf(const Source &source, bool &own)
{
    const QString path = QFileInfo(source.questionsPath).path() + u'/' + FolderLayout::SettingsFile;
    const InputFolder::File file =
        source.folder.read(QFile::encodeName(FolderLayout::SettingsFile), MaxSettingsBytes);
    own = !file.fault || file.fault->kind != ReadFault::Kind::Missing;
    if (!own)
        return std::nullopt;
    return readSettings(path, file);
}

// A test of several sources has the settings of the first: the author is
// told of another's settings.txt, which is not read.
void ContentFolder::warnOfOtherSettings(const Source &source)
{
    const QString folder = QFileInfo(source.questionsPath).absolutePath();
    const QList<InputFolder::Entry> entries = source.folder.list().entries;
    const bool settings = std::any_of(entries.begin(), entries.end(), [](const auto &entry) {
        return entry.name == QFile::encodeName(FolderLayout::SettingsFile);
    });
    if (!settings || folder == QFileInfo(m_questionsPaths.first()).absolutePath())
        return;
    warning(QFileInfo(source.questionsPath).path() + u'/' + FolderLayout::SettingsFile, 0,
            tr("not read: a test of several files has the settings of the first, %1")
                .arg(m_questionsPaths.first()));
}

// The name a test without settings is titled by, when its questions name no
// category: the folder's own, also when it was given as ".", or the file's.
QString ContentFolder::nameOf(const Source &source)
{
    return source.isTestFolder
               ? QFileInfo(QFileInfo(source.folderPath).absoluteFilePath()).fileName()
               : QFileInfo(source.questionsPath).completeBaseName();
}

// The questions of a source, each with the name of its picture: a folder's
// picture file, or the one a question file holds.
void ContentFolder::takeQuestions(const Source &source, const Bank &bank)
{
    for (qsizetype q = 0; q < bank.questions.size(); ++q) {
        ReadQuestion read{bank.questions[q], source.questionsPath, m_pictureOf.value(int(q + 1))};
        if (!read.picture.isEmpty())
            read.written.picture = m_pictureFiles.value(read.picture);
        else if (!read.written.picture.isEmpty())
            read.picture = embeddedPictureName(source.questionsPath, read.written.pictureLine);
        m_read.append(read);
    }
    QList<int> numbers = m_pictureOf.keys();
    std::sort(numbers.begin(), numbers.end());
    for (const int number : numbers)
        m_pictureFileList.append(m_pictureOf[number]);
}

void ContentFolder::makeTest(const Settings &settings)
{
    Test test;
    test.settings = settings;
    for (qsizetype q = 0; q < m_read.size(); ++q) {
        const ReadQuestion &read = m_read[q];
        if (!read.written.isPlayable())
            continue;
        test.questions.append(read.written.question(read.picture));
        // Numbered as read, the questions left out counted too: of a test
        // of one file, the question's number in it.
        test.questions.last().number = int(q + 1);
        m_written.append(read.written);
    }
    m_test = test;
}

QString ContentFolder::summary() const
{
    if (!m_test)
        return {};
    const QString questions = tr("%n question(s)", nullptr, int(m_test->questions.size()));
    const QString pictures = tr("%n picture(s)", nullptr, int(m_pictures.size()));
    const QString runs =
        tr("%1: %2, %3; the test can run").arg(questionsPath(), questions, pictures);
    if (m_leftOut == 0)
        return runs;
    return tr("%1; questions left out: %2").arg(runs, QString::number(m_leftOut));
}

QStringList ContentFolder::pictureFiles() const
{
    return m_pictureFileList;
}

void ContentFolder::error(const QString &file, int line, const QString &message)
{
    m_diagnostics.append(Diagnostic{file, line, message});
}

void ContentFolder::warning(const QString &file, int line, const QString &message)
{
    m_diagnostics.append(Diagnostic{file, line, message, Diagnostic::Severity::Warning});
}

// The data of the regular file `name` in `folder`, at `path` for the author.
std::optional<QByteArray> ContentFolder::readBytes(const InputFolder &folder,
                                                   const QByteArray &name, const QString &path,
                                                   qint64 cap)
{
    InputFolder::File file = folder.read(name, cap);
    if (file.fault) {
        error(path, 1, file.fault->message);
        return std::nullopt;
    }
    return std::move(file.data);
}

// The lines of UTF-8 text, without their line ends.
std::optional<QStringList> ContentFolder::decodeLines(const QString &path, const QByteArray &data)
{
    const Utf8Text::Lines decoded = Utf8Text::decode(data);
    if (decoded.invalidLine > 0) {
        m_diagnostics.append(Utf8Text::invalid(path, decoded.invalidLine));
        return std::nullopt;
    }
    return decoded.lines;
}

// The questions of a question file, read by the reader of its format.
std::optional<Bank> ContentFolder::readQuestions(const Source &source)
{
    const std::optional<QByteArray> data = readBytes(
        source.folder, source.questionsName, source.questionsPath, QuestionFile::MaxXmlBytes);
    if (!data)
        return std::nullopt;
    std::optional<Bank> bank = QuestionFile::read(source.questionsPath, *data, m_diagnostics);
    if (bank)
        m_leftOut += bank->leftOutCount();
    return bank;
}

// The rows stand verbatim: a blank after the last digit turns a switch off.
std::optional<Settings> ContentFolder::readSettings(const QString &path,
                                                    const InputFolder::File &file)
{
    if (file.fault) {
        error(path, 1, file.fault->message);
        return std::nullopt;
    }
    const std::optional<QStringList> rows = decodeLines(path, file.data);
    if (!rows)
        return std::nullopt;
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

// The settings of a test that comes without them: no phrase line and no
// control question; the review explains and has its own Next and Back.
Settings ContentFolder::defaultSettings(const QString &title)
{
    return Settings({tr("Settings - the last digit"), tr("Phrase mode") + u" - 0"_s,
                     tr("Consistency check") + u" - 0"_s, title,
                     tr("Explanations in the review") + u" - 1"_s,
                     tr("Next and Back in the review") + u" - 1"_s});
}

// A switch is read from the row's last character, so a row that ends in a
// word ("Дава обяснения - да") reads as 0 whatever the word says.
void ContentFolder::checkSettings(const QString &path, const Settings &settings)
{
    for (const int row : Settings::SwitchRows) {
        const QString text = settings.rows()[row];
        if (text.isEmpty() || !text.back().isLetter())
            continue;
        qsizetype start = text.size();
        while (start > 0 && text[start - 1].isLetter())
            --start;
        warning(path, row + 1,
                tr("the switch row ends in the word “%1”, which counts as 0: end it in the digit "
                   "1 to turn the switch on, or in 0 to leave it off")
                    .arg(text.mid(start)));
    }
    if (settings.showsConsistencyVerdict() && !settings.appendsControlQuestion()) {
        warning(path, 3,
                tr("the consistency switch is %1: the verdict is shown after grading, but only 1 "
                   "asks the first question again, so it compares nothing; end the row in 1 or 0")
                    .arg(settings.switchValue(2)));
    }
}

// Without its own Next and Back the review shows the first question only.
void ContentFolder::checkReview(const QString &path, const Settings &settings)
{
    if (settings.showsExplanations() && !settings.reviewNavigation()) {
        warning(path, 6,
                tr("the explanations are on, but the review has no Next and Back of its own "
                   "(only 1 at the end of this row gives them): the learner can read the review "
                   "of the first question only; end the row in 1"));
    }
}

// The phrase line puts the answer in the gap; a matching question has no
// one answer to put there.
void ContentFolder::checkPhraseGaps(const Settings &settings)
{
    if (!settings.phraseMode())
        return;
    for (const ReadQuestion &read : m_read) {
        const BankQuestion &question = read.written;
        if (!question.isPlayable() || question.kind == Question::Kind::Matching)
            continue;
        const qsizetype gap = question.text.indexOf(u'_');
        if (gap < 0) {
            warning(read.file, question.line,
                    tr("phrase mode is on, but the question has no gap _ for the answer: the "
                       "phrase line puts the chosen answer after the whole question"));
            continue;
        }
        // The phrase line gives the character right after the gap to the
        // blank that follows the answer.
        qsizetype after = gap;
        while (after < question.text.size() && question.text[after] == u'_')
            ++after;
        if (after < question.text.size() && !question.text[after].isSpace()) {
            warning(read.file, question.line,
                    tr("phrase mode is on, and the phrase line never shows “%1” right after the "
                       "gap _: leave a blank after the gap")
                        .arg(question.text[after]));
        }
    }
}

// A text longer than any box could show is refused before it is measured or
// laid out: a word of a million letters took the window a minute.
void ContentFolder::checkTextLengths()
{
    for (const ReadQuestion &read : m_read) {
        const BankQuestion &question = read.written;
        QList<std::pair<int, QString>> texts = {{question.line, question.text}};
        for (qsizetype c = 0; c < question.choices.size(); ++c) {
            texts.append({question.choiceLines.value(c, question.line), question.choices[c]});
            texts.append(
                {question.choiceLines.value(c, question.line), question.choiceFeedback.value(c)});
        }
        for (const QString &prompt : question.prompts)
            texts.append({question.line, prompt});
        for (const QString &row : question.explanation)
            texts.append({question.line, row});
        for (const auto &[line, text] : texts) {
            if (text.size() <= Test::MaxTextLength)
                continue;
            error(read.file, line,
                  tr("a text of %1 characters: a text of a question shows at most %2")
                      .arg(QString::number(text.size()), QString::number(Test::MaxTextLength)));
            break;
        }
    }
}

// Whether the texts show whole in the window's boxes: the question, and the
// choices or a matching question's items in the answer boxes.
void ContentFolder::checkFits(const FitsInBox &fitsInBox)
{
    for (const ReadQuestion &read : m_read) {
        const BankQuestion &question = read.written;
        if (!question.isPlayable())
            continue;
        if (!fitsInBox(question.text, Box::Question)) {
            warning(read.file, question.line,
                    tr("the question text does not fit the question box: the learner has to "
                       "scroll it or read a word broken across two lines"));
        }
        const bool matching = question.kind == Question::Kind::Matching;
        const QStringList &boxes = matching ? question.prompts : question.choices;
        if (question.kind == Question::Kind::ShortAnswer ||
            question.kind == Question::Kind::Numerical)
            continue;
        // Five stand side by side in narrower boxes; answers that do not fit
        // side by side stand one under another, each across the window.
        const bool five = boxes.size() == Test::MaxChoices;
        for (qsizetype c = 0; c < boxes.size(); ++c) {
            if (fitsInBox(boxes[c], five ? Box::AnswerOfFive : Box::Answer) ||
                fitsInBox(boxes[c], Box::StackedAnswer))
                continue;
            const int line = matching ? question.promptLines[c] : question.choiceLines[c];
            warning(read.file, line,
                    tr("the choice does not fit its answer box, even with the answers one under "
                       "another across the window: the learner has to scroll it or read a word "
                       "broken across two lines"));
        }
    }
}

// A run needs a few questions; more than a run holds make a bank, from
// which each run draws its own.
void ContentFolder::checkQuestionCount(bool control)
{
    const int playable = int(std::count_if(m_read.begin(), m_read.end(), [](const ReadQuestion &r) {
        return r.written.isPlayable();
    }));
    const int runQuestions = playable + (control ? 1 : 0);
    if (runQuestions < Test::MinQuestions) {
        const QString file = m_read.isEmpty() ? m_questionsPath : m_read.last().file;
        const int line = m_read.isEmpty() ? 1 : m_read.last().written.line;
        const QString leftOut =
            m_leftOut > 0 ? tr(" (%n left out)", nullptr, m_leftOut) : QString();
        error(file, line,
              control ? tr("a run of this test has %n question(s)%2, the control question "
                           "included; it needs at least %1",
                           nullptr, runQuestions)
                            .arg(Test::MinQuestions)
                            .arg(leftOut)
                      : tr("a run of this test has %n question(s)%2; it needs at least %1", nullptr,
                           runQuestions)
                            .arg(Test::MinQuestions)
                            .arg(leftOut));
    } else if (m_read.size() > Test::MaxBankQuestions) {
        const ReadQuestion &first = m_read[Test::MaxBankQuestions];
        m_diagnostics.append(Bank::tooMany(first.file, first.written.line));
    }
}

// The picture of every question that has one. questionCount is -1 when the
// questions could not be read.
void ContentFolder::readPictures(const Source &source, qsizetype questionCount)
{
    const InputFolder &folder = source.folder;
    m_sourceFolder = source.folderPath;
    const QString path = m_sourceFolder + u'/' + FolderLayout::PicturesFolder;
    const InputFolder pictures = folder.folder(QFile::encodeName(FolderLayout::PicturesFolder));
    if (const std::optional<ReadFault> &fault = pictures.fault()) {
        if (fault->kind == ReadFault::Kind::NotAFolder)
            error(path, 0, tr("not a folder: pictures holds the question pictures"));
        else if (fault->kind != ReadFault::Kind::Missing) // a test may have no pictures
            error(path, 0, fault->message);
        else
            warnOfStrayPictures(folder);
        return;
    }
    const InputFolder::Listing listing = pictures.list();
    if (listing.fault)
        error(path, 0, listing.fault->message);
    for (const InputFolder::Entry &entry : listing.entries)
        takePicture(pictures, entry, questionCount);
}

// Pictures put elsewhere than in pictures (in "Pictures", "картинки" or
// "images", or beside questions.gift) are not read; the author is told where
// they go. Only the test folder and the folders in it are looked into.
void ContentFolder::warnOfStrayPictures(const InputFolder &folder)
{
    const auto isPicture = [](const InputFolder::Entry &entry) {
        return !entry.isFolder &&
               FolderLayout::pictureNumber(QFile::decodeName(entry.name)).has_value();
    };
    const QString message = tr("no pictures folder, so this is not read: a question's picture "
                               "goes in a folder named pictures beside %1")
                                .arg(QFileInfo(m_questionsPath).fileName());
    for (const InputFolder::Entry &entry : folder.list().entries) {
        const QString path = m_sourceFolder + u'/' + QFile::decodeName(entry.name);
        if (isPicture(entry)) {
            warning(path, 0, message);
        } else if (entry.isFolder) {
            const QList<InputFolder::Entry> inside = folder.folder(entry.name).list().entries;
            if (std::any_of(inside.begin(), inside.end(), isPicture))
                warning(path, 0, message);
        }
    }
}

// Hidden files, such as a file manager's notes, are not pictures, and the
// listing leaves them out. Nothing else in pictures is read, and the author is
// told so: it may be meant as a picture.
void ContentFolder::takePicture(const InputFolder &pictures, const InputFolder::Entry &entry,
                                qsizetype questionCount)
{
    const QString path =
        m_sourceFolder + u'/' + FolderLayout::PicturesFolder + u'/' + QFile::decodeName(entry.name);
    if (entry.isFolder) {
        warning(path, 0,
                tr("a folder among the pictures: it is not read; a question's picture "
                   "stands in pictures itself"));
        return;
    }
    if (!Utf8Text::isValid(entry.name)) {
        warning(path, 0, tr("the file name is not valid UTF-8: the file is not read"));
        return;
    }
    const std::optional<QString> digits =
        FolderLayout::pictureNumber(QFile::decodeName(entry.name));
    if (!digits) {
        warning(path, 1,
                tr("not a question picture, and not read: a picture is a JPEG or a PNG named by "
                   "its question's number counted from 1, as in 03.jpg"));
        return;
    }
    const std::optional<int> number = pictureNumber(path, *digits, questionCount);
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
    const qsizetype last = questionCount >= 0 ? questionCount : Test::MaxBankQuestions;
    if (valid && number >= 1 && number <= last)
        return number;
    error(path, 1,
          questionCount >= 0 ? tr("a picture for question %1, but the test has questions 1 to %2")
                                   .arg(digits, QString::number(questionCount))
                             : tr("a picture for question %1, but a test has at most %2 questions")
                                   .arg(digits, QString::number(Test::MaxBankQuestions)));
    return std::nullopt;
}

void ContentFolder::readPicture(const InputFolder &pictures, const QByteArray &name,
                                const QString &path)
{
    const std::optional<QByteArray> data = readBytes(pictures, name, path, MaxPictureBytes);
    if (!data)
        return;
    PictureCheck picture(*data);
    if (takeChecked(picture, path, path, 1))
        m_pictureFiles.insert(path, *data);
}

// The pictures a question file holds, each checked as a picture file is.
//
// A file of questions could hold thousands of pictures: together they hold no
// more pixels than a test folder's 29 could, by their headers, before any is
// decoded.
void ContentFolder::readEmbeddedPictures(const Source &source, const QList<BankQuestion> &questions)
{
    constexpr qint64 MaxPixels =
        qint64(Test::MaxQuestions) * PictureLimits::MaxSide * PictureLimits::MaxSide;
    qint64 pixels = 0;
    for (const BankQuestion &question : questions) {
        if (!question.isPlayable() || question.picture.isEmpty())
            continue;
        const int line = question.pictureLine;
        if (question.picture.size() > MaxPictureBytes) {
            error(source.questionsPath, line,
                  tr("the picture is larger than the limit of %1 bytes")
                      .arg(QString::number(MaxPictureBytes)));
            continue;
        }
        PictureCheck picture(question.picture);
        // One too large on its own is refused by the check.
        if (!picture.fault())
            pixels += qint64(picture.size().width()) * picture.size().height();
        if (pixels > MaxPixels) {
            error(source.questionsPath, line,
                  tr("the pictures of the file hold more than %1 pixels together, the most that "
                     "%2 pictures of %3x%3 pixels hold")
                      .arg(QString::number(MaxPixels), QString::number(Test::MaxQuestions),
                           QString::number(PictureLimits::MaxSide)));
            return;
        }
        takeChecked(picture, embeddedPictureName(source.questionsPath, line), source.questionsPath,
                    line);
    }
}

// Takes a picture checked as far as it can be without decoding it, and
// decodes it now or leaves it to decodePictures().
bool ContentFolder::takeChecked(PictureCheck &picture, const QString &name, const QString &path,
                                int line)
{
    if (m_decoding == Decoding::WhenAsked && !picture.fault()) {
        m_undecoded.push_back({picture, name, path, line});
        return true;
    }
    return decodeChecked(picture, name, path, line);
}

void ContentFolder::decodePictures()
{
    for (Undecoded &undecoded : m_undecoded)
        decodeChecked(undecoded.picture, undecoded.name, undecoded.path, undecoded.line);
    m_undecoded.clear();
    if (hasErrors())
        m_test.reset();
}

QHash<QString, QByteArray> ContentFolder::undecodedPictures() const
{
    QHash<QString, QByteArray> files;
    for (const Undecoded &undecoded : m_undecoded)
        files.insert(undecoded.name, undecoded.picture.data());
    return files;
}

// Decodes a picture whole, so that no picture can fail once the test is
// showing, and keeps what the box shows of it as `name`.
bool ContentFolder::decodeChecked(PictureCheck &picture, const QString &name, const QString &path,
                                  int line)
{
    picture.decode();
    if (picture.fault()) {
        error(path, line, *picture.fault());
        return false;
    }
    for (const QString &message : picture.warnings())
        warning(path, line, message);
    m_pictures.insert(name, picture.shown());
    return true;
}
