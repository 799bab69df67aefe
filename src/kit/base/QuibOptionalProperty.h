#pragma once
// A setting that is either used or absent, set in scene files ("m_Used", "m_Value"). While
// absent, reads give the empty value of T and writes are ignored; switching it off keeps the
// stored value, so switching it on again shows the old value. Object values may hold nothing:
// texts are std::optional, sprites and ranges shared objects compared by identity. The named
// forms below exist so that scene files can name them.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/gfx/Sprite.h"
#include "kit/base/QuibLanguage.h"
#include "kit/base/QuibRange.h"
#include "kit/base/QuibValueText.h"

namespace kit {

template <class T>
class QuibOptionalProperty {
public:
    QuibOptionalProperty() = default;
    explicit QuibOptionalProperty(T value) : m_Used(true), m_Value(std::move(value)) {}
    virtual ~QuibOptionalProperty() = default;

    template <class V>
    void Fields(V& v) {
        v("m_Used", m_Used);
        v("m_Value", m_Value);
    }

    bool Used() const { return m_Used; }
    void SetUsed(bool used) { m_Used = used; }
    // The stored value while used, else the empty value.
    const T& Value() const { return m_Used ? m_Value : Empty(); }
    // Stored only while used: set Used first to switch a property on with a value.
    void SetValue(T value) {
        if (m_Used) m_Value = std::move(value);
    }

    // Equal when neither is used (stored values aside), or both are with equal values; an
    // object value holding nothing equals only another holding nothing; false for no other.
    bool ValueIsEquals(const QuibOptionalProperty* other) const {
        if (!other || m_Used != other->m_Used) return false;
        if (!m_Used) return true;
        if constexpr (kIsNullableValue<T>) {
            const bool mineNull = IsNullValue(Value());
            const bool otherNull = IsNullValue(other->Value());
            if (mineNull || otherNull) return mineNull && otherNull;
        }
        return ValueNonNullIsEquals(other->Value());
    }
    // True for two nulls, false when only p1 is null.
    static bool ValueIsEquals(const QuibOptionalProperty* p1, const QuibOptionalProperty* p2) {
        if (!p1) return !p2;
        return p1->ValueIsEquals(p2);
    }
    // The stored value (whether used or not) against another by the type's own equality.
    virtual bool ValueNonNullIsEquals(const T& otherValue) const {
        return SameValue(m_Value, otherValue);
    }

    virtual std::string ToString() const {
        return std::string("[QuibOptionalProperty: Used=") + (m_Used ? "True" : "False") +
               ", Value=" + ValueText(Value()) + "]";
    }

protected:
    static const T& Empty() {
        static const T empty{};
        return empty;
    }

    bool m_Used = false;
    T m_Value{};
};

class QuibOptionalColorRangeProperty
    : public QuibOptionalProperty<std::shared_ptr<QuibColorRange>> {
public:
    using QuibOptionalProperty::QuibOptionalProperty;
    QuibOptionalColorRangeProperty(eng::Color from, eng::Color to)
        : QuibOptionalProperty(std::make_shared<QuibColorRange>(from, to)) {}
};

class QuibOptionalFloatProperty : public QuibOptionalProperty<float> {
public:
    using QuibOptionalProperty::QuibOptionalProperty;
};

class QuibOptionalFloatRangeProperty
    : public QuibOptionalProperty<std::shared_ptr<QuibFloatRange>> {
public:
    using QuibOptionalProperty::QuibOptionalProperty;
    QuibOptionalFloatRangeProperty(float from, float to)
        : QuibOptionalProperty(std::make_shared<QuibFloatRange>(from, to)) {}
};

class QuibOptionalIntProperty : public QuibOptionalProperty<int> {
public:
    using QuibOptionalProperty::QuibOptionalProperty;
};

class QuibOptionalIntRangeProperty : public QuibOptionalProperty<std::shared_ptr<QuibIntRange>> {
public:
    using QuibOptionalProperty::QuibOptionalProperty;
    QuibOptionalIntRangeProperty(int from, int to)
        : QuibOptionalProperty(std::make_shared<QuibIntRange>(from, to)) {}
};

class QuibOptionalLanguage : public QuibOptionalProperty<QuibLanguage> {
public:
    using QuibOptionalProperty::QuibOptionalProperty;
};

// The engine's layer masks are plain bit masks, so a layer mask and an integer mask are one.
class QuibOptionalLayerMaskProperty : public QuibOptionalProperty<int> {
public:
    using QuibOptionalProperty::QuibOptionalProperty;
};

class QuibOptionalRectProperty : public QuibOptionalProperty<eng::Rect> {
public:
    using QuibOptionalProperty::QuibOptionalProperty;
};

class QuibOptionalSpriteProperty : public QuibOptionalProperty<std::shared_ptr<eng::Sprite>> {
public:
    using QuibOptionalProperty::QuibOptionalProperty;
};

class QuibOptionalStringProperty : public QuibOptionalProperty<std::optional<std::string>> {
public:
    using QuibOptionalProperty::QuibOptionalProperty;
};

class QuibOptionalVector2Property : public QuibOptionalProperty<eng::Vector2> {
public:
    using QuibOptionalProperty::QuibOptionalProperty;
};

class QuibOptionalVector3Property : public QuibOptionalProperty<eng::Vector3> {
public:
    using QuibOptionalProperty::QuibOptionalProperty;
};

class QuibOptionalVector3RangeProperty
    : public QuibOptionalProperty<std::shared_ptr<QuibVector3Range>> {
public:
    using QuibOptionalProperty::QuibOptionalProperty;
    QuibOptionalVector3RangeProperty(eng::Vector3 from, eng::Vector3 to)
        : QuibOptionalProperty(std::make_shared<QuibVector3Range>(from, to)) {}
};

}  // namespace kit
