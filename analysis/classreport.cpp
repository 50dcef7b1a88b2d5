#include "classreport.h"

#include "resultsrecord.h"
#include "testrun.h"

#include <QLocale>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

ClassReport::ClassReport(TestResults results, const std::optional<Test> &test, MarkScale marks)
    : m_results(std::move(results)), m_statistics(m_results), m_marks(marks)
{
    if (!test) {
        m_textsMissing = tr("The test these results name could not be read: the report shows "
                            "the questions by their numbers only.");
    } else if (test->version() != m_results.version) {
        m_textsMissing = tr("The test these results name has changed since they were written: "
                            "the report shows the questions by their numbers only.");
    } else {
        for (const Question &question : test->questions)
            m_questions.insert(question.number, question);
    }
}

QList<int> ClassReport::markCounts() const
{
    QList<int> counts(MarkScale::HighestMark - MarkScale::LowestMark + 1, 0);
    for (const LearnerResult &learner : m_results.learners)
        ++counts[mark(learner) - MarkScale::LowestMark];
    return counts;
}

const Question *ClassReport::question(const QuestionKey &key) const
{
    const auto found = m_questions.constFind(key.number);
    if (found == m_questions.constEnd() || found->name != key.name)
        return nullptr;
    return &*found;
}

QString ClassReport::questionLabel(const QuestionKey &key)
{
    if (key.control)
        return tr("Control question (repeats %1)").arg(key.number);
    if (key.name.isEmpty())
        return tr("Question %1").arg(key.number);
    return tr("Question %1 (%2)").arg(key.number).arg(key.name);
}

QString ClassReport::answerText(const QuestionKey &key, const QString &answer) const
{
    if (answer.isEmpty())
        return tr("no answer");
    const Question *written = question(key);
    const std::optional<int> index = TestRun::choiceIndex(answer);
    if (!written || written->kind != Question::Kind::OneChoice || !index ||
        *index >= written->choices.size())
        return answer;
    return u"%1 – %2"_s.arg(answer, written->choices[*index].simplified());
}

QList<ClassStatistics::Option> ClassReport::options(const ClassStatistics::Item &item) const
{
    QList<ClassStatistics::Option> options = item.options;
    // The choices no one chose, of a question of one right choice; the
    // answers of other kinds are listed as they were given.
    const Question *written = question(item.key);
    if (written && written->kind == Question::Kind::OneChoice) {
        for (int c = 0; c < written->choices.size(); ++c) {
            const QString letter = TestRun::choiceLetter(c);
            const bool right = written->choices[c] == written->correctText;
            auto given = std::find_if(options.begin(), options.end(),
                                      [&](const auto &option) { return option.answer == letter; });
            if (given == options.end())
                options.append({letter, right, 0, 0, 0});
            else
                given->right = given->right || right;
        }
    }
    std::sort(options.begin(), options.end(), [](const auto &a, const auto &b) {
        return ClassStatistics::answerBefore(a.answer, b.answer);
    });
    return options;
}

QString ClassReport::rightAnswers(const ClassStatistics::Item &item) const
{
    QStringList letters;
    for (const ClassStatistics::Option &option : options(item)) {
        if (option.right)
            letters.append(option.answer);
    }
    return letters.join(u", "_s);
}

const ClassStatistics::Item *ClassReport::hardest() const
{
    const QList<ClassStatistics::Item> &items = m_statistics.items();
    const auto hardest =
        std::min_element(items.begin(), items.end(),
                         [](const auto &a, const auto &b) { return a.facility < b.facility; });
    return hardest == items.end() ? nullptr : &*hardest;
}

QString ClassReport::reliabilityText() const
{
    const std::optional<double> alpha = m_statistics.scores().reliability;
    if (!alpha) {
        if (m_results.learners.size() < 2)
            return tr("cannot be told from one learner");
        for (const LearnerResult &learner : m_results.learners) {
            if (learner.answers.size() != m_results.questions.size())
                return tr("cannot be told: the learners were asked different questions");
        }
        return tr("cannot be told: the answers hardly differ");
    }
    // The usual reading of alpha for a test.
    QString words;
    if (*alpha >= 0.9)
        words = tr("excellent");
    else if (*alpha >= 0.8)
        words = tr("good");
    else if (*alpha >= 0.7)
        words = tr("acceptable");
    else if (*alpha >= 0.6)
        words = tr("questionable");
    else if (*alpha >= 0.5)
        words = tr("poor");
    else
        words = tr("too low to rely on");
    return u"%1 – %2"_s.arg(number(alpha), words);
}

QString ClassReport::number(std::optional<double> value, int decimals)
{
    if (!value)
        return u"–"_s;
    return QLocale(QLocale::Bulgarian, QLocale::Bulgaria).toString(*value, 'f', decimals);
}

QString ClassReport::percent(double share)
{
    return u"%1%"_s.arg(qRound(share * 100));
}

QString ClassReport::flagsText(const ClassStatistics::Item &item)
{
    QStringList words;
    for (const ClassStatistics::Flag flag : item.flags)
        words.append(ClassStatistics::flagText(flag));
    return words.join(u"; "_s);
}

QList<std::pair<QString, QString>> ClassReport::figures() const
{
    const ClassStatistics::Scores &s = m_statistics.scores();
    const auto points = [&s](double value, int decimals) {
        return tr("%1 of %2 (%3)")
            .arg(number(value, decimals))
            .arg(s.questions)
            .arg(percent(s.questions > 0 ? value / s.questions : 0));
    };
    QList<std::pair<QString, QString>> rows = {
        {tr("Learners"), QString::number(s.learners)},
        {tr("Mean score"), points(s.mean, 2)},
        {tr("Median"), points(s.median, 1)},
        {tr("Standard deviation"), number(s.standardDeviation)},
        {tr("Lowest score"), points(s.lowest, 0)},
        {tr("Highest score"), points(s.highest, 0)},
        {tr("Reliability (KR-20)"), reliabilityText()},
        {tr("Standard error of measurement"), number(s.standardError)},
    };
    if (const ClassStatistics::Item *item = hardest())
        rows.append({tr("Hardest question"),
                     tr("%1: %2 right").arg(questionLabel(item->key), percent(item->facility))});
    return rows;
}

QStringList ClassReport::questionHeaders()
{
    return {tr("Question"), tr("Text"),           tr("Asked"),
            tr("Right"),    tr("Discrimination"), tr("Warnings")};
}

QStringList ClassReport::questionFields(const ClassStatistics::Item &item) const
{
    const Question *written = question(item.key);
    return {questionLabel(item.key),     written ? written->text.simplified() : QString(),
            QString::number(item.asked), percent(item.facility),
            number(item.discrimination), flagsText(item)};
}

QStringList ClassReport::urgentHeaders()
{
    return {tr("Question"), tr("Right"), tr("Discrimination"), tr("Warnings")};
}

QStringList ClassReport::urgentFields(const ClassStatistics::Item &item)
{
    return {questionLabel(item.key), percent(item.facility), number(item.discrimination),
            flagsText(item)};
}

QStringList ClassReport::optionHeaders()
{
    return {tr("Answer"), tr("Right answer"), tr("Chosen by"), tr("Their mean score")};
}

QStringList ClassReport::optionFields(const ClassStatistics::Item &item,
                                      const ClassStatistics::Option &option) const
{
    return {answerText(item.key, option.answer), option.right ? tr("right") : QString(),
            QString::number(option.chosen),
            option.chosen > 0 ? percent(option.meanShare) : QString()};
}

QStringList ClassReport::learnerHeaders()
{
    return {tr("Name"), tr("Date and time"), tr("Right"), tr("Percent"), tr("Mark")};
}

QStringList ClassReport::learnerFields(const LearnerResult &learner) const
{
    return {learner.name, timeText(learner.gradedAt),
            tr("%1 of %2").arg(learner.right).arg(learner.total), u"%1%"_s.arg(learner.percent),
            MarkScale::markName(mark(learner))};
}

QStringList ClassReport::answerHeaders()
{
    return {tr("Question"), tr("Answer"), tr("Right or wrong")};
}

QStringList ClassReport::answerFields(const RecordedAnswer &answer) const
{
    const QuestionKey &key = m_results.questions[answer.question];
    return {questionLabel(key), answerText(key, answer.answer),
            answer.right ? tr("right") : tr("wrong")};
}

QString ClassReport::timeText(const QDateTime &moment)
{
    return moment.toString(u"dd.MM.yyyy HH:mm"_s);
}

QByteArray ClassReport::questionsCsv() const
{
    // The answers any question was given, as columns.
    QStringList answers;
    for (const ClassStatistics::Item &item : m_statistics.items()) {
        for (const ClassStatistics::Option &option : options(item)) {
            if (!answers.contains(option.answer))
                answers.append(option.answer);
        }
    }
    std::sort(answers.begin(), answers.end(), ClassStatistics::answerBefore);

    QStringList header = {
        tr("Question"), tr("Name"),     tr("Control question"), tr("Text"),     tr("Asked"),
        tr("Right"),    tr("Facility"), tr("Discrimination"),   tr("Warnings"), tr("Right answer")};
    for (const QString &answer : answers) {
        const QString name = answer.isEmpty() ? tr("no answer") : answer;
        header += {tr("Chose %1").arg(name), tr("Mean score of %1").arg(name)};
    }
    const auto decimal = [](std::optional<double> value) {
        return value ? QString::number(*value, 'f', 3) : QString();
    };
    QByteArray csv = ResultsRecord::ByteOrderMark + ResultsRecord::csvLine(header);
    for (const ClassStatistics::Item &item : m_statistics.items()) {
        const Question *written = question(item.key);
        QStringList fields = {QString::number(item.key.number),
                              item.key.name,
                              item.key.control ? u"1"_s : u"0"_s,
                              written ? written->text : QString(),
                              QString::number(item.asked),
                              QString::number(item.right),
                              decimal(item.facility),
                              decimal(item.discrimination),
                              flagsText(item),
                              rightAnswers(item)};
        const QList<ClassStatistics::Option> given = options(item);
        for (const QString &answer : answers) {
            const auto option = std::find_if(given.begin(), given.end(),
                                             [&](const auto &o) { return o.answer == answer; });
            const bool chosen = option != given.end() && option->chosen > 0;
            fields += {option == given.end() ? QString() : QString::number(option->chosen),
                       chosen ? decimal(option->meanShare) : QString()};
        }
        csv += ResultsRecord::csvLine(fields);
    }
    return csv;
}

std::optional<QString> ClassReport::writeQuestionsCsv(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(questionsCsv()) < 0 || !file.commit())
        return file.errorString();
    return std::nullopt;
}
