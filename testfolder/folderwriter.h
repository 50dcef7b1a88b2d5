#pragma once

#include "bankquestion.h"
#include "settings.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// Writes a test as a test folder: questions.gift, settings.txt and
// pictures/NN.jpg or NN.png, the picture of question NN counted from 1.
// Reading the folder back gives the same test, and writing that again the
// same files, byte for byte: the folder is read back before it is put in
// place, and one that would not read back as the test is not written.
class FolderWriter
{
    Q_DECLARE_TR_FUNCTIONS(FolderWriter)

public:
    // Writes the folder `folder`, which must not exist or be empty, whole or
    // not at all. Returns why it could not, or the empty text.
    static QString write(const QString &folder, const QList<BankQuestion> &questions,
                         const Settings &settings);
};
