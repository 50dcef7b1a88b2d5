#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The six settings rows of a test as an author writes them: a header, then
// the phrase line, consistency check, title, explanations and review
// navigation rows, each switch ending in the character given.
inline QStringList settingsRows(QChar phrase, QChar control, const QString &title,
                                QChar explanations, QChar navigation)
{
    using namespace Qt::Literals::StringLiterals;
    return {u"Настройки - последната цифра"_s,    u"ЧЕО - фраза от 2 части - "_s + phrase,
            u"Проверка за Тото - "_s + control,   title,
            u"Дава описание - "_s + explanations, u"Дава обяснения - "_s + navigation};
}

// The rows as the text of a settings.txt, one a line.
inline QByteArray settingsFile(const QStringList &rows)
{
    return rows.join(u'\n').toUtf8() + '\n';
}
