// The friends and their scores as the server stored them: lookups, the friend to beat next and
// the scores of a level.
#include <gtest/gtest.h>

#include "online/social/RelationshipScoreStateModel.h"
#include "online/social/RelationshipStateModel.h"
#include "online/social/SocialFixture.h"

namespace onlinetest {
namespace {

class RelationshipModelsTest : public SocialFixture {
protected:
    // Integer division ties the level to the score, so a top score of 70 gives level 7. `extra` is
    // placed just before the closing brace of the record and must begin with a comma to keep the
    // JSON valid.
    void AddFriend(const std::string& id, int topScore, const std::string& extra = "") {
        ASSERT_TRUE(db->SaveSharedState("relationship_state", id,
                                        R"({"id":")" + id + R"(","name":"Friend )" + id +
                                            R"(","progress":{"maxLevel":)" +
                                            std::to_string(topScore / 10) + R"(,"topScore":)" +
                                            std::to_string(topScore) + "}" + extra + "}"));
    }
    // The model is made on first use, so friends added before the first call are already in its
    // initial load and need no sync signal.
    online::RelationshipStateModel& Friends() {
        return *context->Injection().GetInstance<online::RelationshipStateModel>();
    }
    void SetUp() override {
        (void)db->RegisterAndInitSharedState("relationship_state");
        (void)db->RegisterAndInitSharedState("relationship_score_state");
    }
};

TEST_F(RelationshipModelsTest, TheNextFriendToBeatIsTheLowestScoreNotBelowMineElseTheHighestBelow) {
    // The order of these calls matters, because ties are settled by the order in which the friends
    // were stored.
    AddFriend("f50", 50);
    AddFriend("f80a", 80);
    AddFriend("f80b", 80);
    AddFriend("f120", 120);
    AddFriend("f20a", 20);
    AddFriend("f20b", 20);
    struct Case {
        const char* what;
        int mine;
        const char* expected;
    };
    // A friend with the same score counts as not below the player. With 80, both f80a and f80b
    // qualify and the later one wins; with 21, the two friends at 20 drop out and 50 is the
    // nearest above. With 130 nobody is left at or above, so the search turns to the highest score
    // below, 120.
    for (const Case& c : {Case{"equal scores: the one stored last", 80, "f80b"},
                          Case{"between scores: the next above", 90, "f120"},
                          Case{"above everyone: the highest below", 130, "f120"},
                          Case{"below everyone: the lowest", 10, "f20b"},
                          Case{"just above the lowest ties: the next above", 21, "f50"}}) {
        // The player's own score is changed without a sync signal between the cases, so the
        // expected friends come out only if the score is read anew on each call.
        ASSERT_TRUE(
            db->SyncState("progressState", R"({"topScore":)" + std::to_string(c.mine) + "}"));
        const auto next = Friends().GetNextFriendByScore();
        ASSERT_TRUE(next.has_value()) << c.what;
        EXPECT_EQ(next->id, c.expected) << c.what;
    }
}

TEST_F(RelationshipModelsTest, BelowMineTheFirstStoredOfTheHighestScoresIsTaken) {
    AddFriend("f60a", 60);
    AddFriend("f60b", 60);
    AddFriend("f30", 30);
    // Ties go the other way on this side: among equal scores below the player the first stored
    // wins, here f60a, whereas above the player it is the last. The score passed in takes the
    // place of the stored one.
    const auto next = Friends().GetNextFriendByScore(100);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->id, "f60a");
}

TEST_F(RelationshipModelsTest, WithoutFriendsThereIsNoneToBeatAndTheLineSaysSo) {
    EXPECT_FALSE(Friends().GetNextFriendByScore().has_value());
    EXPECT_EQ(
        console.Count("RelationshipStateModel.GetNextFriendByScore - Could not find any friends"),
        1);
}

TEST_F(RelationshipModelsTest, LookupsReadTheFriendRecordsAndGiveEmptyValuesForUnknownIds) {
    // f1 has an account and an image, f2 has neither, so each getter is tried on a full record, on
    // one without the field and on an unknown id.
    AddFriend(
        "f1", 40,
        R"(,"socialNetworks":[{"type":1,"id":"fb-1"}],"image":{"id":"","assetType":0,"value":"http://127.0.0.1/f1.png"})");
    AddFriend("f2", 70);
    auto& friends = Friends();
    EXPECT_EQ(friends.GetFriendCount(), 2);
    EXPECT_EQ(friends.GetFriendName("f1"), "Friend f1");
    EXPECT_EQ(friends.GetFriendMaxLevel("f2"), 7);
    EXPECT_EQ(friends.GetFriendTopScore("f2"), 70);
    EXPECT_EQ(friends.GetFriendImage("f1"), "http://127.0.0.1/f1.png");
    EXPECT_EQ(friends.GetFriendImage("f2"), "");  // no image
    EXPECT_EQ(friends.GetFriendFBNetworkId("f1"), "fb-1");
    EXPECT_EQ(friends.GetFriendFBNetworkId("f2"), "");  // no network account
    EXPECT_EQ(friends.GetFriendName("nobody"), "");
    EXPECT_EQ(friends.GetFriendTopScore("nobody"), 0);
}

TEST_F(RelationshipModelsTest, AReloadAfterASyncAnnouncesTheFriends) {
    int updates = 0;
    context->Injection().GetInstance<online::RelationshipsUpdateSignal>()->AddListener(
        [&] { ++updates; });
    // The model is made while the table is still empty and before the friend is written. The count
    // of 1 therefore comes from the reload, and the single update shows that the empty first load
    // announced nothing.
    auto& friends = Friends();
    AddFriend("f1", 10);
    sync.syncSharedStateSignal->Dispatch(data::SyncNames{"relationship_state"});
    EXPECT_EQ(friends.GetFriendCount(), 1);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(console.Contains("Received new relationship data"));
}

TEST_F(RelationshipModelsTest, TheScoresOfALevelAreCopiesAndAnUnknownLevelHasNone) {
    ASSERT_TRUE(db->SaveSharedState(
        "relationship_score_state", "12",
        R"({"id":"12","scores":[{"playerId":"a","score":5},{"playerId":"b","score":9}]})"));
    auto& scores = *context->Injection().GetInstance<online::RelationshipScoreStateModel>();
    auto level = scores.GetScores("12");
    ASSERT_TRUE(level.has_value());
    ASSERT_EQ(level->size(), 2u);
    EXPECT_EQ((*level)[1].ToString(), "[ScoreData: playerId=b, score=9]");
    (*level)[0].score = 100;
    // The first score was set to 100 in the returned list. The model still answers 5, so callers
    // may change what they get without touching the stored scores.
    EXPECT_EQ(scores.GetScores("12")->front().score, 5);
    EXPECT_FALSE(scores.GetScores("7").has_value());
}

}  // namespace
}  // namespace onlinetest
