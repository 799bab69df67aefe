/*
 * Covers clip events from file to receiver: when play passes them, how a change to a shared clip
 * reaches its users, and what loading does with events or files that are wrong. WriteController
 * pairs a clip with a controller of one state, and a test writes all its files before it calls
 * Start. Frames are counted from the one that enters the state, so an event at time 0 arrives at
 * frame 1. The state has no behaviours, so the journal holds events only.
 */
#include "AnimFixture.h"
#include "engine/anim/AnimClip.h"
#include "engine/test/ConsoleCapture.h"

namespace animtest {
namespace {

// One state playing one clip; events named by the receiver's methods.
class ClipEventsTest : public AnimFixture {
protected:
    // Clip and controller share the base name, and the state is called "s". Loading "Anim/" plus
    // the name gives one or the other, depending on the type asked for.
    void WriteController(const char* name, const char* clipJson) {
        content.Write(std::string("Resources/Anim/") + name + ".clip.json", clipJson);
        content.Write(std::string("Resources/Anim/") + name + ".ctrl.json",
                      std::string(R"({"states": [{"name": "s", "clip": {"asset": "Anim/)") + name +
                          R"("}}]})");
    }
    // The journal with frames counted from the frame the state was entered.
    std::vector<std::string> Relative(int entered) const {
        // With entered = 1, "AtMid@16" becomes "AtMid@15", so the expected lists do not depend on
        // how many frames earlier cases have run.
        std::vector<std::string> lines;
        for (const auto& line : journal) {
            const size_t at = line.find('@');
            lines.push_back(line.substr(0, at + 1) +
                            std::to_string(std::stoi(line.substr(at + 1)) - entered));
        }
        return lines;
    }
};

// An event fires in the first frame whose time reaches it. At time scale 0.08 a frame adds 0.08 /
// 30 s, so 0.25 s takes 93.75 frames and the event comes at frame 94.
TEST_F(ClipEventsTest, EventsFireWhenPlayPassesThem) {
    struct Case {
        const char* what;
        const char* clip;
        float timeScale;
        int frames;
        std::vector<std::string> expected;
    };
    const char* threeEvents =
        R"("events": [{"time": 0, "function": "AtStart"}, {"time": 0.5, "function": "AtMid"},
                                            {"time": 1, "function": "AtEnd"}])";
    // Named strings, because the cases keep only the pointer from c_str(); a temporary would be
    // gone before the files are written.
    const std::string once = std::string(R"({"length": 1, )") + threeEvents + "}";
    const std::string looping = std::string(R"({"length": 1, "loop": true, )") + threeEvents + "}";
    // Where a loop closes, the end event and the start event of the next round share a frame, end
    // first: both at 30 and again at 60. A looping clip of length 0 would close a loop at every
    // moment, so it has to fire once and then stay quiet.
    const Case cases[] = {
        {"start, middle and end, once", once.c_str(), 1, 90, {"AtStart@1", "AtMid@15", "AtEnd@30"}},
        {"a looping clip over two loops",
         looping.c_str(),
         1,
         60,
         {"AtStart@1", "AtMid@15", "AtEnd@30", "AtStart@30", "AtMid@45", "AtEnd@60", "AtStart@60"}},
        {"time scale 0.08",
         R"({"length": 0.5, "events": [{"time": 0.25, "function": "AtMid"}]})",
         0.08f,
         120,
         {"AtMid@94"}},
        {"a clip of length 0 fires once",
         R"({"length": 0, "loop": true, "events": [{"time": 0, "function": "AtEnd"}]})",
         1,
         10,
         {"AtEnd@1"}},
    };
    int n = 0;
    // The files are numbered in the order of the cases, and the loop below counts through them the
    // same way.
    for (const auto& c : cases) WriteController(("case" + std::to_string(n++)).c_str(), c.clip);
    Start();
    n = 0;
    for (const auto& c : cases) {
        journal.clear();
        // The time scale is global and outlasts a case, so each case sets its own, 1 included.
        eng::Time::SetTimeScale(c.timeScale);
        eng::Animator* animator = MakeAnimated(("Anim/case" + std::to_string(n++)).c_str());
        engine->RunFrames(1);  // enters
        const int entered = eng::Time::FrameCount();
        engine->RunFrames(c.frames);
        EXPECT_EQ(Relative(entered), c.expected) << c.what;
        eng::SceneObject::Destroy(animator->Owner());
        engine->RunFrames(1);
    }
}

// Animators read the events from the clip itself and keep no list of their own: a change made
// after they were set up still reaches both, even through a copied controller.
TEST_F(ClipEventsTest, EventsAddedOrClearedAtRunTimeReachEveryUserOfTheClip) {
    WriteController("shared", R"({"length": 1, "events": [{"time": 0.5, "function": "AtMid"}]})");
    Start();
    auto clip = eng::Resources::Load<eng::AnimClip>("Anim/shared");
    eng::Animator* first = MakeAnimated("Anim/shared", "First");
    eng::Animator* second = MakeAnimated("Anim/shared", "Second");
    second->SetController(first->Controller()->Instantiate());  // a private copy, the same clips

    clip->AddEvent({0.25f, "AtStart"});
    clip->AddEvent({0.25f, "AtStart"});  // twice: two events
    engine->RunFrames(20);
    // 0.25 s is 7.5 frames, so the event comes 8 frames after the entry in frame 1. Two equal
    // events on two animators make 4 lines, as equal events are not merged.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "AtStart@9"), 4);  // two each, frame 1 + 8
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "AtMid@16"), 2);

    clip->SetEvents({});
    journal.clear();
    first->Play("s");
    second->Play("s");
    // More than the 30 frames the clip lasts, so each old event time would have been passed.
    engine->RunFrames(40);
    EXPECT_TRUE(journal.empty());

    // Unloaded, the clip is read from its file again.
    eng::Resources::UnloadAsset(*clip);
    // The one event from the file is back, and neither the added events nor the clearing has
    // reached the file.
    EXPECT_EQ(eng::Resources::Load<eng::AnimClip>("Anim/shared")->Events().size(), 1u);
}

// Loading and AddEvent follow the same rule: a time past the end becomes the length, a negative
// one 0, and each move gives one warning. The clip still loads.
TEST_F(ClipEventsTest, AnEventOutsideTheClipIsMovedInWithAWarning) {
    WriteController("outside", R"({"length": 1, "events": [{"time": 3, "function": "AtEnd"}]})");
    Start();
    eng::test::ConsoleCapture console;
    auto clip = eng::Resources::Load<eng::AnimClip>("Anim/outside");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->Events().at(0).time, 1);
    EXPECT_TRUE(console.Contains("Resources/Anim/outside.clip.json: the event 'AtEnd' at 3"));
    clip->AddEvent({-2, "AtStart"});
    // The new event is now first although it was added last, because events are kept in time
    // order.
    EXPECT_FLOAT_EQ(clip->Events().at(0).time, 0);
    EXPECT_EQ(console.Count(eng::LogKind::Warning), 2);
}

// Each file has one mistake. Load has to return null, and the message has to give the file and the
// place inside it, such as transitions[0].conditions[0], so that the author of the file can find
// it.
TEST_F(ClipEventsTest, BadFilesDoNotLoadAndTheErrorNamesTheFile) {
    struct Case {
        const char* what;
        const char* file;
        const char* text;
        const char* error;
    };
    // Base names differ from case to case because the extension is not part of the load path. A
    // missing length is an error, while a length of 0 is allowed.
    const Case cases[] = {
        {"a missing clip", "Resources/Bad/a.ctrl.json",
         R"({"states": [{"name": "s", "clip": {"asset": "Anim/none"}}]})",
         "Resources/Bad/a.ctrl.json: states[0].clip: no eng::AnimClip at 'Anim/none'"},
        {"an unregistered behaviour", "Resources/Bad/b.ctrl.json",
         R"({"states": [{"name": "s", "behaviours": ["animtest::None"]}]})",
         "Resources/Bad/b.ctrl.json: states[0]: 'animtest::None' is not a registered state "
         "behaviour type"},
        {"a transition to nowhere", "Resources/Bad/c.ctrl.json",
         R"({"states": [{"name": "s"}], "transitions": [{"from": "*", "to": "t", "exitTime": 1}]})",
         "Resources/Bad/c.ctrl.json: transitions[0]: to: no state 't'"},
        {"a condition on a missing parameter", "Resources/Bad/d.ctrl.json",
         R"({"states": [{"name": "s"}], "transitions": [{"from": "s", "to": "s", "conditions": [{"parameter": "p"}]}]})",
         "Resources/Bad/d.ctrl.json: transitions[0].conditions[0]: no parameter 'p'"},
        {"a mode that does not suit", "Resources/Bad/e.ctrl.json",
         R"({"parameters": [{"name": "f", "type": "float"}], "states": [{"name": "s"}],
             "transitions": [{"from": "s", "to": "s", "conditions": [{"parameter": "f", "mode": "equals"}]}]})",
         "Resources/Bad/e.ctrl.json: transitions[0].conditions[0]: mode 'equals' does not suit the "
         "parameter 'f'"},
        {"two states of one name", "Resources/Bad/f.ctrl.json",
         R"({"states": [{"name": "s"}, {"name": "s"}]})",
         "Resources/Bad/f.ctrl.json: states[1]: the state 's' is there twice"},
        {"a clip without a length", "Resources/Bad/g.clip.json", R"({"loop": true})",
         "Resources/Bad/g.clip.json: expected a length of 0 seconds or more"},
        {"a curve of an unknown property", "Resources/Bad/i.clip.json",
         R"({"length": 1, "curves": [{"path": "Arm", "property": "colour", "keys": [{"time": 0}]}]})",
         "Resources/Bad/i.clip.json: curves[0]: property 'colour': expected position, rotation or "
         "scale"},
        {"a curve of unknown tangents", "Resources/Bad/j.clip.json",
         R"({"length": 1, "curves": [{"property": "scale", "tangents": "step", "keys": [{"time": 0}]}]})",
         "Resources/Bad/j.clip.json: curves[0]: tangents 'step': expected smooth or linear"},
        {"a curve without keys", "Resources/Bad/k.clip.json",
         R"({"length": 1, "curves": [{"path": "Arm", "property": "position", "keys": []}]})",
         "Resources/Bad/k.clip.json: curves[0]: a curve needs at least one key"},
        {"an override of a clip the controller lacks", "Resources/Bad/h.override.json",
         R"({"controller": {"asset": "Anim/ok"}, "overrides": {"nothing": {"asset": "Anim/ok"}}})",
         "Resources/Bad/h.override.json: overrides.nothing: the controller plays no clip "
         "'nothing'"},
    };
    // The override case needs a controller that does load, so that the unknown clip name is its
    // only mistake. The one clip here is called "ok", not "nothing".
    WriteController("ok", R"({"length": 1})");
    for (const auto& c : cases) content.Write(c.file, c.text);
    Start();
    for (const auto& c : cases) {
        // A new capture for each case keeps the message of one file from satisfying the check of
        // the next.
        eng::test::ConsoleCapture console;
        std::string path = std::string(c.file).substr(std::string("Resources/").size());
        // Cutting at the first dot drops both parts of the extension: "Bad/a.ctrl.json" becomes
        // "Bad/a".
        path = path.substr(0, path.find('.'));
        EXPECT_EQ(eng::Resources::Load(path), nullptr) << c.what;
        // On failure the first captured message is printed, if there is one, to show what was
        // reported instead.
        EXPECT_TRUE(console.Contains(c.error))
            << c.what << "\n"
            << (console.Entries().empty() ? "" : console.Entries()[0].text);
    }
}

}  // namespace
}  // namespace animtest
