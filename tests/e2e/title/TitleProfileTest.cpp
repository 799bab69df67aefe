// The profile's popups on their own over the booted title: the level text, the name popup, the
// profile flying out of the avatar button, and the rank button.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "e2e/support/TitleFlowFixture.h"
#include "engine/gfx/Texture2D.h"
#include "game/core/flows/NamePopup.h"
#include "game/core/flows/ProfilePopup.h"
#include "game/core/map/MapRankButton.h"
#include "kit/core/QuibRoot.h"
#include "kit/localisation/GameLocalization.h"
#include "kit/main/QuibMainController.h"

namespace e2e {
namespace {

using game::GLDFTUEStepId;

// The level text is checked through a static call, with no popup open. The second half follows one
// name from the record into the field and back out through a separately loaded record.
TEST_F(TitleFlow, TheProfileShowsTheLevelAndTheNamePopupSavesOnlyANewName) {
    Boot();
    EXPECT_EQ(game::ProfilePopup::LevelText("Season {0} Level {1}", 2, 7), "Season 2 Level 7");
    struct Case {
        const char* what;
        const char* format;
    };
    // A format that does not fit comes back untouched instead of half filled: "{0:D2}/{1}" with 2
    // and 7 stays "{0:D2}/{1}" and does not become "02/7".
    for (const Case& c : {Case{"a third placeholder", "{0} {1} {2}"},
                          Case{"a format spec", "{0:D2}/{1}"}, Case{"a lone brace", "Level {1"}}) {
        // Cleared for each case, so the warning found below must come from this format and not
        // from the one before it.
        console.Clear();
        EXPECT_EQ(game::ProfilePopup::LevelText(c.format, 2, 7), c.format) << c.what;
        EXPECT_TRUE(console.Contains("does not fit a season and a level")) << c.what;
    }

    kit::QuibMainController::ShowPopup("NamePopup", kernel::IModalMaskType::NonMasked,
                                       kit::QuibAudioID::None);
    ASSERT_TRUE(engine->RunUntil([] { return Find<game::NamePopup>(); }, 30));
    engine->RunFrames(20);
    game::NamePopup* popup = Find<game::NamePopup>();
    EXPECT_EQ(popup->m_InputField->GetText(), RoleRecord().RoleName());
    EXPECT_FALSE(popup->conformButton_gray->Owner()->ActiveSelf());
    popup->m_InputField->SetText("");
    engine->RunFrames(1);
    // The grey object lies over the save button, so active here means that saving is blocked. It
    // was inactive above while the field held the current name.
    EXPECT_TRUE(popup->conformButton_gray->Owner()->ActiveSelf()) << "an empty field covers save";
    popup->m_InputField->SetText("Nova");
    Click(kit::QuibUIButtonID::Popop_Name_Save);
    ASSERT_TRUE(engine->RunUntil([] { return !Find<game::NamePopup>(); }, 60));
    // The live record could show the new name without anything having been stored. A second module
    // filled by injection has to get "Nova" from what was saved.
    auto saved = std::make_unique<game::GameRoleModule>();
    kit::QuibRoot::Context()->Injection().Inject(*saved);
    EXPECT_EQ(saved->RoleName(), "Nova");
}

TEST_F(TitleFlow, TheProfileFliesOutOfTheAvatarButtonAndBackAndReloadsTheAvatar) {
    Boot();
    kit::QuibMainController::ShowPopup("ProfilePopup", kernel::IModalMaskType::NonMasked,
                                       kit::QuibAudioID::None);
    ASSERT_TRUE(engine->RunUntil([] { return Find<game::ProfilePopup>(); }, 30));
    game::ProfilePopup* profile = Find<game::ProfilePopup>();
    eng::Transform& panel = profile->m_ScaleParent->GetTransform();
    // Taken before the animation has run, as the fixed point that both the opening and the closing
    // flight are measured against.
    const eng::Vector3 origin = profile->_originPos->GetTransform().Position();
    engine->RunFrames(1);
    EXPECT_LT(panel.LocalScale().x, 0.5f) << "it starts small at the avatar button";
    engine->RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);
    // Read only once the scale has reached 1, so this is the resting place. It must lie more than
    // 100 units from the button in x, or the comparison during closing would prove little.
    const eng::Vector3 laidOut = panel.Position();
    EXPECT_GT(std::abs(laidOut.x - origin.x), 100);
    EXPECT_EQ(profile->m_NameText->text, RoleRecord().RoleName());
    EXPECT_EQ(profile->m_RankingText->text,
              game::ProfilePopup::LevelText(kit::GameLocalization::Get("txt_level"), 1, 1));

    // A dummy 2x2 texture makes the reload visible: had the image been null already, the null
    // check after the signal would pass without any reload.
    profile->_avatarImage->texture = std::make_shared<eng::Texture2D>(2, 2);
    kit::QuibRoot::GetInstance<game::MapAvatarUpdatedSignal>()->Dispatch();
    EXPECT_EQ(profile->_avatarImage->texture, nullptr) << "reloaded: no snapshot saved yet";

    Click(kit::QuibUIButtonID::Popup_Close);
    engine->RunSeconds(0.3f);
    // The popup has to outlive the close click while its panel flies back. After 0.3 s it still
    // exists and is nearer to the button than at rest, and only later does it go away.
    ASSERT_NE(Find<game::ProfilePopup>(), nullptr);
    EXPECT_LT(std::abs(panel.Position().x - origin.x), std::abs(laidOut.x - origin.x));
    ASSERT_TRUE(engine->RunUntil([] { return !Find<game::ProfilePopup>(); }, 30));
}

TEST_F(TitleFlow, TheRankButtonIsHiddenWhileTheFirstContestIsNotPlayed) {
    Boot();
    // Each call builds a new button and runs one frame, so its visibility is settled before it is
    // read. The second button is made after the step is completed; the first is not expected to
    // reappear.
    auto makeButton = [this] {
        eng::SceneObject* object = eng::SceneObject::Create("RankButton");
        auto* button = object->AddComponent<game::MapRankButton>();
        engine->RunFrames(1);
        return button;
    };
    EXPECT_FALSE(makeButton()->Owner()->ActiveSelf());
    Steps().CompleteStep(GLDFTUEStepId::Contest);
    game::MapRankButton* button = makeButton();
    ASSERT_TRUE(button->Owner()->ActiveSelf());
    button->OnButtonClick();
    engine->RunFrames(1);
    EXPECT_TRUE(console.Contains("RankVideoPopup")) << "asked for by its template name";
}

}  // namespace
}  // namespace e2e
