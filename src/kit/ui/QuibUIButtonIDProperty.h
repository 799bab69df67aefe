#pragma once
// A button's id: either a numeric QuibUIButtonID (the first half) or a text key (the second).
// Reading the half not in use gives that half's default.
#include <string>
#include <utility>

#include "kit/KitTypes.h"

namespace kit {

class QuibUIButtonIDProperty {
public:
    QuibUIButtonIDProperty() = default;
    QuibUIButtonIDProperty(QuibUIButtonID id) : m_First(id) {}
    QuibUIButtonIDProperty(std::string key) : m_FirstUsed(false), m_Second(std::move(key)) {}

    bool FirstUsed() const { return m_FirstUsed; }
    void SetFirstUsed(bool used) { m_FirstUsed = used; }
    QuibUIButtonID First() const { return m_FirstUsed ? m_First : QuibUIButtonID::None; }
    void SetFirst(QuibUIButtonID id) {
        if (m_FirstUsed) m_First = id;
    }
    const std::string& Second() const { return m_FirstUsed ? kNoKey : m_Second; }
    void SetSecond(std::string key) {
        if (!m_FirstUsed) m_Second = std::move(key);
    }
    // Same half in use with the same value.
    bool ValueIsEquals(const QuibUIButtonIDProperty& other) const {
        if (m_FirstUsed != other.m_FirstUsed) return false;
        return m_FirstUsed ? m_First == other.m_First : m_Second == other.m_Second;
    }

    template <class V>
    void Fields(V& v) {
        v("m_FirstUsed", m_FirstUsed);
        v("m_First", m_First);
        v("m_Second", m_Second);
    }

private:
    inline static const std::string kNoKey;
    bool m_FirstUsed = true;
    QuibUIButtonID m_First = QuibUIButtonID::None;
    std::string m_Second;
};

}  // namespace kit
