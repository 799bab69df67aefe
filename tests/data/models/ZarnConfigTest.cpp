// The data-driven bindings of the framework configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/models/ModelFixture.h"
#include "data/models/ZARNConfigModel.h"
#include "meta/Json.h"

namespace {

using ZarnConfigTest = modeltest::ModelFixture;

// Checks how ZARNConfigModel turns the row with id "Bindings" into a list of interface,
// implementation and options. The shipped row is examined first, then rows written before the
// model is made, since it loads them on first request. The same entries are also turned back into
// log text and JSON to pin both formats.
TEST_F(ZarnConfigTest, TheShippedBindingsRowNamesThePublishingProviders) {
    auto& zarn = Model<data::ZARNConfigModel>();
    ASSERT_EQ(zarn.GetAllConfigs().size(), 1u);
    EXPECT_EQ(zarn.GetAllConfigs()[0].GetId(), "Bindings");
    const auto bindings = zarn.GetBindings();
    // An empty list would pass the loop below without checking anything.
    ASSERT_FALSE(bindings.empty());
    for (const auto& binding : bindings) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(binding.Bind.rfind("kernel::I", 0), 0u) << binding.ToString();
        EXPECT_EQ(binding.To.rfind("publishing::", 0), 0u) << binding.ToString();
        EXPECT_EQ(binding.Options, (std::vector<std::string>{"ToSingleton", "CrossContext"}))
            << binding.ToString();
    }
    EXPECT_TRUE(console.Contains(
        "LOAD CONFIG (ZARNConfigModel) got 1 configs:\nZarnConfigData: Bindings:[{ Bind:"));
}

TEST_F(ZarnConfigTest, TheBindingsRowParsesIntoBindingData) {
    Sql("DELETE FROM zarn_config");
    // This row is added first and differs from the right one only in the case of its id. If case
    // were ignored, "game::IWrong" could turn up in the result.
    AddConfig("zarn_config", "bindings",
              R"({"id":"bindings","bindings":[{"Bind":"game::IWrong","To":"x"}]})");
    AddConfig(
        "zarn_config", "Bindings",
        R"({"id":"Bindings","bindings":[{"Bind":"kit::IRewardedAds","To":"publishing::RewardedAds",)"
        R"("Options":["ToSingleton","CrossContext"]},{"Bind":"kit::IShare","To":"kit::Share"}]})");
    auto& zarn = Model<data::ZARNConfigModel>();
    const auto bindings = zarn.GetBindings();
    ASSERT_EQ(bindings.size(), 2u);
    EXPECT_EQ(bindings[0].Bind, "kit::IRewardedAds");
    EXPECT_EQ(bindings[0].To, "publishing::RewardedAds");
    EXPECT_EQ(bindings[0].ToString(),
              "{ Bind:kit::IRewardedAds, To:publishing::RewardedAds, "
              "Options:[ToSingleton,CrossContext] }");
    // The second entry has no "Options" key in its JSON and gets an empty list.
    EXPECT_EQ(bindings[1].ToString(), "{ Bind:kit::IShare, To:kit::Share, Options:[] }");
    // One entry alone, as the container consumes it.
    EXPECT_EQ(
        meta::ToJsonText(std::vector{bindings[0]}),
        R"([{"Bind":"kit::IRewardedAds","To":"publishing::RewardedAds","Options":["ToSingleton","CrossContext"]}])");
    EXPECT_EQ(
        zarn.GetConfig("Bindings").ToLogString(),
        "ZarnConfigData: Bindings:[{ Bind:kit::IRewardedAds, To:publishing::RewardedAds, "
        "Options:[ToSingleton,CrossContext] },{ Bind:kit::IShare, To:kit::Share, Options:[] }]");
}

TEST_F(ZarnConfigTest, OnlyTheExactIdBindingsCounts) {
    Sql("DELETE FROM zarn_config");
    AddConfig("zarn_config", "bindings", R"({"id":"bindings","bindings":[{"Bind":"a","To":"b"}]})");
    // The row exists and holds a binding, yet the result is an empty list rather than an error.
    EXPECT_TRUE(Model<data::ZARNConfigModel>().GetBindings().empty());
}

}  // namespace
