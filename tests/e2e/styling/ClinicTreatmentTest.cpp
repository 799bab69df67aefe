// One row per clinic tool: whether a touch of its spot locks every tool, for how long (the
// patient's clip, after the stethoscope's second), when the treatment completes and that it then
// adds one progress step; the hints a held tool shows on its spots; and the safe forms of a
// locking treatment without a clip and of a wiping spot without a wound.
#include <gtest/gtest.h>

#include <ostream>

#include "e2e/support/ClinicFixture.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/styling/clinic/ClinicData.h"
#include "game/styling/scene/StylingProgressControl.h"
#include "kit/core/QuibRoot.h"

namespace game::test {
namespace {

using clinic::ClinicItemId;

// Treats the clinic's tools with a simulated finger and checks the lock, the completion state and
// the progress after each treatment. The parameterised test runs one shared scenario over a table
// of tools, branching on whether the tool locks: a locking tool is dragged until it refuses to
// move and then timed, any other wipes its spot clear. The remaining tests use the same helpers
// for looks, hints and broken data. Configuration edits and the choice of tools must precede
// Visit.
class ClinicTools : public ClinicFixture {
protected:
    clinic::ClinicData* Data() const { return kit::QuibRoot::GetInstance<clinic::ClinicData>(); }
    // Gives -1 when the scene has no progress control or its step unit is not set, so that a
    // missing bar cannot pass for a bar at 0.
    int Progress() const {
        auto* progress = eng::World::Current().FindObjectOfType<StylingProgressControl>();
        return progress && progress->stepUnit ? progress->stepUnit->starTotalProgress : -1;
    }
    // Drags the held tool towards the spot a frame at a time until it locks (or arrives);
    // the game time of the lock, or a negative value.
    float DragUntilLocked(const clinic::ClinicItemView& tool, const eng::SceneObject& spot) {
        const eng::Vector2 trigger = ScreenOf(*tool.trigger);
        const eng::Vector2 target = ScreenOf(spot);
        // The finger's end point keeps its present distance from the trigger, so that the trigger
        // and not the finger arrives at the spot. With the finger at (100, 150), the trigger at
        // (100, 200) and the spot at (400, 300), the finger goes to (400, 250).
        const eng::Vector2 end{target.x - (trigger.x - finger_.x),
                               target.y - (trigger.y - finger_.y)};
        // Taken once before the loop, so that every step is measured from the same start and not
        // from the moving finger.
        const eng::Vector2 from = finger_;
        for (int step = 1; step <= 8; ++step) {
            // Eight equal parts, one frame each: from x 100 to 900 the finger stops at 200, 300
            // and so on up to 900. The single frames let the lock be timed to the frame.
            MoveTo({from.x + (end.x - from.x) * step / 8, from.y + (end.y - from.y) * step / 8}, 1);
            if (!tool.CanDraged) return eng::Time::GameTime();
        }
        // No game time is negative, so the caller can tell that the tool never locked.
        return -1;
    }
};

struct TreatmentCase {
    const char* what;
    ClinicItemId id;
    // In seconds of game time, from the lock to the moment the tool can be dragged again.
    float lockedFor;  // 0: never locks
    bool fadesHead = false;
    // GoogleTest finds this by its name and prints the case in words instead of its raw bytes.
    friend void PrintTo(const TreatmentCase& c, std::ostream* out) { *out << c.what; }
};

class ClinicTreatment : public ClinicTools, public ::testing::WithParamInterface<TreatmentCase> {};

TEST_P(ClinicTreatment, LocksForItsClipCompletesByItsRuleAndAddsOneStep) {
    const TreatmentCase& c = GetParam();
    OfferOnly({c.id});
    Visit();
    clinic::ClinicItemView* tool = Tool(c.id);
    ASSERT_NE(tool, nullptr);
    // One round for each spot. The spray needs two, and the checks at the top of its second round
    // show that one cleared wound neither completes the treatment nor adds progress.
    for (int n = 0; n < tool->SickCount; ++n) {
        EXPECT_FALSE(Data()->GetClinicItemState(c.id)) << n;
        EXPECT_EQ(Progress(), 0);
        // Asked for anew in each round, so that the second round works on a spot that is still
        // open.
        clinic::ClinicSickItemView* spot = Spots(c.id).front();
        PickUp(*tool);
        if (c.lockedFor > 0) {
            const float lockedAt = DragUntilLocked(*tool, *spot->Owner());
            ASSERT_GE(lockedAt, 0);
            // Let go over the spot: the tool stays there until the clip ends.
            Lift();
            // The finger is already up, yet the tool has not gone back to its place.
            EXPECT_TRUE(tool->InDrag());
            ASSERT_TRUE(engine->RunUntil([&] { return tool->CanDraged; }, 300));
            // The margin of 0.05 s allows for both moments being seen only at whole frames.
            EXPECT_NEAR(eng::Time::GameTime() - lockedAt, c.lockedFor, 0.05);
        } else {
            ASSERT_TRUE(Wipe(*tool, *spot->Owner()));
            EXPECT_TRUE(tool->CanDraged);
            // With two spots the first round has 1 < 2: the tool is still in the hand and the test
            // must let go. In the last round the tool leaves the hand by itself.
            if (n + 1 < tool->SickCount) {
                EXPECT_TRUE(tool->InDrag()) << "a cleared spot but the last keeps the tool";
                Lift();
            }
        }
        // The tool has to be back at its place before the next round can pick it up.
        ASSERT_TRUE(Rested(*tool));
    }
    EXPECT_TRUE(Data()->GetClinicItemState(c.id));
    EXPECT_TRUE(tool->IsCompleted());
    // One step is worth 25, even when a single treatment is on offer.
    EXPECT_EQ(Progress(), 25);
    if (c.fadesHead) {
        // The head layer faded out in 2 s, within the clip.
        EXPECT_EQ(Control()->FindEntity(c.id)->HeadMaterial->GetColorValue().a, 0);
    }
    // Completed: dragged again it hits nothing and sends no step.
    PickUp(*tool);
    MoveTo({960, 540});
    Lift();
    ASSERT_TRUE(Rested(*tool));
    EXPECT_EQ(Progress(), 25);
}

// The stethoscope's 4 is its one second of waiting plus a clip of 3 s. The x-ray has no row, since
// its puzzle completes it and not a touch.
INSTANTIATE_TEST_SUITE_P(
    Tools, ClinicTreatment,
    ::testing::Values(
        TreatmentCase{"the injector locks for its clip", ClinicItemId::Injector, 2.5f},
        TreatmentCase{"the thermometer locks for its clip", ClinicItemId::Thermometer, 3},
        TreatmentCase{"the stethoscope waits a second, then its clip", ClinicItemId::Stethoscope,
                      4},
        TreatmentCase{"the pill locks for its clip and fades the head", ClinicItemId::Pill, 2.5f,
                      true},
        TreatmentCase{"the ice bag locks for its clip and fades the head", ClinicItemId::IceBag, 3,
                      true},
        TreatmentCase{"the spray clears both its wounds unlocked", ClinicItemId::Spray, 0},
        TreatmentCase{"the cotton clears its wound unlocked", ClinicItemId::Cotton, 0}));

TEST_F(ClinicTools, TheInjectorAndThermometerTakeTheirUsedLookOnceAtCompletion) {
    OfferOnly({ClinicItemId::Injector, ClinicItemId::Thermometer});
    Visit();
    for (const ClinicItemId id : {ClinicItemId::Injector, ClinicItemId::Thermometer}) {
        clinic::ClinicItemView* tool = Tool(id);
        auto* icon = tool->mainShowIcon->GetComponent<eng::Image>();
        // The tool's second child carries the sprite of the used look.
        const auto* used = tool->GetTransform().GetChild(1)->Owner()->GetComponent<eng::Image>();
        // If both sprites were the same from the start, the comparison after the treatment would
        // prove nothing.
        ASSERT_NE(icon->sprite, used->sprite);
        Treat(*tool);
        EXPECT_EQ(icon->sprite, used->sprite);
        EXPECT_TRUE(tool->useOut);
    }
    auto* reading =
        Tool(ClinicItemId::Thermometer)->DragTrans()->GetTransform().Find("thermometer4");
    ASSERT_NE(reading, nullptr);
    EXPECT_TRUE(reading->Owner()->ActiveSelf());
}

TEST_F(ClinicTools, APressShowsThreeFlashesAndThreeBouncesAndAReleaseStopsThemAtOnce) {
    OfferOnly({ClinicItemId::Injector});
    Visit();
    clinic::ClinicItemView* tool = Tool(ClinicItemId::Injector);
    clinic::ClinicSickItemView* spot = Spots(ClinicItemId::Injector).front();
    ScreenOf(*spot->Owner());  // laid out
    // Read before the press, because the bounce moves the arrow.
    const float rest = spot->ArrowTrans->GetTransform().LocalPosition().y;
    // The arrow counts as up above the middle of its path: between a rest of 10 and a target of
    // 30, above 20.
    const float halfway = (rest + spot->targetPos) / 2;
    Press(ScreenOf(*tool->Owner()));
    int flashes = 0, bounces = 0;
    bool shown = false, up = false;
    for (int frame = 0; frame < 90; ++frame) {
        const bool nowShown = spot->circleTrans->ActiveSelf();
        const bool nowUp = spot->ArrowTrans->GetTransform().LocalPosition().y > halfway;
        // Counts only the change from hidden to shown. The frames off, on, on, off, on give 2,
        // however long each flash lasts.
        flashes += nowShown && !shown;
        bounces += nowUp && !up;
        shown = nowShown;
        up = nowUp;
        engine->RunFrames(1);
    }
    EXPECT_EQ(flashes, 3);
    EXPECT_EQ(bounces, 3);
    // The finger is still down here: the hints end by themselves after the third time.
    EXPECT_FALSE(spot->circleTrans->ActiveSelf());
    EXPECT_FALSE(spot->ArrowTrans->ActiveSelf());
    Lift();

    // A second press, let go midway: both hints go off and the arrow is back at rest.
    Press(ScreenOf(*tool->Owner()));
    engine->RunSeconds(0.5f);
    // Makes sure the release really interrupts a running hint.
    EXPECT_TRUE(spot->ArrowTrans->ActiveSelf());
    Lift();
    EXPECT_FALSE(spot->circleTrans->ActiveSelf());
    EXPECT_FALSE(spot->ArrowTrans->ActiveSelf());
    // The arrow must not stay where the bounce was cut off, or the next hint would start from
    // another height.
    EXPECT_FLOAT_EQ(spot->ArrowTrans->GetTransform().LocalPosition().y, rest);
}

TEST_F(ClinicTools, TheSprayLendsTheSharedHandToOneOfItsSpotsWhilePressed) {
    OfferOnly({ClinicItemId::Spray});
    Visit();
    clinic::ClinicItemView* tool = Tool(ClinicItemId::Spray);
    const auto spots = Spots(ClinicItemId::Spray);
    // Counts the spots that hold the hand now; of the spray's two, one has it during the press and
    // neither before or after.
    auto withHand = [&] {
        int count = 0;
        for (const auto* spot : spots) count += spot->handTrans.Get() != nullptr;
        return count;
    };
    EXPECT_EQ(withHand(), 0);
    Press(ScreenOf(*tool->Owner()));
    EXPECT_EQ(withHand(), 1);
    Lift();
    EXPECT_EQ(withHand(), 0);
}

TEST_F(ClinicTools, ALockingTreatmentWithoutAClipUnlocksAtOnceWithAWarning) {
    // Empties the whole clip list, so the lock has no clip end to wait for. The treatment must
    // still be recorded and add its step.
    EditJson("clinic/clinic_config_data",
             [](nlohmann::json& config) { config["ItemAnimDatas"] = nlohmann::json::array(); });
    OfferOnly({ClinicItemId::Injector});
    Visit();
    clinic::ClinicItemView* tool = Tool(ClinicItemId::Injector);
    Treat(*tool);
    EXPECT_TRUE(tool->CanDraged);
    EXPECT_TRUE(Data()->GetClinicItemState(ClinicItemId::Injector));
    EXPECT_EQ(Progress(), 25);
    EXPECT_EQ(console.Count("no patient clip for the locking treatment [1]"), 1);
}

TEST_F(ClinicTools, AWipingSpotWithoutARegisteredWoundClearsOnFirstContactWithAWarning) {
    EditJson("clinic/contents/clinic_content_cotton.tmpl", [](nlohmann::json& content) {
        // No wound in the scene has this id, so the spot finds none to follow, which the test
        // confirms before treating.
        content["children"][1]["components"][2]["fields"]["_woundId"] = 7;
    });
    OfferOnly({ClinicItemId::Cotton});
    Visit();
    clinic::ClinicItemView* tool = Tool(ClinicItemId::Cotton);
    clinic::ClinicSickItemView* spot = Spots(ClinicItemId::Cotton).front();
    EXPECT_EQ(spot->Wound.Get(), nullptr);
    Treat(*tool);
    EXPECT_TRUE(Data()->GetClinicItemState(ClinicItemId::Cotton));
    EXPECT_EQ(console.Count("follows no registered wound"), 1);
}

}  // namespace
}  // namespace game::test
