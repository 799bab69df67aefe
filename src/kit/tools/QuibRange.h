#pragma once
// A pair of ends, From and To, set in scene files ("m_From", "m_To") and read by the kit's
// tweens and followers, which do their own work with them. From need not be below To.
#include <string>
#include <utility>

#include "engine/EngineJson.h"
#include "kit/tools/QuibValueText.h"

namespace kit {

template <class T>
class QuibRange {
public:
    QuibRange() = default;
    QuibRange(T from, T to) : m_From(std::move(from)), m_To(std::move(to)) {}
    virtual ~QuibRange() = default;

    template <class V>
    void Fields(V& v) {
        v("m_From", m_From);
        v("m_To", m_To);
    }

    const T& From() const { return m_From; }
    const T& To() const { return m_To; }
    void SetFrom(T from) { m_From = std::move(from); }
    void SetTo(T to) { m_To = std::move(to); }

    virtual std::string ToString() const {
        return "[QuibRange: From=" + ValueText(m_From) + ", To=" + ValueText(m_To) + "]";
    }

protected:
    T m_From{};
    T m_To{};
};

// Ranges are values here: two ranges hold the same value when both ends do.
template <class T>
bool SameValue(const QuibRange<T>& a, const QuibRange<T>& b) {
    return SameValue(a.From(), b.From()) && SameValue(a.To(), b.To());
}

class QuibFloatRange : public QuibRange<float> {
public:
    using QuibRange::QuibRange;
};

class QuibIntRange : public QuibRange<int> {
public:
    using QuibRange::QuibRange;
};

class QuibColorRange : public QuibRange<eng::Color> {
public:
    using QuibRange::QuibRange;
};

class QuibVector3Range : public QuibRange<eng::Vector3> {
public:
    using QuibRange::QuibRange;
};

}  // namespace kit
