#pragma once
// The player's country: its ISO 3166-1 alpha-2 code, asked of the game server once and kept for
// the run, and its English short name. An answer without a known code of two capitals rejects.
#include <memory>
#include <string>

#include "kernel/tasks/IRoutineRunner.h"
#include "online/connection/ConnectionHandler.h"
#include "platform/ioc/Promise.h"

namespace online {

class RegionalService {
public:
    static constexpr const char* Tag = "RegionalService";
    static constexpr std::size_t kShortNameLength = 12;

    template <class I>
    void Inject(I& in) {
        in(connectionHandler);
        in(routineRunner);
    }

    // At once when a code is kept, else RefreshCountryCode.
    ioc::Promise<std::string> GetCountryCode();
    ioc::Promise<std::string> RefreshCountryCode();
    // Cut to 12 characters and "... TRUNCATED" when `limitedLength` is set.
    ioc::Promise<std::string> GetCountryName(bool limitedLength);

    std::shared_ptr<ConnectionHandler> connectionHandler;
    std::shared_ptr<kernel::IRoutineRunner> routineRunner;
    std::string countryCode;
};

}  // namespace online
