// The debug switches read as off whatever they hold; the JSON key test.
#include <gtest/gtest.h>

#include <optional>

#include "kit/base/QBJsonExtensions.h"
#include "kit/records/QuibDebugSettingsData.h"
#include "meta/Json.h"

namespace kit {
namespace {

// The setters and getters do not mirror each other: each switch is turned on first, so a getter
// that returned its field would fail here. A default-constructed object alone could not show this.
TEST(QuibDebugSettingsData, EverySwitchReadsOffEvenWhenItsFieldIsOn) {
    QuibDebugSettingsData settings;
    settings.SetIsGlobalEnabled(true);
    settings.SetIsResourceLogEnabled(true);
    settings.SetIsGodModeEnabled(true);
    settings.SetIsSkipRVPopupEnabled(true);
    settings.SetIsFPSHudEnabled(true);
    settings.SetIsNotificationTestModeEnabled(true);
    settings.SetIsSkipInterstitialEnabled(true);
    settings.SetIsFlurryLogEnabled(true);
    settings.SetIsDebugLogEnabled(true);
    EXPECT_FALSE(settings.IsGlobalEnabled());
    EXPECT_FALSE(settings.IsResourceLogEnabled());
    EXPECT_FALSE(settings.IsGodModeEnabled());
    EXPECT_FALSE(settings.IsSkipRVPopupEnabled());
    EXPECT_FALSE(settings.IsFPSHudEnabled());
    EXPECT_FALSE(settings.IsNotificationTestModeEnabled());
    EXPECT_FALSE(settings.IsSkipInterstitialEnabled());
    EXPECT_FALSE(settings.IsFlurryLogEnabled());
    EXPECT_FALSE(settings.IsDebugLogEnabled());
    // No setter is called for this one; 1 is what a new settings object reports.
    EXPECT_EQ(settings.VirtualODRDownloadTime(), 1);
}

TEST(QBJsonExtensions, OnlyAPresentObjectWithTheKeyContainsIt) {
    // An empty value stands for a null pointer, which is a different input from a Json that exists
    // but holds nothing.
    struct Case {
        const char* what;
        std::optional<meta::Json> value;
        bool contains;
    };
    // The array holds "k" as an element, which does not count as a key. In the last case the key's
    // value is null and still counts, since the test is for the key and not for what it holds.
    const Case cases[] = {
        {"absent", std::nullopt, false},
        {"kind-less", meta::Json(), false},
        {"an array", meta::Json::array({"k"}), false},
        {"an object without it", meta::Json{{"other", 1}}, false},
        {"an object with it", meta::Json{{"k", nullptr}}, true},
    };
    for (const Case& c : cases) {
        // The optional becomes a pointer into the case itself, or null when it is empty.
        EXPECT_EQ(QBJsonExtensions::ContainsKey(c.value ? &*c.value : nullptr, "k"), c.contains)
            << c.what;
    }
}

}  // namespace
}  // namespace kit
