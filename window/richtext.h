#pragma once

#include "question.h"

#include <QCoreApplication>
#include <QTextDocumentFragment>

// How the window, the review and a screen reader show an author's formatted
// text: built from the runs the reader kept, never from the author's markup,
// so that nothing is fetched or followed and no font or colour but the
// window's applies.
class RichText
{
    Q_DECLARE_TR_FUNCTIONS(RichText)

public:
    // The runs of `text`, one of `question`'s texts or rows of them (a
    // question with its instruction under it): each row as the question
    // keeps it, the others plain. Empty when no row has formatting.
    static QList<TextRun> of(const Question &question, const QString &text);

    // The runs as a text box's text.
    static QTextDocumentFragment fragment(const QList<TextRun> &runs);
    // An author's text as HTML, blanks kept and line breaks broken.
    static QString html(const QString &text);
    // The runs as HTML, each run as html() writes a text.
    static QString html(const QList<TextRun> &runs);
    // What a screen reader says of `text` of `question`: the plain text,
    // with its sub- and superscripts and crossed-out words said as such.
    static QString spoken(const Question &question, const QString &text);
};
