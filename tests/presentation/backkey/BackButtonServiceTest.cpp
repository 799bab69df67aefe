#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/PresentationFixture.h"
#include "presentation/backkey/BackButtonService.h"

namespace presentation::test {
namespace {

class FakeCoreServices : public kernel::IYoxaCoreServices {
public:
    bool consumes = false;
    int asked = 0;
    bool OnBackPressed() override {
        ++asked;
        return consumes;
    }
};

// Writes its name to the shared log when it hears the key; answers `handles`.
class Screen : public eng::Behaviour, public kernel::IBackButtonListener {
public:
    std::vector<std::string>* heard = nullptr;
    bool handles = false;
    void SubscribeToBackButtonEvent() override {}
    void UnSubscribeFromBackButtonEvent() override {}
    bool HandleBackButtonPress() override {
        heard->push_back(Owner()->Name());
        return handles;
    }
};

class BackButtonServiceTest : public PresentationFixture {
protected:
    BackButtonServiceTest() {
        meta::Registry::Global().Type<Screen>("test::Screen").Base<eng::Behaviour>();
        Main().Injection().Bind<kernel::IYoxaCoreServices>().ToValue(core).CrossContext();
        service = eng::SceneObject::Create("GameRoot service")->AddComponent<BackButtonService>();
    }

    Screen* AddScreen(const char* name, bool handles) {
        auto* screen = eng::SceneObject::Create(name)->AddComponent<Screen>();
        screen->heard = &heard;
        screen->handles = handles;
        service->AddListener(screen);
        return screen;
    }
    std::vector<std::string> Press() {
        heard.clear();
        engine.PressBack();
        engine.RunFrames(1);
        return heard;
    }

    std::shared_ptr<FakeCoreServices> core = std::make_shared<FakeCoreServices>();
    BackButtonService* service = nullptr;
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

TEST_F(BackButtonServiceTest, TheServiceIsAMainViewWithTheSdkInjected) {
    EXPECT_EQ(service->ViewContext(), &Main());
    EXPECT_EQ(service->yoxaCoreServices, core);
}

TEST_F(BackButtonServiceTest, TheNewestListenerHearsTheKeyFirstAndATrueAnswerEndsTheWalk) {
    struct Case {
        const char* what;
        bool olderHandles, newerHandles;
        Heard expected;
    };
    const Case cases[] = {
        {"newer declines, older hears it", false, false, {"newer", "older"}},
        {"newer handles, older is not asked", true, true, {"newer"}},
        {"older handles after newer declines", true, false, {"newer", "older"}},
    };
    for (const Case& c : cases) {
        Screen* older = AddScreen("older", c.olderHandles);
        Screen* newer = AddScreen("newer", c.newerHandles);
        EXPECT_EQ(Press(), c.expected) << c.what;
        service->RemoveListener(newer);
        service->RemoveListener(older);
    }
}

TEST_F(BackButtonServiceTest, OnePressIsOneDeliveryAndNoPressNone) {
    AddScreen("screen", false);
    engine.RunFrames(3);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Press(), Heard{"screen"});
    engine.RunFrames(2);
    EXPECT_EQ(heard, Heard{"screen"});
}

TEST_F(BackButtonServiceTest, APressTheSdkConsumesReachesNoListener) {
    AddScreen("screen", false);
    core->consumes = true;
    EXPECT_TRUE(Press().empty());
    EXPECT_EQ(core->asked, 1);
}

TEST_F(BackButtonServiceTest, RemovingTakesOneOccurrenceAndAnAbsentListenerChangesNothing) {
    Screen* screen = AddScreen("screen", false);
    service->AddListener(screen);  // added twice
    auto* stranger = eng::SceneObject::Create("stranger")->AddComponent<Screen>();
    service->RemoveListener(stranger);
    EXPECT_EQ(Press(), (Heard{"screen", "screen"}));
    service->RemoveListener(screen);
    EXPECT_EQ(Press(), Heard{"screen"});
    service->RemoveListener(screen);
    service->RemoveListener(screen);
    EXPECT_TRUE(Press().empty());
}

// A screen torn down without unregistering must not be called, neither in the frame it was
// destroyed in nor after it was freed.
TEST_F(BackButtonServiceTest, ADestroyedListenerIsSkippedAndDropped) {
    AddScreen("older", false);
    Screen* gone = AddScreen("gone", true);
    eng::SceneObject::Destroy(gone->Owner());
    EXPECT_EQ(Press(), Heard{"older"});  // destroyed in the frame of the press
    eng::SceneObject::Destroy(AddScreen("freed", true)->Owner());
    engine.RunFrames(1);  // freed at the end of this frame
    EXPECT_EQ(Press(), Heard{"older"});
}

TEST_F(BackButtonServiceTest, TheDefaultActionQuits) {
    service->DefaultBackButtonAction();
    EXPECT_TRUE(eng::App::QuitRequested());
}

}  // namespace
}  // namespace presentation::test
