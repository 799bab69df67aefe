/*
 * Answers the player's country from the code kept in the service, or from the server when there is
 * none. GetCountryName builds on GetCountryCode, which falls back to RefreshCountryCode; that
 * method checks an answer before storing it, so a failed refresh leaves an earlier code in place.
 */
#include "online/teams/RegionalService.h"

#include "engine/Console.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/geo/ISO3166.h"
#include "meta/Json.h"

namespace online {

namespace {
// Lower case is refused: "US" passes, "us" and "USA" do not.
bool IsAlpha2(const std::string& code) {
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}
}  // namespace

ioc::Promise<std::string> RegionalService::GetCountryCode() {
    if (!countryCode.empty()) {
        ioc::Promise<std::string> known;
        known.Resolve(countryCode);
        return known;
    }
    return RefreshCountryCode();
}

ioc::Promise<std::string> RegionalService::RefreshCountryCode() {
    ioc::Promise<std::string> promise;
    // The callback settles its own copy of the promise, which stands for the same pending answer
    // as the one returned. It also holds a bare `this`, so the service must outlive the request.
    auto callback = [this, promise](ConnectionHandler::RequestResult result,
                                    const std::string& answer) mutable {
        if (result != ConnectionHandler::RequestResult::Ok) return promise.Reject(answer);
        meta::Json json;
        std::string code;
        // Each check guards the next one; an answer that fails any of them leaves the code empty,
        // which the test below rejects.
        if (meta::ParseJson(answer, json) && json.is_object() && json.contains("country") &&
            json["country"].is_string()) {
            code = json["country"].get<std::string>();
        }
        if (!IsAlpha2(code) || !foundation::ISO3166::FromAlpha2(code)) {
            return promise.Reject("no known country code in the answer");
        }
        countryCode = code;
        promise.Resolve(code);
    };
    routineRunner->StartRoutine(
        connectionHandler->SendRequest(ConnectionHandler::RequestType::GetCountry, callback));
    return promise;
}

ioc::Promise<std::string> RegionalService::GetCountryName(bool limitedLength) {
    return GetCountryCode().Then([limitedLength](const std::string& code) {
        const auto* country = foundation::ISO3166::FromAlpha2(code);
        if (!country) throw std::runtime_error("unknown country code " + code);
        eng::Console::Log(std::string(Tag) + ": Code :" + country->Name());
        return limitedLength
                   ? foundation::StringExtensions::SSubstring(country->Name(), kShortNameLength)
                   : country->Name();
    });
}

}  // namespace online
