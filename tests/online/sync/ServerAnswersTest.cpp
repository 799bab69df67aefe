// Malformed and hostile answers of the game server: what reads is stored, what does not is
// skipped, the player's rows stay, and the synchronisation goes on.
#include <gtest/gtest.h>

#include "economy/records/CurrencyStateData.h"
#include "online/connection/Base64Data.h"
#include "online/sync/SyncFixture.h"

namespace onlinetest {
namespace {

using online::SyncLoopState;
using testsupport::Answer;

// Raw integers as the state_sync column holds them. StateSync reads the row by SQL, so a
// comparison with these also pins the stored values behind data::SyncStatus.
constexpr int kUpdated = 0, kOutdated = 1;
// The amount 500 appears in no server answer below and differs from the -1 that Soft() gives for
// no wallet, so reading 500 means the player's own row survived.
const std::string kWallet = R"({"currencies":[{"type":0,"key":"soft","value":500}]})";

// Nested(2) gives {"x":{"x":1}} and Nested(0) gives a bare 1. The text is well-formed JSON at any
// depth, so a refusal is about the depth or the missing fields, not about syntax.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"x":)";
    text += "1";
    for (int i = 0; i < depth; ++i) text += "}";
    return text;
}

class ServerAnswersTest : public SyncFixture {
protected:
    // Connected on demand, with the player's wallet stored and in step with the server.
    void SetUp() override {
        // The row is written first and its status then moved from Outdated to Updated. The check
        // below fixes that baseline; without it, a later kOutdated would not show that the refused
        // download caused it.
        ASSERT_TRUE(db->UpdateState("currencyState", kWallet));
        (void)db->SetSyncStatus(data::SyncStatus::Outdated, data::SyncStatus::Updated);
        ASSERT_EQ(StateSync("currencyState"), kUpdated);
        Connect(R"("syncType": "OnDemand")");
        ASSERT_TRUE(RunUntil([&] { return resolved; }));
        ASSERT_EQ(sync.State(), SyncLoopState::Connected);
    }
    // One more download with `body` as the server's answer, stored or not.
    void Download(const std::string& body) {
        server.Script("GET", "/players/1", Answer(200, body));
        // The counter is read before the flow restarts, because connecting may already have raised
        // it. Waiting for a value above this one ties the wait to the new run.
        const int before = completions;
        sync.RestartFlow(false);
        ASSERT_TRUE(RunUntil([&] { return completions > before; }));
    }
    // One more upload whose answer is `body`, handled to its end.
    void Upload(const std::string& body) {
        server.Script("POST", "/players/1", Answer(200, body));
        // The wait is on the log line and not on the server's request count, since a request is
        // counted before its answer has been handled, and the tests look at what the answer
        // changed.
        const int before = console.Count("Upload stored");
        sync.SyncData();
        ASSERT_TRUE(RunUntil([&] { return console.Count("Upload stored") > before; }));
    }
    // Query ends each row with a newline and gives an empty text for a missing row, so compare the
    // result with another StateRow result and not with bare JSON.
    std::string StateRow(const std::string& state) const {
        return Query("SELECT state_data FROM state WHERE state_id='" + state + "'");
    }
    // Gives the value of the first currency, or -1 if the wallet does not load or its list is
    // empty. It goes through LoadState, so it also shows that the stored text still reads as a
    // wallet.
    int Soft() const {
        const auto wallet = db->LoadState<economy::CurrencyStateData>();
        return wallet && !wallet->currencies.empty() ? wallet->currencies.front().value : -1;
    }
};

TEST_F(ServerAnswersTest, ADownloadedStateThatDoesNotReadLeavesThePlayersRowAndSendsItAgain) {
    struct Case {
        const char* what;
        std::string state;
    };
    // Each state is pasted unquoted into the answer, so it has to be valid JSON by itself;
    // otherwise the whole answer would fail and not just this one state. The amount 4294967296 is
    // 2^32, which would become 0 if it were cut to 32 bits.
    const Case cases[] = {
        {"a number", "5"},
        {"a text", R"("x")"},
        {"a list", "[1,2]"},
        {"null", "null"},
        {"a field of the wrong type", R"({"currencies":"bad"})"},
        {"a negative amount", R"({"currencies":[{"type":0,"key":"soft","value":-5}]})"},
        {"an amount beyond 32 bits",
         R"({"currencies":[{"type":0,"key":"soft","value":4294967296}]})"},
        {"a fraction", R"({"currencies":[{"type":0,"key":"soft","value":1.5}]})"},
        {"a wrapper that does not decode", R"({"data":"%%%"})"},
        {"a wrapper of a negative amount",
         R"({"data":")" +
             online::Base64Encode(R"({"currencies":[{"type":0,"key":"soft","value":-1}]})") +
             R"("})"},
        {"a very deep object", Nested(900)},
    };
    // Taken once, before the loop, since no case may change the row. Changes adding up over
    // several cases would show as well.
    const std::string row = StateRow("currencyState");
    for (const Case& c : cases) {
        // The listener keeps appending to this list, and the previous case left the wallet
        // Outdated. Both are put back, so that the checks below speak for this case alone.
        states.clear();
        (void)db->SetSyncStatus(data::SyncStatus::Outdated, data::SyncStatus::Updated);
        // The console is not cleared between cases, so the refusal is checked as a rise of exactly
        // one.
        const int errors = console.Count("the server's state currencyState is refused");
        Download(R"({"playerData":{"currencyState":)" + c.state +
                 R"(,"settingsState":{"language":"fr"}}})");
        EXPECT_EQ(StateRow("currencyState"), row) << c.what;
        EXPECT_EQ(Soft(), 500) << c.what << ": the next start reads the wallet";
        EXPECT_EQ(StateSync("currencyState"), kOutdated) << c.what << ": sent again";
        EXPECT_EQ(console.Count("the server's state currencyState is refused"), errors + 1)
            << c.what;
        // One signal that names settingsState alone: the readable state is announced, and the
        // refused one is not reported as changed.
        EXPECT_EQ(states, (std::vector<data::SyncNames>{{"settingsState"}}))
            << c.what << ": the rest of the download is stored";
        EXPECT_EQ(sync.State(), SyncLoopState::Connected) << c.what;
    }
}

TEST_F(ServerAnswersTest, ADownloadedStateThatReadsIsStoredPlainOrWrapped) {
    const std::string wallet = R"({"currencies":[{"type":0,"key":"soft","value":80}]})";
    // The same wallet comes once as a plain object and once as Base64 text under "data"; both must
    // end in the same stored amount.
    for (const std::string& state :
         {wallet, R"({"data":")" + online::Base64Encode(wallet) + R"("})"}) {
        // Puts 500 back, so the second form cannot pass on the 80 that the first one stored.
        ASSERT_TRUE(db->UpdateState("currencyState", kWallet));
        Download(R"({"playerData":{"currencyState":)" + state + "}}");
        EXPECT_EQ(Soft(), 80) << state;
        EXPECT_EQ(StateSync("currencyState"), kUpdated) << state;
    }
}

TEST_F(ServerAnswersTest, AMalformedRecordIsSkippedAndTheSynchronisationGoesOn) {
    struct Case {
        const char* what;
        std::string answer;
    };
    const std::string good = R"({"id":"hello","text":"Hi"})";
    // In the first four cases the bad record stands before the good one, so a loop that gave up at
    // the first bad record would never store "hello". In the others the good record arrives beside
    // a malformed table or section.
    const Case cases[] = {
        {"a config record that is a number", R"({"gameData":{"text_config":[5,)" + good + "]}}"},
        {"a config record that is a list", R"({"gameData":{"text_config":[[1],)" + good + "]}}"},
        {"a config record that is a text", R"({"gameData":{"text_config":["x",)" + good + "]}}"},
        {"a config record without an id",
         R"({"gameData":{"text_config":[{"text":"no id"},)" + good + "]}}"},
        {"a shared row that is a number",
         R"({"gameData":{"text_config":[)" + good + R"(]},"sharedData":{"event_state":[7]}})"},
        {"a shared row that is a list",
         R"({"gameData":{"text_config":[)" + good + R"(]},"listStateData":{"event_state":[[]]}})"},
        {"a shared row that is a text",
         R"({"gameData":{"text_config":[)" + good + R"(]},"sharedData":{"event_state":["x"]}})"},
        {"a table that is no list", R"({"gameData":{"text_config":[)" + good +
                                        R"(],"item_config":5},"sharedData":{"event_state":{}}})"},
        {"playerData that is no object",
         R"({"gameData":{"text_config":[)" + good + R"(]},"playerData":[1]})"},
    };
    for (const Case& c : cases) {
        // An older text is stored under the same id, so the comparison below holds only if this
        // answer's record replaced it, and not because an earlier case had stored it.
        ASSERT_TRUE(db->SaveConfig("text_config", "hello", R"({"id":"hello","text":"old"})"));
        const int warnings = static_cast<int>(console.Texts(eng::LogKind::Warning).size());
        // An upload after the restart is the sign that the flow got past the malformed download,
        // so the count is taken before the restart.
        const int uploads = Count("POST", "/players/1");
        server.Script("GET", "/players/1", Answer(200, c.answer));
        sync.RestartFlow(true);
        ASSERT_TRUE(RunUntil([&] { return Count("POST", "/players/1") > uploads; })) << c.what;
        EXPECT_EQ(Query("SELECT text_config_data FROM text_config WHERE text_config_id='hello'"),
                  good + "\n")
            << c.what;
        // Only a rise is required, as the number of warnings is not part of the rule; one case,
        // for instance, holds two tables that are no lists.
        EXPECT_GT(static_cast<int>(console.Texts(eng::LogKind::Warning).size()), warnings)
            << c.what;
        // The fixture registers event_state as a shared table, so the query finds a table, and a
        // count of zero means that no malformed row got in.
        EXPECT_EQ(Query("SELECT COUNT(*) FROM event_state"), "0\n") << c.what;
    }
}

TEST_F(ServerAnswersTest, ARunFullSyncThatIsNoBooleanIsIgnoredAndTheUploadsGoOn) {
    // A quoted "true", a 1 and a null are values that a lenient conversion might turn into a
    // boolean. They are pasted as raw JSON, so the first one keeps its quotes.
    for (const char* value : {R"("true")", "1", "null"}) {
        const int uploads = Count("POST", "/players/1");
        server.Script("GET", "/players/1",
                      Answer(200, std::string(R"({"maxProgress":4,"runFullSync":)") + value + "}"));
        sync.RestartFlow(true);
        ASSERT_TRUE(RunUntil([&] { return Count("POST", "/players/1") > uploads; })) << value;
        // The log line stands for the full sync itself. Its absence is checked after an upload was
        // seen, when the flow has already gone past the download.
        EXPECT_EQ(console.Count("ModelSync - Running full sync"), 0) << value;
        EXPECT_EQ(console.Count("\"runFullSync\" is no boolean; ignored"), 1) << value;
        EXPECT_EQ(db->LoadSyncInfo("maxProgress"), "4") << value << ": the rest is taken";
        EXPECT_EQ(sync.State(), SyncLoopState::Connected) << value;
        // The exact counts of 0 and 1 above need an empty console for each value.
        console.Clear();
    }
}

TEST_F(ServerAnswersTest, MaxProgressIsAWholeNumberWithin32BitsAndNeverGoesDown) {
    struct Case {
        const char* value;
        // An accepted value is stored as plain text, so the quoted "12" ends up as 12. Refused and
        // lower values leave the 7.
        const char* stored;  // with 7 stored before
    };
    // The cases sit on both sides of the 32-bit limits. Cut to 32 bits, -2147483649 would turn
    // into 2147483647 and pass as progress above 7, so the range has to be checked before
    // narrowing.
    const Case cases[] = {
        {"9", "9"},          {"2147483647", "2147483647"},
        {"\"12\"", "12"},    {"4294967297", "7"},
        {"2147483648", "7"}, {"-2147483649", "7"},
        {"\"abc\"", "7"},    {"{}", "7"},
        {"1.5", "7"},        {"null", "7"},
        {"3", "7"},          {"0", "7"},
        {"-1", "7"},
    };
    // Answers to downloads and to uploads can both carry maxProgress, and the same rule has to
    // hold for both.
    for (const bool upload : {false, true}) {
        for (const Case& c : cases) {
            // Set again for each case, since an accepted value stays: after 2147483647 the 12
            // would count as a step down and be ignored.
            ASSERT_TRUE(db->SaveSyncInfo("maxProgress", "7"));
            const std::string answer = std::string(R"({"maxProgress":)") + c.value + "}";
            if (upload) {
                Upload(answer);
            } else {
                Download(answer);
            }
            EXPECT_EQ(db->LoadSyncInfo("maxProgress"), c.stored)
                << (upload ? "upload answer " : "download ") << c.value;
            // The store holds text while the getter gives an int, so both are checked; the getter
            // must not answer with a value it refused to store.
            EXPECT_EQ(sync.GetMaxProgress(), std::stoi(c.stored));
        }
    }
}

TEST_F(ServerAnswersTest, AStoredMaxProgressBeyond32BitsReadsAsNone) {
    ASSERT_TRUE(db->SaveSyncInfo("maxProgress", "4294967297"));
    // 4294967297 is 2^32 + 1, so a plain cut to 32 bits would give 1. The expected 0 shows that
    // the text is refused as a whole.
    EXPECT_EQ(sync.GetMaxProgress(), 0);
    // As the stored text counts as 0, the 2 is a step up and replaces it. Compared with the stored
    // number itself, it would be lower and the bad value would stay for good.
    Download(R"({"maxProgress":2})");
    EXPECT_EQ(db->LoadSyncInfo("maxProgress"), "2");
}

}  // namespace
}  // namespace onlinetest
