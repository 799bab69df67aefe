#pragma once
// The last energy charge ("energyState"); the only writer of that state. Setting the time saves
// the record at once (inside an open SaveBatch, with the batch).
#include <memory>
#include <optional>
#include <string>

#include "data/models/StateModel.h"
#include "economy/energy/EnergyStateData.h"
#include "kernel/interfaces/IGameClock.h"

namespace economy {

class EnergyStateModel : public data::StateModel<EnergyStateData> {
public:
    EnergyStateModel() : StateModel("EnergyStateModel") {}

    template <class I>
    void Inject(I& in) {
        StateModel::Inject(in);
        in(clock_);
    }

    const std::string& LastChargeTime() const { return _data.lastChargeTime; }
    // Stores the clock's text of the moment and saves; whether the row was written.
    bool SetLastChargeTime(kernel::LocalDateTime moment);
    // The stored moment; nothing when the text is no time.
    std::optional<kernel::LocalDateTime> ParseLastChargeTime() const;
    // The stored moment; the zero date when the text is no time (as for a new record).
    kernel::LocalDateTime LastChargeMoment() const;

private:
    std::shared_ptr<kernel::IGameClock> clock_;
};

}  // namespace economy
