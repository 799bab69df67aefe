#pragma once
// A saved record of bounded counters by key: {"dataDic": {key: counter, ...}}. The concrete
// record names its state and makes new empty records of its own class.
#include <map>
#include <memory>
#include <string>

#include "data/db/IStateData.h"

namespace kit {

template <class T>
class QuibNumericalStateData : public data::IStateData {
public:
    std::map<std::string, T> dataDic;

    template <class V>
    void Fields(V& v) {
        v("dataDic", dataDic);
    }

    std::unique_ptr<data::IStateData> Clone() const override {
        std::unique_ptr<QuibNumericalStateData<T>> copy = Create();
        copy->dataDic = dataDic;  // counters are values: each entry is copied whole
        return copy;
    }
    std::string ToLogString() const override {
        return GetStateName() + ": data cout [" + std::to_string(dataDic.size()) + "]";
    }
    virtual std::unique_ptr<QuibNumericalStateData<T>> Create() const = 0;
};

}  // namespace kit
