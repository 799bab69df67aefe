#pragma once
// The contest's views over the shipped content: a fresh role record in the game context, a main
// controller whose screen mask is the touch switch, a UI root for the views, the player's poster
// in the data folder's snapshot/, and the engine's random draws seeded.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/RulesFixture.h"
#include "game/contest/judging/ContestCompetitor.h"
#include "game/core/GameRoleModule.h"
#include "kernel/services/null/NullPresentationServices.h"
#include "kit/resources/QuibLoad.h"

namespace game::test {

class ContestFixture : public RulesFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static GameRoleModule& Role();
    // A board from the shipped template under the UI root, built for the mode.
    ContestCompetitor* MakeBoard(bool eliminationMode);
    // The shipped template under the UI root; its view component T.
    template <class T>
    T* Make(const char* templatePath) {
        return kit::QuibLoad::Instantiate<T>(templatePath, ui.Get(),
                                             kit::QuibLoad::TransStayOption::Non);
    }

    bool TouchOn() const;

    kernel::NullModalityManager modals;
    eng::Ref<eng::SceneObject> ui;
    eng::Ref<eng::SceneObject> controllerObject;
};

}  // namespace game::test
