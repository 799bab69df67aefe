// The safe-area fitter (moments, sides, the first pre-fit anchors), the child anti-fitter that
// reaches back to the screen edges, and the safe-area queries.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/gfx/Screen.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/UiRect.h"
#include "kit/ui/SafeAreaBinding.h"
#include "kit/ui/SafeAreaChildAntiFitter.h"
#include "kit/ui/SafeAreaFitter.h"

namespace kit::test {
namespace {

using Fit = SafeAreaFitter::FitMode;
using Mode = SafeAreaFitter::RefreshMode;

class SafeArea : public ::testing::Test {
protected:
    SafeArea() {
        eng::Screen::SetSize(1000, 2000);
        eng::Screen::SetSafeArea({0, 0, 1000, 1900});  // a 100 px inset at the top
    }
    ~SafeArea() override { eng::Screen::SetSize(1920, 1080); }

    // A panel with pre-fit anchors (0.1, 0.1)-(0.9, 0.9), made inactive so that the fields are
    // set before its first hook.
    SafeAreaFitter* Fitter(Mode mode, Fit fit) {
        panelObject = eng::SceneObject::Create("Panel");
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<eng::UiRect>();
        panel->SetAnchorMin({0.1f, 0.1f});
        panel->SetAnchorMax({0.9f, 0.9f});
        auto* fitter = panelObject->AddComponent<SafeAreaFitter>();
        fitter->SetRefreshMode(mode);
        fitter->SetFitMode(fit);
        return fitter;
    }
    SafeAreaChildAntiFitter* Child(Fit antiFit) {
        auto* object = eng::SceneObject::Create("Background");
        object->GetTransform().SetParent(&panelObject->GetTransform(), false);
        child = object->AddComponent<eng::UiRect>();
        child->SetAnchorMin({0.2f, 0.2f});
        child->SetAnchorMax({0.8f, 0.8f});
        auto* anti = object->AddComponent<SafeAreaChildAntiFitter>();
        anti->SetAntiFitMode(antiFit);
        return anti;
    }
    static void ExpectAnchors(const eng::UiRect& r, eng::Vector2 min, eng::Vector2 max) {
        EXPECT_NEAR(r.AnchorMin().x, min.x, 1e-5f);
        EXPECT_NEAR(r.AnchorMin().y, min.y, 1e-5f);
        EXPECT_NEAR(r.AnchorMax().x, max.x, 1e-5f);
        EXPECT_NEAR(r.AnchorMax().y, max.y, 1e-5f);
    }

    eng::test::TestEngine engine;
    eng::SceneObject* panelObject = nullptr;
    eng::UiRect* panel = nullptr;
    eng::UiRect* child = nullptr;
};

TEST_F(SafeArea, TheFittedSidesFollowTheSafeAreaAndTheOthersKeepTheirAnchors) {
    struct Case {
        const char* what;
        eng::Rect safe;
        Fit fit;
        eng::Vector2 min, max;
    };
    const Case cases[] = {
        {"whole screen, all sides",
         {0, 0, 1000, 2000},
         SafeAreaFitter::FIT_MODE_ALL,
         {0, 0},
         {1, 1}},
        {"top inset, top only", {0, 0, 1000, 1900}, Fit::Top, {0.1f, 0.1f}, {0.9f, 0.95f}},
        {"left and bottom", {50, 100, 950, 1900}, Fit{1 | 8}, {0.05f, 0.05f}, {0.9f, 0.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Screen::SetSafeArea(c.safe);
        SafeAreaFitter* fitter = Fitter(Mode::OnStart, c.fit);
        panelObject->SetActive(true);
        engine.RunFrames(1);
        EXPECT_TRUE(fitter->AlreadyRefreshed());
        ExpectAnchors(*panel, c.min, c.max);
    }
}

TEST_F(SafeArea, AFitterRefreshesOnlyAtTheMomentsOfItsMode) {
    SafeAreaFitter* fitter = Fitter(Mode::OnAwake, Fit::Top);
    fitter->Refresh(SafeAreaFitter::RefreshFlag::OnStart);
    fitter->Refresh(SafeAreaFitter::RefreshFlag::OnUpdate);
    EXPECT_FALSE(fitter->AlreadyRefreshed());
    fitter->Refresh(SafeAreaFitter::RefreshFlag::OnAwake);
    EXPECT_TRUE(fitter->AlreadyRefreshed());

    // Not continuous: a changed safe area after the one fit is not followed.
    SafeAreaFitter* once = Fitter(Mode::OnUpdateOnce, Fit::Top);
    panelObject->SetActive(true);
    engine.RunFrames(2);
    eng::Screen::SetSafeArea({0, 0, 1000, 1800});
    engine.RunFrames(2);
    EXPECT_TRUE(once->AlreadyRefreshed());
    ExpectAnchors(*panel, {0.1f, 0.1f}, {0.9f, 0.95f});

    // After start: the end of its first frame.
    eng::Screen::SetSafeArea({0, 0, 1000, 1900});
    Fitter(Mode::AfterStart, Fit::Top);
    panelObject->SetActive(true);
    engine.RunFrames(2);
    ExpectAnchors(*panel, {0.1f, 0.1f}, {0.9f, 0.95f});
}

TEST_F(SafeArea, AContinuousFitterRefitsOnChangesWithTheFirstPreFitAnchors) {
    SafeAreaFitter* fitter = Fitter(Mode::OnUpdateContinuously, SafeAreaFitter::FIT_MODE_ALL);
    panelObject->SetActive(true);
    engine.RunFrames(1);
    ExpectAnchors(*panel, {0, 0}, {1, 0.95f});
    fitter->SetFitMode(Fit::Top);
    engine.RunFrames(1);
    ExpectAnchors(*panel, {0.1f, 0.1f}, {0.9f, 0.95f});
    eng::Screen::SetSafeArea({0, 0, 1000, 1800});
    engine.RunFrames(1);
    ExpectAnchors(*panel, {0.1f, 0.1f}, {0.9f, 0.9f});
}

TEST_F(SafeArea, AChildAntiFitReachesTheScreenEdgesOnTheSidesBothChose) {
    eng::Screen::SetSafeArea({100, 200, 800, 1600});
    Fitter(Mode::OnStart, Fit{1 | 4 | 8});  // not the right side
    Child(Fit{1 | 2 | 4});                  // not the bottom
    panelObject->SetActive(true);
    engine.RunFrames(2);
    // Panel (0.1, 0.1)-(0.9, 0.9): the fitted left and top go to the edges, the rest stays.
    ExpectAnchors(*panel, {0.1f, 0.1f}, {0.9f, 0.9f});
    ExpectAnchors(*child, {-0.125f, 0.2f}, {0.8f, 1.125f});

    // A parent of no height: the vertical anchors keep their own.
    eng::Screen::SetSafeArea({100, 1000, 800, 0});
    Fitter(Mode::OnStart, SafeAreaFitter::FIT_MODE_ALL);
    Child(SafeAreaFitter::FIT_MODE_ALL);
    panelObject->SetActive(true);
    engine.RunFrames(2);
    ExpectAnchors(*child, {-0.125f, 0.2f}, {1.125f, 0.8f});
}

TEST_F(SafeArea, AChildStartedBeforeItsOnceOnlyParentRefreshedNeverAntiFits) {
    // The parent fits at the end of its first frame, after the child's one look.
    SafeAreaFitter* fitter = Fitter(Mode::AfterStart, SafeAreaFitter::FIT_MODE_ALL);
    Child(SafeAreaFitter::FIT_MODE_ALL);
    panelObject->SetActive(true);
    engine.RunFrames(3);
    EXPECT_TRUE(fitter->AlreadyRefreshed());
    ExpectAnchors(*child, {0.2f, 0.2f}, {0.8f, 0.8f});
}

TEST_F(SafeArea, TheInsetQueryIsFalseOnlyForTheWholeScreen) {
    EXPECT_TRUE(SafeAreaBinding::IsSafeAreaInserts());
    eng::Screen::SetSafeArea({0, 0, 1000, 2000});
    EXPECT_FALSE(SafeAreaBinding::IsSafeAreaInserts());
    EXPECT_EQ(SafeAreaBinding::SafeArea(), (eng::Rect{0, 0, 1000, 2000}));
}

}  // namespace
}  // namespace kit::test
