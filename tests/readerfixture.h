#pragma once

#include "contentfolder.h"
#include "settingsrows.h"

#include <QBuffer>
#include <QImage>

// What the tests of the content reader share.

using namespace Qt::Literals::StringLiterals;

// Errors and warnings as "file:line: message" in English.
inline QStringList diagnosticsOf(const QList<Diagnostic> &diagnostics)
{
    QStringList lines;
    for (const Diagnostic &diagnostic : diagnostics)
        lines.append(diagnostic.toString());
    return lines;
}

// Those of a folder.
inline QStringList diagnosticsOf(const ContentFolder &folder)
{
    return diagnosticsOf(folder.diagnostics());
}

// Six settings rows whose consistency switch ends in `control`.
inline QByteArray settingsWithControl(char control)
{
    return settingsFile(settingsRows(u'0', QChar(control), u"Проба - граници"_s, u'1', u'1'));
}

// A picture of one colour, in `format` ("JPEG", "PNG").
inline QByteArray picture(QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

inline QByteArray jpeg(QSize size)
{
    return picture(size, "JPEG");
}

// A detailed picture, so that its JPEG data is mostly scan.
inline QByteArray detailedJpeg()
{
    QImage image(200, 120, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return buffer.data();
}

// A question's answers in one line, as a table of expected readings writes
// them: "one: a | b; right 1", "several: a | b | c; right 0 2", "short: Frog
// 100 | * 0", "short, case: Ab 100", "number: 3:2 100 | 1..5 100 | * 0",
// "match: frog -> amphibian | cat -> mammal; choices amphibian | mammal".
inline QString answersOf(const BankQuestion &q)
{
    const auto number = [](double n) { return NumericalKey::written(n); };
    QStringList parts;
    switch (q.kind) {
    case Question::Kind::OneChoice:
    case Question::Kind::SeveralChoices: {
        const bool one = q.kind == Question::Kind::OneChoice;
        QStringList right;
        for (const int c : one ? QList<int>{q.correct} : q.rightChoices)
            right.append(QString::number(c));
        return (one ? u"one: "_s : u"several: "_s) + q.choices.join(u" | "_s) + u"; right "_s +
               right.join(u' ');
    }
    case Question::Kind::ShortAnswer:
        for (const ShortAnswerKey::Answer &a : q.shortAnswer.answers)
            parts.append(a.text + u' ' + number(a.percent));
        return (q.shortAnswer.caseMatters ? u"short, case: "_s : u"short: "_s) +
               parts.join(u" | "_s);
    case Question::Kind::Numerical:
        for (const NumericalKey::Answer &a : q.numerical.answers) {
            const QString value = a.form == NumericalKey::Answer::Form::Any ? u"*"_s
                                  : a.form == NumericalKey::Answer::Form::Range
                                      ? number(a.first) + u".."_s + number(a.second)
                                      : number(a.first) + u':' + number(a.second);
            parts.append(value + u' ' + number(a.percent));
        }
        return u"number: "_s + parts.join(u" | "_s);
    case Question::Kind::Matching:
        for (qsizetype p = 0; p < q.prompts.size(); ++p)
            parts.append(q.prompts[p] + u" -> "_s + q.choices.value(q.pairs[p]));
        return u"match: "_s + parts.join(u" | "_s) + u"; choices "_s + q.choices.join(u" | "_s);
    }
    return {};
}
