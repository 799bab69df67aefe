/*
 * Reads the player's id from the preferences on each call, so nothing is cached here and a newly
 * stored id is seen at once.
 */
#include "online/connection/PlayerInfoService.h"

#include <charconv>
#include <stdexcept>

#include "data/prefs/QxPlayerPrefs.h"

namespace online {

std::string PlayerInfoService::PlayerId() const {
    return data::QxPlayerPrefs::GetValue(kPlayerIdKey, "0");
}

int64_t PlayerInfoService::NumericalPlayerId() const {
    const std::string id = PlayerId();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range("player id out of range: " + id);
    // The whole text must be consumed: "12a" parses 12 but stops before the "a", so it throws, as
    // does an empty id.
    if (error != std::errc() || end != id.data() + id.size()) {
        throw std::invalid_argument("player id is no number: " + id);
    }
    return value;
}

}  // namespace online
