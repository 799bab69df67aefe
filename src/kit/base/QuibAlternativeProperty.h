#pragma once
// A setting that is either of a first kind or of a second kind, with the flag telling which one
// is in use; set in scene files ("m_FirstUsed", "m_First", "m_Second"). Reads of the kind not in
// use give its empty value and writes to it are ignored; switching kinds clears neither stored
// value. Object kinds may hold nothing (texts are std::optional): two that hold nothing are
// equal, one that holds nothing equals no other.
#include <string>
#include <utility>

#include "kit/base/QuibValueText.h"

namespace kit {

template <class T1, class T2>
class QuibAlternativeProperty {
public:
    QuibAlternativeProperty() = default;
    explicit QuibAlternativeProperty(T1 value) : m_First(std::move(value)) {}
    explicit QuibAlternativeProperty(T2 value) : m_FirstUsed(false), m_Second(std::move(value)) {}
    virtual ~QuibAlternativeProperty() = default;

    template <class V>
    void Fields(V& v) {
        v("m_FirstUsed", m_FirstUsed);
        v("m_First", m_First);
        v("m_Second", m_Second);
    }

    bool FirstUsed() const { return m_FirstUsed; }
    void SetFirstUsed(bool firstUsed) { m_FirstUsed = firstUsed; }
    // The first value while the first kind is in use, else the empty value.
    const T1& First() const { return m_FirstUsed ? m_First : Empty<T1>(); }
    void SetFirst(T1 first) {
        if (m_FirstUsed) m_First = std::move(first);
    }
    // The second value while the second kind is in use, else the empty value.
    const T2& Second() const { return m_FirstUsed ? Empty<T2>() : m_Second; }
    void SetSecond(T2 second) {
        if (!m_FirstUsed) m_Second = std::move(second);
    }

    // False for no other or when the kinds in use differ; otherwise the values of the kind in
    // use, where holding nothing counts as a value of its own.
    bool ValueIsEquals(const QuibAlternativeProperty* other) const {
        if (!other || m_FirstUsed != other->m_FirstUsed) return false;
        if (m_FirstUsed) {
            const bool bothNull = IsNullValue(First()) && IsNullValue(other->First());
            if (IsNullValue(First()) || IsNullValue(other->First())) return bothNull;
            return FirstNonNullIsEquals(other->First());
        }
        const bool bothNull = IsNullValue(Second()) && IsNullValue(other->Second());
        if (IsNullValue(Second()) || IsNullValue(other->Second())) return bothNull;
        return SecondNonNullIsEquals(other->Second());
    }
    // True for two nulls, false when only p1 is null.
    static bool ValueIsEquals(const QuibAlternativeProperty* p1,
                              const QuibAlternativeProperty* p2) {
        if (!p1) return !p2;
        return p1->ValueIsEquals(p2);
    }
    // The stored values (whichever kind is in use) by the type's own equality.
    virtual bool FirstNonNullIsEquals(const T1& first) const { return SameValue(m_First, first); }
    virtual bool SecondNonNullIsEquals(const T2& second) const {
        return SameValue(m_Second, second);
    }

    virtual std::string ToString() const {
        const std::string inner =
            m_FirstUsed ? "First=" + ValueText(First()) : "Second=" + ValueText(Second());
        return std::string("[QuibAlternativeProperty: FirstUsed=") +
               (m_FirstUsed ? "True" : "False") + ", " + inner + "]";
    }

protected:
    template <class T>
    static const T& Empty() {
        static const T empty{};
        return empty;
    }

    bool m_FirstUsed = true;
    T1 m_First{};
    T2 m_Second{};
};

}  // namespace kit
