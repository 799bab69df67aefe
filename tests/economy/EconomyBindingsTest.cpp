// The economy's main-context bindings in a plain context tree.
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "economy/store/StoreViews.h"
#include "foundation/log/CoreLogger.h"

namespace economytest {
namespace {

class EconomyBindings : public EconomyFixture {};

TEST_F(EconomyBindings, OneStoreAnswersBothKeysInEveryContext) {
    // A second context over the same registry. The pointers compared below show that it shares the
    // store and the currency model instead of building its own.
    ioc::Context game(registry);
    auto* store = Injection().GetInstance<economy::StoreManager>();
    EXPECT_EQ(Injection().GetInstance<economy::IStoreManager>(), store);
    EXPECT_EQ(game.Injection().GetInstance<economy::IStoreManager>(), store);
    EXPECT_EQ(game.Injection().GetInstance<economy::StoreManager>(), store);
    EXPECT_EQ(game.Injection().GetInstance<economy::CurrencyStateModel>(), &Currency());
}

TEST_F(EconomyBindings, SignalsFromAnyContextRunTheirCommandsOnTheSharedInstance) {
    ioc::Context game(registry);
    Hold("soft=1");
    // The dispatch goes through the second context while the results are read through the
    // fixture's. "a" enters the inventory, "coins" turns into its configured 50 hard and leaves no
    // item behind, and soft goes from 1 to 5.
    game.Injection().GetInstance<economy::CollectGameElementsSignal>()->Dispatch(
        {economy::GameElementData::CreateItem("a", 2),
         economy::GameElementData::CreateItem("coins", 1),
         economy::GameElementData::CreateCurrency(economy::CurrenciesType::soft, 4)});
    EXPECT_EQ(Items(), "a:2");
    EXPECT_EQ(Currencies(), "soft=5 hard=50");  // a currency item grants its own quantity
    EXPECT_TRUE(console.Contains(
        "CollectGameElementsCommand: <color=green>Collecting game element :</color> "
        "[GameElementData: Type=Item, Key=a, Value = 2]"));

    // Logging has to be on, with this tag's threshold at 0, for the command's line to reach the
    // console. The switch is static and outlives the test, hence the reset at the end.
    foundation::CoreLogger::SetEnabled(true);
    foundation::CoreLogger::SetThreshold("ExampleShopButtonCommand", 0);
    console.Clear();
    game.Injection().GetInstance<economy::ExampleRequestOpenShopSignal>()->Dispatch();
    EXPECT_TRUE(console.Contains("Execute"));
    foundation::CoreLogger::SetEnabled(false);
}

}  // namespace
}  // namespace economytest
