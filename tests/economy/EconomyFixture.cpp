/*
 * Builds a context with the economy bound into it, swaps the shipped item tables for a small test
 * catalogue, and lets tests set and read economy state as short text. Specs such as "soft=5
 * hard=50" or "a:2*" are turned into JSON and written straight into the state table, while the
 * readers turn the live models back into the same notation. Purchases are reduced to their result
 * code, and signals can be recorded as lines in one shared event list. Recording and refused
 * writes both stay in force until their counterpart call ends them.
 */
#include "EconomyFixture.h"

#include <sstream>

#include "economy/RegisterEconomy.h"
#include "economy/bindings/EconomyBindings.h"
#include "engine/Logger.h"
#include "presentation/RegisterPresentation.h"

namespace economytest {

namespace {
// Splits on any run of whitespace, so no word is ever empty and an empty text gives an empty list.
// The JSON builders below rely on both.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The test catalogue: prices in "soft" unless said, members and chains of plain items.
const char* const kItems[] = {
    R"({"id":"soft3","costs":[{"type":0,"key":"soft","value":3}]})",
    R"({"id":"soft10","costs":[{"type":0,"key":"soft","value":10}]})",
    R"({"id":"hardalt","alternativeCosts":[{"type":0,"key":"hard","value":5}]})",
    R"({"id":"free"})",
    R"({"id":"coins","itemType":1,"itemTypeKey":"hard","quantity":50,"costs":[{"type":0,"key":"soft","value":1}]})",
    R"({"id":"reward","itemType":2,"costs":[{"type":0,"key":"soft","value":2}]})",
    R"({"id":"locked","costs":[{"type":0,"key":"soft","value":1}],"restrictions":[{"type":1,"key":"soft10","value":1}]})",
    R"({"id":"twice","costs":[{"type":0,"key":"soft","value":5},{"type":0,"key":"soft","value":5}]})",
    R"({"id":"packcost","itemType":3,"costs":[{"type":0,"key":"soft","value":6}]})",
    R"({"id":"a","category":"ribbons","costs":[{"type":0,"key":"soft","value":4}]})",
    R"({"id":"b","category":"ribbons","costs":[{"type":0,"key":"soft","value":4}]})",
    R"({"id":"up_a","costs":[{"type":0,"key":"soft","value":1}]})",
    R"({"id":"up_b","costs":[{"type":0,"key":"soft","value":2}]})",
    R"({"id":"up_c","costs":[{"type":0,"key":"soft","value":3}]})",
};
// The groups differ in one respect each: "pack" holds "packcost" at 6 soft beside members worth 4
// each, "pack_nocost" leaves that item out, and "pack_ghost" names an id that is not in the
// catalogue.
const char* const kGroups[] = {
    R"({"id":"pack","type":0,"items":["packcost","a","b"]})",
    R"({"id":"pack_nocost","type":0,"items":["a","b"]})",
    R"({"id":"pack_one","type":0,"items":["a"]})",
    R"({"id":"pack_ghost","type":0,"items":["packcost","a","ghost"]})",
    R"({"id":"chain","type":1,"items":["up_a","up_b","up_c"]})",
};

// Expects the exact spelling "id":" with no blanks; the 6 is the length of that text. For
// {"id":"soft3",...} the match is at 1, the value starts at 7 and the closing quote is at 12,
// which gives "soft3".
std::string IdOf(const std::string& json) {
    const auto start = json.find("\"id\":\"") + 6;
    return json.substr(start, json.find('"', start) - start);
}
}  // namespace

// "soft=1" becomes {"currencies":[{"type":0,"key":"soft","value":1}]}, and an empty spec gives an
// empty list. The value is pasted in unquoted, so each word needs an equals sign followed by a
// valid JSON number.
std::string CurrencyJson(const std::string& spec) {
    std::string json = R"({"currencies":[)";
    bool first = true;
    for (const std::string& word : Words(spec)) {
        const auto eq = word.find('=');
        json += std::string(first ? "" : ",") + R"({"type":0,"key":")" + word.substr(0, eq) +
                R"(","value":)" + word.substr(eq + 1) + "}";
        first = false;
    }
    return json + "]}";
}

// "a:2*" becomes item "a" with quantity 2 and inUse true; without the star inUse is false. Each
// word needs a colon followed by a number.
std::string InventoryJson(const std::string& spec) {
    std::string json = R"({"items":[)";
    bool first = true;
    for (std::string word : Words(spec)) {
        const bool inUse = word.back() == '*';
        // The star has to go before the quantity is cut out, or "2*" would end up in the JSON as a
        // broken number. This is also why the loop takes each word by value.
        if (inUse) word.pop_back();
        const auto colon = word.find(':');
        json += std::string(first ? "" : ",") + R"({"itemConfigId":")" + word.substr(0, colon) +
                R"(","quantity":)" + word.substr(colon + 1) + R"(,"inUse":)" +
                (inUse ? "true" : "false") + "}";
        first = false;
    }
    return json + "]}";
}

EconomyFixture::EconomyFixture() {
    // Type registration comes first, then the bindings that use those types, and the catalogue
    // last.
    presentation::RegisterPresentation(registry);
    economy::RegisterEconomy(registry);
    auto& in = Injection();
    in.Bind<eng::Logger>().ToValue(std::make_shared<eng::Logger>()).CrossContext();
    economy::BindEconomyModelEvents(in);
    economy::BindEconomyConfigModels(in);
    economy::BindEconomyStateModels(in);
    economy::BindProgressEvents(in);
    economy::BindSocialProgressEvents(in);
    economy::BindProgressConfigModels(in);
    economy::BindAchievementsConfigModels(in);
    economy::BindProgressStateModels(in);
    economy::BindMatchEvents(in);
    economy::BindMatchModels(in);
    economy::BindStore(in);
    economy::BindRestrictions(in);
    economy::BindCurrencyCommands(*context);
    economy::BindExamples(*context);
    economy::BindCollectGameElements(*context);

    // The existing rows are deleted so that prices and groups depend on nothing but the lists
    // above.
    Sql("DELETE FROM item_config; DELETE FROM item_group_config;");
    // The row key is read out of the JSON itself, so the key and the id inside the data cannot
    // drift apart.
    for (const char* item : kItems) AddConfig("item_config", IdOf(item), item);
    for (const char* group : kGroups) AddConfig("item_group_config", IdOf(group), group);
}

// Each call replaces both states whole: a currency or item not named in the specs is gone
// afterwards. These are plain UPDATEs, so the two rows must already exist, or nothing is changed.
void EconomyFixture::Hold(const std::string& currencies, const std::string& items) {
    // Only wraps the text in SQL quotes and escapes nothing, so a spec must not contain an
    // apostrophe.
    auto quoted = [](const std::string& json) { return "'" + json + "'"; };
    Sql("UPDATE state SET state_sync = 0, state_data = " + quoted(CurrencyJson(currencies)) +
        " WHERE state_id = 'currencyState'");
    Sql("UPDATE state SET state_sync = 0, state_data = " + quoted(InventoryJson(items)) +
        " WHERE state_id = 'inventoryState'");
}

// Takes finished JSON instead of a spec and puts it into the statement as it is, so here too an
// apostrophe would end the SQL string early.
void EconomyFixture::HoldProgress(const std::string& json) {
    Sql("UPDATE state SET state_sync = 0, state_data = '" + json +
        "' WHERE state_id = 'progressState'");
}

// Reads the live model, not the table, and keeps the order of its list. The result, such as
// "soft=5 hard=50", has the form that Hold takes, and no currencies gives an empty text.
std::string EconomyFixture::Currencies() {
    std::string text;
    for (const auto& c : Currency().GetState().currencies) {
        text += (text.empty() ? "" : " ") + c.key + "=" + std::to_string(c.value);
    }
    return text;
}

// The counterpart of InventoryJson: an item in use with quantity 2 reads "a:2*", so expected
// values can be written like the specs.
std::string EconomyFixture::Items() {
    std::string text;
    for (const auto& item : Inventory().GetState().items) {
        text += (text.empty() ? "" : " ") + item.itemConfigId + ":" +
                std::to_string(item.quantity) + (item.inUse ? "*" : "");
    }
    return text;
}

economy::BuyItemResultCode EconomyFixture::Buy(const std::string& itemId,
                                               economy::CurrencyType type) {
    auto code = economy::BuyItemResultCode::Error;
    // Needed because the code starts as Error: without this flag, a promise that never settled
    // would look like a purchase that failed. The callback also writes to locals by reference, so
    // it has to run before this method returns.
    bool settled = false;
    Store().BuyItem(itemId, type).Then([&](const economy::BuyItemResult& result) {
        code = result.resultCode;
        settled = true;
    });
    EXPECT_TRUE(settled) << "the promise settles before BuyItem returns";
    return code;
}

// Works like Buy, with the same demand that the promise settles during the call.
economy::BuyItemResultCode EconomyFixture::BuyGroup(const std::string& groupId) {
    auto code = economy::BuyItemResultCode::Error;
    bool settled = false;
    Store().BuyItemGroup(groupId).Then([&](const economy::BuyItemResult& result) {
        code = result.resultCode;
        settled = true;
    });
    EXPECT_TRUE(settled) << "the promise settles before BuyItemGroup returns";
    return code;
}

// All listeners append to the one list, so a test can check the order of events across different
// signals. Each is added with this fixture as its owner, which is the handle StopRecording uses to
// remove it.
void EconomyFixture::Record() {
    auto& in = Injection();
    in.GetInstance<economy::CollectGameElementsSignal>()->AddListener(
        [this](const std::vector<economy::GameElementData>& elements) {
            for (const auto& e : elements) {
                events.push_back("collect " + economy::GameElementTypeName(e.type) + " " + e.key +
                                 " " + std::to_string(e.value));
            }
        },
        this);
    in.GetInstance<economy::RewardItemBoughtSignal>()->AddListener(
        [this](const economy::ItemConfigData& item) { events.push_back("reward " + item.id); },
        this);
    in.GetInstance<economy::RestrictionsNotMetSignal>()->AddListener(
        [this](const std::vector<economy::GameElementData>& failed) {
            // Only the number of failed restrictions is kept, so two of them read "restrictions 2"
            // whatever they were.
            events.push_back("restrictions " + std::to_string(failed.size()));
        },
        this);
    in.GetInstance<economy::InsufficientCurrencySignal>()->AddListener(
        [this](const economy::CurrencyStateData&) { events.push_back("insufficient"); }, this);
    in.GetInstance<economy::CurrencyDecreasingSignal>()->AddListener(
        [this](const economy::GameElementData& amount) {
            events.push_back("decreasing " + amount.key + " " + std::to_string(amount.value));
        },
        this);
    // Makes a listener that puts the label before the number, as in "rank up 3"; the labels
    // therefore end in a blank. The label is kept as a bare pointer, which holds because the
    // callers pass string literals.
    const auto number = [this](const char* what) {
        return [this, what](int32_t value) { events.push_back(what + std::to_string(value)); };
    };
    in.GetInstance<economy::FirstWinInLevelSignal>()->AddListener(number("first win "), this);
    in.GetInstance<economy::RankUpSignal>()->AddListener(number("rank up "), this);
    in.GetInstance<economy::TopScoreSignal>()->AddListener(number("top score "), this);
    in.GetInstance<economy::SocialProgressUpdatedSignal>()->AddListener(
        [this] { events.push_back("social progress"); }, this);
}

// Has to name the same signals as Record. One left out would keep a listener that still points at
// this fixture after it is gone. Events recorded so far stay in the list.
void EconomyFixture::StopRecording() {
    auto& in = Injection();
    in.GetInstance<economy::CollectGameElementsSignal>()->RemoveListeners(this);
    in.GetInstance<economy::RewardItemBoughtSignal>()->RemoveListeners(this);
    in.GetInstance<economy::RestrictionsNotMetSignal>()->RemoveListeners(this);
    in.GetInstance<economy::InsufficientCurrencySignal>()->RemoveListeners(this);
    in.GetInstance<economy::CurrencyDecreasingSignal>()->RemoveListeners(this);
    in.GetInstance<economy::FirstWinInLevelSignal>()->RemoveListeners(this);
    in.GetInstance<economy::RankUpSignal>()->RemoveListeners(this);
    in.GetInstance<economy::TopScoreSignal>()->RemoveListeners(this);
    in.GetInstance<economy::SocialProgressUpdatedSignal>()->RemoveListeners(this);
}

// Makes SQLite abort writes to one state's row with "disk full", while other states can still be
// saved. Hold is refused too if it touches that row, so set the state up first. The trigger names
// are fixed, so a second call has to wait until AllowWrites has dropped them.
void EconomyFixture::RefuseWrites(const std::string& stateName) {
    // Both kinds are covered, so the save fails whether it adds the row or changes it.
    for (const char* when : {"INSERT", "UPDATE"}) {
        Sql(std::string("CREATE TRIGGER refuse_") + when + " BEFORE " + when +
            " ON state WHEN NEW.state_id = '" + stateName +
            "' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
}

// Expects both triggers to exist, since a plain DROP TRIGGER is an error otherwise; call it only
// after RefuseWrites.
void EconomyFixture::AllowWrites() {
    Sql("DROP TRIGGER refuse_INSERT; DROP TRIGGER refuse_UPDATE");
}

}  // namespace economytest
