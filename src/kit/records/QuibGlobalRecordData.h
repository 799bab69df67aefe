#pragma once
// The kit record, the player state "QuibRecordState": play statistics that the kit and the ad gate
// need, A/B groups, and a free key-value store kept as the text of one JSON object.
#include <memory>
#include <string>

#include "data/db/IStateData.h"
#include "kit/records/GPType.h"
#include "meta/JsonValue.h"

namespace kit {

struct QuibGlobalRecordData : data::IStateData {
    meta::JsonValue pdata;  // never set by the kit, saved as null
    int mGameDuration = 0;
    int mSessionNumber = 0;
    bool mFirstTimeFlowOver = false;
    int mFunnelSceneCount = 0;
    GPType curLocalGpType = GPType::None;
    GPType curGpType = GPType::None;
    std::string SaveStr;

    template <class V>
    void Fields(V& v) {
        v("pdata", pdata);
        v("mGameDuration", mGameDuration);
        v("mSessionNumber", mSessionNumber);
        v("mFirstTimeFlowOver", mFirstTimeFlowOver);
        v("mFunnelSceneCount", mFunnelSceneCount);
        v("curLocalGpType", curLocalGpType);
        v("curGpType", curGpType);
        v("SaveStr", SaveStr);
    }

    std::string GetStateName() const override { return "QuibRecordState"; }
    std::string ToLogString() const override { return "QuibRecordState"; }
    // Every field but pdata.
    std::unique_ptr<IStateData> Clone() const override;
};

}  // namespace kit
