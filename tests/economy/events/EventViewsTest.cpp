// The live-event views: the name entry's rules, the inbox badge's modes and refreshes, and the
// cards' pictures from the image cache.
#include <gtest/gtest.h>

#include "economy/ViewsFixture.h"
#include "economy/events/EventCardViews.h"
#include "economy/events/EventPlayerNameView.h"
#include "economy/events/EventsFixture.h"
#include "economy/events/MessagesView.h"
#include "engine/gfx/Sprite.h"

namespace economytest {
namespace {

using Request = kernel::IEventRequests::Request;

// The fixture's clock stands at 11:00, inside event A's run from 10:00 to 12:00, so a test here
// has one running event unless it moves the time. Its two assets have the ids the cards' tests
// look for, "banner" and "prize".
class EventViews : public WithViews<Events> {
protected:
    void SetUp() override {
        AddEvent("A", "10:00", "12:00",
                 R"("assets":[{"id":"banner","assetType":3,"value":"https://img/banner.png"},)"
                 R"({"id":"prize","assetType":3,"value":"https://img/prize.png"}])");
        At("11:00");
    }
};

TEST_F(EventViews, TheNameEntryRegistersOnlyATrimmedNameOfOneTo99CharactersWhileOnline) {
    struct Case {
        const char* what;
        std::string name;
        bool online;
        const char* stored;  // nullptr: nothing stored, no registration
    };
    // 99 accented letters take 198 bytes, so this case passes only if the limit counts characters
    // and not bytes.
    std::string accented;
    for (int i = 0; i < 99; ++i) accented += "\xC3\xA9";  // é: two bytes, one character
    const std::string nine9(99, 'a');
    // The cases point into nine9 and accented through c_str(), so both strings must stay alive and
    // unchanged until the loop is done.
    const Case cases[] = {
        {"99 characters", nine9, true, nine9.c_str()},
        {"100 characters", std::string(100, 'a'), true, nullptr},
        {"99 characters of two bytes", accented, true, accented.c_str()},
        {"empty", "", true, nullptr},
        {"a space", " ", true, nullptr},
        {"two spaces are no name either", "  ", true, nullptr},
        {"spaces around are trimmed", "  Ann Lee  ", true, "Ann Lee"},
        {"a rich-text tag", "<b>Ann</b>", true, nullptr},
        {"an opening colour tag", "<color=red>Ann", true, nullptr},
        {"angle brackets that are no tag", "Ann <3 you >", true, "Ann <3 you >"},
        {"a control character", "Ann\x01", true, nullptr},
        {"a tab inside", "Ann\tLee", true, nullptr},
        {"bytes that are no UTF-8", "Ann\xC3", true, nullptr},
        {"offline", "Ann", false, nullptr},
    };
    eng::Text* input = nullptr;
    auto& view = MakeView<economy::EventPlayerNameView>([&](auto& v, eng::SceneObject& object) {
        input = Child<eng::Text>(object, "input");
        v.nameTextInput = eng::Ref<eng::Text>(input);
    });
    engine.RunFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One view and one pair of fakes serve the whole loop, so what an earlier case left has to
        // go first. Clearing the requests also drops them unanswered: no callback runs, and the
        // player stays unregistered for the next click.
        player->names.clear();
        requests->sent.clear();
        player->online = c.online;
        input->text = c.name;
        view.OnClick();
        if (c.stored) {
            EXPECT_EQ(player->names, std::vector<std::string>{c.stored});
            // Stops the test here when nothing was sent, because the next lines read sent[0].
            ASSERT_EQ(requests->sent.size(), 1u);
            EXPECT_EQ(requests->sent[0].request, Request::EventSystemRegistration);
            EXPECT_EQ(requests->sent[0].eventId, "A");
        } else {
            EXPECT_TRUE(player->names.empty());
            EXPECT_TRUE(requests->sent.empty());
        }
    }
}

TEST_F(EventViews, TheNameEntryWithoutARunningEventWarnsAndDoesNothing) {
    // One hour before event A starts.
    At("09:00");
    auto& view = MakeView<economy::EventPlayerNameView>([&](auto& v, eng::SceneObject& object) {
        v.nameTextInput = eng::Ref<eng::Text>(Child<eng::Text>(object, "input"));
        // A name that would be accepted, with the player online, so the missing event is what
        // stops the registration.
        v.nameTextInput->text = "Ann";
    });
    engine.RunFrames(1);
    view.OnClick();
    EXPECT_TRUE(console.Contains("EventPlayerNameView: no event is available to register for"));
    EXPECT_TRUE(requests->sent.empty());
}

// Replaces the SetUp of EventViews without calling it, so event A does not exist here. B ended at
// 09:00 and C at 10:00, both before the clock's 11:00.
class Badge : public EventViews {
protected:
    void SetUp() override {
        AddEvent("B", "08:00", "09:00");
        AddEvent("C", "08:00", "10:00");
        At("11:00");
    }
    // Builds a badge with one object in each of its two lists and keeps pointers to its parts.
    // Each call overwrites these pointers, so they belong to the badge made last.
    economy::MessagesView& MakeBadge(economy::MessagesView::MessagesViewCounterType type) {
        return MakeView<economy::MessagesView>([&](auto& v, eng::SceneObject& object) {
            v.messagesType = type;
            counter = Child<eng::Text>(object, "count");
            // Starts at "0" because the badge may leave the text alone when it has nothing to
            // count; the expected "0" then still holds.
            counter->text = "0";
            v.newCounter = eng::Ref<eng::Text>(counter);
            arrived = eng::SceneObject::Create("circle", &object);
            none = eng::SceneObject::Create("none", &object);
            v.newMessagesArrivedUI = {eng::Ref<eng::SceneObject>(arrived)};
            v.noNewMessagesUI = {eng::Ref<eng::SceneObject>(none)};
        });
    }
    eng::Text* counter = nullptr;
    eng::SceneObject* arrived = nullptr;
    eng::SceneObject* none = nullptr;
};

TEST_F(Badge, CountsEndedEventsRequestsOrBoth) {
    using Type = economy::MessagesView::MessagesViewCounterType;
    // Two registrations that are not concluded, for two ended events, give the 2 of the events
    // mode. With the 3 requests below, the mode for both shows 2 + 3 = 5.
    AddRegistration("B");
    AddRegistration("C");
    player->requests = 3;
    struct Case {
        const char* what;
        Type type;
        const char* text;
    };
    const Case cases[] = {
        {"events", Type::Events, "2"},
        {"requests", Type::Requests, "3"},
        {"all", Type::All, "5"},
        {"an unknown mode counts nothing", static_cast<Type>(7), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count is checked as soon as the badge is made, without running a frame or sending a
        // signal.
        MakeBadge(c.type);
        EXPECT_EQ(counter->text, c.text);
        // The two lists are opposites: a count other than zero shows the arrived objects and hides
        // the none objects, and zero does the reverse.
        EXPECT_EQ(arrived->ActiveSelf(), std::string(c.text) != "0");
        EXPECT_EQ(none->ActiveSelf(), std::string(c.text) == "0");
    }
}

TEST_F(Badge, WithNothingNewShowsTheNoneObjectsAndFollowsItsTwoSignals) {
    using Type = economy::MessagesView::MessagesViewCounterType;
    auto& badge = MakeBadge(Type::Requests);
    EXPECT_FALSE(arrived->ActiveSelf());
    EXPECT_TRUE(none->ActiveSelf());
    EXPECT_EQ(counter->text, "0");
    // Changing the fake's number tells the badge nothing; it reads the new count when the signal
    // below arrives.
    player->requests = 4;
    // The ended event's id plays no part in the requests mode. The signal makes the badge count
    // again, and it finds the 4 requests.
    Injection().GetInstance<economy::EventEndedSignal>()->Dispatch("B");
    EXPECT_EQ(counter->text, "4");
    EXPECT_TRUE(arrived->ActiveSelf());
    player->requests = 0;
    Injection().GetInstance<kernel::RequestReceivedSignal>()->Dispatch({});
    EXPECT_FALSE(arrived->ActiveSelf());
    EXPECT_EQ(counter->text, "4");  // the last text stays
    (void)badge;
}

TEST_F(EventViews, TheAvailableCardShowsThePicturesThatCame) {
    const auto banner = std::make_shared<eng::Texture2D>(4, 2);
    // The prize picture is left out, so its request finishes with a null texture.
    images->pictures["https://img/banner.png"] = banner;
    eng::Image* bannerImage = nullptr;
    eng::Image* prizeImage = nullptr;
    MakeView<economy::EventAvailableView>([&](auto& v, eng::SceneObject& object) {
        bannerImage = Child<eng::Image>(object, "banner");
        prizeImage = Child<eng::Image>(object, "prize");
        v.bannerImage = eng::Ref<eng::Image>(bannerImage);
        v.prizeImage = eng::Ref<eng::Image>(prizeImage);
    });
    engine.RunFrames(2);
    // The sprite is dereferenced next, so a missing one must end the test here.
    ASSERT_NE(bannerImage->sprite, nullptr);
    // Compares pointers: the sprite has to use the very texture the cache returned, not one of the
    // same size.
    EXPECT_EQ(bannerImage->sprite->Texture(), banner);
    EXPECT_EQ(prizeImage->sprite, nullptr);  // no texture: left as it was
    // Shows that the prize picture was asked for, so its empty sprite comes from the missing
    // texture and not from a skipped request.
    EXPECT_EQ(images->asked.back(), "https://img/prize.png");
}

TEST_F(EventViews, CardsStartedWithoutTheirEventWarnAndShowNothing) {
    At("09:00");
    MakeView<economy::EventAvailableView>();
    engine.RunFrames(1);
    // From here event A is running, so the lack of a registration is what the second card has to
    // report. The row is written and then deleted again before that card is made.
    AddRegistration("A");
    At("11:00");
    Sql("DELETE FROM event_state");
    // Sql changes the table directly, so the signal has to name it as changed.
    Dispatch<data::SyncSharedStateSignal>({"event_state"});
    MakeView<economy::EventCurentView>();
    engine.RunFrames(1);
    EXPECT_TRUE(console.Contains("EventAvailableView: no event is available; nothing is shown"));
    EXPECT_TRUE(console.Contains(
        "EventCurentView: the player is not registered for a running event; nothing is shown"));
    // Neither card may ask for a picture when it has no event.
    EXPECT_TRUE(images->asked.empty());
}

TEST_F(EventViews, TheCurrentCardShowsTheBannerOfTheRegisteredEvent) {
    const auto banner = std::make_shared<eng::Texture2D>(2, 2);
    images->pictures["https://img/banner.png"] = banner;
    // Written before the card is made, so no sync signal is sent here, unlike after the delete in
    // the test above.
    AddRegistration("A");
    eng::Image* bannerImage = nullptr;
    auto& card = MakeView<economy::EventCurentView>([&](auto& v, eng::SceneObject& object) {
        bannerImage = Child<eng::Image>(object, "banner");
        v.bannerImage = eng::Ref<eng::Image>(bannerImage);
    });
    engine.RunFrames(2);
    ASSERT_NE(bannerImage->sprite, nullptr);
    EXPECT_EQ(bannerImage->sprite->Texture(), banner);
    // Checked first because the next line dereferences the registration.
    ASSERT_TRUE(card.Registration());
    EXPECT_EQ(card.Registration()->id, "A");
}

}  // namespace
}  // namespace economytest
