#pragma once

#include <QString>
#include <QStringView>

// The name a learner gives before a test whose results a teacher collects,
// as it goes to the results file and to the kept review: what was typed or
// pasted, without the characters that show nothing or change how the rest
// shows. A control character (NUL, BS, ESC, DEL), a direction control
// (U+202E turns "Иван" into "навИ") and any other format character are
// taken out, a tab or a line break becomes a blank, and the blanks around
// the name go.
class LearnerName
{
public:
    static QString cleaned(QStringView typed);
};
