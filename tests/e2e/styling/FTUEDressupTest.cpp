// The dress-up's first-time guidance on the shipped station: the stylist poses and the popup
// hints its close button while the dress panel waits; the back key closes the popup, the stylist
// slides out to the screen's right and the panel shows; then the hint marks the first free item
// she does not wear until the first dress change. A missing stylist or popup never holds the
// panel back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/support/StylingFixture.h"
#include "engine/TapPoint.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/core/title/FTUEDressupControl.h"
#include "game/styling/dressup/DressupDressUnit.h"
#include "kit/base/QuibRay.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "kit/role/QuibRoleDress.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game::test {
namespace {

// Put on the stylist: where it stood when it went, and when.
class LastPlace : public eng::Behaviour {
public:
    void OnDestroyed() override {
        place = GetTransform().Position();
        gone = true;
    }
    static inline eng::Vector3 place;
    static inline bool gone = false;
};

class FTUEDressup : public StylingFixture {
protected:
    FTUEDressup() {
        meta::Registry& registry = meta::Registry::Global();
        if (!registry.FindByName("game::test::LastPlace"))
            registry.Type<LastPlace>("game::test::LastPlace").Base<eng::Behaviour>();
        LastPlace::gone = false;
    }
    void Visit() {
        Boot(false);
        Enter(kit::QuibSceneID::Dressup);
        ASSERT_NE(Control(), nullptr);
    }
    static FTUEDressupControl* Control() {
        return eng::World::Current().FindObjectOfType<FTUEDressupControl>();
    }
    static FTUEDressupIntroductionPopup* Popup() {
        return eng::World::Current().FindObjectOfType<FTUEDressupIntroductionPopup>();
    }
    static DressupDressUnit* Panel() {
        return eng::World::Current().FindObjectOfType<DressupDressUnit>();
    }
    bool PanelShown() const { return Panel() && Panel()->panelEntity->IsShowed(); }
    // Closes the popup by its close button and runs until the panel shows.
    void CloseIntroduction() {
        ASSERT_TRUE(engine->RunUntil([] { return Popup() && Popup()->IsShowed(); }, 60));
        ASSERT_TRUE(Tap(Popup()->CloseButton()->Owner()));
        ASSERT_TRUE(engine->RunUntil([this] { return PanelShown(); }, 120));
    }
    // The hint's hand, or null while it is hidden.
    static const eng::SceneObject* Hand() {
        SimpleClickGuide* guide = Control() ? Control()->Guide() : nullptr;
        return guide && guide->IsShowing() ? guide->_entity->Owner() : nullptr;
    }
    // The first shown item button that is free and not worn, as the panel orders them.
    const DressupUIItem* FirstFreeUnworn() const {
        for (const eng::Transform* child : Panel()->itemParentGrid->GetTransform().Children()) {
            const auto* item = child->Owner()->GetComponent<DressupUIItem>();
            if (item && item->ItemData && item->ItemData->lockType == kit::QuibLockType::Non &&
                !Gymnast()->Dress()->ItemIsDressed(item->ItemData->id))
                return item;
        }
        return nullptr;
    }
    // Runs until the hand points at the item.
    bool RunUntilHintAt(const DressupUIItem* item) {
        return engine->RunUntil(
            [item] {
                const eng::SceneObject* hand = Hand();
                if (!hand || !item) return false;
                const eng::Vector3 at = hand->GetTransform().Position();
                const eng::Vector3 to = item->GetTransform().Position();
                return std::abs(at.x - to.x) < 1e-3f && std::abs(at.y - to.y) < 1e-3f;
            },
            60);
    }
    // The panel's report of its shown buttons, as after a category's items have slid in.
    static void RefreshPanel() {
        std::vector<IDressupPanelItem*> items;
        for (const eng::Transform* child : Panel()->itemParentGrid->GetTransform().Children())
            if (auto* item = child->Owner()->GetComponent<DressupUIItem>()) items.push_back(item);
        kit::QuibRoot::GetInstance<DressupDressPanelItemShowedSignal>()->Dispatch(items);
    }
    // Taps the panel's category button at the index.
    void Choose(size_t index) {
        const auto& buttons = Panel()->categoryParent->GetTransform().Children();
        ASSERT_LT(index, buttons.size());
        // The debug overlay's toggle sits over the right end of the bar.
        if (auto* debug = eng::World::Current().FindByName("DebugCanvas")) debug->SetActive(false);
        // The buttons share their template's name.
        eng::SceneObject* button = buttons[index]->Owner();
        button->SetName("chosen" + std::to_string(index));
        std::string error;
        ASSERT_TRUE(eng::FindTapPoint(eng::PathOf(*button), error)) << error;
        ASSERT_TRUE(Tap(button));
        engine->RunSeconds(0.5f);  // the old items have slid out, the new ones in
    }
};

TEST_F(FTUEDressup, TheStylistIntroducesTheStationAndLeavesOnTheBackKey) {
    Visit();
    FTUEDressupControl* control = Control();
    ASSERT_NE(control->_npcAnim.Get(), nullptr);
    eng::SceneObject* stylist = control->_npcAnim->Owner();
    stylist->AddComponent<LastPlace>();
    EXPECT_EQ(stylist->GetTransform().Parent(), &control->RolePoint->GetTransform());
    EXPECT_TRUE(control->_npcAnim->CurrentState().IsName("pose"));
    EXPECT_EQ(control->Role.Get(), Gymnast());
    EXPECT_TRUE(Panel()->panelEntity->IsHided()) << "the panel waits for the introduction";
    // The first-time bar of the configuration: 60 points.
    EXPECT_EQ(Steps()->barFullValue, 60);

    // The popup shows with its text, then points at its close button.
    ASSERT_TRUE(engine->RunUntil([] { return Popup() && Popup()->IsShowed(); }, 60));
    const eng::Transform* text = Popup()->GetTransform().Find("Panel/Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Owner()->GetComponent<eng::Text>()->text,
              "Welcome to the dressing room! Pick an outfit and make her shine.");
    ASSERT_TRUE(engine->RunUntil([] { return Hand() != nullptr; }, 30));
    const eng::Vector3 prompt = Popup()->_promptPoint->GetTransform().Position();
    EXPECT_FLOAT_EQ(Hand()->GetTransform().Position().x, prompt.x);

    engine->PressBack();
    engine->RunFrames(1);
    EXPECT_EQ(Hand(), nullptr);
    ASSERT_TRUE(engine->RunUntil([] { return Popup() == nullptr; }, 30));
    const float leaving = eng::Time::GameTime();
    ASSERT_TRUE(engine->RunUntil([] { return LastPlace::gone; }, 30));
    EXPECT_NEAR(eng::Time::GameTime() - leaving, 0.5f, 0.05f);
    // To the plane of the role point at 1.5 screen widths, at the role point's height.
    const eng::Camera* camera = kit::QuibMainController::MainCamera();
    const eng::Vector3 role = control->RolePoint->GetTransform().Position();
    const eng::Vector3 exit = kit::QuibRay::GetWorldPosByZ(
        camera, {1.5f * camera->PixelWidth(), 0.5f * camera->PixelHeight(), 0}, role.z);
    EXPECT_NEAR(LastPlace::place.x, exit.x, 1e-3);
    EXPECT_NEAR(LastPlace::place.y, role.y, 1e-3);
    EXPECT_NEAR(LastPlace::place.z, role.z, 1e-3);
    ASSERT_TRUE(engine->RunUntil([this] { return PanelShown(); }, 60));

    // A back key now goes to the station, not to a popup that is gone.
    engine->PressBack();
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

TEST_F(FTUEDressup, TheBackKeyIsSwallowedWhileThePopupIsHidden) {
    Visit();
    ASSERT_TRUE(engine->RunUntil([] { return Popup() && Popup()->IsShowed(); }, 60));
    Popup()->_entity->Hide();
    ASSERT_TRUE(engine->RunUntil([] { return Popup()->_entity->IsHided(); }, 30));
    engine->PressBack();
    engine->RunSeconds(1);
    EXPECT_TRUE(InScene("StylingScene")) << "the station did not go back";
    ASSERT_NE(Popup(), nullptr);
    EXPECT_NE(Control()->_npcAnim.Get(), nullptr) << "the stylist stays";
}

TEST_F(FTUEDressup, TheHintMarksTheFirstFreeUnwornItemUntilTheFirstChange) {
    Visit();
    CloseIntroduction();
    const DressupUIItem* first = FirstFreeUnworn();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(RunUntilHintAt(first));

    // A scroll of the panel hides it; the next refresh (a category) shows it anew.
    Panel()->contentScrollView->onValueChanged.Invoke({0, 10});
    EXPECT_EQ(Hand(), nullptr);
    Choose(1);
    ASSERT_TRUE(RunUntilHintAt(FirstFreeUnworn()));
    kit::QuibRoot::GetInstance<DressupDressCategoryChangedSignal>()->Dispatch(nullptr);
    EXPECT_EQ(Hand(), nullptr) << "a category change hides it";
    RefreshPanel();
    ASSERT_TRUE(RunUntilHintAt(FirstFreeUnworn()));

    // The first change, even a take-off, ends the hints for the visit.
    kit::QuibRoot::GetInstance<DressupChangeRoleDressSignal>()->Dispatch(
        FirstFreeUnworn()->ItemData, false);
    ASSERT_TRUE(engine->RunUntil([this] { return Control()->IsGuideShowed(); }, 30));
    EXPECT_EQ(Hand(), nullptr);
    RefreshPanel();
    engine->RunSeconds(0.5f);
    EXPECT_EQ(Hand(), nullptr) << "no hint again in this visit";
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

TEST_F(FTUEDressup, EveryItemLockedOrWornGetsNoHint) {
    content.Write("Resources/asset_config/role_dress_common.json", [this] {
        nlohmann::json dress = nlohmann::json::parse(
            std::ifstream(content.Path() / "Resources/asset_config/role_dress_common.json"));
        for (auto& scene : dress["sceneHolders"])
            for (auto& item : scene["itemHolders"]) item["lockType"] = 1;
        return dress.dump();
    }());
    Visit();
    CloseIntroduction();
    engine->RunSeconds(1);
    EXPECT_EQ(Hand(), nullptr);
}

// The templates without the stylist, the popup or the popup's show-hide entity: the panel shows
// all the same.
TEST_F(FTUEDressup, AMissingStylistOrPopupNeverHoldsThePanelBack) {
    struct Case {
        const char* what;
        const char* file;   // under Resources/ftue
        const char* field;  // left out of the file's first guidance component
        bool popupShows;
        const char* warning;
    };
    const Case cases[] = {
        {"no stylist", "ftue_dressup_control", "_npcAnimatorPrefab", true,
         "FTUEDressupControl->HideIntroductionNPC"},
        {"no popup", "ftue_dressup_control", "_popupPrefab", false,
         "FTUEDressupControl->ShowPopup"},
        {"a popup without its entity", "ftue_dressup_popup", "_entity", false,
         "FTUEDressupIntroductionPopup->Show"},
    };
    const auto path = [this](const char* file) {
        return content.Path() / "Resources/ftue" / (std::string(file) + ".tmpl.json");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path file = path(c.file);
        const std::string shipped = [&file] {
            std::ifstream in(file);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        nlohmann::json edited = nlohmann::json::parse(shipped);
        for (auto& component : edited["components"])
            if (component["type"].get<std::string>().starts_with("game::FTUE"))
                component["fields"].erase(c.field);
        content.Write(file.lexically_relative(content.Path()).string(), edited.dump());
        if (!engine) {
            Visit();
        } else {
            ASSERT_TRUE(Tap(eng::World::Current().FindByName("UICanvas/CommonPanel/BackButton")));
            ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
            Enter(kit::QuibSceneID::Dressup);
        }
        if (c.popupShows) CloseIntroduction();
        ASSERT_TRUE(engine->RunUntil([this] { return PanelShown(); }, 120));
        EXPECT_TRUE(console.Contains(c.warning));
        content.Write(file.lexically_relative(content.Path()).string(), shipped);
    }
}

}  // namespace
}  // namespace game::test
