/*
 * Drives the make-up and hair stations through the panel that is live in the world. EnterStation
 * comes first, since PanelPath dereferences the panel; Choose, TapItem and TapSwatch then build an
 * object path and hand it to TapPath, which does the waiting and tapping. The finders return null
 * when nothing matches, so they can be polled.
 */
#include "MakeupStationFixture.h"

#include "engine/TapPoint.h"
#include "engine/World.h"
#include "game/core/GameRoleModule.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"

namespace game::test {

GameMakeupPopupView* MakeupStationFixture::Panel() {
    return eng::World::Current().FindObjectOfType<GameMakeupPopupView>();
}

MakeupRoleUnit* MakeupStationFixture::RoleView() {
    return eng::World::Current().FindObjectOfType<MakeupRoleUnit>();
}

MakeupItemButton* MakeupStationFixture::Item(const std::string& id) {
    // Buttons awaiting destruction are skipped: they can still be found in the world, and one
    // could carry the same id as its replacement.
    for (auto* item : eng::World::Current().FindObjectsOfType<MakeupItemButton>())
        if (item->Owner()->Name() == id && !item->Owner()->IsDestroyPending()) return item;
    return nullptr;
}

MakeupCategoryButton* MakeupStationFixture::Category(GameMakeupCategory category) {
    for (auto* button : eng::World::Current().FindObjectsOfType<MakeupCategoryButton>())
        if (button->Category() == category) return button;
    return nullptr;
}

MakeupHairColorButton* MakeupStationFixture::Swatch(int colour) {
    for (auto* swatch : eng::World::Current().FindObjectsOfType<MakeupHairColorButton>())
        if (swatch->m_ColorIndex == colour && !swatch->Owner()->IsDestroyPending()) return swatch;
    return nullptr;
}

MakeupRoleData& MakeupStationFixture::Record() const {
    return kit::QuibRoot::GetInstance<GameRoleModule>()->MakeUpData();
}

void MakeupStationFixture::EnterStation(kit::QuibSceneID id) {
    Enter(id);
    // The debug overlay's toggle sits over the panel's top right corner.
    if (auto* debug = eng::World::Current().FindByName("DebugCanvas")) debug->SetActive(false);
    // The hair station is expected to open on Hair and any other id on Eyeshadow; the wait below
    // fails if another category is current.
    const GameMakeupCategory first =
        id == kit::QuibSceneID::Hair ? GameMakeupCategory::Hair : GameMakeupCategory::Eyeshadow;
    ASSERT_TRUE(engine->RunUntil(
        [&] {
            return Panel() && Panel()->m_CurCategoryButton &&
                   Panel()->m_CurCategoryButton->Category() == first &&
                   kit::QuibMainController::TouchEnable();
        },
        120));
}

std::string MakeupStationFixture::PanelPath(const std::string& below) const {
    return eng::PathOf(*Panel()->Owner()) + "/" + below;
}

void MakeupStationFixture::TapPath(const std::string& path) {
    std::string error;
    // The path is tried only once touch is on, so an empty error in the failure text means that
    // touch was still off at the last check.
    ASSERT_TRUE(engine->RunUntil(
        [&] { return kit::QuibMainController::TouchEnable() && eng::FindTapPoint(path, error); },
        120))
        << path << ": " << error;
    ASSERT_TRUE(engine->TapObject(path)) << path;
    engine->RunFrames(2);
}

void MakeupStationFixture::Choose(GameMakeupCategory category) {
    TapPath(PanelPath("View/Categories/" + GameMakeupCategoryName(category)));
    // The old list has slid out and the new one is in.
    ASSERT_TRUE(engine->RunUntil([] { return kit::QuibMainController::TouchEnable(); }, 60));
}

void MakeupStationFixture::TapItem(const std::string& id) {
    // Eyeshadow_3 becomes the panel's path plus /View/ItemScroll/Grid/Eyeshadow_3.
    TapPath(PanelPath("View/ItemScroll/Grid/" + id));
}

void MakeupStationFixture::TapSwatch(int colour) {
    // The colour strip hangs directly under the panel, not under View; colour 2 is the object
    // haircolor_2.
    TapPath(PanelPath("ColorStrip/Grid/haircolor_" + std::to_string(colour)));
}

}  // namespace game::test
