/*
 * Turns sync modes and loop states into fixed texts and reads a mode back from text. Parsing
 * compares with the very names that SyncTypeName returns, so renaming a mode there also changes
 * which texts are accepted.
 */
#include "online/sync/SyncTypes.h"

#include <cctype>
#include <charconv>

namespace online {

const char* SyncTypeName(SyncType type) {
    switch (type) {
        case SyncType::Continuous:
            return "Continuous";
        case SyncType::OnDemand:
            return "OnDemand";
        case SyncType::Off:
            return "Off";
    }
    return "Unknown";
}

const char* SyncLoopStateName(SyncLoopState state) {
    switch (state) {
        case SyncLoopState::LoggingIn:
            return "LoggingIn";
        case SyncLoopState::GettingSync:
            return "GettingSync";
        case SyncLoopState::Connected:
            return "Connected";
        case SyncLoopState::DisconnectedOnHold:
            return "DisconnectedOnHold";
    }
    return "Unknown";
}

std::optional<SyncType> ParseSyncType(std::string_view text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Counts as a number only when the whole text was consumed: "1" gives OnDemand and "3" gives
    // nothing, while "1x" stops early and goes on to the name comparison, where it matches
    // nothing.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
        if (number >= 0 && number <= 2) return static_cast<SyncType>(number);
        return std::nullopt;
    }
    for (SyncType type : {SyncType::Continuous, SyncType::OnDemand, SyncType::Off}) {
        const std::string_view name = SyncTypeName(type);
        if (name.size() != text.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) {
            // std::tolower is undefined for negative values other than EOF, which a plain char can
            // hold, hence the casts.
            same = std::tolower(static_cast<unsigned char>(name[i])) ==
                   std::tolower(static_cast<unsigned char>(text[i]));
        }
        if (same) return type;
    }
    return std::nullopt;
}

}  // namespace online
