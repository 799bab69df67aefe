/*
 * Waits for a result popup, taps its close button and waits for the map. Each step asserts, so the
 * first that fails ends the function and the later ones do not run.
 */
#include "ResultPopups.h"

#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "engine/TapPoint.h"
#include "engine/World.h"
#include "game/contest/judging/ContestResultPopup.h"

namespace e2e {

void CloseResultPopupIntoTheMap(eng::test::TestEngine& engine, const char* popupKey,
                                const std::function<void()>& whileOpen) {
    game::ContestResultPopup* popup = nullptr;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            popup = eng::World::Current().FindObjectOfType<game::ContestResultPopup>();
            // A popup with another key does not end the wait.
            return popup && popup->m_PopupKey == popupKey;
        },
        600));
    if (whileOpen) whileOpen();
    engine.RunSeconds(1);
    eng::Transform* close = popup->Owner()->GetTransform().Find("Panel/Close");
    ASSERT_NE(close, nullptr);
    // Tapped by its full path, as a player's touch, rather than by calling the popup.
    ASSERT_TRUE(engine.TapObject(eng::PathOf(*close->Owner())));
    ASSERT_TRUE(engine.RunUntil(
        [] {
            eng::Scene* scene = eng::SceneManager::GetActiveScene();
            return scene && scene->Name() == "Map";
        },
        900));
}

}  // namespace e2e
