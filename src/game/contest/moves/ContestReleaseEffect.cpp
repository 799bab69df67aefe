/*
 * Plays the unlock effect on a button's level label and writes the unlock to the role's contest
 * progress. ShowLabel comes first, while the button is being set up, and Play follows once the
 * button is visible.
 */
#include "game/contest/moves/ContestReleaseEffect.h"

#include "engine/Console.h"
#include "kit/audio/QuibAudio.h"
#include "kit/resources/QuibLoad.h"
#include "platform/tween/Tweener.h"

namespace game {

void ContestReleaseEffect::ShowLabel(ButtonStateControl& control) {
    if (control.m_LevelLabel) control.m_LevelLabel->SetActive(true);
}

void ContestReleaseEffect::Play(ButtonStateControl& control, GameRoleModule& role,
                                std::optional<int32_t> level) {
    eng::SceneObject* label = control.m_LevelLabel.Get();
    if (label) tween::Tweener::Current().Scale(*label, eng::Vector3::Zero(), kLabelSeconds);
    // The effect is created even without a label; it is then just not moved.
    if (eng::SceneObject* effect = kit::QuibLoad::Instantiate(kEffectTemplate, control.Owner(),
                                                              kit::QuibLoad::TransStayOption::Non);
        effect && label)
        effect->GetTransform().SetPosition(label->GetTransform().Position());
    // Both records are added before the single SaveState below, so one save covers them.
    role.ContestSaveData().AddPlayedStep(control.StateData().itemId);
    if (level) role.ContestSaveData().AddPlayedStep(*level);
    kit::QuibAudio::PlaySound(kSound);
    if (!role.SaveState())
        eng::Console::LogError("ContestReleaseEffect: the unlock is not saved: " +
                               control.StateData().itemId);
}

}  // namespace game
