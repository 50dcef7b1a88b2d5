#include "contentfolder.h"

#include "aikenreader.h"
#include "giftreader.h"
#include "moodlexmlreader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString QuestionsFile = u"questions.gift"_s;

// Qt refuses to allocate more than this for one picture, whatever its header
// said: a 4096 x 4096 picture at four bytes a pixel and no more.
constexpr int PictureAllocationMegabytes = 64;
static_assert(qint64(ContentFolder::MaxPictureSide) * ContentFolder::MaxPictureSide * 4 <=
                  qint64(PictureAllocationMegabytes) << 20,
              "a picture the reader lets through must not fail for want of memory");

// Whether JPEG data runs whole to its end-of-image marker: marker segments,
// the coded data of every scan after its header, then the end marker. Data
// cut short ends before that marker, and Qt's decoder then greys what is
// missing without failing. What follows the marker is not part of the picture.
bool jpegRunsToItsEnd(const QByteArray &data)
{
    const auto byte = [&data](qsizetype i) { return uchar(data[i]); };
    if (data.size() < 2 || byte(0) != 0xFF || byte(1) != 0xD8)
        return false;
    qsizetype at = 2;
    for (;;) {
        if (at >= data.size() || byte(at) != 0xFF)
            return false;
        while (at < data.size() && byte(at) == 0xFF) // fill bytes before a marker
            ++at;
        if (at >= data.size())
            return false;
        const uchar marker = byte(at++);
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) // no length follows
            continue;
        if (at + 2 > data.size())
            return false;
        const qsizetype length = qsizetype(byte(at)) << 8 | byte(at + 1);
        if (length < 2 || at + length > data.size())
            return false;
        at += length;
        if (marker != 0xDA)
            continue;
        // A scan's coded data runs to the next marker; 0xFF 0x00 stands for
        // 0xFF within it, and restart markers belong to it.
        for (;;) {
            at = data.indexOf(char(0xFF), at);
            if (at < 0 || at + 1 >= data.size())
                return false;
            const uchar next = byte(at + 1);
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
                at += 2;
            else if (next == 0xFF)
                ++at;
            else
                break;
        }
    }
}

// Whether PNG data runs whole to its end chunk: the signature, then chunks
// of a length, a type, the data and a checksum, up to IEND.
bool pngRunsToItsEnd(const QByteArray &data)
{
    if (!data.startsWith("\x89PNG\r\n\x1A\n"))
        return false;
    qsizetype at = 8;
    while (at + 12 <= data.size()) {
        const auto byte = [&data](qsizetype i) { return quint32(uchar(data[i])); };
        const quint32 length =
            byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
        if (length > quint32(data.size() - at - 12))
            return false;
        if (data.mid(at + 4, 4) == "IEND")
            return true;
        at += 12 + qsizetype(length);
    }
    return false;
}

bool runsToItsEnd(const QByteArray &data, const char *format)
{
    return qstrcmp(format, "png") == 0 ? pngRunsToItsEnd(data) : jpegRunsToItsEnd(data);
}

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

// What Qt's image decoders log while this lives, held back from the log.
// Damage that the JPEG decoder works around is only logged, so this is how
// the reader learns of it; and a teacher's check lists the reader's messages,
// not Qt's. One at a time, on the thread that reads.
class DecoderComplaints
{
public:
    DecoderComplaints()
    {
        current = this;
        previous = qInstallMessageHandler(&DecoderComplaints::handle);
    }
    ~DecoderComplaints()
    {
        qInstallMessageHandler(previous);
        current = nullptr;
    }
    DecoderComplaints(const DecoderComplaints &) = delete;
    DecoderComplaints &operator=(const DecoderComplaints &) = delete;

    const QStringList &messages() const { return m_messages; }

private:
    // A note (libpng's on a colour profile, say) is no damage.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (current && context.category &&
            QLatin1StringView(context.category).startsWith(QLatin1StringView("qt.gui.imageio"))) {
            if (type != QtInfoMsg && type != QtDebugMsg)
                current->m_messages.append(message);
        } else if (previous) {
            previous(type, context, message);
        }
    }

    static inline DecoderComplaints *current = nullptr;
    static inline QtMessageHandler previous = nullptr;
    QStringList m_messages;
};

} // namespace

ContentFolder::ContentFolder(const QString &path, const FitsInBox &fitsInBox)
{
    const QFileInfo info(QDir::cleanPath(path));
    if (info.isDir())
        read(info.filePath(), info.filePath() + u'/' + QuestionsFile, fitsInBox);
    else if (info.fileName() == QuestionsFile && (info.isFile() || info.isSymLink()))
        read(info.path(), info.filePath(), fitsInBox);
    else if (info.isFile() || info.isSymLink())
        read(QString(), info.filePath(), fitsInBox);
    else if (!info.exists())
        error(info.filePath(), 0, tr("no such test folder or question file"));
    else
        error(info.filePath(), 0,
              tr("neither a test folder nor a question file: give a folder, or a file of "
                 "questions"));
}

bool ContentFolder::hasErrors() const
{
    return std::any_of(m_diagnostics.begin(), m_diagnostics.end(),
                       [](const Diagnostic &d) { return d.isError(); });
}

// `folder` is the test folder, empty for a question file by itself, which
// has no pictures folder: only the settings beside it are read.
void ContentFolder::read(const QString &folder, const QString &questionsPath,
                         const FitsInBox &fitsInBox)
{
    m_folder = folder;
    const QFileInfo questionsFile(questionsPath);
    const QString settingsPath = questionsFile.path() + u"/settings.txt"_s;
    std::optional<Settings> settings;
    const QFileInfo settingsFile(settingsPath);
    const bool ownSettings = settingsFile.exists() || settingsFile.isSymLink();
    if (ownSettings) {
        settings = readSettings(settingsPath);
        if (settings)
            checkSettings(settingsPath, *settings);
    }
    const std::optional<Bank> bank = readQuestions(questionsPath);
    if (bank && !ownSettings) {
        // The folder's own name, also when it was given as ".".
        const QString name = folder.isEmpty()
                                 ? questionsFile.completeBaseName()
                                 : QFileInfo(QFileInfo(folder).absoluteFilePath()).fileName();
        settings = defaultSettings(titleOf(bank->category, name));
    }
    if (bank)
        checkQuestions(questionsPath, bank->questions, settings, fitsInBox);
    // Without the settings the control question, and so the count, is unknown.
    if (bank && settings)
        checkQuestionCount(questionsPath, bank->questions, settings->appendsControlQuestion());
    if (!folder.isEmpty())
        readPictures(folder, bank ? bank->questions.size() : -1);
    if (bank)
        readEmbeddedPictures(questionsPath, bank->questions);
    if (!hasErrors())
        makeTest(questionsPath, *bank, *settings);
}

void ContentFolder::makeTest(const QString &questionsPath, const Bank &bank,
                             const Settings &settings)
{
    Test test;
    test.settings = settings;
    for (qsizetype q = 0; q < bank.questions.size(); ++q) {
        BankQuestion written = bank.questions[q];
        if (!written.isPlayable())
            continue;
        QString picture = m_pictureOf.value(int(q + 1));
        if (!picture.isEmpty())
            written.picture = m_pictureFiles.value(picture);
        else if (!written.picture.isEmpty())
            picture = embeddedPictureName(questionsPath, written.pictureLine);
        test.questions.append(Question{written.text, written.choices,
                                       written.choices[written.correct], written.explanationRows(),
                                       picture, written.keepsOrder});
        m_written.append(written);
    }
    m_test = test;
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

// Whether `file` may be opened: a regular file of the folder itself of at
// most `cap` bytes. Anything else is reported and never opened.
bool ContentFolder::isReadable(const QFileInfo &file, qint64 cap)
{
    const QString path = file.filePath();
    if (file.isSymLink()) {
        error(path, 1, tr("a symbolic link: a test folder is read from its own files only"));
        return false;
    }
    if (!file.exists()) {
        error(path, 1, tr("the file is missing"));
        return false;
    }
    if (!file.isFile()) {
        error(path, 1, tr("not a regular file"));
        return false;
    }
    if (file.size() > cap) {
        error(path, 1, tr("the file is larger than the limit of %1 bytes").arg(cap));
        return false;
    }
    return true;
}

// The data of a file, read whole.
std::optional<QByteArray> ContentFolder::readBytes(const QString &path, qint64 cap)
{
    QFile file(path);
    if (!isReadable(QFileInfo(path), cap))
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        error(path, 1, tr("cannot read the file: %1").arg(file.errorString()));
        return std::nullopt;
    }
    // The file may have grown since its size was looked at. Read in parts,
    // so that a cap of megabytes costs no more than the file holds.
    QByteArray data;
    while (data.size() <= cap) {
        const QByteArray part = file.read(qMin<qint64>(1 << 20, cap + 1 - data.size()));
        if (part.isEmpty())
            break;
        data += part;
    }
    if (data.size() > cap) {
        error(path, 1, tr("the file is larger than the limit of %1 bytes").arg(cap));
        return std::nullopt;
    }
    return data;
}

// The lines of UTF-8 text, without their line ends.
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

std::optional<QStringList> ContentFolder::readLines(const QString &path, qint64 cap)
{
    const std::optional<QByteArray> data = readBytes(path, cap);
    return data ? decodeLines(path, *data) : std::nullopt;
}

// The questions of a question file, in the format its content shows: XML is
// Moodle's, text whose first ANSWER: line follows choices is Aiken, and any
// other text is GIFT.
std::optional<Bank> ContentFolder::readQuestions(const QString &path)
{
    const std::optional<QByteArray> data = readBytes(path, MaxQuizXmlBytes);
    if (!data)
        return std::nullopt;
    if (MoodleXmlReader::recognises(*data))
        return MoodleXmlReader::read(path, *data, m_diagnostics);
    if (data->size() > MaxQuestionsBytes) {
        error(path, 1, tr("the file is larger than the limit of %1 bytes").arg(MaxQuestionsBytes));
        return std::nullopt;
    }
    const std::optional<QStringList> lines = decodeLines(path, *data);
    if (!lines)
        return std::nullopt;
    if (AikenReader::recognises(*lines))
        return AikenReader::read(path, *lines, m_diagnostics);
    return GiftReader::read(path, *lines, m_diagnostics);
}

// The rows stand verbatim: a blank after the last digit turns a switch off.
std::optional<Settings> ContentFolder::readSettings(const QString &path)
{
    const std::optional<QStringList> rows = readLines(path, MaxSettingsBytes);
    if (!rows)
        return std::nullopt;
    if (rows->size() != Settings::RowCount) {
        error(path, int(qMin(rows->size(), Settings::RowCount) + 1),
              tr("%n row(s): the settings file holds exactly %1 rows, one a line", nullptr,
                 int(rows->size()))
                  .arg(Settings::RowCount));
        return std::nullopt;
    }
    return Settings(*rows);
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

void ContentFolder::checkSettings(const QString &path, const Settings &settings)
{
    if (settings.showsConsistencyVerdict() && !settings.appendsControlQuestion()) {
        warning(path, 3,
                tr("the consistency switch is %1: the verdict is shown after grading, but only 1 "
                   "asks the first question again, so it compares nothing; end the row in 1 or 0")
                    .arg(settings.switchValue(2)));
    }
}

// What a question that can run may still do wrong in the window.
void ContentFolder::checkQuestions(const QString &path, const QList<BankQuestion> &questions,
                                   const std::optional<Settings> &settings,
                                   const FitsInBox &fitsInBox)
{
    for (const BankQuestion &question : questions) {
        if (!question.isPlayable())
            continue;
        if (settings && settings->phraseMode() && !question.text.contains(u'_')) {
            warning(path, question.line,
                    tr("phrase mode is on, but the question has no gap _ for the answer: the "
                       "phrase line puts the chosen answer after the whole question"));
        }
        if (!fitsInBox)
            continue;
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

// A run needs a few questions; more than a run holds make a bank, from
// which each run draws its own.
void ContentFolder::checkQuestionCount(const QString &path, const QList<BankQuestion> &questions,
                                       bool control)
{
    const int playable = int(std::count_if(questions.begin(), questions.end(),
                                           [](const BankQuestion &q) { return q.isPlayable(); }));
    const int runQuestions = playable + (control ? 1 : 0);
    // Two questions without a blank line between them read as one refused
    // question: with one refused, there may be more questions than counted.
    const bool counted =
        std::none_of(questions.begin(), questions.end(),
                     [](const BankQuestion &q) { return q.state == BankQuestion::State::Refused; });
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
    } else if (questions.size() > Test::MaxBankQuestions) {
        error(path, questions[Test::MaxBankQuestions].line,
              BankQuestion::tr("more than %1 questions: a question file holds at most %1")
                  .arg(Test::MaxBankQuestions));
    }
}

// The picture of every question that has one. questionCount is -1 when the
// questions could not be read, and the numbers cannot be checked.
void ContentFolder::readPictures(const QString &folder, qsizetype questionCount)
{
    static const QRegularExpression name(u"^(\\d+)\\.(jpe?g|png)$"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    const QFileInfo pictures(folder + u"/pictures"_s);
    if (pictures.isSymLink()) {
        error(pictures.filePath(), 0,
              tr("a symbolic link: a test folder is read from its own files only"));
        return;
    }
    if (!pictures.exists())
        return;
    if (!pictures.isDir()) {
        error(pictures.filePath(), 0, tr("not a folder: pictures holds the question pictures"));
        return;
    }

    // Hidden files, such as a file manager's notes, are not pictures. System
    // entries (FIFOs, devices) and links are listed so that one with a
    // picture's name can be refused. Nothing else there is read, and the
    // author is told so: it may be meant as a picture.
    const QFileInfoList files =
        QDir(pictures.filePath())
            .entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &file : files) {
        const QString path = file.filePath();
        if (file.isDir() && !file.isSymLink()) {
            warning(path, 0,
                    tr("a folder among the pictures: it is not read; a question's picture "
                       "stands in pictures itself"));
            continue;
        }
        const QRegularExpressionMatch match = name.match(file.fileName());
        if (!match.hasMatch()) {
            warning(path, 1,
                    tr("not a question picture, and not read: a picture is a JPEG or a PNG "
                       "named by its question's number counted from 1, as in 03.jpg"));
            continue;
        }
        const int number = match.captured(1).toInt();
        if (number < 1 || (questionCount >= 0 && number > questionCount)) {
            error(path, 1,
                  tr("a picture for question %1, but the test has questions 1 to %2")
                      .arg(number)
                      .arg(qMax(questionCount, 0)));
            continue;
        }
        if (m_pictureOf.contains(number)) {
            error(path, 1,
                  tr("a second picture for question %1, beside %2")
                      .arg(number)
                      .arg(QFileInfo(m_pictureOf[number]).fileName()));
            continue;
        }
        m_pictureOf[number] = path;
        readPicture(file,
                    match.captured(2).compare(u"png"_s, Qt::CaseInsensitive) == 0 ? "png" : "jpeg");
    }
}

void ContentFolder::readPicture(const QFileInfo &file, const char *format)
{
    const QString path = file.filePath();
    const std::optional<QByteArray> data = readBytes(path, MaxPictureBytes);
    if (data && checkPicture(path, path, 1, *data, format))
        m_pictureFiles.insert(path, *data);
}

// The pictures a question file holds, each checked as a picture file is.
//
// A file of questions could hold thousands of pictures: together they hold no
// more pixels than a test folder's 29 could, by their headers, before any is
// decoded.
void ContentFolder::readEmbeddedPictures(const QString &path, const QList<BankQuestion> &questions)
{
    constexpr qint64 MaxPixels = qint64(Test::MaxQuestions) * MaxPictureSide * MaxPictureSide;
    qint64 pixels = 0;
    for (const BankQuestion &question : questions) {
        if (!question.isPlayable() || question.picture.isEmpty())
            continue;
        const int line = question.pictureLine;
        if (question.picture.size() > MaxPictureBytes) {
            error(path, line,
                  tr("the picture is larger than the limit of %1 bytes").arg(MaxPictureBytes));
            continue;
        }
        QByteArray data = question.picture;
        QBuffer buffer(&data);
        // One too large on its own, or damaged, is told so by the check of
        // a picture.
        QSize size;
        {
            const DecoderComplaints heldBack;
            size = QImageReader(&buffer, question.pictureFormat()).size();
        }
        if (size.isValid() && size.width() <= MaxPictureSide && size.height() <= MaxPictureSide)
            pixels += qint64(size.width()) * size.height();
        if (pixels > MaxPixels) {
            error(path, line,
                  tr("the pictures of the file hold more than %1 pixels together, the most that "
                     "%2 pictures of %3x%3 pixels hold")
                      .arg(QString::number(MaxPixels), QString::number(Test::MaxQuestions),
                           QString::number(MaxPictureSide)));
            return;
        }
        checkPicture(embeddedPictureName(path, line), path, line, question.picture,
                     question.pictureFormat());
    }
}

// Decodes a picture whole, so that no picture can fail once the test is
// showing, and keeps it as `name`. The size in its header is checked before
// anything is decoded.
bool ContentFolder::checkPicture(const QString &name, const QString &path, int line,
                                 const QByteArray &data, const char *format)
{
    const QString formatName = QString::fromLatin1(format).toUpper();
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Process-wide; nothing else the program decodes comes near it.
    QImageReader::setAllocationLimit(PictureAllocationMegabytes);
    QImageReader reader(&buffer, format);
    QImage image;
    QSize size;
    bool decoded = false;
    QStringList complaints;
    {
        const DecoderComplaints listening;
        size = reader.size();
        if (size.isValid() && size.width() <= MaxPictureSide && size.height() <= MaxPictureSide)
            decoded = reader.read(&image);
        complaints = listening.messages();
    }
    if (!size.isValid()) {
        error(path, line, tr("not a readable %1 picture").arg(formatName));
        return false;
    }
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide) {
        error(path, line,
              tr("%1x%2 pixels: the picture is too large; the limit is %3x%3 pixels")
                  .arg(size.width())
                  .arg(size.height())
                  .arg(MaxPictureSide));
        return false;
    }
    if (!decoded) {
        error(path, line, tr("not a readable %1 picture").arg(formatName));
        return false;
    }
    if (!runsToItsEnd(data, format)) {
        error(path, line,
              tr("the picture is cut short: its %1 data ends before the end of the picture")
                  .arg(formatName));
        return false;
    }
    if (!complaints.isEmpty()) {
        error(path, line,
              tr("the picture is damaged and does not decode whole (the decoder says: %1)")
                  .arg(complaints.first()));
        return false;
    }
    const QRect box(0, 0, PictureWidth, PictureHeight);
    if (!box.contains(image.rect())) {
        warning(path, line,
                tr("%1x%2 pixels; the picture box shows %3x%4 and clips the rest")
                    .arg(image.width())
                    .arg(image.height())
                    .arg(PictureWidth)
                    .arg(PictureHeight));
    }
    // Only what the box shows is kept, however large the picture.
    m_pictures.insert(name, image.copy(box.intersected(image.rect())));
    return true;
}
