#pragma once
// The kit record's model (state "QuibRecordState"), a singleton of the game context. Each setter
// writes its field and saves the record at once.
#include "data/models/StateModel.h"
#include "kit/records/QuibGlobalRecordData.h"

namespace kit {

class QuibGlobalRecordModel : public data::StateModel<QuibGlobalRecordData> {
public:
    QuibGlobalRecordModel() : StateModel("QuibGlobalRecordModel") {}

    // Whole minutes of play over all launches.
    int GameDuration() const { return _data.mGameDuration; }
    void SetGameDuration(int minutes);
    // Launches of the game (starts of the main controller).
    int SessionNumber() const { return _data.mSessionNumber; }
    void SetSessionNumber(int sessions);
};

}  // namespace kit
