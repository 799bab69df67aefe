/*
 * Checks in which order and frame components get their hooks, and what destruction, parenting,
 * searches and a scene unload leave behind. Recorders write into one journal that outlives a test,
 * so a test that reads it clears it first; some clear it again after a warm-up frame to compare
 * just what follows. Time moves on through RunFrames, so calls made between two runs act under the
 * number of the last frame run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"

namespace {

std::vector<std::string> journal;

// Writes every hook it receives as "name:hook@frame".
class Recorder : public eng::Behaviour {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("activated"); }
    void OnStarted() override { Note("started"); }
    void Tick() override { Note("tick"); }
    void LateTick() override { Note("late"); }
    void OnDeactivated() override { Note("deactivated"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    // The frame is read while the hook runs, so hooks that run before the first frame are noted
    // "@0".
    void Note(const char* hook) {
        journal.push_back(tag_ + ":" + hook + "@" + std::to_string(eng::Time::FrameCount()));
    }
    std::string tag_;
};

// Creates a Recorder "late" during its first Tick.
class Spawner : public eng::Behaviour {
public:
    void Tick() override {
        if (spawned_) return;
        spawned_ = true;
        // Creation and activation run inside AddComponent, which is why late:created@1 stands in
        // the journal ahead of early:late@1.
        eng::SceneObject::Create("late")->AddComponent<Recorder>("late");
    }

private:
    bool spawned_ = false;
};

TEST(HookOrder, ObjectsCreatedBeforeAndDuringAFrame) {
    journal.clear();
    eng::test::TestEngine engine;
    eng::SceneObject::Create("early")->AddComponent<Recorder>("early");
    eng::SceneObject::Create("spawner")->AddComponent<Spawner>();
    // Frame 1 starts and ticks early; late, made during that frame's Tick pass, gets neither a
    // Tick nor a LateTick in it. In frame 2 late is started before early ticks, and from then on
    // both run in creation order.
    engine.RunFrames(3);
    const std::vector<std::string> expected = {
        "early:created@0", "early:activated@0", "early:started@1", "early:tick@1",
        "late:created@1",  "late:activated@1",  "early:late@1",    "late:started@2",
        "early:tick@2",    "late:tick@2",       "early:late@2",    "late:late@2",
        "early:tick@3",    "late:tick@3",       "early:late@3",    "late:late@3",
    };
    EXPECT_EQ(journal, expected);
}

TEST(HookOrder, DeactivationAndDestruction) {
    journal.clear();
    eng::test::TestEngine engine;
    eng::SceneObject* parent = eng::SceneObject::Create("parent");
    eng::SceneObject* child = eng::SceneObject::Create("child", parent);
    child->AddComponent<Recorder>("child");
    engine.RunFrames(1);
    journal.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    engine.RunFrames(1);  // no ticks while inactive
    // Notes activated again but not created; the number is 2 because the idle frame counted too.
    parent->SetActive(true);
    // Destroy queues the object: the child's last hooks carry frame 3, when the queue is worked
    // off, not frame 2, when this call is made.
    eng::SceneObject::Destroy(parent);
    eng::SceneObject::Destroy(parent);  // repeat-safe
    engine.RunFrames(1);                // a destroyed object no longer ticks
    EXPECT_EQ(journal, (std::vector<std::string>{"child:deactivated@1", "child:activated@2",
                                                 "child:deactivated@3", "child:destroyed@3"}));
}

TEST(HookOrder, InactiveObjectIsCreatedOnFirstActivation) {
    journal.clear();
    eng::test::TestEngine engine;
    eng::SceneObject* o = eng::SceneObject::Create("o");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>("o");
    // Keeps two conditions apart: creation needs an active object, activation an enabled component
    // as well. So activating the object below brings created alone, and enabling the component
    // then brings activated.
    r->SetEnabled(false);
    engine.RunFrames(1);
    EXPECT_TRUE(journal.empty());
    o->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"o:created@1"}));
    r->SetEnabled(true);
    EXPECT_EQ(journal.back(), "o:activated@1");
}

TEST(HookOrder, LoadBatchDefersCreationInOrder) {
    journal.clear();
    eng::test::TestEngine engine;
    engine.GetWorld().BeginLoadBatch();
    eng::SceneObject* a = eng::SceneObject::Create("a");
    a->AddComponent<Recorder>("a1");
    eng::SceneObject::Create("b", a)->AddComponent<Recorder>("b");
    // Added after b, so it comes after b below: the batch is released in the order the components
    // were added, not object by object, and each is created and activated before the next one's
    // turn.
    a->AddComponent<Recorder>("a2");
    EXPECT_TRUE(journal.empty());
    engine.GetWorld().EndLoadBatch();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a1:created@0", "a1:activated@0", "b:created@0",
                                        "b:activated@0", "a2:created@0", "a2:activated@0"}));
}

TEST(Destruction, SeenAsEmptyOnlyAfterTheFrameEnds) {
    eng::test::TestEngine engine;
    eng::SceneObject* o = eng::SceneObject::Create("o");
    auto* r = o->AddComponent<Recorder>("o");
    // A Ref turns false once its target is gone, while the raw pointers o and r must not be used
    // after the frame below.
    eng::Ref<eng::SceneObject> objectRef(o);
    eng::Ref<Recorder> componentRef(r);
    eng::SceneObject::Destroy(o);
    EXPECT_TRUE(objectRef);
    EXPECT_TRUE(componentRef);
    EXPECT_TRUE(o->IsDestroyPending());
    engine.RunFrames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(engine.GetWorld().Objects().size(), 0u);
}

TEST(Destruction, SingleComponentAndChildren) {
    eng::test::TestEngine engine;
    eng::SceneObject* parent = eng::SceneObject::Create("parent");
    eng::SceneObject* child = eng::SceneObject::Create("child", parent);
    auto* a = parent->AddComponent<Recorder>("a");
    eng::Ref<Recorder> aRef(a);
    eng::Ref<eng::SceneObject> childRef(child);
    eng::SceneObject::Destroy(a);
    engine.RunFrames(1);
    EXPECT_FALSE(aRef);
    EXPECT_TRUE(childRef);
    EXPECT_EQ(parent->GetComponent<Recorder>(), nullptr);
    eng::SceneObject::Destroy(parent);
    engine.RunFrames(1);
    EXPECT_FALSE(childRef);
}

class Thrower : public eng::Behaviour {
public:
    void Tick() override { throw std::runtime_error("tick failed"); }
};

TEST(Hooks, AnExceptionIsLoggedAndGoesNoFurther) {
    journal.clear();
    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
    eng::SceneObject::Create("t")->AddComponent<Thrower>();
    eng::SceneObject::Create("r")->AddComponent<Recorder>("r");
    engine.RunFrames(2);
    // One throw in each of the two frames: a component that threw is ticked again in the next
    // frame.
    EXPECT_EQ(console.Count("tick failed"), 2);
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:tick@2"), 1);
}

TEST(Hierarchy, ReparentKeepsWorldOrLocalPose) {
    eng::test::TestEngine engine;
    eng::SceneObject* a = eng::SceneObject::Create("a");
    a->GetTransform().SetPosition({10, 0, 0});
    a->GetTransform().SetLocalScale({2, 2, 2});
    eng::SceneObject* b = eng::SceneObject::Create("b");
    b->GetTransform().SetPosition({12, 0, 0});

    // Keeps the world pose: the parent's offset and scale are taken out, so the local position
    // becomes (12 - 10) / 2 = 1.
    b->GetTransform().SetParent(&a->GetTransform(), true);
    EXPECT_NEAR(b->GetTransform().Position().x, 12, 1e-5);
    EXPECT_NEAR(b->GetTransform().LocalPosition().x, 1, 1e-5);

    // Keeps the local pose: without a parent the local 1 is the world position, so b jumps from 12
    // to 1.
    b->GetTransform().SetParent(nullptr, false);
    EXPECT_NEAR(b->GetTransform().Position().x, 1, 1e-5);

    b->GetTransform().SetParent(&a->GetTransform(), false);
    // The local offset 1 is scaled to 2 along x, and the quarter turn about y carries it to -z,
    // which leaves x at 10 and z at -2.
    a->GetTransform().SetRotation(eng::Quaternion::Euler({0, 90, 0}));
    const eng::Vector3 p = b->GetTransform().Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, -2, 1e-4);
    EXPECT_EQ(a->GetTransform().Find("b"), &b->GetTransform());
    EXPECT_EQ(engine.GetWorld().FindByName("a/b"), b);
    EXPECT_EQ(engine.GetWorld().FindByName("b"), b);
}

struct IMarker {
    virtual ~IMarker() = default;
};
class Marked : public eng::Behaviour, public IMarker {};

TEST(Hierarchy, SearchByTypeInterfaceNameAndTag) {
    eng::test::TestEngine engine;
    eng::SceneObject* root = eng::SceneObject::Create("root");
    eng::SceneObject* hidden = eng::SceneObject::Create("hidden", root);
    hidden->SetTag("Canvas_UI");
    hidden->AddComponent<Marked>();
    hidden->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<IMarker>(), nullptr);
    // The true argument takes in inactive objects; without it the hidden one is passed over, as it
    // is by the tag search below.
    EXPECT_NE(root->GetComponentInChildren<IMarker>(true), nullptr);
    EXPECT_EQ(engine.GetWorld().FindObjectOfType<IMarker>(), nullptr);
    EXPECT_EQ(engine.GetWorld().FindObjectsOfType<IMarker>(true).size(), 1u);
    EXPECT_EQ(engine.GetWorld().FindWithTag("Canvas_UI"), nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(engine.GetWorld().FindWithTag("Canvas_UI"), hidden);
    // The search upwards begins at the object itself, not at its parent.
    EXPECT_EQ(hidden->GetComponentInParent<Marked>(), hidden->GetComponent<Marked>());
}

TEST(Survival, MarkedObjectsSurviveASceneUnload) {
    eng::test::TestEngine engine;
    eng::World& world = engine.GetWorld();
    eng::Scene* scene = world.ActiveScene();
    eng::SceneObject* keeper = eng::SceneObject::Create("keeper");
    eng::SceneObject* child = eng::SceneObject::Create("child", keeper);
    child->DontDestroyOnLoad();  // moves to the root first
    keeper->DontDestroyOnLoad();
    eng::Ref<eng::SceneObject> gone(eng::SceneObject::Create("gone"));
    // The new scene is made active before the old one goes, so the world is not left without an
    // active scene.
    world.SetActiveScene(world.AddScene("Next", 1));
    world.UnloadScene(scene);
    engine.RunFrames(1);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(keeper->SurvivesLoads());
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(world.LoadedScenes().size(), 1u);
    EXPECT_EQ(world.ActiveScene()->Name(), "Next");
}

}  // namespace

TEST(Destruction, PartsDestroyedBeforeTheirObjectAreDestroyedOnce) {
    journal.clear();
    eng::test::TestEngine engine;
    eng::SceneObject* parent = eng::SceneObject::Create("parent");
    parent->AddComponent<Recorder>("parent");
    eng::SceneObject* child = eng::SceneObject::Create("child", parent);
    auto* part = child->AddComponent<Recorder>("part");
    child->AddComponent<Recorder>("child");
    engine.RunFrames(1);
    journal.clear();

    // The part is covered three times, by its own call, its object's and the parent's, yet must
    // get OnDestroyed once.
    eng::SceneObject::Destroy(part);
    eng::SceneObject::Destroy(child);
    eng::SceneObject::Destroy(parent);
    engine.RunFrames(1);
    for (const char* name : {"parent", "part", "child"}) {
        EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string(name) + ":destroyed@2"), 1)
            << name;
    }
    EXPECT_TRUE(engine.GetWorld().Objects().empty());
}

TEST(Destruction, ImmediateDestructionTakesWhatWasQueuedInsideIt) {
    journal.clear();
    eng::test::TestEngine engine;
    eng::SceneObject* parent = eng::SceneObject::Create("parent");
    eng::SceneObject* child = eng::SceneObject::Create("child", parent);
    child->AddComponent<Recorder>("child");
    auto* part = parent->AddComponent<Recorder>("part");
    eng::SceneObject* other = eng::SceneObject::Create("other");
    other->AddComponent<Recorder>("other");
    engine.RunFrames(1);
    journal.clear();

    // These three calls only queue. DestroyImmediate then takes child and part along with the
    // parent, still in frame 1, while other stays queued.
    eng::SceneObject::Destroy(child);
    eng::SceneObject::Destroy(part);
    eng::SceneObject::Destroy(other);
    engine.GetWorld().DestroyImmediate(parent);
    // Both deactivations come before both destructions, with the parent's own component ahead of
    // the child's in either round.
    EXPECT_EQ(journal, (std::vector<std::string>{"part:deactivated@1", "child:deactivated@1",
                                                 "part:destroyed@1", "child:destroyed@1"}));
    engine.RunFrames(1);  // only what is left of the queue goes at the end of the frame
    // The four entries above plus two from other; child and part add nothing, since they went with
    // the parent.
    EXPECT_EQ(journal.size(), 6u);
    EXPECT_EQ(journal.back(), "other:destroyed@2");
    EXPECT_TRUE(engine.GetWorld().Objects().empty());
}
