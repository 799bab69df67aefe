// The upload screen: the finished cover (shot, stickers, the player's filter), a bar full after
// two seconds with one "uploadingNext", and a label whose dots run for as long as it exists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "game/styling/covershoot/CSUpLoadingPanel.h"
#include "game/styling/covershoot/CoverEditorFixture.h"
#include "kit/core/KitSignals.h"
#include "kit/core/QuibRoot.h"

namespace game::test {
namespace {

// Runs the upload panel on virtual time and checks its bar, its label and the cover it puts
// together. SetUp listens for click ids on QuibUIButtonTriggerClickSignal, so the panel's request
// for the next step ends up as a string in `triggers`. Each test gets its panel from Open and then
// moves time on by frames or seconds. Whatever the cover should show is written to `data` before
// Open is called.
class CoverUpload : public CoverEditorFixture {
protected:
    void SetUp() override {
        CoverEditorFixture::SetUp();
        kit::QuibRoot::GetInstance<kit::QuibUIButtonTriggerClickSignal>()->AddListener(
            [this](const kit::QuibUIButtonIDProperty& id) {
                // Ids that use their first value are left out; an id without a second value is
                // recorded as an empty string and so still counts as a trigger.
                if (!id.FirstUsed()) triggers.push_back(id.Second().value_or(""));
            });
    }
    CSUpLoadingPanel* Open() {
        auto* panel = Make<CSUpLoadingPanel>(CSUpLoadingPanel::kTemplatePath);
        // The tests read the panel after its first frame, when the bar may already have moved a
        // little, hence the limit of 0.05 instead of zero.
        engine.RunFrames(1);
        return panel;
    }

    std::vector<std::string> triggers;
};

TEST_F(CoverUpload, TheBarIsFullAfterTwoSecondsAndTheNextStepIsAskedForOnce) {
    CSUpLoadingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_LT(panel->_barFill->FillAmount(), 0.05f);
    engine.RunSeconds(1.8f);
    EXPECT_TRUE(triggers.empty());
    // A steady fill stands near 0.9 after 1.8 of 2 seconds; the next 0.3 seconds carry it past the
    // end.
    EXPECT_GT(panel->_barFill->FillAmount(), 0.85f);
    engine.RunSeconds(0.3f);
    EXPECT_EQ(triggers, std::vector<std::string>{"uploadingNext"});
    EXPECT_EQ(panel->_barFill->FillAmount(), 1);
    // A full bar must not ask again on later frames.
    engine.RunSeconds(3);
    EXPECT_EQ(triggers.size(), 1u);
}

TEST_F(CoverUpload, TheDotsRunEveryHalfSecondForAsLongAsTheScreenExists) {
    CSUpLoadingPanel* panel = Open();
    std::vector<std::string> shown{panel->_txtLoading->text};
    // At 30 frames a second this is four seconds, twice the time the bar needs, so the dots are
    // also watched after it is full.
    for (int frame = 0; frame < 30 * 4; ++frame) {
        engine.RunFrames(1);
        if (panel->_txtLoading->text != shown.back()) shown.push_back(panel->_txtLoading->text);
    }
    // Stops the test before the loop below could read past the end of `shown`.
    ASSERT_GE(shown.size(), 8u);
    const std::vector<std::string> cycle{"Uploading .", "Uploading ..", "Uploading ..."};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(shown[i], cycle[i % 3]) << i;
}

TEST_F(CoverUpload, TheCoverShowsTheShotItsStickersAndThePlayersFilter) {
    data->PlayerStickerSaveInfos = {{"icon_003", {-100, 20, 0}, {60, 60}, {0, 0, 30}},
                                    {"icon_010", {120, -40, 0}, {80, 80}, {0, 0, 0}}};
    data->PlayerFilterType = static_cast<int>(GameInstaFilterType::IF_Sepia);
    CSUpLoadingPanel* panel = Open();
    ASSERT_TRUE(panel->_imageContent->sprite);
    EXPECT_EQ(panel->_imageContent->sprite->Texture(), shot);
    const eng::Transform& cover = *panel->_imageContent->GetTransform().Parent();
    ASSERT_EQ(cover.ChildCount(), 3u) << "the picture and two stickers";
    // Child 0 is the picture, so the stickers start at index 1, in the order they were saved.
    const eng::Transform& first = *cover.GetChild(1);
    EXPECT_EQ(first.LocalPosition(), (eng::Vector3{-100, 20, 0}));
    EXPECT_NEAR(first.LocalEulerAngles().z, 30, 0.01f);
    ASSERT_TRUE(panel->_imageContent->material);
    // Holds only if GenerateFilterMaterial gives the same material object when asked again.
    EXPECT_EQ(panel->_imageContent->material,
              data->FilterDataDic.at(GameInstaFilterType::IF_Sepia).GenerateFilterMaterial());

    data->PlayerFilterType = CoverShootData::kNoFilter;
    EXPECT_EQ(Open()->_imageContent->material, nullptr) << "no filter, no material";
}

}  // namespace
}  // namespace game::test
