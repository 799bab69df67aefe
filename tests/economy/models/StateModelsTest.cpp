// The currency and inventory models: the order of signals and saves, refused amounts, and
// records from a sync that must not replace the held ones.
#include <gtest/gtest.h>

#include "economy/EconomyFixture.h"

namespace economytest {
namespace {

using economy::CurrenciesType;
using economy::GameElementData;

// Each test starts from 8 soft and two of item a. The two listeners added here write down the
// stored currency row at the moment their signal arrives, which makes the order of signals and
// saves visible in events.
class StateModels : public EconomyFixture {
protected:
    void SetUp() override {
        Hold("soft=8", "a:2");
        auto& in = Injection();
        in.GetInstance<economy::CurrencyIncreasingSignal>()->AddListener(
            [this](const GameElementData& e) { Note("increasing " + e.key); }, this);
        in.GetInstance<economy::UpdateCurrencySignal>()->AddListener(
            [this](const economy::CurrencyStateData&) { Note("update"); }, this);
        Record();
    }
    // The row is read from the database and not from the model, so the text in brackets tells
    // whether the save had already happened.
    void Note(const std::string& line) {
        events.push_back(line + " (" + StateRow("currencyState") + ")");
    }
};

TEST_F(StateModels, CurrencyChangesSignalBeforeAndAfterThenSave) {
    const std::string before = StateRow("currencyState");
    ASSERT_TRUE(Currency().IncreaseCurrency(CurrenciesType::hard, 5));
    // Both lines carry the text from before the change, so the save comes after the second signal.
    // A listener that reads the database instead of the model would see the old amounts.
    EXPECT_EQ(events, (std::vector<std::string>{"increasing hard (" + before + ")",
                                                "update (" + before + ")"}));
    EXPECT_EQ(Currencies(), "soft=8 hard=5");
    EXPECT_EQ(StateRow("currencyState"), CurrencyJson("soft=8 hard=5") + "|1");
}

TEST_F(StateModels, AmountsAreRefusedOrTakenAsTheirRulesSay) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing. Both
        // models are passed in, and a case uses the one it needs.
        bool (*change)(economy::CurrencyStateModel&, economy::InventoryStateModel&);
        bool result;
        const char* currencies;
        const char* items;
        bool saved;        // whether either row was written
        const char* line;  // a console line, empty for none
    };
    // The answer tells whether the request was accepted, not whether an amount moved. Lowering 8
    // soft by 10 answers true and saves, yet leaves 8, and the same holds for taking 3 of 2 items.
    // Negative amounts, unknown items and using an item not held answer false without a save. A
    // sum past 2147483647 stops there.
    const Case cases[] = {
        {"raise negative",
         [](auto& c, auto&) { return c.IncreaseCurrency(CurrenciesType::soft, -3); }, false,
         "soft=8", "a:2", false, "Value cannot be negative"},
        {"lower negative",
         [](auto& c, auto&) { return c.DecreaseCurrency(CurrenciesType::soft, -3); }, false,
         "soft=8", "a:2", false, "Value cannot be negative"},
        {"lower too much",
         [](auto& c, auto&) { return c.DecreaseCurrency(CurrenciesType::soft, 10); }, true,
         "soft=8", "a:2", true, ""},
        {"lower a key never held",
         [](auto& c, auto&) { return c.DecreaseCurrency(CurrenciesType::hard, 1); }, true, "soft=8",
         "a:2", true, ""},
        {"lower to zero",
         [](auto& c, auto&) { return c.DecreaseCurrency(CurrenciesType::soft, 8); }, true, "soft=0",
         "a:2", true, ""},
        {"raise past 32 bits",
         [](auto& c, auto&) { return c.IncreaseCurrency(CurrenciesType::soft, 2147483647); }, true,
         "soft=2147483647", "a:2", true, "kept at 2147483647"},
        {"raise a list",
         [](auto& c, auto&) {
             // One bad element does not stop the list: soft goes from 8 to 9, the -1 is refused
             // with a line in the console, and hard still gets its 2. The answer for the list is
             // true all the same.
             return c.IncreaseCurrency(std::vector<GameElementData>{
                 GameElementData::CreateCurrency(CurrenciesType::soft, 1),
                 GameElementData::CreateCurrency(CurrenciesType::soft, -1),
                 GameElementData::CreateCurrency(CurrenciesType::hard, 2)});
         },
         true, "soft=9 hard=2", "a:2", true, "Value cannot be negative"},
        {"item raise negative", [](auto&, auto& i) { return i.IncreaseQuantity("a", -1); }, false,
         "soft=8", "a:2", false, "Value cannot be negative"},
        {"item set negative", [](auto&, auto& i) { return i.SetQuantity("a", -1); }, false,
         "soft=8", "a:2", false, "Value cannot be negative"},
        {"item lower negative", [](auto&, auto& i) { return i.DecreaseQuantity("a", -1); }, false,
         "soft=8", "a:2", false, "Value cannot be negative"},
        {"item not in the catalogue", [](auto&, auto& i) { return i.IncreaseQuantity("ghost", 1); },
         false, "soft=8", "a:2", false, "Attempted to access non existing item config"},
        {"item lowered too much", [](auto&, auto& i) { return i.DecreaseQuantity("a", 3); }, true,
         "soft=8", "a:2", true, "Tried to decrease a by 3 when only 2 are available"},
        {"item lowered to zero stays", [](auto&, auto& i) { return i.DecreaseQuantity("a", 2); },
         true, "soft=8", "a:0", true, ""},
        {"item added from the catalogue", [](auto&, auto& i) { return i.IncreaseQuantity("b", 3); },
         true, "soft=8", "a:2 b:3", true, ""},
        {"item raised past 32 bits",
         [](auto&, auto& i) { return i.IncreaseQuantity("a", 2147483647); }, true, "soft=8",
         "a:2147483647", true, "kept at 2147483647"},
        {"use an item not held", [](auto&, auto& i) { return i.SetItemInUse("b"); }, false,
         "soft=8", "a:2", false, ""},
        {"use a held item", [](auto&, auto& i) { return i.SetItemInUse("a"); }, true, "soft=8",
         "a:2*", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The models live on from case to case, so writing the rows is not enough: both must load
        // again to drop what the previous case left. Hold also clears the saved marks tested
        // below.
        Hold("soft=8", "a:2");
        ASSERT_TRUE(Currency().Load());
        ASSERT_TRUE(Inventory().Load());
        // Cleared after the loads, so that the expected line must come from the change itself.
        console.Clear();
        EXPECT_EQ(c.change(Currency(), Inventory()), c.result);
        EXPECT_EQ(Currencies(), c.currencies);
        EXPECT_EQ(Items(), c.items);
        const bool saved =
            StateRow("currencyState").back() == '1' || StateRow("inventoryState").back() == '1';
        EXPECT_EQ(saved, c.saved);
        // An empty line means that the console is not checked for this case, not that it has to be
        // silent.
        if (*c.line) {
            EXPECT_TRUE(console.Contains(c.line));
        }
    }
}

TEST_F(StateModels, SufficiencyTestsTheWholeAmountOfEachKey) {
    const auto soft = [](int v) {
        return GameElementData::CreateCurrency(CurrenciesType::soft, v);
    };
    const auto hard = [](int v) {
        return GameElementData::CreateCurrency(CurrenciesType::hard, v);
    };
    events.clear();
    EXPECT_TRUE(Currency().SufficientCurrency(std::vector<GameElementData>{}));
    // Amounts of the same key are added up before the test: 4 + 4 = 8 is covered by the 8 held,
    // while 5 + 5 = 10 is not, although either 5 would be covered alone.
    EXPECT_TRUE(Currency().SufficientCurrency(std::vector<GameElementData>{soft(4), soft(4)}));
    EXPECT_FALSE(Currency().SufficientCurrency(std::vector<GameElementData>{soft(5), soft(5)}));
    EXPECT_TRUE(events.empty());  // held but too little: no signal
    // A key that is not held at all does send the signal, and just once for the two elements.
    EXPECT_FALSE(Currency().SufficientCurrency(std::vector<GameElementData>{hard(1), hard(2)}));
    EXPECT_EQ(events, std::vector<std::string>{"insufficient"});
    // A missing key counts as 0, so a restriction of 0 is met.
    EXPECT_TRUE(Currency().VerifyRestriction(hard(0)));
    EXPECT_EQ(Currency().GetCurrencyAmount(CurrenciesType::hard), 0);
}

TEST_F(StateModels, ASyncedRecordThatDoesNotReadOrHoldsNegativeAmountsIsSetAside) {
    struct Case {
        const char* what;
        const char* state;
        std::string json;
    };
    // The cases fail in different ways: text that is no JSON, JSON of the wrong shape, and amounts
    // out of range. 4294967296 is 2 to the power of 32, which cut down to 32 bits would pass as a
    // harmless 0, so the range has to be tested before the value is narrowed.
    const Case cases[] = {
        {"currency text", "currencyState", "not json"},
        {"currency negative", "currencyState", CurrencyJson("soft=-5")},
        {"currency too large", "currencyState", CurrencyJson("soft=4294967296")},
        {"inventory text", "inventoryState", "{\"items\": 3}"},
        {"inventory negative", "inventoryState", InventoryJson("a:-1")},
    };
    // These reads also see to it that both models hold a good record before the first bad one
    // arrives, as that is what gets written back.
    ASSERT_EQ(Currencies(), "soft=8");
    ASSERT_EQ(Items(), "a:2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        console.Clear();
        // SyncState puts the text into the database, and the signal after it makes the model read
        // it.
        ASSERT_TRUE(db->SyncState(c.state, c.json));
        Dispatch<data::SyncStatesSignal>({c.state});
        EXPECT_EQ(Currencies(), "soft=8");
        EXPECT_EQ(Items(), "a:2");
        EXPECT_TRUE(console.Contains("the held record is written in its place"));
        // The newest row set aside must hold the refused text unchanged, so that nothing of it is
        // lost when the held record takes its place.
        EXPECT_EQ(SqlText("SELECT state_aside_data FROM state_aside ORDER BY state_aside_id DESC "
                          "LIMIT 1"),
                  c.json);
    }
    // The mark 1 shows that the model wrote its own record over the refused one, so the database
    // and the model agree again.
    EXPECT_EQ(StateRow("currencyState"), CurrencyJson("soft=8") + "|1");
    // A sound sync is taken.
    ASSERT_TRUE(db->SyncState("currencyState", CurrencyJson("soft=3")));
    // After the refusals a good record still replaces the held one: 3 takes the place of 8 and is
    // not added to it.
    Dispatch<data::SyncStatesSignal>({"currencyState"});
    EXPECT_EQ(Currencies(), "soft=3");
}

// A record an older build wrote against its rule: set aside at the start, so that saves work.
class StateModelsAtStart : public EconomyFixture {};

TEST_F(StateModelsAtStart, AStoredRecordItsRuleRefusesIsSetAsideAndLaterSavesWork) {
    // The record is written before a model has been used, so the bad text is the first thing the
    // currency model reads and there is no earlier record to fall back on.
    Hold("soft=-4 hard=2", "a:2");
    // The record is refused as a whole: the 2 hard go together with the -4 soft, and the player
    // starts with no currencies.
    EXPECT_EQ(Currencies(), "") << "the first start";
    // SqlText joins the two columns with a bar, so this compares the complete old text and the
    // reason in one go.
    EXPECT_EQ(SqlText("SELECT state_aside_data, state_aside_reason FROM state_aside"),
              CurrencyJson("soft=-4 hard=2") + "|it holds a negative amount of soft");
    EXPECT_EQ(console.Count(eng::LogKind::Error), 1);
    ASSERT_TRUE(Currency().IncreaseCurrency(CurrenciesType::hard, 5));
    // The stored amount is 5 and not 7, because the raise starts from the empty record. The mark 1
    // shows that the save went through after the bad record was moved away.
    EXPECT_EQ(StateRow("currencyState"), CurrencyJson("hard=5") + "|1");
    // The inventory record is judged by itself and survives the refusal of the currency record.
    EXPECT_EQ(Items(), "a:2");
}

}  // namespace
}  // namespace economytest
