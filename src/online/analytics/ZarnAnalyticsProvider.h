#pragma once
// Analytics reports to the game server: level, revive and cinema reports as JSON objects that
// start with the player's id, the database's created date and config version and the platform;
// custom reports as given text to a given end point. Each report is sent once by its own
// connection handler on the routine runner; its outcome is not passed on. Report bodies never
// reach a log here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/db/IGameDB.h"
#include "kernel/interfaces/IZarnAnalyticsProvider.h"
#include "kernel/tasks/IRoutineFactory.h"
#include "kernel/tasks/IRoutineRunner.h"
#include "online/connection/ConnectionHandler.h"

namespace online {

class ZarnAnalyticsProvider : public kernel::IZarnAnalyticsProvider {
public:
    data::IGameDB* gameDB = nullptr;
    std::shared_ptr<kernel::IRoutineRunner> routineRunner;

    template <class I>
    void Inject(I& in) {
        in(gameDB);
        in(routineRunner);
    }
    void PostConstruct();
    // Makes the connection handler over the database and that routine factory.
    void Init(data::IGameDB* database, kernel::IRoutineFactory* routineFactory);

    void ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable,
                      bool videoUsed, bool lifeUsed, bool iapBuy, int32_t reviveCounter,
                      int32_t popupType) override;
    void LevelReport(const std::optional<std::string>& levelConfigId, bool won, bool firstTime,
                     bool firstWin, int32_t score) override;
    void CinemaReport(const std::string& seriesId, const std::string& episodeId,
                      const std::string& actionType, int32_t duration,
                      const std::string& completedStatus) override;
    // The end point is a path of [A-Za-z0-9/_-] under the server's address; any other is refused.
    void CustomReport(const std::string& endPoint, const std::string& data) override;

    [[nodiscard]] static bool IsSafeEndPoint(const std::string& endPoint);

private:
    void Send(ZarnAnalyticsEventType type, std::string body, std::string endPoint = {});

    std::unique_ptr<ConnectionHandler> connection_;
};

}  // namespace online
