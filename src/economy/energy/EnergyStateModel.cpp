#include "economy/energy/EnergyStateModel.h"

namespace economy {

bool EnergyStateModel::SetLastChargeTime(kernel::LocalDateTime moment) {
    _data.lastChargeTime = clock_->ToTimeText(moment);
    return Save();
}

std::optional<kernel::LocalDateTime> EnergyStateModel::ParseLastChargeTime() const {
    // The zero date of a new record, in this form or the culture form of older records, reads on
    // every clock.
    if (_data.lastChargeTime == EnergyStateData::kZeroDate ||
        _data.lastChargeTime == "0001-01-01 00:00:00") {
        return kernel::IGameClock::ZeroDate();
    }
    return clock_->ParseTime(_data.lastChargeTime);
}

kernel::LocalDateTime EnergyStateModel::LastChargeMoment() const {
    return ParseLastChargeTime().value_or(kernel::IGameClock::ZeroDate());
}

}  // namespace economy
