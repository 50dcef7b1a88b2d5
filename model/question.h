#pragma once

#include <QString>
#include <QStringList>

// One question of a test, as its author wrote it.
struct Question
{
    QString text;
    QStringList choices;     // in the author's order; shown in an order drawn per run
    QString correctText;     // a choice is right when its text equals this exactly
    QStringList explanation; // one paragraph a row, shown in the review
    // Names its picture in the window's PictureBook, empty for none: a resource
    // path in the built-in test, the picture file's path in a folder's test.
    QString picture;
    // The choices are shown in the order written ("all of the above"), not in
    // an order drawn per run.
    bool keepsOrder = false;
    // Which question of its file this is, the same for every learner who is
    // asked it: its number there, from 1, counting the questions left out too
    // (0 until the reader numbers it: a run then numbers it by its place in
    // the test), and the name or ID the file gives it, empty for none.
    int number = 0;
    QString name = {};
};
