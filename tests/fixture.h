#pragma once

#include "draws.h"
#include "settingsrows.h"
#include "test.h"

#include <QtGlobal>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// The six settings rows, with the last digit of each switch given.
inline Settings switches(QChar phrase = u'0', QChar control = u'1', QChar explanations = u'1',
                         QChar navigation = u'0')
{
    return Settings(
        settingsRows(phrase, control, u"Проба - малък тест"_s, explanations, navigation));
}

// A question whose correct choice is the one at `correctRow`, counted from 1.
inline Question makeQuestion(const QString &text, const QStringList &choices, int correctRow,
                             const QStringList &explanation = {}, const QString &picture = {})
{
    return {text, choices, choices.value(correctRow - 1), explanation, picture};
}

// n questions: "Въпрос k" with the choices "k.1" to "k.choices", the first correct,
// and the explanation "Обяснение на k".
inline Test numbered(int n, const Settings &settings = switches(), int choices = 4)
{
    Test test;
    for (int k = 0; k < n; ++k) {
        QStringList texts;
        for (int c = 1; c <= choices; ++c)
            texts.append(u"%1.%2"_s.arg(k).arg(c));
        test.questions.append(
            makeQuestion(u"Въпрос %1"_s.arg(k), texts, 1, {u"Обяснение на %1"_s.arg(k)}));
    }
    test.settings = settings;
    return test;
}

// Random reals handed out in the order given. Running out is a fault of the
// test, not of the program.
inline RandomSource givenDraws(const QList<double> &values)
{
    return [values, next = std::make_shared<qsizetype>(0)] {
        if (*next == values.size())
            qFatal("the test ran out of random draws");
        return values[(*next)++];
    };
}

// A question of each kind beside one choice, its choices and prompts kept in
// the order written, so that a position is the author's index.
inline Question severalRight()
{
    Question q = makeQuestion(u"Кои са прости?"_s, {u"2"_s, u"4"_s, u"3"_s, u"9"_s}, 1);
    q.kind = Question::Kind::SeveralChoices;
    q.rightChoices = {0, 2};
    q.keepsOrder = true;
    return q;
}

inline Question shortAnswer()
{
    Question q = makeQuestion(u"Най-високият връх в България е _____."_s, {}, 0);
    q.kind = Question::Kind::ShortAnswer;
    q.shortAnswer = {{{u"Мусала"_s, 100}, {u"Вихрен"_s, 50}, {u"*"_s, 0}}, false};
    return q;
}

inline Question numerical()
{
    Question q = makeQuestion(u"Колко е π с два знака след запетаята?"_s, {}, 0);
    q.kind = Question::Kind::Numerical;
    q.numerical = {{{NumericalKey::Answer::Form::Tolerance, 3.14, 0.01, 100}}};
    return q;
}

inline Question matching()
{
    Question q = makeQuestion(u"Свържете държавата със столицата ѝ."_s,
                              {u"София"_s, u"Атина"_s, u"Белград"_s}, 0);
    q.kind = Question::Kind::Matching;
    q.prompts = {u"България"_s, u"Гърция"_s};
    q.pairs = {0, 1};
    q.keepsOrder = true;
    return q;
}
