#pragma once
// Hands out the ids 0 to n-1 in random order: each pass gives every id of its window once, and
// the id that ended a pass sits outside the next pass's window, so no id comes twice in a row
// (for n >= 2). Draws come from the generator it is given, the engine's shared one unless told,
// which must outlive it. Main thread only.
#include <vector>

#include "engine/Random.h"

namespace kit {

class QuibRandomIdGenerator {
public:
    // No ids for a count of 0 or less.
    explicit QuibRandomIdGenerator(int pIdCount, eng::RandomStream& random = eng::Random::Shared());

    int Count() const { return m_Count; }
    // The next id; -1 without ids, 0 with one.
    int RandomId();
    // A fresh first pass over all ids; the ids keep their current order.
    void Reset();

private:
    eng::RandomStream* random_;  // not owned
    std::vector<int> m_Ids;
    int m_Count = 0;
    int m_FirstIndex = 0;  // included
    int m_LastIndex = 0;   // excluded
    bool m_Backward = false;
};

}  // namespace kit
