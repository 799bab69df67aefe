#pragma once
// A state model of bounded counters by key. A missing key gets a new counter (value 0, bounds 0
// to 0) on first use, which is not saved by itself; callers Init each key first. SetInfinity,
// Increase and Decrease always save, also when nothing changed; Init never does.
#include <string>

#include "data/models/StateModel.h"

namespace kit {

template <class TData, class TItem>
class QuibNumericalStateModel : public data::StateModel<TData> {
public:
    using data::StateModel<TData>::StateModel;

    // The counter of the key, added when missing; it stays in place while the record is held.
    TItem& GetData(const std::string& key) {
        if (TItem* found = this->_data.dataDic.Find(key)) return *found;
        return this->_data.dataDic.Set(key, TItem());
    }
    [[nodiscard]] int GetValue(const std::string& key) { return GetData(key).Value(); }
    [[nodiscard]] bool IsInfinity(const std::string& key) { return GetData(key).IsInfinity(); }
    void SetInfinity(const std::string& key, bool infinity) {
        GetData(key).SetIsInfinity(infinity);
        (void)this->Save();  // a refused save is logged by the model base
    }
    void Init(const std::string& key, int amount, int min, int max) {
        GetData(key).Init(amount, min, max);
    }
    [[nodiscard]] bool IsSufficient(const std::string& key, int amount) {
        return GetData(key).IsSufficient(amount);
    }
    void Increase(const std::string& key, int amount) {
        (void)GetData(key).Increase(amount);
        (void)this->Save();
    }
    void Decrease(const std::string& key, int amount) {
        (void)GetData(key).Decrease(amount);
        (void)this->Save();
    }
};

}  // namespace kit
