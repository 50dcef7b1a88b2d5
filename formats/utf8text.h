#pragma once

#include "diagnostic.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QStringList>

// Text as the question files and the settings bring it: UTF-8, with or
// without a byte order mark, its lines ended by LF, by CR LF (Windows) or by
// CR alone (an old Mac).
class Utf8Text
{
    Q_DECLARE_TR_FUNCTIONS(Utf8Text)

public:
    static constexpr QByteArrayView ByteOrderMark{"\xEF\xBB\xBF"};

    // The lines of `data` up to the first that is not UTF-8, without their
    // line ends and without the byte order mark; `invalidLine` is that line,
    // counted from 1, or 0 when every line is UTF-8.
    struct Lines
    {
        QStringList lines;
        int invalidLine = 0;
    };
    static Lines decode(QByteArrayView data);

    // Whether `bytes` are UTF-8 throughout, as a file's name may not be.
    static bool isValid(QByteArrayView bytes);

    // The first line of `data` that is not UTF-8, counted from 1 with the
    // line ends decode() knows, or 0 when every line is; nothing is copied.
    static int firstInvalidLine(QByteArrayView data);

    // The error of text that is not UTF-8, at `line` of `path`.
    static Diagnostic invalid(const QString &path, int line);
};
