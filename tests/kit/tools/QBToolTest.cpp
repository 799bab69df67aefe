#include <gtest/gtest.h>

#include "engine/test/ConsoleCapture.h"
#include "kit/localisation/QuibLanguage.h"
#include "kit/tools/QBTool.h"
#include "kit/tools/QuibRandomIdGenerator.h"
#include "kit/tools/QuibTimerData.h"
#include "presentation/PresentationFixture.h"

namespace kit {
namespace {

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
    EXPECT_EQ(QBTool::GetInstance<int>(), nullptr);
    EXPECT_TRUE(console.Contains("QBTool->GetInstance: no game context"));
}

class QBToolContextTest : public presentation::test::PresentationFixture {};

TEST_F(QBToolContextTest, GetInstanceAsksTheGameContext) {
    Game().Injection().Bind<QuibTimerData>().ToSingleton();
    QuibTimerData* timer = QBTool::GetInstance<QuibTimerData>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(QBTool::GetInstance<QuibTimerData>(), timer) << "the same singleton";
    EXPECT_EQ(QBTool::GetInstance<QuibRandomIdGenerator>(), nullptr) << "not bound";
    EXPECT_TRUE(console.Contains("QBTool->GetInstance: "));
}

}  // namespace
}  // namespace kit
