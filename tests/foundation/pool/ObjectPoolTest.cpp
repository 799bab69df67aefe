/*
 * Runs the pool inside a test engine whose resources folder holds two small templates. The fixture
 * puts the pool component on a kernel object, so the tests can read pooled instances as the
 * kernel's children. Templates reach the pool directly or by path, and paths go through a loader
 * that notes each request. Destruction takes effect only when a frame ends, so tests that look for
 * destroyed objects run a frame first and then ask an eng::Ref, which turns false once its object
 * is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "foundation/RegisterFoundation.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/test/LogCapture.h"
#include "meta/Registry.h"

namespace {

using eng::SceneObject;
using foundation::ObjectPool;

class ObjectPoolTest : public ::testing::Test {
protected:
    // The template files are written before the engine is built on their folder, and the engine
    // exists before any scene object is created.
    ObjectPoolTest() {
        content_.Write("Resources/Views/Popup.tmpl.json", R"({"name": "Popup"})");
        content_.Write("Resources/Views/Toast.tmpl.json", R"({"name": "Toast"})");
        engine_ = std::make_unique<eng::test::TestEngine>(content_.Path());
        kernel_ = SceneObject::Create("Kernel");
        // Off the origin on purpose: a position relative to the pool and one in the world then
        // differ by 10 in x, which the pose test depends on.
        kernel_->GetTransform().SetPosition({10, 0, 0});
        pool_ = kernel_->AddComponent<ObjectPool>();
        // Loaded straight from the resources before the loader is installed, so loads_ starts out
        // empty.
        popup_ = eng::Resources::Load<eng::ObjectTemplate>("Views/Popup");
        // Stands in for the kernel's asset manager.
        ObjectPool::SetTemplateLoader([this](std::string_view path) {
            loads_.emplace_back(path);
            return eng::Resources::Load<eng::ObjectTemplate>(path);
        });
    }
    // The loader is static and its lambda captures this, so leaving it installed would let a later
    // test call into a destroyed fixture.
    ~ObjectPoolTest() override { ObjectPool::SetTemplateLoader(nullptr); }

    bool UnderPool(const SceneObject* o) const { return o->Parent() == kernel_; }
    // Ends the frame, so that destroyed objects are gone.
    void EndFrame() { engine_->RunFrames(1); }

    // Members are destroyed in reverse order, so the content outlives the engine that was built on
    // its path.
    eng::test::TestContent content_;
    std::unique_ptr<eng::test::TestEngine> engine_;
    SceneObject* kernel_;
    ObjectPool* pool_;
    ObjectPool::Template popup_;
    std::vector<std::string> loads_;
};

TEST_F(ObjectPoolTest, HandsOutPremadeInstancesInOrderThenMakesNewOnes) {
    ASSERT_TRUE(popup_);
    pool_->AddToPool(popup_, 3);
    EXPECT_TRUE(pool_->IsInPool(popup_));
    // Copied before the first allocation, because the pool adds a further child to the kernel once
    // its free list runs out.
    std::vector<SceneObject*> premade(kernel_->GetTransform().ChildCount());
    for (std::size_t i = 0; i < premade.size(); ++i)
        premade[i] = kernel_->GetTransform().GetChild(i)->Owner();
    ASSERT_EQ(premade.size(), 3u);
    for (SceneObject* o : premade) EXPECT_FALSE(o->ActiveSelf());

    for (SceneObject* expected : premade) {
        SceneObject* got = pool_->Allocate(popup_);
        EXPECT_EQ(got, expected);
        EXPECT_TRUE(got->ActiveSelf());
        EXPECT_TRUE(pool_->IsInstanceAllocated(got));
    }
    // All three premade instances are in use, so this one has to be made: the kernel then has 3 +
    // 1 = 4 children, and adding zero leaves it at 4.
    SceneObject* fourth = pool_->Allocate(popup_);
    EXPECT_EQ(std::find(premade.begin(), premade.end(), fourth), premade.end());
    EXPECT_TRUE(UnderPool(fourth));
    EXPECT_EQ(fourth->Name(), "Popup");

    pool_->AddToPool(popup_, 0);  // nothing
    EXPECT_EQ(kernel_->GetTransform().ChildCount(), 4u);
}

TEST_F(ObjectPoolTest, ReleaseQueuesOldestFirstAndDisposesOfStrangers) {
    // Nothing was premade, so this call both makes the instance and registers the template.
    SceneObject* a = pool_->Allocate(popup_);
    EXPECT_TRUE(pool_->IsInPool(popup_));  // pooled although its free list was empty
    SceneObject* b = pool_->Allocate(popup_);
    a->GetTransform().SetParent(nullptr);  // the user moved it elsewhere
    // Released a then b, and handed out again as a then b: the free list is a queue. A stack would
    // give b first.
    pool_->Release(a);
    pool_->Release(b);
    EXPECT_FALSE(pool_->IsInstanceAllocated(a));
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(UnderPool(a));
    EXPECT_EQ(pool_->Allocate(popup_), a);
    EXPECT_EQ(pool_->Allocate(popup_), b);

    // Held by a Ref because a plain pointer could not tell that the object is gone. The pool did
    // not make this object, so Release destroys it instead of keeping it.
    eng::Ref<SceneObject> stranger = SceneObject::Create("Stranger");
    pool_->Release(stranger.Get());
    EndFrame();
    EXPECT_FALSE(stranger);
}

TEST_F(ObjectPoolTest, ASecondReleaseIsIgnoredWithAWarning) {
    foundation::test::LoggerSandbox sandbox;
    foundation::test::LogCapture log;
    eng::Ref<SceneObject> a = pool_->Allocate(popup_);
    pool_->Release(a.Get());
    pool_->Release(a.Get());
    EXPECT_EQ(log.Count("already back in the pool"), 1);
    // A destruction requested by the second release would show only after the frame ends.
    EndFrame();
    ASSERT_TRUE(a);  // not destroyed
    // Had the second release queued the object again, both calls would return it and two users
    // would share one instance.
    SceneObject* first = pool_->Allocate(popup_);
    SceneObject* second = pool_->Allocate(popup_);
    EXPECT_EQ(first, a.Get());
    EXPECT_NE(second, a.Get());  // listed once only
}

TEST_F(ObjectPoolTest, NeverHandsOutAnInstanceDestroyedByItsUser) {
    pool_->AddToPool(popup_, 1);
    SceneObject* free = kernel_->GetTransform().GetChild(0)->Owner();
    // The object still exists until the frame ends and sits in the free list, so Allocate has to
    // notice the pending destruction. Comparing the pointers before EndFrame also rules out a
    // reused address.
    SceneObject::Destroy(free);
    SceneObject* got = pool_->Allocate(popup_);
    EXPECT_NE(got, free);
    EndFrame();
    EXPECT_TRUE(pool_->IsInstanceAllocated(got));
}

TEST_F(ObjectPoolTest, RemovingATemplateDestroysFreeInstancesAndLetsUsersKeepTheirs) {
    // This instance stays in use. Two more are premade and one of them is allocated, so of three
    // children exactly one is inactive, which is the free one collected below.
    ASSERT_NE(pool_->Allocate("Views/Popup"), nullptr);  // records the path
    EXPECT_TRUE(pool_->IsInPool("Views/Popup"));
    pool_->AddToPool(popup_, 2);
    eng::Ref<SceneObject> used = pool_->Allocate(popup_);
    std::vector<eng::Ref<SceneObject>> free;
    for (std::size_t i = 0; i < kernel_->GetTransform().ChildCount(); ++i) {
        SceneObject* o = kernel_->GetTransform().GetChild(i)->Owner();
        if (!o->ActiveSelf()) free.emplace_back(o);
    }
    ASSERT_EQ(free.size(), 1u);

    // Removal forgets the template, its path and its allocated instances at once. The free
    // instance goes at the end of the frame, while the used one stays with its user.
    pool_->RemoveFromPool(popup_);
    EXPECT_FALSE(pool_->IsInPool(popup_));
    EXPECT_FALSE(pool_->IsInPool("Views/Popup"));
    EXPECT_FALSE(pool_->IsInstanceAllocated(used.Get()));
    EndFrame();
    EXPECT_FALSE(free[0]);
    ASSERT_TRUE(used);
    pool_->Release(used.Get());  // no longer known: destroyed
    EndFrame();
    EXPECT_FALSE(used);
}

TEST_F(ObjectPoolTest, RemovingEverythingDestroysAllocatedInstancesToo) {
    eng::Ref<SceneObject> used = pool_->Allocate(popup_);
    pool_->AddToPool(popup_, 1);
    pool_->RemoveFromPoolAll();
    EndFrame();
    EXPECT_FALSE(used);
    EXPECT_EQ(kernel_->GetTransform().ChildCount(), 0u);
    EXPECT_FALSE(pool_->IsInPool(popup_));
}

TEST_F(ObjectPoolTest, PathsWithoutATemplateRecordNothing) {
    foundation::test::LoggerSandbox sandbox;
    eng::test::ConsoleCapture quiet;
    EXPECT_EQ(pool_->Allocate("Views/Missing"), nullptr);
    pool_->AddToPool("Views/Missing", 2);
    EXPECT_FALSE(pool_->IsInPool("Views/Missing"));
    EXPECT_EQ(kernel_->GetTransform().ChildCount(), 0u);
}

TEST_F(ObjectPoolTest, PathsLoadThroughTheInstalledLoaderOnly) {
    SceneObject* first = pool_->Allocate("Views/Popup");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Popup");
    pool_->Allocate("Views/Popup");  // from the path cache
    // Two allocations by path asked the loader once. AddToPool does not use that cache and asks
    // again, which makes two.
    EXPECT_EQ(loads_, std::vector<std::string>{"Views/Popup"});
    pool_->AddToPool("Views/Popup", 1);  // loaded afresh
    EXPECT_EQ(loads_.size(), 2u);

    ObjectPool::SetTemplateLoader(nullptr);
    // Removing the path also drops the cached template, so the next Allocate needs a loader and
    // gets null without one.
    pool_->RemoveFromPool("Views/Popup");
    EXPECT_EQ(pool_->Allocate("Views/Popup"), nullptr);  // though the resources folder holds it
    pool_->AddToPool("Views/Popup", 1);
    EXPECT_FALSE(pool_->IsInPool("Views/Popup"));
}

TEST_F(ObjectPoolTest, PosesCountInTheWorldForReusedAndRelativeToThePoolForNewInstances) {
    SceneObject* fresh = pool_->Allocate(popup_, {1, 2, 3}, eng::Quaternion::Identity());
    // A new instance takes the pose as local: 10 + 1 = 11 in x. The reused one below gets it as a
    // world pose and lands at x = 1.
    EXPECT_EQ(fresh->GetTransform().Position(), (eng::Vector3{11, 2, 3}));
    pool_->Release(fresh);
    SceneObject* reused = pool_->Allocate(popup_, {1, 2, 3}, eng::Quaternion::Identity());
    EXPECT_EQ(reused, fresh);
    EXPECT_EQ(reused->GetTransform().Position(), (eng::Vector3{1, 2, 3}));
}

TEST_F(ObjectPoolTest, DebugPrintListsEveryTemplateWithItsFreeInstances) {
    pool_->AddToPool(popup_, 2);
    // The only Toast instance is in use, so its line reports 0 free, against 2 for Popup.
    pool_->Allocate("Views/Toast");
    eng::test::ConsoleCapture console;
    eng::Console::SetFilter(eng::Console::kAllKinds);
    pool_->DebugPrint();
    EXPECT_EQ(console.Texts(eng::LogKind::Log),
              (std::vector<std::string>{"============DebugPrint", "=========Popup 2",
                                        "=========Toast 0"}));
}

TEST(ObjectPoolType, IsARegisteredComponent) {
    meta::Registry registry;
    foundation::RegisterFoundation(registry);
    EXPECT_NE(registry.FindByName("ObjectPool"), nullptr);
}

}  // namespace
