#pragma once
// The game's free key-value record "GameRecordState": the keys live in one JSON object kept as
// the text SaveStr.
#include <memory>
#include <string>

#include "data/db/IStateData.h"

namespace game {

struct GameRecordData : data::IStateData {
    std::string SaveStr;

    template <class V>
    void Fields(V& v) {
        v("SaveStr", SaveStr);
    }

    std::string GetStateName() const override { return "GameRecordState"; }
    std::string ToLogString() const override { return "GameRecordState: SaveStr=" + SaveStr; }
    std::unique_ptr<IStateData> Clone() const override {
        return std::make_unique<GameRecordData>(*this);
    }
};

}  // namespace game
