// The cover shoot's shared record and scene module: one record across visits, the sticker
// catalogue, the phone poses, the random sticker places, and the scene's bindings.
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "game/core/RecordFixture.h"
#include "game/styling/covershoot/CoverShootData.h"
#include "game/styling/covershoot/CoverShootSignals.h"
#include "game/styling/covershoot/QuibCoverShootModule.h"
#include "kit/core/QuibRoot.h"

namespace game::test {
namespace {

// Covers the record that outlives a visit to the cover shoot, the module that binds it, and the
// helpers that turn stickers into scene objects. The first test runs the module through Init,
// Clean and Init again, while the others mostly build their own CoverShootData and call it
// directly. Tests that involve chance seed the generator first, then draw often enough to see both
// the limits and the spread of the results.
class CoverShootDataTest : public RecordFixture {
protected:
    template <class T>
    bool Bound() {
        // Looks up the binding itself instead of asking for an instance, so a null result shows
        // that the module has released the type.
        return Game().Injection().template GetBinding<T>() != nullptr;
    }
};

TEST_F(CoverShootDataTest, EveryVisitBindsTheSameRecordSoTheFilterCarriesOver) {
    auto* module = eng::SceneObject::Create("Module")->AddComponent<QuibCoverShootModule>();
    module->Init({});
    CoverShootData* first = kit::QuibRoot::GetInstance<CoverShootData>();
    // The injected object has to be the shared instance, not one made for this visit; the
    // carry-over checked below depends on it.
    ASSERT_EQ(first, CoverShootData::Instance().get());
    EXPECT_TRUE(Bound<CSCoverShowSingal>());
    EXPECT_TRUE(Bound<CSStartSelectedSingal>());
    EXPECT_TRUE(Bound<CSRetrySingal>());
    EXPECT_TRUE(Bound<CSCreateStarSignal>());
    // The shared record lives on after this test, so the filter is remembered here and put back
    // before the last Clean.
    const int before = first->PlayerFilterType;
    first->PlayerFilterType = 7;
    first->SelectPhotoId = CoverPhotoID::CS_Cover_03;
    // Clean removes the bindings but must leave the record's contents alone: the 7 set above is
    // read again after the next Init.
    module->Clean();
    EXPECT_FALSE(Bound<CoverShootData>());
    EXPECT_FALSE(Bound<CSCoverShowSingal>());
    EXPECT_FALSE(Bound<CSCreateStarSignal>());

    module->Init({});
    CoverShootData* second = kit::QuibRoot::GetInstance<CoverShootData>();
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->PlayerFilterType, 7);
    EXPECT_EQ(second->SelectPhotoId, CoverPhotoID::CS_Cover_03);
    second->PlayerFilterType = before;
    module->Clean();
}

TEST_F(CoverShootDataTest, AFreshRecordHasNoFilterAndTheFiftyFiveStickers) {
    CoverShootData data;
    EXPECT_EQ(data.PlayerFilterType, -1);
    // The numbering starts at 000, so 55 names end at icon_054 and an index equals the number in
    // its name.
    ASSERT_EQ(data.StickerFileNames.size(), 55u);
    EXPECT_EQ(data.StickerFileNames.front(), "icon_000");
    EXPECT_EQ(data.StickerFileNames[7], "icon_007");
    EXPECT_EQ(data.StickerFileNames.back(), "icon_054");
    // The constructor has already filled the list. A second fill that appended without clearing
    // would leave 110 names.
    data.Init();
    EXPECT_EQ(data.StickerFileNames.size(), 55u) << "Init builds the catalogue afresh";
    EXPECT_EQ(data.PlayerTargetPhoto(), nullptr) << "no shot taken";
}

TEST_F(CoverShootDataTest, PhoneCameraPosesByIndex) {
    struct Case {
        int index;
        eng::Vector3 position;
        eng::Vector3 rotation;
    };
    // Indexes 0 to 2 have a pose of their own. One past the end and a negative index both give
    // default vectors instead of reading outside a table.
    const Case cases[] = {
        {0, {0.026f, 1.701f, 0.604f}, {21.678f, -175.534f, -1.289f}},
        {1, {0.223f, 1.721f, 0.538f}, {25.18f, -170.265f, 0.803f}},
        {2, {0.057f, 1.72f, 0.58f}, {25.1812f, -174.0f, -0.789f}},
        {3, {}, {}},
        {-1, {}, {}},
    };
    for (const Case& c : cases) {
        // Element 0 is the position and element 1 the rotation; swapping them would still compile,
        // as both are Vector3.
        const auto pose = CoverShootData::getCameraPosRotationByPhoneIndex(c.index);
        EXPECT_EQ(pose[0], c.position) << c.index;
        EXPECT_EQ(pose[1], c.rotation) << c.index;
    }
}

TEST_F(CoverShootDataTest, RandomStickersSitLeftOrRightOfTheMiddle) {
    eng::Random::Seed(11);
    bool left = false;
    bool right = false;
    for (int i = 0; i < 200; ++i) {
        const eng::Vector3 p = CoverShootData::GetRandomStickerPostion();
        // The distance from the middle, whichever side was drawn. Requiring 120 to 200 keeps the
        // strip between -120 and 120 free, while y may fall anywhere from -200 to 200.
        const float side = p.x < 0 ? -p.x : p.x;
        EXPECT_GE(side, 120.0f);
        EXPECT_LE(side, 200.0f);
        EXPECT_GE(p.y, -200.0f);
        EXPECT_LE(p.y, 200.0f);
        EXPECT_EQ(p.z, 0.0f);
        (p.x < 0 ? left : right) = true;
    }
    // The limits alone would also pass if each draw landed on one side, so both sides must have
    // turned up in the 200 draws.
    EXPECT_TRUE(left && right);
}

TEST_F(CoverShootDataTest, TheFilterTableHoldsTheEighteenFiltersWithTheirTexturesInOrder) {
    const CoverShootData data;
    ASSERT_EQ(data.FilterDataDic.size(), 18u);
    for (const auto& [type, filter] : data.FilterDataDic) {
        // The type is held twice, as the table's key and inside the filter, and the two must
        // agree.
        EXPECT_EQ(filter.FilterType(), type);
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // prefix check.
        EXPECT_EQ(filter.ShaderName().rfind("Quib/UI/Default/Filter - ", 0), 0u);
    }
    const GameInstaFilterData& earlybird = data.FilterDataDic.at(GameInstaFilterType::IF_Earlybird);
    EXPECT_EQ(earlybird.ShaderName(), "Quib/UI/Default/Filter - EarlyBird Map");
    const GameInstaFilterData::TextureProperties expected = {
        {"_CurvesTex", "filter/earlyBirdCurves"},
        {"_OverlayTex", "filter/earlybirdOverlayMap"},
        {"_VigMapTex", "filter/vignetteMap"},
        {"_BlowoutTex", "filter/earlybirdBlowout"},
        {"_MainMapTex", "filter/earlybirdMap"}};
    EXPECT_EQ(earlybird.TexturePropertyDic(), expected);
    // A filter's shader cannot be worked out from its type: IF_1977 uses the shader named
    // Nashville.
    EXPECT_EQ(data.FilterDataDic.at(GameInstaFilterType::IF_1977).ShaderName(),
              "Quib/UI/Default/Filter - Nashville Map");
    // An empty texture list is valid, so code that walks the table must not expect a first entry.
    EXPECT_TRUE(data.FilterDataDic.at(GameInstaFilterType::IF_Sepia).TexturePropertyDic().empty());
    eng::Random::Seed(3);
    std::set<GameInstaFilterType> drawn;
    // An even draw gives each of the 18 filters about 22 hits in 400, so a type that is missing
    // points to the range of the draw rather than to bad luck.
    for (int i = 0; i < 400; ++i) drawn.insert(data.getRandomFilterType());
    EXPECT_EQ(drawn.size(), 18u);
    // The set is ordered, so rbegin is the highest type drawn. It shows that the upper end of the
    // range is reachable and nothing beyond it comes out.
    EXPECT_EQ(*drawn.rbegin(), GameInstaFilterType::IF_Hudson);
}

TEST_F(CoverShootDataTest, CreateStickersMakesRandomOnesForNoListAndNoneForAnEmptyOne) {
    const CoverShootData data;
    eng::Random::Seed(5);
    for (int run = 0; run < 20; ++run) {
        eng::SceneObject* parent = eng::SceneObject::Create("Cover");
        // A null list asks for random stickers, between one and three of them. A new parent for
        // each run keeps the counts from adding up.
        data.CreateStickers(parent, nullptr);
        const auto images = parent->GetComponentsInChildren<eng::Image>();
        EXPECT_GE(images.size(), 1u);
        EXPECT_LE(images.size(), 3u);
        eng::SceneObject::Destroy(parent);
    }
    const std::vector<ContestStickerSaveInfo> none;
    eng::SceneObject* empty = eng::SceneObject::Create("Empty");
    // A pointer to an empty list is not the same as null: it stands for a cover with no stickers
    // and must stay bare.
    data.CreateStickers(empty, &none);
    EXPECT_TRUE(empty->GetComponentsInChildren<eng::Image>().empty());
}

TEST_F(CoverShootDataTest, CreateStickersPlacesEachSavedSticker) {
    const CoverShootData data;
    const std::vector<ContestStickerSaveInfo> infos = {
        {"icon_004", {150, -20, 0}, {64, 64}, {0, 0, 30}},
        {"icon_054", {-130, 180, 0}, {90, 90}, {0, 0, -45}},
    };
    // This parent is given no UiRect, and the saved positions and sizes are expected back
    // unscaled.
    eng::SceneObject* parent = eng::SceneObject::Create("Cover");
    data.CreateStickers(parent, &infos);
    const auto images = parent->GetComponentsInChildren<eng::Image>();
    ASSERT_EQ(images.size(), 2u);
    for (size_t i = 0; i < infos.size(); ++i) {
        // Images are matched to records by index, so the children have to come out in the order of
        // the list.
        const eng::Transform& at = images[i]->Owner()->GetTransform();
        EXPECT_EQ(at.LocalPosition(), infos[i].postion) << i;
        // Angles read back as 0 to 360, so the saved -45 is compared as 315 while 30 stays as it
        // is.
        EXPECT_NEAR(at.LocalEulerAngles().z,
                    infos[i].rotation.z < 0 ? infos[i].rotation.z + 360 : infos[i].rotation.z, 1e-3)
            << i;
        EXPECT_EQ(foundation::RectTransformExtensions::GetSize(
                      images[i]->Owner()->GetComponent<eng::UiRect>()),
                  infos[i].size)
            << i;
    }
}

// The preview's photo is about twice the editor's: each sticker lands on the same spot of the
// picture, at the same share of its size.
TEST_F(CoverShootDataTest, CreateStickersPlaceAndSizeEachStickerRelativeToItsPhoto) {
    CoverShootData data;
    // The size of the photo on which the stickers were placed; the scale is the frame's size
    // divided by this one.
    data.PlayerStickerPhotoSize = {292, 316};
    const std::vector<ContestStickerSaveInfo> infos = {
        {"icon_004", {146, -79, 0}, {64, 64}, {0, 0, 30}},
    };
    // In the second case the ratios are 584 / 292 = 2 across and 474 / 316 = 1.5 down. The
    // position takes each axis by its own ratio, 146 * 2 = 292 and -79 * 1.5 = -118.5. The sticker
    // grows by 1.5 on both sides, 64 * 1.5 = 96, and so stays square.
    struct Case {
        const char* what;
        eng::Vector2 frame;
        eng::Vector3 position;
        eng::Vector2 size;
    } cases[] = {
        {"the editor's size", {292, 316}, {146, -79, 0}, {64, 64}},
        {"twice as wide, 1.5 times as high", {584, 474}, {292, -118.5f, 0}, {96, 96}},
    };
    for (const Case& c : cases) {
        eng::SceneObject* parent = eng::SceneObject::Create("Cover");
        // The frame's size is read from the parent's rectangle, so it has to be set before the
        // stickers are created.
        parent->AddComponent<eng::UiRect>()->SetSizeDelta(c.frame);
        data.CreateStickers(parent, &infos);
        const auto images = parent->GetComponentsInChildren<eng::Image>();
        ASSERT_EQ(images.size(), 1u) << c.what;
        const eng::Transform& at = images[0]->Owner()->GetTransform();
        EXPECT_EQ(at.LocalPosition(), c.position) << c.what;
        EXPECT_EQ(foundation::RectTransformExtensions::GetSize(
                      images[0]->Owner()->GetComponent<eng::UiRect>()),
                  c.size)
            << c.what;
        eng::SceneObject::Destroy(parent);
    }
}

TEST_F(CoverShootDataTest, RandomStickerRecordsDrawCountSizeAndTurnFromTheirRanges) {
    const CoverShootData data;
    eng::Random::Seed(9);
    std::set<size_t> counts;
    for (int run = 0; run < 100; ++run) {
        const auto infos = data.GetRandomStickerSaveInfos();
        counts.insert(infos.size());
        for (const ContestStickerSaveInfo& info : infos) {
            EXPECT_EQ(info.fileName.rfind("icon_0", 0), 0u);
            // Width and height must be equal in each record, so a random sticker is square.
            EXPECT_EQ(info.size.x, info.size.y);
            // Both limits are inclusive: a side of 99 or a turn of 44 is allowed, 100 or 45 is
            // not.
            EXPECT_GE(info.size.x, 50.0f);
            EXPECT_LE(info.size.x, 99.0f);
            EXPECT_GE(info.rotation.z, -45.0f);
            EXPECT_LE(info.rotation.z, 44.0f);
        }
    }
    // Comparing the whole set proves two things at once: 1, 2 and 3 each occur, and no run gives 0
    // or more than 3.
    EXPECT_EQ(counts, (std::set<size_t>{1, 2, 3}));
}

}  // namespace
}  // namespace game::test
