#pragma once
// Shared by the animation tests: a content folder with clips and controllers, an engine over it,
// a receiver of clip events and a state behaviour that write what they hear into one journal as
// "name@frame".
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/anim/AnimController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace animtest {

inline std::vector<std::string> journal;

inline void Note(const std::string& what) {
    journal.push_back(what + "@" + std::to_string(eng::Time::FrameCount()));
}

// Receives clip events by method name.
class EventReceiver : public eng::Behaviour {
public:
    void AtStart() { Note("AtStart"); }
    void AtMid() { Note("AtMid"); }
    void AtEnd() { Note("AtEnd"); }
};

// Writes "enter:<name>" and "exit:<name>", naming the states it knows by their full-path hash.
class StateRecorder : public eng::StateBehaviour {
public:
    void OnStateEntered(eng::Animator&, const eng::AnimStateInfo& state) override {
        Note("enter:" + NameOf(state));
    }
    void OnStateExited(eng::Animator&, const eng::AnimStateInfo& state) override {
        Note("exit:" + NameOf(state));
    }

private:
    static std::string NameOf(const eng::AnimStateInfo& state) {
        for (const char* name : {"idle", "a", "b", "open", "special"}) {
            if (state.fullPathHash == eng::Animator::HashName(std::string("Base Layer.") + name))
                return name;
        }
        return "?";
    }
};

// Runs functions in its Tick, where game code sets triggers, and when it is activated.
class TickHook : public eng::Behaviour {
public:
    std::function<void()> onTick;
    std::function<void()> onActivated;
    void Tick() override {
        if (onTick) onTick();
    }
    void OnActivated() override {
        if (onActivated) onActivated();
    }
};

inline void RegisterTypes() {
    meta::Registry::Global()
        .Type<EventReceiver>("animtest::EventReceiver")
        .Base<eng::Behaviour>()
        .Method("AtStart", &EventReceiver::AtStart)
        .Method("AtMid", &EventReceiver::AtMid)
        .Method("AtEnd", &EventReceiver::AtEnd);
    meta::Registry::Global()
        .Type<StateRecorder>("animtest::StateRecorder")
        .Base<eng::StateBehaviour>();
}

class AnimFixture : public ::testing::Test {
protected:
    AnimFixture() {
        RegisterTypes();
        journal.clear();
    }

    // Starts the engine over what was written so far.
    void Start() { engine = std::make_unique<eng::test::TestEngine>(content.Path()); }

    // An object with an event receiver and an animator running the controller at `path`.
    eng::Animator* MakeAnimated(const char* path, const char* name = "Figure") {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        object->AddComponent<EventReceiver>();
        auto* animator = object->AddComponent<eng::Animator>();
        animator->SetController(eng::Resources::Load<eng::RuntimeController>(path));
        return animator;
    }

    eng::test::TestContent content;
    std::unique_ptr<eng::test::TestEngine> engine;
};

}  // namespace animtest
