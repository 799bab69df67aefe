// The small records and services beside the game-server client.
#include <gtest/gtest.h>

#include "data/prefs/QxPlayerPrefs.h"
#include "online/OnlineFixture.h"
#include "online/connection/Base64Data.h"
#include "online/connection/ConfigurationService.h"
#include "online/connection/PlayerInfoService.h"
#include "online/connection/ServerErrorData.h"

namespace onlinetest {
namespace {

TEST(ServerErrorDataTest, AnAnswerGivesItsErrorObjectOnlyWhenItReadsAsOne) {
    struct Case {
        const char* what;
        const char* answer;
        // When this is false no error comes back, and the code column is not compared.
        bool found;
        int code;
    };
    // The whole object is refused when one part does not fit: a code of "x" gives no error at all
    // rather than an error with code 0. The truncated body has a readable 4 in it, but it is not
    // complete JSON and so gives nothing.
    const Case cases[] = {
        {"an error object",
         R"({"error":{"message":"m","type":"t","code":17,"title":"x","when":"w"}})", true, 17},
        {"no JSON at all", "<html>502</html>", false, 0},
        {"a JSON array", "[1,2]", false, 0},
        {"no error member", R"({"ok":true})", false, 0},
        {"an error that is no object", R"({"error":"bad"})", false, 0},
        {"a code that is no number", R"({"error":{"code":"x"}})", false, 0},
        {"a truncated body", R"({"error":{"code":4)", false, 0},
    };
    for (const auto& c : cases) {
        const auto error = online::ServerErrorData::FromAnswer(c.answer);
        EXPECT_EQ(error.has_value(), c.found) << c.what;
        if (error) {
            EXPECT_EQ(error->code, c.code) << c.what;
        }
    }
    // Relies on the first case being the complete error object. The optional is read here without
    // a check.
    EXPECT_EQ(online::ServerErrorData::FromAnswer(cases[0].answer)->ToString(),
              "ServerErrorData: message=m type=t code=17 title=x when=w");
}

TEST(Base64DataTest, WrapsAndUnwrapsPaddedStandardBase64) {
    // Lengths 0 to 3 cover both kinds of padding and none: "f" needs two signs, "fo" one and "foo"
    // none. The last text adds a two-byte character.
    for (const std::string text : {"", "f", "fo", "foo", "{\"a\":\"é\"}"}) {
        const auto wrapped = online::Base64Data::Wrap(text);
        EXPECT_EQ(wrapped.data.size() % 4, 0u) << text;
        EXPECT_EQ(wrapped.Unwrap(), text) << text;
    }
    EXPECT_EQ(online::Base64Encode("fo"), "Zm8=");
    // Variants of the valid "Zm8=": without its padding, with the padding inside, with a character
    // outside the alphabet, and with the padding in front.
    for (const char* bad : {"Zm8", "Zm=8", "Z!8=", "=Zm8"})
        EXPECT_FALSE(online::Base64Decode(bad)) << bad;
}

class ConnectionServicesTest : public OnlineFixture {};

TEST_F(ConnectionServicesTest, SettingsAndThePlayerIdHaveTheirDefaults) {
    online::ConfigurationService configuration;
    configuration.Init();
    EXPECT_EQ(configuration.GetServerUrl(), server.BaseUrl());
    EXPECT_EQ(configuration.GetConfigParam("serverDev"), "dev");
    EXPECT_EQ(configuration.GetConfigParam("storageBucketId"), "N/A");

    online::PlayerInfoService player;
    EXPECT_EQ(player.PlayerId(), "0");
    EXPECT_EQ(player.NumericalPlayerId(), 0);
    // This is 2 to the power of 53 plus 1, the first whole number a double cannot hold. Had the id
    // passed through one, it would come back as 9007199254740992. The same service object sees the
    // new value, so it does not keep the id it read before.
    data::QxPlayerPrefs::SetValue("playerId", "9007199254740993");
    EXPECT_EQ(player.NumericalPlayerId(), 9007199254740993);
    // A number followed by other characters is refused as a whole and not read as 12.
    data::QxPlayerPrefs::SetValue("playerId", "12x");
    EXPECT_THROW((void)player.NumericalPlayerId(), std::invalid_argument);
}

}  // namespace
}  // namespace onlinetest
