/*
 * Opens and closes an inner pop-up and checks that its mask follows, and that the HUD signal is
 * sent only when the flag asks for it. The signal carries true on opening and false on closing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"
#include "presentation/widgets/InnerPopUpOpenClose.h"

namespace presentation::test {
namespace {

TEST(InnerPopUpOpenCloseTest, OpensAndClosesTheMaskAndAsksTheHudOnlyWhenSetTo) {
    for (bool hide : {true, false}) {
        eng::test::TestEngine engine;
        auto signal = std::make_shared<InnerPopUpHideHudElementsSignal>();
        std::vector<bool> asked;
        signal->AddListener([&](bool hideHud) { asked.push_back(hideHud); });
        eng::SceneObject* mask = eng::SceneObject::Create("Mask");
        // Starts hidden, so that opening has a visible effect.
        mask->SetActive(false);
        auto* panel = eng::SceneObject::Create("Panel")->AddComponent<InnerPopUpOpenClose>();
        panel->maskObject = mask;
        panel->hideHudElements = hide;
        panel->hideHudElementsSignal = signal;

        panel->OpenPanel();
        EXPECT_TRUE(mask->ActiveSelf()) << hide;
        panel->ClosePanel();
        EXPECT_FALSE(mask->ActiveSelf()) << hide;
        // The order counts too: hide first, then show again. With the flag off the list must stay
        // empty, not merely hold false values.
        const std::vector<bool> expected =
            hide ? std::vector<bool>{true, false} : std::vector<bool>{};
        EXPECT_EQ(asked, expected) << hide;
    }
}

}  // namespace
}  // namespace presentation::test
