#pragma once

#include "bankquestion.h"
#include "diagnostic.h"
#include "inputfolder.h"
#include "picturecheck.h"
#include "test.h"

#include <QHash>
#include <QImage>
#include <QList>

#include <functional>
#include <optional>
#include <vector>

// A test folder: questions.gift with the questions, settings.txt with the six
// settings rows, and pictures/NN.jpg or NN.png, the picture of question NN
// counted from 1. Or a question file by itself, a teacher's question bank in
// GIFT, Moodle XML or Aiken (told apart by what the file holds), with the
// settings.txt beside it if there is one. Without a settings.txt a test runs
// with default settings. Several of them make one test, of all their
// questions in the order given, with the settings of the first. Reading
// checks everything a run relies on and notes every error and warning found;
// a question that cannot run is left out with a warning, and the test is
// there only when no error was found.
//
// The folder may come from anywhere, so only those three names are opened,
// only regular files are read (a FIFO or a device could block the reader or
// never end), symbolic links are refused (they could lead out of the folder)
// and every file and picture is read under a cap.
class ContentFolder
{
    Q_DECLARE_TR_FUNCTIONS(ContentFolder)

public:
    // The caps, far above what a test of 29 questions needs (a question
    // file's are QuestionFile's).
    static constexpr qint64 MaxSettingsBytes = 64 << 10;
    static constexpr qint64 MaxPictureBytes = 8 << 20;

    // The boxes of the test window that show a question's texts.
    enum class Box {
        Question,
        Answer,        // an answer box of a question with up to four choices
        AnswerOfFive,  // one of five side by side, narrower
        StackedAnswer, // one of answers one under another, across the window
    };
    // Whether `text` shows whole in `box`, without scrolling. Only the window
    // knows, from its font and the box's size.
    using FitsInBox = std::function<bool(const QString &text, Box box)>;

    // When the pictures are decoded whole: as they are read, or only when
    // decodePictures() is called, so that a window can show a test first and
    // decode only the picture it shows. Either way every picture is checked
    // as it is read for all that can be told without decoding it.
    enum class Decoding { WhenRead, WhenAsked };

    // Reads the test folder `path`, the folder of the questions.gift that
    // `path` names, or the question file `path`. With `fitsInBox`, a question
    // text or a choice of a test that can run is warned about when it would
    // not show whole.
    explicit ContentFolder(const QString &path, const FitsInBox &fitsInBox = {},
                           Decoding decoding = Decoding::WhenRead);
    // The same, with `path` as the system names it: a name that is not UTF-8
    // does not survive the way through a QString.
    explicit ContentFolder(const QByteArray &path, const FitsInBox &fitsInBox = {},
                           Decoding decoding = Decoding::WhenRead);
    // The same for several paths, read as one test.
    explicit ContentFolder(const QList<QByteArray> &paths, const FitsInBox &fitsInBox = {},
                           Decoding decoding = Decoding::WhenRead);

    // Decodes the pictures left undecoded (Decoding::WhenAsked), with what
    // that finds added to the diagnostics: the test is gone when one of them
    // is refused.
    void decodePictures();
    // The files of the pictures left undecoded, by the names the questions
    // give them.
    QHash<QString, QByteArray> undecodedPictures() const;

    const QList<Diagnostic> &diagnostics() const { return m_diagnostics; }
    bool hasErrors() const;

    // The test, when no error was found. Its questions name their pictures by
    // the keys of pictures().
    const std::optional<Test> &test() const { return m_test; }
    // The test's questions as written, their pictures' files included, when
    // no error was found: what a folder written for the test holds.
    const QList<BankQuestion> &writtenQuestions() const { return m_written; }
    // Every picture decoded so far, whole, and reduced to fit the picture box
    // when larger.
    const QHash<QString, QImage> &pictures() const { return m_pictures; }
    // The test folder read, empty when `path` named none (or a question file
    // by itself).
    const QString &folder() const { return m_folder; }
    // How many questions were left out.
    int leftOutCount() const { return m_leftOut; }
    // What a check says of a test that can run: its questions files, how many
    // questions and pictures it has, how many were left out, and that it can
    // run. Empty when it cannot.
    QString summary() const;
    // The questions files read, in the order given, and as one text.
    const QStringList &questionsPaths() const { return m_questionsPaths; }
    QString questionsPath() const { return m_questionsPaths.join(QStringLiteral(", ")); }
    // The picture files the test names, in the order of their questions: what
    // a build of the test embeds.
    QStringList pictureFiles() const;

private:
    // What `path` names: the folder to read from, and the name of the
    // questions file in it.
    struct Source
    {
        InputFolder folder;
        QByteArray questionsName;
        QString questionsPath;
        QString folderPath;        // of a test folder
        bool isTestFolder = false; // else a question file by itself: no pictures
    };
    // A question read, with the file it was read from and its picture's name.
    struct ReadQuestion
    {
        BankQuestion written;
        QString file;
        QString picture;
    };
    std::optional<Source> open(const QByteArray &path);
    void read(const QList<QByteArray> &paths, const FitsInBox &fitsInBox);
    std::optional<Settings> readSettingsOf(const Source &source, bool &own);
    void warnOfOtherSettings(const Source &source);
    static QString nameOf(const Source &source);
    void takeQuestions(const Source &source, const Bank &bank);
    void makeTest(const Settings &settings);
    std::optional<QByteArray> readBytes(const InputFolder &folder, const QByteArray &name,
                                        const QString &path, qint64 cap);
    std::optional<QStringList> decodeLines(const QString &path, const QByteArray &data);
    std::optional<Bank> readQuestions(const Source &source);
    std::optional<Settings> readSettings(const QString &path, const InputFolder::File &file);
    static Settings defaultSettings(const QString &title);
    void checkSettings(const QString &path, const Settings &settings);
    void checkReview(const QString &path, const Settings &settings);
    void checkQuestionCount(bool control);
    void checkTextLengths();
    void checkPhraseGaps(const Settings &settings);
    void checkFits(const FitsInBox &fitsInBox);
    void readPictures(const Source &source, qsizetype questionCount);
    void warnOfStrayPictures(const InputFolder &folder);
    void takePicture(const InputFolder &pictures, const InputFolder::Entry &entry,
                     qsizetype questionCount);
    std::optional<int> pictureNumber(const QString &path, const QString &digits,
                                     qsizetype questionCount);
    void readPicture(const InputFolder &pictures, const QByteArray &name, const QString &path);
    void readEmbeddedPictures(const Source &source, const QList<BankQuestion> &questions);
    bool takeChecked(PictureCheck &picture, const QString &name, const QString &path, int line);
    bool decodeChecked(PictureCheck &picture, const QString &name, const QString &path, int line);
    void error(const QString &file, int line, const QString &message);
    void warning(const QString &file, int line, const QString &message);

    QList<Diagnostic> m_diagnostics;
    std::optional<Test> m_test;
    QHash<QString, QImage> m_pictures;
    QHash<int, QString> m_pictureOf; // of the folder read, by question number from 1
    QStringList m_pictureFileList;   // of every folder, in the order of their questions
    // Checked but not yet decoded (Decoding::WhenAsked).
    struct Undecoded
    {
        PictureCheck picture;
        QString name;
        QString path;
        int line = 0;
    };
    Decoding m_decoding = Decoding::WhenRead;
    std::vector<Undecoded> m_undecoded;
    QHash<QString, QByteArray> m_pictureFiles; // the data of the pictures, by name
    QList<ReadQuestion> m_read;
    QList<BankQuestion> m_written;
    QString m_folder;
    QString m_sourceFolder;  // of the folder being read
    QString m_questionsPath; // of the file being read
    QStringList m_questionsPaths;
    int m_leftOut = 0;
};
