#pragma once
// A saved record of bounded counters by key: {"dataDic": {key: counter, ...}}, the counters in
// the order their keys first came. The concrete record names its state and makes new empty
// records of its own class.
#include <memory>
#include <string>

#include "data/db/IStateData.h"
#include "foundation/Dictionary.h"
#include "kit/base/QuibDataExtensions.h"
#include "kit/base/QuibDictionaryJson.h"

namespace kit {

template <class T>
class QuibNumericalStateData : public data::IStateData {
public:
    foundation::Dictionary<std::string, T> dataDic;

    template <class V>
    void Fields(V& v) {
        v("dataDic", dataDic);
    }

    // A record of the concrete class with a copy of every counter, in the same order.
    std::unique_ptr<data::IStateData> Clone() const override {
        std::unique_ptr<QuibNumericalStateData<T>> copy = Create();
        QuibDataExtensions::ForEach(&dataDic, [&](const std::string& key, const T& counter) {
            copy->dataDic.Set(key, counter);
        });
        return copy;
    }
    std::string ToLogString() const override {
        return GetStateName() + ": data cout [" + std::to_string(dataDic.Count()) + "]";
    }
    virtual std::unique_ptr<QuibNumericalStateData<T>> Create() const = 0;
};

}  // namespace kit
