#pragma once
// The saved rules record "gameGLDState": every unit of the rules engine keeps its part here, so
// that one write saves them all.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/db/IStateData.h"
#include "game/core/rules/GLDRecords.h"
#include "game/core/rules/GLDStatisticsStateData.h"

namespace game {

struct GLDStateData : data::IStateData {
    int32_t RecordVersion = 0;
    std::map<std::string, bool> UnitInitDic;  // the units whose initial state is written
    GLDLifeCycleRecordData LifeCycleRecordData;
    GLDStatisticsStateData StatisticsStateData;
    GLDStylingRecordData StylingData;
    GLDLevelRecordData LevelRecordData;

    template <class V>
    void Fields(V& v) {
        v("RecordVersion", RecordVersion);
        v("UnitInitDic", UnitInitDic);
        v("LifeCycleRecordData", LifeCycleRecordData);
        v("StatisticsStateData", StatisticsStateData);
        v("StylingData", StylingData);
        v("LevelRecordData", LevelRecordData);
    }

    std::string GetStateName() const override { return "gameGLDState"; }
    std::string ToLogString() const override { return "gameGLDState"; }
    std::unique_ptr<IStateData> Clone() const override;
};

}  // namespace game
