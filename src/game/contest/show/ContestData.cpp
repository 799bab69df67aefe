/*
 * Builds the path of a contest file and appends played effects to the visit's list in call order.
 */
#include "game/contest/show/ContestData.h"

#include "engine/App.h"

namespace game {

std::filesystem::path ContestData::GetLoadPath(const std::string& fileName) {
    return eng::App::PersistentDataPath() / "contest" / fileName;
}

void ContestData::AddEffectData(int index, int effectIndex, float time) {
    effectData.push_back({index, effectIndex, time});
}

}  // namespace game
