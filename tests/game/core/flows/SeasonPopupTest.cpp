// The season popup over the shipped template: the badges shown first, the badge that animates to
// complete, the flip to a new season, the title block of the language and the complete button.
#include <gtest/gtest.h>

#include <string>

#include "game/core/flows/PopupFixture.h"
#include "game/core/title/SeasonItemView.h"
#include "game/core/title/SeasonPopup.h"
#include "kit/localisation/QuibLanguageSetting.h"

namespace game::test {
namespace {

class SeasonPopupTest : public PopupFixture {
protected:
    void TearDown() override {
        // The language is a global setting, and some cases leave it on Chinese.
        kit::QuibLanguageSetting::SetLanguage(kit::QuibLanguage::English);
        PopupFixture::TearDown();
    }
    // The career at `level` of `season`, `lastLevel` of the season before a season change.
    void StoreCareer(int season, int level, int lastSeason, int lastLevel) {
        // Stored before Rules() is called, so that the rules start from this career. The season
        // and level arguments change places in the text, as the record puts each level before its
        // season.
        Store(R"({"RecordVersion": 1, "UnitInitDic": {"GLDLevelUnit": true}, "LevelRecordData":
            {"CurrLevel": {"Level": )" +
              std::to_string(level) + R"(, "Season": )" + std::to_string(season) +
              R"(}, "LastLevel": {"Level": )" + std::to_string(lastLevel) + R"(, "Season": )" +
              std::to_string(lastSeason) + R"(}, "MaxLevel": 15, "PendingEndShowFlowType": 3}})");
        Rules();
    }
    // One letter a badge, in order: c complete, * current, - normal.
    static std::string Badges(SeasonPopup& popup) {
        // Each badge's sprite is compared with the three sprites of that same badge. A sprite that
        // is none of them gives a question mark, so a badge left without a proper state shows up
        // in the compared string.
        std::string shown;
        for (SeasonItemView* item :
             popup.m_ItemRoot->GetComponentsInChildren<SeasonItemView>(true)) {
            const auto& sprite = item->m_IamgeBg->sprite;
            shown += sprite == item->m_SpriteComplete  ? 'c'
                     : sprite == item->m_SpriteCurrent ? '*'
                     : sprite == item->m_SpriteNormal  ? '-'
                                                       : '?';
        }
        return shown;
    }
    static bool Shown(const eng::Text& text) {
        // The text's parent is the title block that gets switched on or off, so its own active
        // flag is the one to ask.
        return text.GetTransform().Parent()->Owner()->ActiveSelf();
    }
};

// Each case checks the popup twice: after one frame, when it shows the state before the change,
// and after the animation. For level 5 of season 1 the first state is ccc-*: badge 4 has been won
// but still looks normal, and it then turns complete to give cccc*.
TEST_F(SeasonPopupTest, ShowsTheSeasonThenAnimatesTheCompletedBadgeOrTheNewSeason) {
    struct Case {
        const char* what;
        int season, level, lastSeason, lastLevel;
        kit::QuibLanguage language;
        const char* firstBadges;
        const char* firstTitle;
        const char* firstLevel;
        int completeItem;  // 0: none
        bool animates;
        const char* lastBadges;
        const char* lastTitle;
        const char* lastLevelText;
    };
    // When the season has changed, the popup opens on the last season at its last level. After a
    // loss at level 9 that is eight complete badges and the current one under title 1; then it
    // flips to the first badge of season 2. No single badge is completed there, so completeItem is
    // 0 although the popup does animate.
    const Case cases[] = {
        {"level 5 of season 1", 1, 5, 1, 4, kit::QuibLanguage::English, "ccc-*----------", "1", "5",
         4, true, "cccc*----------", "1", "5"},
        {"level 15, the final", 1, 15, 1, 14, kit::QuibLanguage::English, "ccccccccccccc-*", "1",
         "15", 14, true, "cccccccccccccc*", "1", "15"},
        {"season 3 after level 15 of season 2", 3, 1, 2, 15, kit::QuibLanguage::English,
         "cccccccccccccc*", "2", "15", 0, true, "*--------------", "3", "1"},
        {"a season after a loss at level 9", 2, 1, 1, 9, kit::QuibLanguage::English,
         "cccccccc*------", "1", "9", 0, true, "*--------------", "2", "1"},
        {"Chinese", 1, 5, 1, 4, kit::QuibLanguage::ChineseSimplified, "ccc-*----------", "1", "5",
         4, true, "cccc*----------", "1", "5"},
        {"level 1 of the first season", 1, 1, 1, 1, kit::QuibLanguage::ChineseTraditional,
         "*--------------", "1", "1", 0, false, "*--------------", "1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::QuibLanguageSetting::SetLanguage(c.language);
        StoreCareer(c.season, c.level, c.lastSeason, c.lastLevel);
        SeasonPopup* popup = Make<SeasonPopup>(SeasonPopup::ASSET_PATH);
        ASSERT_NE(popup, nullptr);
        engine.RunFrames(1);
        // Both Chinese variants share one title block, so anything but English picks it.
        const bool chinese = c.language != kit::QuibLanguage::English;
        eng::Text& title = chinese ? *popup->m_TextTittle_CN : *popup->m_TextTittle_EN;
        eng::Text& other = chinese ? *popup->m_TextTittle_EN : *popup->m_TextTittle_CN;
        EXPECT_TRUE(Shown(title));
        EXPECT_FALSE(Shown(other));
        EXPECT_EQ(title.text, c.firstTitle);
        EXPECT_EQ(popup->m_TextLevel->text, c.firstLevel);
        EXPECT_EQ(Badges(*popup), c.firstBadges);
        // Badge indices start at 1, which leaves 0 free to mean that no badge is to be completed.
        EXPECT_EQ(popup->CompleteItem() ? popup->CompleteItem()->Index() : 0, c.completeItem);
        EXPECT_EQ(popup->PlayEnable(), c.animates);
        // The complete button waits for the animation. With nothing to animate, as at level 1 of
        // the first season, it is there from the start.
        EXPECT_EQ(popup->m_ButtonComplete->ActiveSelf(), !c.animates);
        EXPECT_FALSE(popup->m_ImageStep->GetTransform().Parent()->Parent()->Owner()->ActiveSelf())
            << "the reward block is hidden";

        // Enough time for either animation to end, so that the checks below see the resting state.
        engine.RunSeconds(8);
        EXPECT_EQ(Badges(*popup), c.lastBadges);
        EXPECT_EQ(title.text, c.lastTitle);
        EXPECT_EQ(popup->m_TextLevel->text, c.lastLevelText);
        EXPECT_TRUE(popup->m_ButtonComplete->ActiveSelf());
        // The button must have come to rest at full size, and the badges below must have turned
        // all the way back to face the player; a flip cut short would leave an angle about y.
        EXPECT_FLOAT_EQ(popup->m_ButtonComplete->GetTransform().LocalScale().x, 1);
        for (SeasonItemView* item :
             popup->m_ItemRoot->GetComponentsInChildren<SeasonItemView>(true))
            EXPECT_NEAR(item->GetTransform().LocalEulerAngles().y, 0, 1e-2f) << item->Index();
        // The popup goes before the rules are stopped, and the next case then stores its own
        // career and starts anew.
        eng::SceneObject::Destroy(popup->Owner());
        Stop();
    }
}

// 14 and 15 are the two sides of the change: the last of the 15 badges has a word in place of its
// number.
TEST(SeasonItemViewTest, CaptionsRunFromE1ToFinal) {
    EXPECT_EQ(SeasonItemView::Caption(1), "E1");
    EXPECT_EQ(SeasonItemView::Caption(14), "E14");
    EXPECT_EQ(SeasonItemView::Caption(15), "FINAL");
}

}  // namespace
}  // namespace game::test
