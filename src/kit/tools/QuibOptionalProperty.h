#pragma once
// An editor-set optional value: in use or not, and the value, read as T's default while not in
// use (a write is kept only while in use).
#include <sstream>
#include <string>

namespace kit {

template <class T>
class QuibOptionalProperty {
public:
    QuibOptionalProperty() = default;
    explicit QuibOptionalProperty(T value) : m_Used(true), m_Value(std::move(value)) {}

    bool Used() const { return m_Used; }
    void SetUsed(bool used) { m_Used = used; }
    T Value() const { return m_Used ? m_Value : T{}; }
    void SetValue(T value) {
        if (m_Used) m_Value = std::move(value);
    }
    // Neither in use, or both in use with equal values; false for an absent other.
    bool ValueIsEquals(const QuibOptionalProperty* other) const {
        if (!other) return false;
        if (!m_Used && !other->m_Used) return true;
        return m_Used && other->m_Used && m_Value == other->m_Value;
    }

    template <class V>
    void Fields(V& v) {
        v("m_Used", m_Used);
        v("m_Value", m_Value);
    }

private:
    bool m_Used = false;
    T m_Value{};
};

}  // namespace kit
