/*
 * Drives modal handles through the modality manager and checks the order of their events and what
 * becomes of their panels after closing. A test adds a handle, which opens its panel under the
 * modals canvas at once or waits in the queue, then closes it and reads the shared journal, the
 * pool or the scene. Panels come from a template path, from the pool or from an existing object,
 * and each source has its own way back on close. Destruction is checked after a frame has run.
 */
#include <gtest/gtest.h>

#include "presentation/modals/ModalFixture.h"

namespace presentation::test {
namespace {

// The panels' Recorders write to the same journal, so handle and panel events can be compared in
// one sequence; the handle's lines carry no panel name in front.
class AppModalHandleTest : public ModalFixture {
protected:
    // Writes the handle's events to the journal.
    Handle Follow(Handle handle) {
        handle->OpenHandlerEvent.Subscribe([this] { journal.push_back("OpenHandlerEvent"); });
        handle->CloseHandlerEvent.Subscribe([this] { journal.push_back("CloseHandlerEvent"); });
        handle->CloseCompleteEvent.Subscribe(
            [this](kernel::IModalHandle&) { journal.push_back("CloseCompleteEvent"); });
        return handle;
    }
    // Null when the handle has no view, as after a close or a failed opening.
    static eng::SceneObject* Panel(const Handle& handle) {
        return handle->AppModalView() ? handle->AppModalView()->Owner() : nullptr;
    }
};

TEST_F(AppModalHandleTest, TheDataComesFirstThenTheOpeningAndTheCloseHandlerBeforeTheEnd) {
    const Handle handle = Follow(PathHandle("Panels/Plain", "hello"));
    manager->Add(handle, true, false);
    handle->Close();
    EXPECT_EQ(Take(), (Journal{"Plain: data hello", "OpenHandlerEvent", "Plain: OpenEvent",
                               "Plain: OpenCompleteEvent", "Plain: CloseCompleteEvent",
                               "CloseHandlerEvent", "CloseCompleteEvent"}));
}

TEST_F(AppModalHandleTest, APathHandleMakesItsPanelAndDestroysItAfterTheClose) {
    const Handle handle = Show("Panels/Plain");
    // Taken before the close, because the handle then loses its view. A Ref turns false once its
    // object is destroyed, where a raw pointer would dangle.
    const eng::Ref<eng::SceneObject> panel = Panel(handle);
    EXPECT_EQ(handle->Name(), "Plain");
    handle->Close();
    EXPECT_FALSE(handle->AppModalView());
    engine.RunFrames(1);
    EXPECT_FALSE(panel);
}

TEST_F(AppModalHandleTest, APooledTemplateIsReusedForTheNextShowing) {
    // Has to come before the first Show: without a pooled instance the panel would be made from
    // the path and destroyed on close.
    pool->AddToPool("Panels/Plain", 1);
    const Handle first = Show("Panels/Plain");
    eng::SceneObject* panel = Panel(first);
    EXPECT_TRUE(pool->IsInstanceAllocated(panel));
    first->Close();
    engine.RunFrames(1);
    EXPECT_FALSE(pool->IsInstanceAllocated(panel));
    EXPECT_FALSE(panel->ActiveSelf());
    const Handle second = Show("Panels/Plain");
    EXPECT_EQ(Panel(second), panel);
    EXPECT_EQ(panel->Parent(), modalsCanvas->Owner());
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(AppModalHandleTest, AnObjectGoesBackUnderItsParentAndARootObjectIsDestroyed) {
    // First pass: the object has a parent, survives the close and returns to the holder. Second
    // pass: there is no parent to return to, so the Ref goes false.
    for (const bool child : {true, false}) {
        eng::SceneObject* holder = eng::SceneObject::Create("Holder");
        eng::SceneObject* object = eng::SceneObject::Create("Existing", child ? holder : nullptr);
        object->AddComponent<AppModalView>();
        const eng::Ref<eng::SceneObject> watched(object);
        const auto handle = std::make_shared<AppModalHandle<std::string>>(object);
        manager->Add(handle, true, false);
        EXPECT_EQ(object->Parent(), modalsCanvas->Owner()) << child;
        handle->Close();
        engine.RunFrames(1);
        EXPECT_EQ(static_cast<bool>(watched), child);
        if (child) {
            EXPECT_EQ(object->Parent(), holder);
        }
    }
}

TEST_F(AppModalHandleTest, APanelThatCannotBeShownReportsItselfClosedAndTheNextOneOpens) {
    struct Case {
        const char* what;
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"template missing", "Panels/Missing",
         "AppModalHandle: Open: the panel template at \"Panels/Missing\" was not found"},
        {"no modal view", "Panels/NoView",
         "AppModalHandle: Open NoView does not contain AppModalBase component"},
    };
    for (const Case& c : cases) {
        // Shown at once: closed without a view, and the mask goes again.
        const Handle alone = Follow(PathHandle(c.path));
        // Neither OpenHandlerEvent nor CloseHandlerEvent is raised for a panel that never opened,
        // just the final event.
        manager->Add(alone, true, false);
        EXPECT_EQ(Take(), Journal{"CloseCompleteEvent"}) << c.what;
        EXPECT_FALSE(manager->IsModalPresent()) << c.what;
        EXPECT_FALSE(MaskShown()) << c.what;
        // Queued: it leaves the queue before it is tried, so it is tried once and the next opens.
        console.Clear();
        const Handle shown = Show("Panels/Plain");
        manager->Add(PathHandle(c.path), false, false);
        const Handle next = Show("Panels/Other", false, false);
        shown->Close();
        // The console was cleared after the attempt above, so 1 counts the queued attempt alone; a
        // second try would make it 2.
        EXPECT_EQ(console.Count(c.error), 1) << c.what;
        EXPECT_EQ(manager->ModalName(), "Other") << c.what;
        next->Close();
        EXPECT_FALSE(MaskShown()) << c.what;
        engine.RunFrames(1);
        // Empties the journal, since the next case compares its first lines exactly.
        Take();
    }
}

TEST_F(AppModalHandleTest, OpeningAnOpenHandleAgainDoesNothing) {
    const Handle handle = Show("Panels/Plain");
    Take();
    // A second opening would send the data again and raise OpenEvent, and the panel's Recorder
    // would write both.
    handle->Open();
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace presentation::test
