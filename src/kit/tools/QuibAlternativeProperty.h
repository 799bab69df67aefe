#pragma once
// A setting that is either of a first kind (an enumeration) or of a second kind (a text, which
// may be absent), with the flag telling which one is in use; set in scene files ("m_FirstUsed",
// "m_First", "m_Second"). Reads of the kind not in use give its empty value and writes to it are
// ignored; switching kinds clears neither stored value.
#include <optional>
#include <string>
#include <utility>

#include "engine/EngineJson.h"
#include "kit/tools/QuibValueText.h"

namespace kit {

template <class T1, class T2>
class QuibAlternativeProperty {
public:
    QuibAlternativeProperty() = default;
    explicit QuibAlternativeProperty(T1 value) : m_First(value) {}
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
    // The first value while the first kind is in use, else the empty value (0).
    T1 First() const { return m_FirstUsed ? m_First : T1{}; }
    void SetFirst(T1 first) {
        if (m_FirstUsed) m_First = first;
    }
    // The second value while the second kind is in use, else nothing.
    std::optional<T2> Second() const { return m_FirstUsed ? std::nullopt : m_Second; }
    void SetSecond(std::optional<T2> second) {
        if (!m_FirstUsed) m_Second = std::move(second);
    }

    // False for no other or when the kinds in use differ; first kinds by their values; second
    // kinds equal when both are absent, unequal when one is, else by the texts.
    bool ValueIsEquals(const QuibAlternativeProperty* other) const {
        if (!other || m_FirstUsed != other->m_FirstUsed) return false;
        if (m_FirstUsed) return FirstNonNullIsEquals(other->First());
        const std::optional<T2> mine = Second();
        const std::optional<T2> theirs = other->Second();
        if (!mine || !theirs) return !mine && !theirs;
        return SecondNonNullIsEquals(*theirs);
    }
    static bool ValueIsEquals(const QuibAlternativeProperty* p1,
                              const QuibAlternativeProperty* p2) {
        if (!p1) return !p2;
        return p1->ValueIsEquals(p2);
    }
    virtual bool FirstNonNullIsEquals(const T1& first) const { return SameValue(m_First, first); }
    virtual bool SecondNonNullIsEquals(const T2& second) const {
        return m_Second && SameValue(*m_Second, second);
    }

    virtual std::string ToString() const {
        const std::string inner =
            m_FirstUsed ? "First=" + ValueText(First()) : "Second=" + ValueText(Second());
        return std::string("[QuibAlternativeProperty: FirstUsed=") +
               (m_FirstUsed ? "True" : "False") + ", " + inner + "]";
    }

protected:
    bool m_FirstUsed = true;
    T1 m_First{};
    std::optional<T2> m_Second;
};

}  // namespace kit
