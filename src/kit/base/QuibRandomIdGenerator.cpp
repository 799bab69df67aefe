/*
 * Deals out shuffled ids by drawing from the unused part of m_Ids and swapping drawn ids into the
 * used part. Forward passes shrink the window from its upper end, backward passes from its lower
 * end, and RandomId turns round when one runs out.
 */
#include "kit/base/QuibRandomIdGenerator.h"

#include <utility>

namespace kit {

QuibRandomIdGenerator::QuibRandomIdGenerator(int pIdCount, eng::RandomStream& random)
    : random_(&random), m_Count(pIdCount) {
    if (m_Count <= 0) return;
    m_Ids.resize(static_cast<size_t>(m_Count));
    for (int i = 0; i < m_Count; ++i) m_Ids[static_cast<size_t>(i)] = i;
    Reset();
}

void QuibRandomIdGenerator::Reset() {
    m_FirstIndex = 0;
    m_LastIndex = m_Count;
    m_Backward = false;
}

int QuibRandomIdGenerator::RandomId() {
    if (m_Count <= 0) return -1;
    if (m_Count == 1) return m_Ids[0];
    const int a = random_->Range(m_FirstIndex, m_LastIndex);
    const int result = m_Ids[static_cast<size_t>(a)];
    if (!m_Backward) {
        --m_LastIndex;
        if (m_LastIndex > 0) {
            std::swap(m_Ids[static_cast<size_t>(a)], m_Ids[static_cast<size_t>(m_LastIndex)]);
            return result;
        }
        // The last forward draw was index 0, so starting at 1 holds that id back. With three ids
        // this window is [1, 3); it ends at index 2, making the next one [0, 2).
        m_Backward = true;
        m_FirstIndex = 1;
        m_LastIndex = m_Count;
        return result;
    }
    if (m_FirstIndex < m_Count - 1) {
        std::swap(m_Ids[static_cast<size_t>(a)], m_Ids[static_cast<size_t>(m_FirstIndex)]);
        ++m_FirstIndex;
        return result;
    }
    m_Backward = false;
    m_FirstIndex = 0;
    m_LastIndex = m_Count - 1;
    return result;
}

}  // namespace kit
