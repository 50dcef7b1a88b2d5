#include "testresults.h"

#include <tuple>

size_t qHash(const QuestionKey &key, size_t seed)
{
    return qHashMulti(seed, key.number, key.name, key.control);
}

bool operator<(const QuestionKey &a, const QuestionKey &b)
{
    return std::tuple(a.control, a.number, a.name) < std::tuple(b.control, b.number, b.name);
}

int TestResults::questionIndex(const QuestionKey &key)
{
    const auto found = m_index.constFind(key);
    if (found != m_index.constEnd())
        return *found;
    questions.append(key);
    m_index.insert(key, int(questions.size() - 1));
    return int(questions.size() - 1);
}
