#pragma once
// The make-up and hair stations over the booted game: finding the panel, its buttons and the
// role view, and tapping them as the player does, by object path.
#include <string>

#include "StylingFixture.h"
#include "game/styling/makeup/GameMakeupPopupView.h"
#include "game/styling/makeup/MakeupRoleUnit.h"

namespace game::test {

class MakeupStationFixture : public StylingFixture {
protected:
    static GameMakeupPopupView* Panel();
    static MakeupRoleUnit* RoleView();
    static MakeupItemButton* Item(const std::string& id);
    static MakeupCategoryButton* Category(GameMakeupCategory category);
    static MakeupHairColorButton* Swatch(int colour);
    static int CountOf(const char* type);
    MakeupRoleData& Record() const;

    // Enters the station and runs until its start category's items are on show.
    void EnterStation(kit::QuibSceneID id);
    // Taps the object at the path once it can be tapped, then lets the tap's work finish.
    void TapPath(const std::string& path);
    // The path of a panel element ("View/ItemScroll/Grid/Eyeshadow_3").
    std::string PanelPath(const std::string& below) const;
    void Choose(GameMakeupCategory category);
    void TapItem(const std::string& id);
    void TapSwatch(int colour);
};

}  // namespace game::test
