/*
 * Follows full-screen transition panels tick by tick and checks a finished record. A panel not
 * seen before opens a new record, later ticks update the last one, and it is marked gone once the
 * reference to the panel is empty.
 */
#include "TransitionWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace e2e {

namespace {

std::string ActiveScene() {
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    return scene ? scene->Name() : std::string();
}

}  // namespace

TransitionWatch* TransitionWatch::Start() {
    meta::Registry& registry = meta::Registry::Global();
    if (!registry.FindByName("e2e::TransitionWatch"))
        registry.Type<TransitionWatch>("e2e::TransitionWatch").Base<eng::Behaviour>();
    eng::SceneObject* object = eng::SceneObject::Create("TransitionWatch");
    object->DontDestroyOnLoad();
    return object->AddComponent<TransitionWatch>();
}

void TransitionWatch::LateTick() {
    auto* panel = eng::World::Current().FindObjectOfType<game::UIFullScreenTransition>();
    if (panel && panel != shown_.Get()) {
        shown_ = panel;
        // Taken when the panel is first seen; the old scene counts as gone once the active scene's
        // name differs from this one.
        sceneBefore_ = ActiveScene();
        panels_.push_back({panel->InProgress()});
    }
    if (panels_.empty()) return;
    Panel& last = panels_.back();
    if (!shown_) {
        last.gone = true;
        return;
    }
    const float progress = shown_->ProgressBar() ? shown_->ProgressBar()->Progress() : 0;
    last.highest = std::max(last.highest, progress);
    // Written once, while still negative: if the bar stands at 0.45 when the scene changes,
    // atUnload stays 0.45 while highest goes on to 1.
    if (last.atUnload < 0 && ActiveScene() != sceneBefore_) last.atUnload = progress;
}

void ExpectStoppedMidway(const TransitionWatch::Panel& panel) {
    EXPECT_GE(panel.stop, 0.3f);
    EXPECT_LE(panel.stop, 0.7f);
    EXPECT_NEAR(panel.atUnload, panel.stop, 1e-4) << "the bar waits there for the scenes";
    EXPECT_FLOAT_EQ(panel.highest, 1) << "and runs to its end before the panel goes";
    EXPECT_TRUE(panel.gone);
}

}  // namespace e2e
