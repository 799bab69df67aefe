// The x-ray's bone puzzle: the machine at the patient opens its fracture's puzzle with the pieces
// shuffled over their start places; a piece dropped on its own target is placed, anywhere else it
// returns; the last piece closes the puzzle and completes the x-ray; the close button and the
// back key close it early and record nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/support/ClinicFixture.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "game/styling/clinic/BoneGamePopup.h"
#include "game/styling/clinic/ClinicData.h"
#include "game/styling/clinic/PerspectiveDragControl.h"
#include "kit/core/QuibRoot.h"

namespace game::test {
namespace {

using clinic::ClinicItemId;

class ClinicPuzzle : public ClinicFixture {
protected:
    void SetUp() override {
        OfferOnly({ClinicItemId::Perspective});
        Visit();
        xray = Tool(ClinicItemId::Perspective);
        ASSERT_NE(xray, nullptr);
    }
    clinic::ClinicData* Data() const { return kit::QuibRoot::GetInstance<clinic::ClinicData>(); }
    clinic::BoneGamePopup* Open() const {
        return eng::World::Current().FindObjectOfType<clinic::BoneGamePopup>();
    }
    // Takes the machine to the shown fracture's hit area and waits for its puzzle.
    void OpenPuzzle() {
        PickUp(*xray);
        const auto hitAreas = Spots(ClinicItemId::Perspective);
        ASSERT_EQ(hitAreas.size(), 1u);
        DragOnto(*xray, *hitAreas.front()->Owner());
        Lift();
        ASSERT_FALSE(xray->CanDraged);
        ASSERT_TRUE(engine->RunUntil([this] { return Open() != nullptr; }, 60));
        engine->RunSeconds(0.6f);
    }
    static std::vector<eng::Vector3> Sorted(std::vector<eng::Vector3> places) {
        std::sort(places.begin(), places.end(), [](eng::Vector3 a, eng::Vector3 b) {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        });
        return places;
    }

    clinic::ClinicItemView* xray = nullptr;
};

TEST_F(ClinicPuzzle, PiecesAreShuffledOverTheirStartPlacesAndReturnWhenDroppedElsewhere) {
    OpenPuzzle();
    clinic::BoneGamePopup* popup = Open();
    std::vector<eng::Vector3> places;
    for (const auto& piece : popup->boneControl->m_PieceDragItem) {
        places.push_back(piece->GetTransform().LocalPosition());
        EXPECT_EQ(piece->startPos, piece->GetTransform().LocalPosition());
        EXPECT_FALSE(piece->targetTrans->GetComponent<eng::Image>()->Enabled());
    }
    // The template's places: left to right along the bottom, clear of every target, so that a
    // press on a piece never lands on a target instead.
    const std::vector<eng::Vector3> shipped =
        popup->boneControl->m_PieceDragItem.size() == 3
            ? std::vector<eng::Vector3>{{-250, -230, 0}, {-100, -230, 0}, {50, -230, 0}}
            : std::vector<eng::Vector3>{{-250, -230, 0}, {50, -230, 0}};
    EXPECT_EQ(Sorted(places), Sorted(shipped));

    const auto& piece = popup->boneControl->m_PieceDragItem.front();
    const eng::Vector3 scale = piece->GetTransform().LocalScale();
    Press(ScreenOf(*piece->Owner()));
    MoveTo({finger_.x, finger_.y + 150});
    EXPECT_EQ(piece->GetTransform().LocalScale(), (eng::Vector3{1, 1, 1}));
    Lift();
    EXPECT_TRUE(piece->isCanDrag);
    EXPECT_EQ(piece->GetTransform().LocalPosition(), piece->startPos);
    EXPECT_EQ(piece->GetTransform().LocalScale(), scale);
}

TEST_F(ClinicPuzzle, PlacingEveryPieceClosesThePuzzleAndCompletesTheXray) {
    OpenPuzzle();
    const auto& pieces = Open()->boneControl->m_PieceDragItem;
    for (const auto& piece : pieces) {
        Press(ScreenOf(*piece->Owner()));
        MoveTo(ScreenOf(*piece->targetTrans), 6);
        Lift();
        EXPECT_FALSE(piece->Owner()->ActiveSelf());
        EXPECT_TRUE(piece->targetTrans->GetComponent<eng::Image>()->Enabled());
    }
    EXPECT_TRUE(Open()->boneControl->GameSuccess());
    EXPECT_FALSE(Data()->GetClinicItemState(ClinicItemId::Perspective));
    ASSERT_TRUE(engine->RunUntil([this] { return Open() == nullptr; }, 45));
    EXPECT_TRUE(Data()->GetClinicItemState(ClinicItemId::Perspective));
    ASSERT_TRUE(Rested(*xray));
    EXPECT_TRUE(xray->IsCompleted());
    // Complete: the machine shows no fracture when picked up again.
    PickUp(*xray);
    auto* machine = eng::World::Current().FindObjectOfType<clinic::PerspectiveDragControl>();
    ASSERT_NE(machine, nullptr);
    for (const auto& fracture : machine->fractures) EXPECT_FALSE(fracture->ActiveSelf());
    Lift();
}

TEST_F(ClinicPuzzle, TheCloseButtonAndTheBackKeyCloseItEarlyAndRecordNothing) {
    struct Case {
        const char* what;
        bool backKey;
    };
    for (const Case c : {Case{"close button", false}, Case{"back key", true}}) {
        OpenPuzzle();
        clinic::BoneGamePopup* popup = Open();
        // One piece placed before leaving: the next opening shows it again.
        const auto& piece = popup->boneControl->m_PieceDragItem.front();
        Press(ScreenOf(*piece->Owner()));
        MoveTo(ScreenOf(*piece->targetTrans), 6);
        Lift();
        if (c.backKey) {
            engine->PressBack();
            engine->RunFrames(1);
        } else {
            ASSERT_TRUE(Tap(popup->closeButton->Owner())) << c.what;
        }
        ASSERT_TRUE(engine->RunUntil([this] { return Open() == nullptr; }, 45)) << c.what;
        EXPECT_TRUE(InScene("StylingScene")) << c.what;
        EXPECT_FALSE(Data()->GetClinicItemState(ClinicItemId::Perspective)) << c.what;
        ASSERT_TRUE(Rested(*xray)) << c.what;
        EXPECT_FALSE(xray->IsCompleted()) << c.what;
    }
    // With the puzzle hidden the back key leaves the clinic.
    engine->PressBack();
    EXPECT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
}

}  // namespace
}  // namespace game::test
