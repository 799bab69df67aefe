/*
 * Turns names into enumerators, fetches singletons, measures animation clips and judges a device
 * by its memory, each through QBTool. Enumerators and memory need no running game, so their tests
 * stand alone. The singleton lookup is tried both without a game context and inside the one that
 * the fixture provides. The memory size is shared by the whole process, so the test that changes
 * it also restores it.
 */
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/test/ConsoleCapture.h"
#include "kit/base/QuibLanguage.h"
#include "kit/base/QuibRandomIdGenerator.h"
#include "kit/base/QuibTimerData.h"
#include "kit/tools/QBTool.h"
#include "presentation/PresentationFixture.h"

namespace kit {
namespace {

// Both functions must agree on every row. Case counts, and digits are not read as a member's
// value.
TEST(QBToolTest, EnumerationsByExactMemberName) {
    struct Case {
        const char* what;
        const char* name;
        std::optional<QuibLanguage> expected;
    } cases[] = {
        {"a member", "Italien", QuibLanguage::Italien},
        {"the first member", "English", QuibLanguage::English},
        {"names are case-sensitive", "english", std::nullopt},
        {"an unknown name", "Klingon", std::nullopt},
        {"a number is no name", "3", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QBTool::GetEnmu<QuibLanguage>(c.name), c.expected) << c.what;
        EXPECT_EQ(QBTool::TrunEnum<QuibLanguage>(c.name), c.expected) << c.what;
    }
}

TEST(QBToolTest, GetInstanceWithoutAKernelGivesNull) {
    eng::test::ConsoleCapture console;
    // No fixture is used, so no game context exists. The lookup gives null and names the missing
    // context in the log.
    EXPECT_EQ(QBTool::GetInstance<int>(), nullptr);
    EXPECT_TRUE(console.Contains("QBTool->GetInstance: no game context"));
}

// Adds nothing to its base. Its own name is needed because GoogleTest doesn't allow TEST and
// TEST_F in one suite.
class QBToolContextTest : public presentation::test::PresentationFixture {};

TEST_F(QBToolContextTest, GetInstanceAsksTheGameContext) {
    Game().Injection().Bind<QuibTimerData>().ToSingleton();
    QuibTimerData* timer = QBTool::GetInstance<QuibTimerData>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(QBTool::GetInstance<QuibTimerData>(), timer) << "the same singleton";
    // A context alone isn't enough: a type without a binding gives null and a log entry too.
    EXPECT_EQ(QBTool::GetInstance<QuibRandomIdGenerator>(), nullptr) << "not bound";
    EXPECT_TRUE(console.Contains("QBTool->GetInstance: "));
}

TEST_F(QBToolContextTest, AnAnimationsLengthComesFromTheObjectsClipPlayer) {
    eng::SceneObject* bare = eng::SceneObject::Create("Bare");
    eng::SceneObject* animated = eng::SceneObject::Create("Animated");
    auto* player = animated->AddComponent<eng::ClipPlayer>();
    player->SetDefaultClip(std::make_shared<eng::AnimClip>("idle", 1.5f, true));
    player->AddClip(std::make_shared<eng::AnimClip>("jump", 0.75f, false), "jump");
    struct Case {
        const char* what;
        eng::SceneObject* object;
        const char* anim;
        float length;
    };
    // An empty name asks for the default clip. A missing player and an unknown clip both give 0,
    // so a caller can't tell them apart.
    const Case cases[] = {
        {"no clip player", bare, "", 0},
        {"the default clip", animated, "", 1.5f},
        {"a named clip", animated, "jump", 0.75f},
        {"no such clip", animated, "spin", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QBTool::GetAnimLength(*c.object, c.anim), c.length) << c.what;
}

TEST(QBToolTest, ALowDeviceHasLessThan600MegabytesOfMemory) {
    const int memory = eng::App::SystemMemorySize();
    struct Case {
        int megabytes;
        bool low;
    };
    // The limit itself is not low: 599 is below it, 600 is not. EXPECT lets the loop go on after a
    // failure, so the line that restores the old size is still reached.
    for (const Case& c : {Case{599, true}, Case{600, false}, Case{4096, false}}) {
        eng::App::SetSystemMemorySize(c.megabytes);
        EXPECT_EQ(QBTool::IsLowDevice(), c.low) << c.megabytes;
    }
    eng::App::SetSystemMemorySize(memory);
}

}  // namespace
}  // namespace kit
