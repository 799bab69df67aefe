// The photo choice screen: on wide screens the thumbnails are larger and further apart, on
// narrower ones they keep the template's places; they drop in with touch off, the OK button waits
// for a pick, and a picked thumbnail is enlarged above the others until another one is picked.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/gfx/Screen.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Canvas.h"
#include "game/styling/covershoot/CoverEditorFixture.h"
#include "game/styling/covershoot/CoverShootResultPopup.h"

namespace game::test {
namespace {

// In screen order from left to right: the layout test pairs these with the x positions -outerX, 0
// and outerX by index.
constexpr CoverPhotoID kShots[] = {CoverPhotoID::CS_Cover_01, CoverPhotoID::CS_Cover_02,
                                   CoverPhotoID::CS_Cover_03};

// Completes the cover editor fixture's record to three shots, so that the choice screen has a
// thumbnail for each id in kShots.
class CoverChoice : public CoverEditorFixture {
protected:
    void SetUp() override {
        CoverEditorFixture::SetUp();
        for (CoverPhotoID id : kShots) {
            // The base SetUp has already stored and picked its own shot for CS_Cover_02; replacing
            // it would break the tie between the record and the fixture's texture.
            if (data->PlayerPhotoDict.contains(id)) continue;
            // The texture goes into others first, since the record's entry is a weak reference:
            // held by nothing else, it would expire at the end of this pass and the thumbnail
            // would have no picture.
            others.push_back(
                std::make_shared<eng::Texture2D>(947, 1080, eng::TextureFormat::RGB24));
            data->PlayerPhotoDict[id] = others.back();
        }
    }
    // The screen, its thumbnails dropped in and touch on again.
    CoverShootResultPopup* Open() {
        auto* choice = Make<CoverShootResultPopup>("UIPrefabs/SelectPhoto");
        ui->GetComponent<eng::Canvas>()->Layout();  // as the frame's painting lays it out
        engine.RunFrames(1);
        EXPECT_FALSE(TouchOn()) << "touch is off while the thumbnails drop in";
        EXPECT_TRUE(engine.RunUntil([this] { return TouchOn(); }, 120));
        engine.RunSeconds(0.5f);
        return choice;
    }
    // The at() throws when the screen has made no thumbnail for the id, so a missing one ends the
    // test instead of yielding a bad reference.
    static CSResultItem& Item(CoverShootResultPopup& choice, CoverPhotoID id) {
        return *choice._photoViewDict.at(id);
    }
    // A click on the thumbnail, when it takes clicks.
    [[nodiscard]] bool Pick(CoverShootResultPopup& choice, CoverPhotoID id) {
        // The click handler is called directly, past the UI's own event dispatch, so the enabled
        // state has to be asked here. That is how a thumbnail already picked comes to return
        // false.
        CSResultItem& item = Item(choice, id);
        if (!item.IsActiveAndEnabled()) return false;
        item.OnPointerClick(eng::PointerEvent{});
        // Time for the enlarging to end, since the callers compare scales to within 0.001.
        engine.RunSeconds(0.5f);
        return true;
    }

    // The shots besides the fixture's, which the record only refers to.
    std::vector<std::shared_ptr<eng::Texture2D>> others;
};

TEST_F(CoverChoice, WideScreensSpreadAndEnlargeTheThumbnails) {
    struct Case {
        const char* what;
        int width, height;
        float scale, focusScale, outerX;
    };
    const Case cases[] = {
        {"16 : 9", 1920, 1080, 1.2f, 1.4f, 400},
        {"4 : 3", 1024, 768, 1.1f, 1.3f, 330},
    };
    for (const Case& c : cases) {
        // Before Open(), because the screen lays out its thumbnails for the size it finds when it
        // opens.
        eng::Screen::SetSize(c.width, c.height);
        CoverShootResultPopup* choice = Open();
        ASSERT_NE(choice, nullptr) << c.what;
        // The 1.15 lies between the two expected scales, so this asks for true in the 16 : 9 case
        // and false in the 4 : 3 case.
        EXPECT_EQ(choice->CheckScreenRatio(), c.scale > 1.15f) << c.what;
        const float xs[] = {-c.outerX, 0, c.outerX};
        for (size_t i = 0; i < 3; ++i) {
            const eng::Transform& item = Item(*choice, kShots[i]).GetTransform();
            EXPECT_NEAR(item.LocalPosition().x, xs[i], 0.01f) << c.what << " " << i;
            EXPECT_NEAR(item.LocalPosition().y, 0, 0.01f) << c.what << " " << i << " dropped in";
            EXPECT_NEAR(item.LocalScale().x, c.scale, 0.001f) << c.what << " " << i;
            ASSERT_TRUE(Item(*choice, kShots[i]).m_Photo->sprite) << c.what << " " << i;
            EXPECT_EQ(Item(*choice, kShots[i]).m_Photo->sprite->Texture(),
                      data->PlayerPhotoDict.at(kShots[i]).lock())
                << c.what << " " << i;
        }
        EXPECT_TRUE(choice->_titleTxet->ActiveSelf()) << c.what;
        ASSERT_TRUE(Pick(*choice, CoverPhotoID::CS_Cover_03)) << c.what;
        EXPECT_NEAR(Item(*choice, CoverPhotoID::CS_Cover_03).GetTransform().LocalScale().x,
                    c.focusScale, 0.001f)
            << c.what;
        // The screen goes before the next size is set, so that each case opens on a stage without
        // the previous one.
        eng::SceneObject::Destroy(choice->Owner());
        engine.RunFrames(1);
    }
}

// A pick moves the thumbnail between two parents: m_Root_High draws it above its neighbours, and
// m_Root_Low takes it back when another is picked. Scale, selected mark and click handling have to
// change along with the parent.
TEST_F(CoverChoice, OKWaitsForAPickAndAPickedThumbnailStaysOnTopUntilAnotherIsPicked) {
    CoverShootResultPopup* choice = Open();
    EXPECT_FALSE(choice->mBtnOk->ActiveSelf());
    CSResultItem& first = Item(*choice, CoverPhotoID::CS_Cover_01);
    CSResultItem& second = Item(*choice, CoverPhotoID::CS_Cover_02);

    ASSERT_TRUE(Pick(*choice, CoverPhotoID::CS_Cover_01));
    EXPECT_TRUE(choice->mBtnOk->ActiveSelf());
    EXPECT_EQ(data->SelectPhotoId, CoverPhotoID::CS_Cover_01);
    EXPECT_TRUE(first.m_Selected->ActiveSelf());
    EXPECT_EQ(first.Owner()->Parent(), choice->m_Root_High.Get());
    EXPECT_FALSE(Pick(*choice, CoverPhotoID::CS_Cover_01)) << "a picked thumbnail takes no clicks";
    EXPECT_TRUE(first.scalePanel->Enabled());

    // The second pick has to undo the first one completely: scale, parent, mark and the disabled
    // clicks. Left disabled, the first photo could not be picked again.
    ASSERT_TRUE(Pick(*choice, CoverPhotoID::CS_Cover_02));
    EXPECT_EQ(data->SelectPhotoId, CoverPhotoID::CS_Cover_02);
    EXPECT_NEAR(first.GetTransform().LocalScale().x, choice->_originScale, 0.001f);
    EXPECT_EQ(first.Owner()->Parent(), choice->m_Root_Low.Get());
    EXPECT_FALSE(first.m_Selected->ActiveSelf());
    EXPECT_TRUE(first.Enabled());
    EXPECT_EQ(second.Owner()->Parent(), choice->m_Root_High.Get());
    EXPECT_NEAR(second.GetTransform().LocalScale().x, choice->_focusScale, 0.001f);
}

}  // namespace
}  // namespace game::test
