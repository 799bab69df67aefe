/*
 * Checks that SceneContextBridge sends the start-scene signal when the SceneController on its own
 * object starts. One bridge sits beside the controller and one stands alone, and both share one
 * signal, so the list of sent names shows which of them spoke.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/SceneManager.h"
#include "presentation/scenes/SceneContextBridge.h"
#include "presentation/scenes/SceneController.h"

namespace presentation::test {
namespace {

class SceneContextBridgeTest : public SceneFixture {
protected:
    // A bridge on the object, its signal given as the context would inject it.
    SceneContextBridge* AddBridge(eng::SceneObject& object) {
        auto* bridge = object.AddComponent<SceneContextBridge>();
        bridge->startSceneSignal = signal;
        return bridge;
    }

    std::shared_ptr<kernel::StartSceneSignal> signal = std::make_shared<kernel::StartSceneSignal>();
};

TEST_F(SceneContextBridgeTest, TheStartSceneSignalFollowsTheControllersStartOnlyBesideOne) {
    std::vector<std::string> sent;
    signal->AddListener([&](const std::string& scene) { sent.push_back(scene); });
    eng::SceneManager::LoadScene("SceneB");
    engine.RunFrames(1);
    AddBridge(*Find<SceneController>()->Owner());
    AddBridge(*eng::SceneObject::Create("Alone"));
    engine.RunFrames(1);
    // The controller's start step has run by now, but the scene itself starts a frame later.
    EXPECT_TRUE(sent.empty());
    engine.RunFrames(3);
    EXPECT_EQ(sent, std::vector<std::string>{"SceneB"});
}

}  // namespace
}  // namespace presentation::test
