#pragma once
// A watched value: every write is compared with the value last recorded, and a difference
// records the new value and raises onValueChanged with it (inside the write, after recording, so
// a handler reads the new value). The tolerant forms count values within their tolerance as the
// same, so small drifts add up until they leave the tolerance of the value last reported. The
// value is set in scene files as "m_Value"; the recorded value is not stored.
#include <cmath>
#include <utility>

#include "engine/Math.h"
#include "kernel/tasks/Event.h"
#include "kit/base/QuibMath.h"
#include "kit/base/QuibValueText.h"

namespace kit {

template <class T>
class QuibDetectableValue {
public:
    kernel::Event<T> onValueChanged;

    QuibDetectableValue() = default;
    explicit QuibDetectableValue(T value) : m_Value(std::move(value)), m_RecordedValue(m_Value) {}
    virtual ~QuibDetectableValue() = default;

    template <class V>
    void Fields(V& v) {
        v("m_Value", m_Value);
    }

    const T& Value() const { return m_Value; }
    // Stores the value, then reports it when it differs from the recorded one; true when it did.
    bool SetValue(T value) {
        m_Value = std::move(value);
        if (!IsDifferent(m_Value, m_RecordedValue)) return false;
        m_RecordedValue = ValueRecord();
        onValueChanged.Raise(m_Value);
        return true;
    }

protected:
    // What is recorded after a change.
    virtual T ValueRecord() const { return m_Value; }
    virtual bool IsNonNullDifferent(const T& value1, const T& value2) const {
        return !SameValue(value1, value2);
    }

    T m_Value{};
    T m_RecordedValue{};

private:
    bool IsDifferent(const T& value1, const T& value2) const {
        if constexpr (kIsNullableValue<T>) {
            const bool null1 = IsNullValue(value1);
            const bool null2 = IsNullValue(value2);
            if (null1 || null2) return null1 != null2;
        }
        return IsNonNullDifferent(value1, value2);
    }
};

class QuibDetectableBoolValue : public QuibDetectableValue<bool> {
public:
    using QuibDetectableValue::QuibDetectableValue;
};

class QuibDetectableIntValue : public QuibDetectableValue<int> {
public:
    using QuibDetectableValue::QuibDetectableValue;
};

class QuibDetectableFloatValue : public QuibDetectableValue<float> {
public:
    QuibDetectableFloatValue() = default;
    // A negative tolerance acts as the same positive one.
    QuibDetectableFloatValue(float value, float errorRange)
        : QuibDetectableValue(value), m_ErrorRange(std::fabs(errorRange)) {}

    float ErrorRange() const { return m_ErrorRange; }

protected:
    bool IsNonNullDifferent(const float& value1, const float& value2) const override {
        return !QuibMath::Approximately(value1, value2, m_ErrorRange);
    }

private:
    float m_ErrorRange = 0;
};

class QuibDetectableVector3Value : public QuibDetectableValue<eng::Vector3> {
public:
    QuibDetectableVector3Value() = default;
    QuibDetectableVector3Value(eng::Vector3 value, float errorRange)
        : QuibDetectableValue(value), m_ErrorRange(std::fabs(errorRange)) {}

    float ErrorRange() const { return m_ErrorRange; }

protected:
    bool IsNonNullDifferent(const eng::Vector3& value1, const eng::Vector3& value2) const override {
        return !QuibMath::Approximately(value1, value2, m_ErrorRange);
    }

private:
    float m_ErrorRange = 0;
};

}  // namespace kit
