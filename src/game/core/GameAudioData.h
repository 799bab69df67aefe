#pragma once
// The game's audio-id table behind the kit's IQuibAudioData, and the background music of each
// scene: every scene without music of its own plays the None scene's.
#include <map>
#include <string>
#include <vector>

#include "kit/audio/QuibAudioBaseData.h"
#include "kit/base/KitTypes.h"

namespace game {

class GameAudioData : public kit::QuibAudioBaseData {
public:
    GameAudioData() { GameAudioData::InitAudioDatas(); }

    void InitAudioDatas() override;
    // A random one of the scene's music names.
    std::string GetSceneBgMusicID(kit::QuibSceneID sceneId) const;

private:
    void InitSceneBgMusics();

    std::map<kit::QuibSceneID, std::vector<std::string>> m_SceneBgMusics;
};

}  // namespace game
