#include "folderlayout.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

QString FolderLayout::pictureName(int number, const char *format)
{
    const QString suffix = qstrcmp(format, "png") == 0 ? u"png"_s : u"jpg"_s;
    return u"%1.%2"_s.arg(number, 2, 10, QChar(u'0')).arg(suffix);
}

std::optional<QString> FolderLayout::pictureNumber(const QString &name)
{
    static const QRegularExpression pattern(u"^0*([0-9]+)\\.(jpe?g|png)$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}
