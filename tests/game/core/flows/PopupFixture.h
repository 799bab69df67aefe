#pragma once
// Game popups over the shipped templates: the contest's view fixture plus the sound the popups
// play, and a click on a popup's button by its key or its id.
#include <string_view>

#include "game/contest/ContestFixture.h"
#include "kit/base/KitTypes.h"

namespace game::test {

class PopupFixture : public ContestFixture {
protected:
    void SetUp() override;

    // Clicks the first button under the object whose key (or id) is the given one; false when
    // there is none.
    static bool Click(eng::SceneObject& root, std::string_view key);
    static bool Click(eng::SceneObject& root, kit::QuibUIButtonID id);
};

}  // namespace game::test
