// The cover shoot's shared record and scene module: one record across visits, the sticker
// catalogue, the phone poses, the random sticker places, and the scene's bindings.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "game/core/RecordFixture.h"
#include "game/styling/covershoot/CoverShootData.h"
#include "game/styling/covershoot/CoverShootSignals.h"
#include "game/styling/covershoot/QuibCoverShootModule.h"
#include "kit/core/QuibRoot.h"

namespace game::test {
namespace {

class CoverShootDataTest : public RecordFixture {
protected:
    template <class T>
    bool Bound() {
        return Game().Injection().template GetBinding<T>() != nullptr;
    }
};

TEST_F(CoverShootDataTest, EveryVisitBindsTheSameRecordSoTheFilterCarriesOver) {
    auto* module = eng::SceneObject::Create("Module")->AddComponent<QuibCoverShootModule>();
    module->Init({});
    CoverShootData* first = kit::QuibRoot::GetInstance<CoverShootData>();
    ASSERT_EQ(first, CoverShootData::Instance().get());
    EXPECT_TRUE(Bound<CSCoverShowSingal>());
    EXPECT_TRUE(Bound<CSStartSelectedSingal>());
    EXPECT_TRUE(Bound<CSRetrySingal>());
    EXPECT_TRUE(Bound<CSCreateStarSignal>());
    const int before = first->PlayerFilterType;
    first->PlayerFilterType = 7;
    first->SelectPhotoId = CoverPhotoID::CS_Cover_03;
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
    ASSERT_EQ(data.StickerFileNames.size(), 55u);
    EXPECT_EQ(data.StickerFileNames.front(), "icon_000");
    EXPECT_EQ(data.StickerFileNames[7], "icon_007");
    EXPECT_EQ(data.StickerFileNames.back(), "icon_054");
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
    const Case cases[] = {
        {0, {0.026f, 1.701f, 0.604f}, {21.678f, -175.534f, -1.289f}},
        {1, {0.223f, 1.721f, 0.538f}, {25.18f, -170.265f, 0.803f}},
        {2, {0.057f, 1.72f, 0.58f}, {25.1812f, -174.0f, -0.789f}},
        {3, {}, {}},
        {-1, {}, {}},
    };
    for (const Case& c : cases) {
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
        const float side = p.x < 0 ? -p.x : p.x;
        EXPECT_GE(side, 120.0f);
        EXPECT_LE(side, 200.0f);
        EXPECT_GE(p.y, -200.0f);
        EXPECT_LE(p.y, 200.0f);
        EXPECT_EQ(p.z, 0.0f);
        (p.x < 0 ? left : right) = true;
    }
    EXPECT_TRUE(left && right);
}

}  // namespace
}  // namespace game::test
