/*
 * Prepares the clips once and hands out the same shared request objects on every call, counting
 * standbys down between poses.
 */
#include "game/styling/makeup/MakeupAnimationData.h"

#include "engine/Random.h"

namespace game {

namespace {

MakeupAnimationData::Request Once(const char* name, const char* sound) {
    return std::make_shared<kit::QBAnimationData>(name, sound, eng::WrapMode::Once);
}

}  // namespace

MakeupAnimationData::MakeupAnimationData()
    : m_StandbyData(Once("girl_face_standby", "")),
      m_PoseData{
          Once("girl_face_happylook", "voice/player@face_happylook"),
          Once("girl_face_hi", "voice/player@face_hi"),
          Once("girl_face_look", "voice/player@face_look"),
          Once("girl_face_no", "voice/player@face_no"),
          Once("girl_face_nod", "voice/player@face_nod"),
          Once("girl_face_see", "voice/player@face_look"),
          Once("girl_face_sing", "voice/player@face_sing"),
      } {}

// PlaysNum starts at 1, so a visit opens with one standby and a pose, then two standbys before
// each further pose. While back is set the count is left alone, and the cycle later resumes where
// it stopped.
MakeupAnimationData::Request MakeupAnimationData::GetNextAnimData() {
    if (back) return m_StandbyData;
    if (PlaysNum <= 0) {
        PlaysNum = kStandbysBetweenPoses;
        return m_PoseData[static_cast<size_t>(
            eng::Random::Range(0, static_cast<int>(m_PoseData.size())))];
    }
    --PlaysNum;
    return m_StandbyData;
}

}  // namespace game
