#pragma once

#include "fixture.h"
#include "resultsrecord.h"
#include "testrun.h"

// The graded run of learner n of a class, the same in every process: five
// questions and the control question, whose slots hold the questions 5 (the
// control question), 4, 3, 2, 1, 0, every question's choices as written.
// Learner n leaves out the slots where n + s is a multiple of 5 and otherwise
// chooses option (n + s) mod 4.
inline TestRun classRun(int n)
{
    Test test = numbered(5);
    QStringList rows = test.settings.rows();
    rows[3] = u"Контролно, 7 \"б\" клас"_s;
    test.settings = Settings(rows);
    TestRun run(test, givenDraws({0.2, 0, 0, 0, 0, 0, 0}));
    for (int s = 0; s < run.questionCount(); ++s) {
        if ((n + s) % 5 != 0)
            run.recordChoice((n + s) % 4);
        run.moveSlot(+1);
    }
    run.grade();
    return run;
}

// The test a class's results name.
inline const ResultsRecord::TestSource ClassTest{u"/споделена/контролно, 7 б/questions.gift"_s,
                                                 u"0a1b2c3d"_s};
