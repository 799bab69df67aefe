// The contest star bar: how it lays out and lights its stars for the stars a contest needs, the
// flight of each pending star, an entrance started during a flight, and its one glow.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "game/core/map/MapContestStarBar.h"
#include "game/core/map/MapFixture.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDStylingUnit.h"

namespace game::test {
namespace {

// Builds the small map with chosen pending stars, then reads the star objects and the bar's
// counters to check layout, flights and the glow. A test calls Make, which sets the rules before
// the map exists, and where it needs flights or a second full check it calls Exit to send the exit
// signal. Flights take frames, so the tests run the engine until IsAddingStars turns false before
// they read the outcome. The listener is added before the map is built, so fullReports also counts
// a report made while the bar sets itself up.
class StarBar : public MapFixture {
protected:
    explicit StarBar(int finalStarMax = 3) : MapFixture(finalStarMax) {}
    void SetUp() override {
        MapFixture::SetUp();
        Signal<MapContestStarFillFullSignal>().AddListener([this] { ++fullReports; }, this);
    }
    void TearDown() override {
        Signal<MapContestStarFillFullSignal>().RemoveListeners(this);
        MapFixture::TearDown();
    }
    // The map after the first contest (every star a contest needs), with these stars pending.
    MapContestStarBar* Make(bool contestDone, std::vector<GLDStylingType> pending) {
        // The step and the pending types go into the rules before MakeMap, so the bar finds them
        // when it starts. Without the Contest step the total is one star; with it, a final count
        // of five gives a total of three.
        if (contestDone) Rules().FTUEUnit().CompleteStep(GLDFTUEStepId::Contest);
        for (GLDStylingType type : pending) Rules().StylingUnit().CompleteProgress(type);
        // Null when the map cannot be instantiated, so each test asserts the result before it uses
        // the bar.
        if (!MakeMap()) return nullptr;
        return Find<MapContestStarBar>("StarBar");
    }
    eng::SceneObject* Star(const char* name) const {
        // The path starts at the map's root, as in "StarBar/l0". Stars that are switched off must
        // be found too, since the tests read ActiveSelf on them.
        eng::Transform* found = map->GetTransform().Find(std::string("StarBar/") + name);
        return found ? found->Owner() : nullptr;
    }
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        // Reads the light stars from left to right. ActiveSelf is the star's own flag, whatever
        // the state of its parents.
        for (const char* name : {"l0", "l1", "l2"}) lit.push_back(Star(name)->ActiveSelf());
        return lit;
    }
    const std::vector<GLDStylingType>& Pending() {
        return Rules().StylingUnit().WillAddStylingTypes();
    }
    // The id does not choose the stars: the pending list does. With Dressup and Makeup pending,
    // this one signal sends both.
    void Exit() { Signal<MapEntranceExitedSignal>().Dispatch(MapEntranceId::Dressup); }

    int fullReports = 0;
};

// Asks for five final stars from a map with three star objects. It needs a class of its own
// because the count goes to the fixture's constructor, which picks the content folder by it.
class StarBarOfFive : public StarBar {
protected:
    StarBarOfFive() : StarBar(5) {}
};

TEST_F(StarBar, OneStarNeededStandsAtTheMiddleOfTheRowAndHidesTheOthers) {
    MapContestStarBar* bar = Make(false, {});
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->StarTotalCount(), 1);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(Star("d1")->ActiveSelf());
    EXPECT_FALSE(Star("d2")->ActiveSelf());
    // Step (p1 - p0) / 3 over stars at x -1 and 1: the middle is 0.
    EXPECT_NEAR(Star("l0")->GetTransform().Position().x, 0, 1e-5);
    EXPECT_EQ(fullReports, 1) << "full from the start";
}

TEST_F(StarBarOfFive, MoreStarsNeededThanObjectsLightsAllAndMovesNone) {
    MapContestStarBar* bar = Make(true, {});
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->StarTotalCount(), 3);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true}));
    EXPECT_FLOAT_EQ(Star("l0")->GetTransform().Position().x, -1);
    EXPECT_FLOAT_EQ(Star("l2")->GetTransform().Position().x, 1);
}

TEST_F(StarBar, APendingStarFliesFromItsFigureToTheLastStarWithItsSoundsAndParticle) {
    MapContestStarBar* bar = Make(true, {GLDStylingType::Dressup});
    ASSERT_NE(bar, nullptr);
    // The bar may have reported full while it was built, so the check at the end compares with
    // this count and not with zero.
    const int fullAtStart = fullReports;
    Exit();
    // No frame has run since the signal, so the flying star is made inside the dispatch itself.
    ASSERT_NE(bar->StylingStarGo(), nullptr);
    EXPECT_TRUE(Playing("button_click_06"));
    EXPECT_EQ(bar->StylingStarGo()->GetTransform().LocalScale().x, 1.5f);
    ASSERT_TRUE(engine.RunUntil([bar] { return !bar->IsAddingStars(); }, 60));
    EXPECT_TRUE(Playing("button_click_07"));
    // The particle hangs under the star the flight ends at, which is the last one in the row and
    // not the first.
    EXPECT_NE(Star("l2")->GetTransform().Find("particle_mapstar"), nullptr);
    EXPECT_EQ(Star("l0")->GetTransform().Find("particle_mapstar"), nullptr);
    EXPECT_TRUE(Pending().empty());
    // The count is not capped at the three star objects: three plus one landing gives 4.
    EXPECT_EQ(bar->StarLightCount(), 4);
    EXPECT_EQ(fullReports, fullAtStart + 1) << "the full check runs again";
}

TEST_F(StarBar, PendingStarsFlyOneAfterAnotherInTheOrderEarned) {
    MapContestStarBar* bar = Make(true, {GLDStylingType::Dressup, GLDStylingType::Makeup});
    ASSERT_NE(bar, nullptr);
    Exit();
    std::vector<float> starts;
    const eng::SceneObject* last = nullptr;
    // The condition is also the sampler: it notes x the first time it sees a star other than the
    // last one. Setting last to null between two flights makes the next star count as new even if
    // it gets the same address.
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            const eng::SceneObject* star = bar->StylingStarGo();
            if (star && star != last) starts.push_back(star->GetTransform().Position().x);
            last = star;
            return !bar->IsAddingStars();
        },
        120));
    ASSERT_EQ(starts.size(), 2u);
    // The dress-up figure stands at x -2 and the make-up figure at x -1, so a rising pair proves
    // that the first type earned flew first.
    EXPECT_LT(starts[0], starts[1]) << "dress-up stands left of make-up";
    EXPECT_TRUE(Pending().empty());
}

TEST_F(StarBar, StartingAnEntranceDuringAFlightDropsTheStarAndEmptiesThePendingList) {
    MapContestStarBar* bar = Make(true, {GLDStylingType::Dressup});
    ASSERT_NE(bar, nullptr);
    Exit();
    engine.RunFrames(5);
    // The Ref reads as false once its object is destroyed, so it can be held over the frames that
    // follow, where a raw pointer could not be tested.
    const eng::Ref<eng::SceneObject> flying = bar->StylingStarGo();
    ASSERT_TRUE(flying);
    // The entrance started is not the one the star came from, so the drop does not depend on
    // matching ids.
    Signal<MapEntranceWillEnterSignal>().Dispatch(MapEntranceId::Makeup);
    engine.RunFrames(40);
    EXPECT_FALSE(flying);
    EXPECT_FALSE(bar->IsAddingStars());
    EXPECT_TRUE(Pending().empty());
    EXPECT_FALSE(Playing("button_click_07"));
}

TEST_F(StarBar, APendingTypeWithoutFigureIsSkippedAndTheRestFly) {
    // The small map has no Clinic entrance. Clinic comes first so that a loop that stopped at the
    // failure would leave Dressup pending and fail the test.
    MapContestStarBar* bar = Make(true, {GLDStylingType::Clinic, GLDStylingType::Dressup});
    ASSERT_NE(bar, nullptr);
    Exit();
    ASSERT_TRUE(engine.RunUntil([bar] { return !bar->IsAddingStars(); }, 60));
    EXPECT_TRUE(console.Contains("MapContestStarBar->AddStylingStarsAsync"));
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(bar->StarLightCount(), 4) << "one flight";
}

TEST_F(StarBar, TheGlowCyclesOncePerBarHoweverOftenTheBarIsFull) {
    MapContestStarBar* bar = Make(true, {});
    ASSERT_NE(bar, nullptr);
    // A second full check out of step with the glow, which a second glow would show as extra
    // changes.
    engine.RunFrames(8);
    // Nothing is pending here, so this exit adds no star but repeats the full check, which takes
    // fullReports to 2.
    Exit();
    const std::shared_ptr<eng::Material> material =
        Find<eng::MeshRenderer>("StarBar/Glow")->GetMaterial();
    int changes = 0;
    std::shared_ptr<eng::Asset> shown = material->GetTexture("_MainTex");
    // Textures are compared by pointer after each single frame, so no change is missed. Four
    // changes in 30 frames is about one per seven or eight frames.
    for (int frame = 0; frame < 30; ++frame) {
        engine.RunFrames(1);
        if (material->GetTexture("_MainTex") != shown) ++changes;
        shown = material->GetTexture("_MainTex");
    }
    EXPECT_EQ(fullReports, 2);
    EXPECT_EQ(changes, 4) << "one glow: a texture per interval (a second glow doubles this)";
}

}  // namespace
}  // namespace game::test
