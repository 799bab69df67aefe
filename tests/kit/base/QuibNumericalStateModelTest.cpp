// Counters by key in a saved record of their own, over the test database.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kit/base/QuibNumericalData.h"
#include "kit/base/QuibNumericalStateData.h"
#include "kit/base/QuibNumericalStateModel.h"
#include "kit/tools/KitStateFixture.h"

namespace kit::test {
namespace {

// Names the stored record; Saved, Store and Sync below all address it by this string.
constexpr const char* kState = "testCounterState";

// A minimal state that adds only its record name and a factory for its own type.
class CounterState : public QuibNumericalStateData<QuibNumericalData> {
public:
    std::string GetStateName() const override { return kState; }
    // Has to build the concrete class, since a test below casts a clone back to CounterState.
    std::unique_ptr<QuibNumericalStateData<QuibNumericalData>> Create() const override {
        return std::make_unique<CounterState>();
    }
};

class CounterModel : public QuibNumericalStateModel<CounterState, QuibNumericalData> {
public:
    CounterModel() : QuibNumericalStateModel("CounterModel") {}
};

using Counters = KitStateFixture;

TEST_F(Counters, ANewKeyIsAddedWithoutBoundsAndOnlyChangesSave) {
    auto model = Start<CounterModel>();
    // Reading an unknown key is not neutral: it inserts a counter with value 0, as the count below
    // shows.
    EXPECT_EQ(model->GetValue("gold"), 0);
    EXPECT_EQ(model->GetState().dataDic.Count(), 1u) << "the read added the key";
    model->Init("gold", 3, 0, 10);
    EXPECT_EQ(Saved(kState), "") << "neither a read nor Init saves";

    // A key first seen here gets the bounds 0 and 0, so the increase has no room. The save still
    // happens and writes the whole record, which also carries along the earlier unsaved Init of
    // "gold".
    model->Increase("gems", 5);
    EXPECT_EQ(model->GetValue("gems"), 0) << "a counter without bounds has no room";
    EXPECT_EQ(Saved(kState), R"({"dataDic":{"gold":{"Value":3,"Min":0,"Max":10},)"
                             R"("gems":{"Value":0,"Min":0,"Max":0}}})")
        << "saved even though nothing changed, keys in the order they came";

    // A second Init replaces the value of 3, so the steps below run 0, 5, 10 (15 clamped) and 6.
    model->Init("gold", 0, 0, 10);
    model->Increase("gold", 5);
    EXPECT_EQ(model->GetValue("gold"), 5);
    model->Increase("gold", 10);
    EXPECT_EQ(model->GetValue("gold"), 10) << "clamped to the maximum";
    model->Decrease("gold", 4);
    EXPECT_EQ(model->GetValue("gold"), 6);

    // A second model starts from the stored record and must find the last saved value and the same
    // key order.
    auto restarted = Start<CounterModel>();
    EXPECT_EQ(restarted->GetValue("gold"), 6);
    EXPECT_EQ(restarted->GetState().dataDic.Keys(), (std::vector<std::string>{"gold", "gems"}));
    EXPECT_TRUE(restarted->IsSufficient("gold", 6));
    EXPECT_FALSE(restarted->IsSufficient("gold", 7));
}

TEST_F(Counters, AnInfiniteCounterSufficesForAnyAmountAndStays) {
    auto model = Start<CounterModel>();
    model->Init("lives", 2, 0, 5);
    model->SetInfinity("lives", false);
    EXPECT_EQ(model->GetValue("lives"), 2) << "switching infinity off does nothing";
    model->SetInfinity("lives", true);
    EXPECT_TRUE(model->IsInfinity("lives"));
    // Even the infinity marker itself, used as an amount, is covered.
    for (int amount : {1, 1'000'000, QuibNumericalData::kInfinity})
        EXPECT_TRUE(model->IsSufficient("lives", amount)) << amount;
    model->Increase("lives", 3);
    model->Decrease("lives", 3);
    EXPECT_EQ(model->GetValue("lives"), QuibNumericalData::kInfinity);
    // A newly started model can know this only from the stored record.
    EXPECT_TRUE(Start<CounterModel>()->IsInfinity("lives")) << "saved";
}

TEST_F(Counters, CopiesShareNothingAndASyncReloads) {
    auto model = Start<CounterModel>();
    model->Init("gold", 4, 0, 10);
    CounterState copy = model->GetState();
    ASSERT_NE(copy.dataDic.Find("gold"), nullptr);
    // Changes the copy alone; the model must still hold 4 at the end.
    copy.dataDic.Find("gold")->Init(9, 0, 10);
    std::unique_ptr<data::IStateData> clone = copy.Clone();
    auto* cloned = dynamic_cast<CounterState*>(clone.get());
    ASSERT_NE(cloned, nullptr) << "a clone has the concrete class";
    // Changed after cloning, so the copy now holds 1, the clone 9 and the model 4. Any shared
    // counter would make two of them agree.
    copy.dataDic.Find("gold")->Init(1, 0, 10);
    EXPECT_EQ(cloned->dataDic.Find("gold")->Value(), 9);
    EXPECT_EQ(model->GetValue("gold"), 4);

    // Writes the row behind the model's back. The model keeps its 4 until a sync names this very
    // state, and only then reads 7.
    Store(kState, R"({"dataDic":{"gold":{"Value":7,"Min":0,"Max":10}}})");
    Sync("otherState");
    EXPECT_EQ(model->GetValue("gold"), 4) << "another state's sync";
    Sync(kState);
    EXPECT_EQ(model->GetValue("gold"), 7);
}

TEST_F(Counters, AStoredRecordOfTheWrongShapeIsSetAsideAndStartsFromDefaults) {
    // Valid JSON, but with a string where a counter object belongs.
    const std::string wrong = R"({"dataDic":{"gold":"lots"}})";
    Store(kState, wrong);
    auto model = Start<CounterModel>();
    EXPECT_EQ(model->GetValue("gold"), 0);
    EXPECT_TRUE(console.Contains("the stored row is set aside"));
    // The rejected text is kept unchanged, so the data is not lost when defaults take its place.
    EXPECT_EQ(dbtest::SqlText(files.Local(), "SELECT state_aside_data FROM state_aside"), wrong);
    // The read above added "gold" in memory only, because reads do not save, so the stored text
    // still equals that of a default state.
    EXPECT_EQ(Saved(kState), meta::WriteJsonText(decltype(model->GetState())()))
        << "the first start is saved";
}

}  // namespace
}  // namespace kit::test
