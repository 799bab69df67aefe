/*
 * Fills the kit's audio-id table with the game's sound names and picks a music name for a scene.
 * The constructor runs both set-up steps, so lookups work on a new object at once.
 */
#include "game/core/GameAudioData.h"

#include "engine/Random.h"
#include "game/core/GameAudioID.h"

namespace game {

void GameAudioData::InitAudioDatas() {
    using A = kit::QuibAudioID;
    AddAudioData(A::Button_Click_01, {GameAudioID::button_click_01});
    AddAudioData(A::Button_Click_02, {GameAudioID::button_click_02});
    AddAudioData(A::Button_Click_18, {GameAudioID::button_click_18});
    AddAudioData(A::Contest_Tap_Type, {GameAudioID::tap_category});
    AddAudioData(A::Contest_Tap_Step, {GameAudioID::choose_steps_tap});
    InitSceneBgMusics();
}

void GameAudioData::InitSceneBgMusics() {
    using S = kit::QuibSceneID;
    // Assigning the whole map replaces earlier entries, so a second call adds no duplicates.
    m_SceneBgMusics = {
        {S::None, {GameAudioID::bgm_activites_music}},
        {S::CoverPage, {GameAudioID::bgm_cover_map_music}},
        {S::Map, {GameAudioID::bgm_cover_map_music}},
    };
}

std::string GameAudioData::GetSceneBgMusicID(kit::QuibSceneID sceneId) const {
    auto it = m_SceneBgMusics.find(sceneId);
    // The None entry must exist, because the result of this second search is used unchecked.
    if (it == m_SceneBgMusics.end()) it = m_SceneBgMusics.find(kit::QuibSceneID::None);
    const std::vector<std::string>& names = it->second;
    // The upper bound is exclusive: one name gives index 0. Each list needs at least one name.
    return names[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(names.size())))];
}

}  // namespace game
