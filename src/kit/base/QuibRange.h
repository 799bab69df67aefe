#pragma once
// A pair of ends, From and To, set in scene files ("m_From", "m_To") and read by the kit's
// tweens and followers, which do their own work with them. From need not be below To. A range
// defines no equality: settings that may hold no range keep a shared one, compared by identity.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Math.h"
#include "kit/base/QuibValueText.h"
#include "meta/JsonTraits.h"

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

template <class T>
concept IsQuibRange = requires(const T& range) {
    []<class E>(const QuibRange<E>&) {}(range);
};

}  // namespace kit

// A range a setting may leave out: null in scene files holds no range. J is meta::Json (see
// kit/base/QuibDictionaryJson.h).
template <kit::IsQuibRange T>
struct meta::JsonTraits<std::shared_ptr<T>> {
    static constexpr bool kReadsNull = true;
    template <class J>
    static void Read(const J& json, std::shared_ptr<T>& range, meta::ReadContext& context) {
        if (json.is_null()) return range.reset();
        auto read = std::make_shared<T>();
        meta::ReadJson(json, *read, context);
        range = std::move(read);
    }
    template <class J = meta::Json>
    static J Write(const std::shared_ptr<T>& range) {
        return range ? meta::WriteJson(*range) : J(nullptr);
    }
};
