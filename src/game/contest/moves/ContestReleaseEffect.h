#pragma once
// The one-time celebration of a newly unlocked type or move button: its level label shrinks away,
// a sparkle plays at the label, and the unlock is recorded in the contest progress and saved at
// once (unsaved, it would play again after a back key).
#include <optional>

#include "game/core/GameRoleModule.h"
#include "game/core/common/ButtonStateControl.h"

namespace game {

class ContestReleaseEffect {
public:
    static constexpr const char* kEffectTemplate = "effect_level_replease";
    static constexpr const char* kSound = "button_click_09";
    static constexpr float kLabelSeconds = 0.3f;

    // `level` is recorded too when given (the type buttons record their unlock level).
    static void Play(ButtonStateControl& control, GameRoleModule& role,
                     std::optional<int32_t> level);
    // Shows the level label again over an unlocked button, for the effect to come.
    static void ShowLabel(ButtonStateControl& control);
};

}  // namespace game
