// Scene-object, component and UI helpers, and the small scene behaviours: one table of the
// cases that matter, each run in a fresh engine and read as a line of what it saw.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/ui/UiEventTrigger.h"
#include "engine/ui/UiFixture.h"
#include "foundation/EngineTypes.h"
#include "foundation/RegisterFoundation.h"
#include "foundation/extensions/ComponentUtils.h"
#include "foundation/extensions/EventTriggerExtensions.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "foundation/extensions/SceneObjectExtensions.h"
#include "foundation/extensions/TranslatedPosition.h"
#include "foundation/scene/DestroySelf.h"
#include "foundation/scene/ParticleAutoDestory.h"
#include "foundation/scene/TouchUtils.h"
#include "foundation/tree/ComponentExtensions.h"
#include "meta/Registry.h"

namespace {

namespace so = foundation::SceneObjectExtensions;
namespace rt = foundation::RectTransformExtensions;
using eng::SceneObject;
using eng::TouchPhase;
using eng::Vector2;

class ISpeaker {
public:
    // Makes the interface polymorphic, as a dynamic_cast from it requires. It does not derive from
    // a component, so a lookup by this type has to work through the implementing classes.
    virtual ~ISpeaker() = default;
};
class Speaker : public eng::Behaviour, public ISpeaker {};
class LoudSpeaker : public eng::Behaviour, public ISpeaker {};
// Implements no interface, so it serves both as a component to count and as one that an interface
// lookup must pass over.
class Marker : public eng::Component {};

// %g keeps six significant digits and drops trailing zeros, so 100 reads "100" and 3.5555… reads
// "3.55556". The expected texts depend on this rounding.
std::string Num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}
std::string Vec(Vector2 v) { return "(" + Num(v.x) + " " + Num(v.y) + ")"; }
std::string Vec(eng::Vector3 v) { return "(" + Num(v.x) + " " + Num(v.y) + " " + Num(v.z) + ")"; }

// A 200 x 100 element centred on a canvas, with the pivot given.
eng::UiRect* Panel(Vector2 pivot) {
    eng::Canvas* canvas = ui_test::MakeCanvas("Canvas");
    eng::UiRect* rect = ui_test::MakeElement("Panel", canvas->Owner(), {}, {200, 100});
    // The offsets follow from the pivot: at (0.5 0.5) the 200 x 100 panel runs from (-100 -50) to
    // (100 50), at (0 0) from (0 0) to (200 100).
    rect->SetPivot(pivot);
    return rect;
}

std::string Edges(eng::UiRect* rect) {
    return "min " + Vec(rect->OffsetMin()) + " max " + Vec(rect->OffsetMax());
}

// An orthographic camera at z = -10 seeing 7.11 x 4 units of a 1280 x 720 screen.
eng::Camera* OrthoCamera() {
    // The screen size is global and outlives the engine of this case, which is why the test loop
    // sets it back after each one.
    eng::Screen::SetSize(1280, 720);
    auto* object = SceneObject::Create("Camera");
    object->GetTransform().SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<eng::Camera>();
    camera->orthographic = true;
    // Half the visible height: 2 gives 4 units from bottom to top, and 4 * 1280 / 720 = 7.11
    // across.
    camera->orthographicSize = 2;
    return camera;
}

// Returns the world point under the pointer as text. The platform name decides whether the touch
// or the mouse is read, so it is set before the call.
std::string WorldPoint(eng::test::TestEngine& engine, const char* platform, bool touch) {
    eng::App::SetPlatform(platform);
    eng::Camera* camera = OrthoCamera();
    if (touch) {
        // The top right corner of the screen maps to half the visible extents, 7.11 / 2 = 3.55556
        // and 4 / 2 = 2. This is the only pointer position fed in, so the mouse case relies on the
        // mouse following the touch. The frame lets the input take effect.
        engine.Touch(0, TouchPhase::Began, {1280, 720});
        engine.RunFrames(1);
    }
    const auto point = foundation::TouchUtils::TouchPointToWorldPoint(camera);
    // An empty result is the normal answer on a phone that has no touch, distinct from the
    // exception thrown for a null camera.
    return point ? Vec(*point) : "no point";
}

std::string TouchingCanvas(eng::test::TestEngine& engine, Vector2 at) {
    // The check asks the active event system what lies under the touch. Without one it logs a
    // message and answers false, as a case further down shows.
    SceneObject::Create("EventSystem")->AddComponent<eng::UiEventSystem>();
    Panel({0.5f, 0.5f});
    // Positions are in screen pixels and assume the 1920 x 1080 screen that the test loop
    // restores: (960, 540) is its centre, where the panel lies, and (10, 10) is close to a corner.
    engine.Touch(0, TouchPhase::Began, at);
    engine.RunFrames(1);
    return foundation::TouchUtils::IsTouchingCanvas() ? "touching" : "not touching";
}

// One row of the table: run does the work in the engine it is given and puts what it saw into a
// string, which must equal expected exactly. The text in what is printed when they differ.
struct Case {
    const char* what;
    std::function<std::string(eng::test::TestEngine&)> run;
    const char* expected;
};

const Case kCases[] = {
    {"AddMissingComponent twice gives one component",
     [](eng::test::TestEngine&) {
         SceneObject* o = SceneObject::Create("o");
         Marker* first = so::AddMissingComponent<Marker>(o);
         // The second call must find the first one's component: the same pointer comes back and
         // the object still holds one Marker.
         Marker* second = so::AddMissingComponent<Marker>(o);
         return std::string(first == second ? "same " : "other ") +
                std::to_string(o->GetComponents<Marker>().size());
     },
     "same 1"},
    {"GetComponentOrInterface gives the earlier of two implementers, null for none",
     [](eng::test::TestEngine&) {
         SceneObject* o = SceneObject::Create("o");
         o->AddComponent<Marker>();
         // Added before Speaker, so it is the one to expect. The Marker in front of both shows
         // that components without the interface are skipped.
         auto* loud = o->AddComponent<LoudSpeaker>();
         o->AddComponent<Speaker>();
         SceneObject* quiet = SceneObject::Create("quiet");
         quiet->AddComponent<Marker>();
         // The comparison converts loud to its ISpeaker base first, so the pointers match although
         // that base is not at the start of the object.
         const bool earlier = so::GetComponentOrInterface<ISpeaker>(o) == loud;
         const bool none = so::GetComponentOrInterface<ISpeaker>(quiet) == nullptr;
         return std::string(earlier ? "earlier" : "later") + (none ? " null" : " found");
     },
     "earlier null"},
    {"GetComponentsInImmediateChildren skips a child without one and every grandchild",
     [](eng::test::TestEngine&) {
         SceneObject* root = SceneObject::Create("root");
         SceneObject::Create("a", root)->AddComponent<Marker>();
         SceneObject* bare = SceneObject::Create("bare", root);
         // Two levels below the root, so its name must stay out of the result, which is "ac" from
         // the children in their order.
         SceneObject::Create("grandchild", bare)->AddComponent<Marker>();
         SceneObject::Create("c", root)->AddComponent<Marker>();
         std::string names;
         for (Marker* m : so::GetComponentsInImmediateChildren<Marker>(root)) {
             names += m->Owner()->Name();
         }
         const Marker* first = so::GetComponentInImmediateChildren<Marker>(root);
         // The grandchild carries a Marker itself but has no children, so a null here shows that
         // the object asked about is not searched.
         const bool none = !so::GetComponentInImmediateChildren<Marker>(
             bare->GetTransform().Children().front()->Owner());
         return names + " first " + first->Owner()->Name() + (none ? " leaf none" : "");
     },
     "ac first a leaf none"},
    {"MoveToLayer changes the whole subtree",
     [](eng::test::TestEngine&) {
         SceneObject* root = SceneObject::Create("root");
         SceneObject* child = SceneObject::Create("child", root);
         SceneObject* leaf = SceneObject::Create("leaf", child);
         SceneObject* other = SceneObject::Create("other");
         // One digit per object in the result: root, child and leaf become 5, while the unrelated
         // object stays on layer 0.
         so::MoveToLayer(root, 5);
         return std::to_string(root->Layer()) + std::to_string(child->Layer()) +
                std::to_string(leaf->Layer()) + std::to_string(other->Layer());
     },
     "5550"},
    {"CreateComponentObject with an empty name names the object after the type",
     [](eng::test::TestEngine&) {
         // No name is given, so the object takes the name of the type. The flag decides whether it
         // survives scene loads.
         Speaker* kept = foundation::ComponentUtils::CreateComponentObject<Speaker>(true);
         Speaker* named = foundation::ComponentUtils::CreateComponentObject<Speaker>(false, "Amp");
         return kept->Owner()->Name() + (kept->Owner()->SurvivesLoads() ? " survives " : " ") +
                named->Owner()->Name() + (named->Owner()->SurvivesLoads() ? " survives" : "");
     },
     "Speaker survives Amp"},
    {"PersistAcrossScenes on a component marks its object",
     [](eng::test::TestEngine&) {
         auto* marker = SceneObject::Create("o")->AddComponent<Marker>();
         // The call hands back the component it was given, so it can be used inside a longer
         // expression.
         const bool same = foundation::ComponentExtensions::PersistAcrossScenes(marker) == marker;
         return std::string(same ? "same" : "other") +
                (marker->Owner()->SurvivesLoads() ? " survives" : "");
     },
     "same survives"},
    {"SetSize around a centred pivot moves both edges by half",
     [](eng::test::TestEngine&) {
         eng::UiRect* rect = Panel({0.5f, 0.5f});
         const std::string before = Edges(rect);
         // The width grows by 100. A pivot at 0.5 shares that evenly, so the left edge goes from
         // -100 to -150 and the right from 100 to 150, and the unchanged height leaves the other
         // two edges alone.
         rt::SetSize(rect, {300, 100});
         return before + " -> " + Edges(rect) + " size " + Vec(rt::GetSize(rect));
     },
     "min (-100 -50) max (100 50) -> min (-150 -50) max (150 50) size (300 100)"},
    {"SetSize around a pivot at the lower left moves only the right and top edges",
     [](eng::test::TestEngine&) {
         eng::UiRect* rect = Panel({0, 0});
         const std::string before = Edges(rect);
         // With the pivot at 0 all growth goes away from it: 100 more to the right and 60 more at
         // the top, while the minimum stays at (0 0).
         rt::SetSize(rect, {300, 160});
         return before + " -> " + Edges(rect);
     },
     "min (0 0) max (200 100) -> min (0 0) max (300 160)"},
    {"SetWidth then SetHeight keeps each other's change",
     [](eng::test::TestEngine&) {
         eng::UiRect* rect = Panel({0.5f, 0.5f});
         // Each setter has to carry the other dimension over: the height stays 100 here, and the
         // width stays 250 after the height is set to 40.
         rt::SetWidth(rect, 250);
         const std::string afterWidth = Num(rt::GetWidth(rect)) + "x" + Num(rt::GetHeight(rect));
         rt::SetHeight(rect, 40);
         return afterWidth + " " + Num(rt::GetWidth(rect)) + "x" + Num(rt::GetHeight(rect));
     },
     "250x100 250x40"},
    {"AddTriggertListener twice for one type runs the callback twice per event",
     [](eng::test::TestEngine&) {
         auto* trigger = SceneObject::Create("o")->AddComponent<eng::UiEventTrigger>();
         int calls = 0;
         // Refers to the local counter, so the click has to be raised before this function
         // returns.
         const auto count = [&](const eng::PointerEvent&) { ++calls; };
         foundation::EventTriggerExtensions::AddTriggertListener(
             trigger, eng::UiEventType::PointerClick, count);
         foundation::EventTriggerExtensions::AddTriggertListener(
             trigger, eng::UiEventType::PointerClick, count);
         // Listeners for the same event type are not merged: two entries were added, and one click
         // runs both.
         trigger->OnPointerClick({});
         return std::to_string(trigger->triggers.size()) + " entries " + std::to_string(calls) +
                " calls";
     },
     "2 entries 2 calls"},
    {"ParticleAutoDestory waits for the first frame the system is no longer alive",
     [](eng::test::TestEngine& engine) {
         SceneObject* effect = SceneObject::Create("effect");
         auto* particles = effect->AddComponent<eng::ParticleSystem>();
         // A looping system would stay alive through all ten frames and leave nothing to observe.
         particles->loop = false;
         particles->duration = 0.1f;
         particles->startLifetime = 0.1f;
         effect->AddComponent<foundation::ParticleAutoDestory>();
         const eng::Ref<SceneObject> ref(effect);
         // An object without a particle system must be left alone rather than be taken for one
         // whose effect has ended.
         SceneObject* plain = SceneObject::Create("plain");
         plain->AddComponent<foundation::ParticleAutoDestory>();
         const eng::Ref<SceneObject> plainRef(plain);
         std::string seen;
         // After each frame: a = alive, d = no longer alive but kept, x = gone.
         for (int frame = 0; frame < 10; ++frame) {
             engine.RunFrames(1);
             // The reference is tested first because the component can be asked for only while the
             // object exists. No "d" is expected, since the object goes in the same frame in which
             // the system ends.
             seen += !ref ? "x" : ref->GetComponent<eng::ParticleSystem>()->IsAlive() ? "a" : "d";
         }
         return seen + (plainRef ? " plain kept" : "");
     },
     // 0.2 s of life at 1/30 s a frame; it goes in the frame that finds it dead.
     "aaaaaaxxxx plain kept"},
    {"DestroySelf's KillPopup, called by name, destroys its object",
     [](eng::test::TestEngine& engine) {
         SceneObject* popup = SceneObject::Create("popup");
         popup->AddComponent<foundation::DestroySelf>();
         const eng::Ref<SceneObject> ref(popup);
         const bool called = popup->SendMessage("KillPopup");
         // The destruction completes at the end of the frame, so reading the reference earlier
         // would still say "kept".
         engine.RunFrames(1);
         return std::string(called ? "called" : "not called") + (ref ? " kept" : " gone");
     },
     "called gone"},
    {"TouchPointToWorldPoint on a phone takes the first touch",
     [](eng::test::TestEngine& engine) { return WorldPoint(engine, "Android", true); },
     "(3.55556 2 0)"},
    {"TouchPointToWorldPoint on a phone without a touch gives no point",
     [](eng::test::TestEngine& engine) { return WorldPoint(engine, "IPhonePlayer", false); },
     "no point"},
    {"TouchPointToWorldPoint elsewhere takes the mouse",
     [](eng::test::TestEngine& engine) { return WorldPoint(engine, "LinuxPlayer", true); },
     "(3.55556 2 0)"},
    {"IsTouchingCanvas with a touch over a UI object",
     [](eng::test::TestEngine& engine) {
         return TouchingCanvas(engine, {960, 540});
     },
     "touching"},
    {"IsTouchingCanvas with a touch beside every UI object",
     [](eng::test::TestEngine& engine) {
         return TouchingCanvas(engine, {10, 10});
     },
     "not touching"},
    {"IsTouchingCanvas without an event system logs the failure and answers false",
     [](eng::test::TestEngine&) {
         // Installed before the call so that its message is caught. No event system is created in
         // this case.
         eng::test::ConsoleCapture console;
         const bool touching = foundation::TouchUtils::IsTouchingCanvas();
         return std::string(touching ? "touching " : "not touching ") +
                std::to_string(console.Count("IsTouchingCanvas: no UI event system is active"));
     },
     "not touching 1"},
    {"A missing object, component, rect, trigger or camera fails the call",
     [](eng::test::TestEngine&) {
         int failed = 0;
         // Counts only std::invalid_argument. A call that returns normally adds nothing, and an
         // exception of another type leaves the case and fails the test, so "6" means that each of
         // the six calls threw the right type.
         const auto fails = [&](const std::function<void()>& call) {
             try {
                 call();
             } catch (const std::invalid_argument&) {
                 ++failed;
             }
         };
         // The casts to void mark the results as dropped on purpose: only the exception matters.
         fails([] { (void)so::AddMissingComponent<Marker>(nullptr); });
         fails([] { so::MoveToLayer(nullptr, 1); });
         fails([] { (void)foundation::ComponentExtensions::PersistAcrossScenes<Marker>(nullptr); });
         fails([] { rt::SetWidth(nullptr, 3); });
         fails([] {
             foundation::EventTriggerExtensions::AddTriggertListener(
                 nullptr, eng::UiEventType::Drag, [](const eng::PointerEvent&) {});
         });
         fails([] { (void)foundation::TouchUtils::TouchPointToWorldPoint(nullptr); });
         return std::to_string(failed);
     },
     "6"},
    {"A translated position adds its translation",
     [](eng::test::TestEngine&) {
         const foundation::TranslatedPosition p({1, 2, 3}, {10, -2, 0.5f});
         // The sum is taken per axis: 1 + 10 = 11, 2 - 2 = 0 and 3 + 0.5 = 3.5.
         return Vec(p.Position()) + " + " + Vec(p.Translation()) + " = " + Vec(p.FinalPosition());
     },
     "(1 2 3) + (10 -2 0.5) = (11 0 3.5)"},
};

TEST(SceneUtilities, EachCaseSeesWhatItShould) {
    foundationtest::RegisterEngineTypes();
    // A static initialiser runs once per process, so repeating this test does not register the
    // types in the global registry a second time.
    static const bool registered = (foundation::RegisterFoundation(meta::Registry::Global()), true);
    (void)registered;
    for (const Case& c : kCases) {
        // Built inside the loop, so the objects of one case are not there for the next.
        eng::test::TestEngine engine;
        // A mismatch does not stop the loop, so the remaining cases still run and report.
        EXPECT_EQ(c.run(engine), c.expected) << c.what;
        // Undoes the 1280 x 720 of the camera cases, because the canvas cases after them touch at
        // the centre of a 1920 x 1080 screen.
        eng::Screen::SetSize(1920, 1080);
    }
}

}  // namespace
