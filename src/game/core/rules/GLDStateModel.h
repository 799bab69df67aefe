#pragma once
// The model of the saved rules record, a singleton of the game context. At load it remembers the
// record's format version, so that a record written before this version reads as a new install
// for the rest of the run, and stamps the current version.
#include <string>
#include <string_view>

#include "data/models/StateModel.h"
#include "game/core/rules/GLDStateData.h"

namespace game {

class GLDStateModel : public data::StateModel<GLDStateData> {
public:
    static constexpr int VERSION = 1;

    // The record goes with the player's role record: when either is set aside, both start
    // again.
    GLDStateModel();

    bool SaveState() { return Save(); }
    bool IsUnitInited(std::string_view key) const;
    void SetUnitInited(std::string_view key);
    bool IsNewInstalled() const { return _recordedVersion <= 0; }

    GLDLifeCycleRecordData& LifeCycleRecordData() { return _data.LifeCycleRecordData; }
    GLDStatisticsStateData& StatisticsStateData() { return _data.StatisticsStateData; }
    GLDStylingRecordData& StylingData() { return _data.StylingData; }
    GLDLevelRecordData& LevelRecordData() { return _data.LevelRecordData; }

protected:
    bool ValidateInit() override;
    bool ReadsInPart() const override { return true; }

private:
    int _recordedVersion = 0;
};

}  // namespace game
