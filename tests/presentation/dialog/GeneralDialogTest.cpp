#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "kernel/app/GameApplication.h"
#include "presentation/dialog/CanvasGeneralDialog.h"
#include "presentation/dialog/SignalDialogButtonData.h"
#include "presentation/modals/ModalFixture.h"

namespace presentation::test {
namespace {

class RetrySignal : public ioc::Signal<int, std::string> {};

constexpr const char* kDialog = "kernel/ModalsCanvas/GenericDialog";

// The message box as the game shows it: through the kernel's dialog service, over the shipped
// dialog template.
class GeneralDialogTest : public ModalFixture {
protected:
    std::shared_ptr<kernel::IModalHandle> ShowDialog(const kernel::GeneralDialogData& data,
                                                     bool isOverriding = true,
                                                     bool isCloseOnOutSideTap = false) {
        auto handle = kernel->GeneralDialog()->Show(data, isOverriding, isCloseOnOutSideTap, false);
        engine.RunFrames(1);
        return handle;
    }
    static CanvasGeneralDialog* Dialog() {
        auto* object = eng::World::Current().FindObjectOfType<CanvasGeneralDialog>();
        return object;
    }
    static bool Shown(const eng::Ref<eng::SceneObject>& section) {
        return section && section->ActiveSelf();
    }
    // The live buttons under the layout, in order, by caption.
    static std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (const eng::Transform* child : Dialog()->buttonsLayeout->GetTransform().Children()) {
            if (child->Owner()->IsDestroyPending()) continue;
            captions.push_back(child->Owner()->GetComponentInChildren<eng::Text>(true)->text);
        }
        return captions;
    }
    static eng::Button* ButtonAt(size_t index) {
        const auto& children = Dialog()->buttonsLayeout->GetTransform().Children();
        return children.at(index)->Owner()->GetComponent<eng::Button>();
    }
};

TEST_F(GeneralDialogTest, EmptySectionsAreHiddenAndTheCloseButtonFollowsTheRecord) {
    struct Case {
        const char* what;
        kernel::GeneralDialogData data;
        bool title, message, buttons, close;
    };
    kernel::GeneralDialogData empty;
    empty.title.clear();
    empty.message.clear();
    kernel::GeneralDialogData full;
    full.title = "Oh no";
    full.hasCloseButton = false;
    full.buttons.push_back(std::make_shared<kernel::BasicDialogButtonData>("OK"));
    const Case cases[] = {
        {"empty title, message and buttons: only the close button", empty, false, false, false,
         true},
        {"everything but the close button", full, true, true, true, false},
    };
    for (const Case& c : cases) {
        const auto handle = ShowDialog(c.data);
        CanvasGeneralDialog* dialog = Dialog();
        ASSERT_NE(dialog, nullptr) << c.what;
        EXPECT_EQ(Shown(dialog->titleContainer), c.title) << c.what;
        EXPECT_EQ(Shown(dialog->messageContainer), c.message) << c.what;
        EXPECT_EQ(Shown(dialog->buttonsContainer), c.buttons) << c.what;
        EXPECT_EQ(Shown(dialog->closeBtn), c.close) << c.what;
        EXPECT_FALSE(Shown(dialog->imageContainer)) << c.what;
        if (c.title) {
            EXPECT_EQ(dialog->titleContainer->GetComponentInChildren<eng::Text>()->text, "Oh no");
        }
        handle->Close();
        engine.RunFrames(1);
    }
}

TEST_F(GeneralDialogTest, APictureIsInsertedWhenFoundAndAMissingOneIsOnlyWarnedOf) {
    kernel::GeneralDialogData data;
    data.imageTemplatePath = "Pictures/Star";
    auto handle = ShowDialog(data);
    const eng::Ref<eng::SceneObject> image = Dialog()->imageContainer;
    ASSERT_TRUE(Shown(image));
    ASSERT_EQ(image->GetTransform().Children().size(), 1u);
    EXPECT_EQ(image->GetTransform().Children()[0]->Owner()->Name(), "Star");
    handle->Close();
    engine.RunFrames(1);

    data.imageTemplatePath = "Pictures/Missing";
    handle = ShowDialog(data);
    EXPECT_TRUE(Shown(Dialog()->imageContainer));
    EXPECT_TRUE(console.Contains("InsertImage ObjectTemplate Pictures/Missing not found"));
}

TEST_F(GeneralDialogTest, RefillingReplacesTheButtonsInListOrder) {
    kernel::GeneralDialogData data;
    for (const char* caption : {"Yes", "No", "Later"})
        data.buttons.push_back(std::make_shared<kernel::BasicDialogButtonData>(caption));
    ShowDialog(data);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Yes", "No", "Later"}));
    data.buttons.erase(data.buttons.begin());
    Dialog()->SetData(data);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"No", "Later"}));
}

TEST_F(GeneralDialogTest, AButtonActsOncePerShowingAndClosesTheDialog) {
    int runs = 0;
    kernel::GeneralDialogData data;
    data.buttons.push_back(std::make_shared<kernel::DialogButtonData>("Go", [&] { ++runs; }));
    const auto handle = ShowDialog(data);
    eng::Button* button = ButtonAt(0);
    button->onClick.Invoke();
    button->onClick.Invoke();  // pressed again while the dialog goes
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(manager->IsModalPresent());
}

// The message box over an open modal, from the kernel's service to a tap on its button.
TEST_F(GeneralDialogTest, AMessageBoxOverAModalDispatchesItsSignalOnceAndTheModalReturns) {
    const Handle underneath = Show("Panels/Plain");
    auto retry = std::make_shared<RetrySignal>();
    std::vector<std::string> heard;
    retry->AddListener([&](const int& count, const std::string& why) {
        heard.push_back(why + std::to_string(count));
    });
    int cancelled = 0;
    kernel::GeneralDialogData data;
    data.title = "No connection";
    data.buttons.push_back(std::make_shared<SignalDialogButtonData<RetrySignal>>(
        "Retry", retry, std::tuple{3, "net"}));
    data.buttons.push_back(
        std::make_shared<kernel::DialogButtonData>("Cancel", [&] { ++cancelled; }));

    const auto dialog = ShowDialog(data);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(manager->ModalName(), "GenericDialog");
    EXPECT_FALSE(underneath->AppModalView()->Owner()->ActiveSelf());

    // The engine has no layout groups: the second button is set aside by hand.
    ButtonAt(1)->Owner()->GetComponent<eng::UiRect>()->SetAnchoredPosition({300, 0});
    engine.RunFrames(1);
    ASSERT_TRUE(engine.TapObject(std::string(kDialog) + "/Panel/Buttons/Layout/DialogButton"));
    EXPECT_EQ(heard, std::vector<std::string>{"net3"});
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(manager->ModalName(), "Plain");
    EXPECT_TRUE(underneath->AppModalView()->Owner()->ActiveSelf());
    EXPECT_TRUE(MaskShown());
    underneath->Close();
    EXPECT_FALSE(MaskShown());
}

TEST_F(GeneralDialogTest, TheBackKeyClosesADialogWithoutCloseButtonAndAnnouncesIt) {
    std::vector<std::string> opened, closed;
    Main().Injection().GetInstance<ModalOpenedSignal>()->AddListener(
        [&](const std::string& id) { opened.push_back(id); });
    Main().Injection().GetInstance<ModalClosedSignal>()->AddListener(
        [&](const std::string& id) { closed.push_back(id); });
    kernel::GeneralDialogData data;
    data.hasCloseButton = false;
    ShowDialog(data);
    EXPECT_EQ(opened, std::vector<std::string>{"GenericDialog"});
    engine.PressBack();
    engine.RunFrames(1);
    EXPECT_FALSE(manager->IsModalPresent());
    EXPECT_EQ(closed, std::vector<std::string>{"GenericDialog"});
    // Closed, the dialog no longer hears the key.
    const Handle other = Show("Panels/Plain");
    engine.PressBack();
    engine.RunFrames(1);
    EXPECT_TRUE(manager->IsModalPresent());
    other->Close();
}

}  // namespace
}  // namespace presentation::test
