#pragma once

#include <QString>

#include <optional>

// The names in a test folder: questions.gift with the questions, settings.txt
// with the six settings rows, and pictures/NN.jpg or NN.png, the picture of
// question NN counted from 1.
struct FolderLayout
{
    static inline const QString QuestionsFile = QStringLiteral("questions.gift");
    static inline const QString SettingsFile = QStringLiteral("settings.txt");
    static inline const QString PicturesFolder = QStringLiteral("pictures");

    // The name of question `number`'s picture in pictures/, for a PNG when
    // `format` is "png" and else for a JPEG: "03.jpg".
    static QString pictureName(int number, const char *format);
    // The digits of the question number that `name` gives a picture, any
    // leading zeros left out ("03.jpg", "3.PNG": "3"); none when `name` is
    // not a question picture's.
    static std::optional<QString> pictureNumber(const QString &name);
};
