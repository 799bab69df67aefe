#pragma once
// The achievement tiers. Activities tell it what the player did; it keeps the counts in the saved
// record and reports every tier whose threshold the new count reaches, once, to the games
// service as 100 % progress. A tier goes on record before its report, so a report the service
// cannot take (no sign-in, no network) is not tried again; a tier reached while the age gate
// keeps the service closed waits on record and is sent by the first call once it opens.
//
// One instance for the whole run, made on first use, with the record model of the game context.
// The model is held weakly: once the context is gone the next call takes the new context's model
// (or, without one, logs and drops the event). Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/common/AchieveConfigData.h"
#include "game/core/common/GameCenterRecordModel.h"
#include "game/core/common/GameHistroyData.h"

namespace game {

class GameCenterData {
public:
    // The family keys. The all-star key is spelt "key_allttar" in every saved record.
    static constexpr const char* KEY_PHOTOFREAK = "key_photofreak";
    static constexpr const char* KEY_MEDICCARE = "key_mediccare";
    static constexpr const char* KEY_ALLSTAR = "key_allttar";
    static constexpr const char* KEY_FASHIONISTA = "key_fashionista";
    static constexpr const char* KEY_SUPERSTAR = "key_superstar";
    static constexpr const char* KEY_WINNER = "key_winner";
    static constexpr const char* KEY_SAVEYOURSELF = "key_saveyourself";

    static constexpr const char* ACHIEVEMENT_PHOTOFREAK_I = "achievement_photofreak_i";
    static constexpr const char* ACHIEVEMENT_PHOTOFREAK_II = "achievement_photofreak_ii";
    static constexpr const char* ACHIEVEMENT_PHOTOFREAK_III = "achievement_photofreak_iii";
    static constexpr const char* ACHIEVEMENT_MEDICCARE_I = "achievement_mediccare_i";
    static constexpr const char* ACHIEVEMENT_MEDICCARE_II = "achievement_mediccare_ii";
    static constexpr const char* ACHIEVEMENT_MEDICCARE_III = "achievement_mediccare_iii";
    static constexpr const char* ACHIEVEMENT_ALLSTAR_I = "achievement_allstar_i";
    static constexpr const char* ACHIEVEMENT_ALLSTAR_II = "achievement_allstar_ii";
    static constexpr const char* ACHIEVEMENT_ALLSTAR_III = "achievement_allstar_iii";
    static constexpr const char* ACHIEVEMENT_FASHIONISTA_I = "achievement_fashionista_i";
    static constexpr const char* ACHIEVEMENT_FASHIONISTA_II = "achievement_fashionista_ii";
    static constexpr const char* ACHIEVEMENT_FASHIONISTA_III = "achievement_fashionista_iii";
    static constexpr const char* ACHIEVEMENT_SUPERSTAR_I = "achievement_superstar_i";
    static constexpr const char* ACHIEVEMENT_SUPERSTAR_II = "achievement_superstar_ii";
    static constexpr const char* ACHIEVEMENT_SUPERSTAR_III = "achievement_superstar_iii";
    static constexpr const char* ACHIEVEMENT_WINNER = "achievement_winner";
    static constexpr const char* ACHIEVEMENT_TIMEANDAGAIN = "achievement_timeandagain";
    static constexpr const char* ACHIEVEMENT_SAVEYOURSELF = "achievement_saveyourself";

    static GameCenterData& Instance();

    // Count form: reports every tier up to `count` not reported before, lowest first.
    void AddUserData(const std::string& category, int32_t count);
    // Behaviour form: one more of the behaviour (counted and saved even for an unknown family),
    // then the count form with the new count.
    void AddRoleBehavior(const std::string& category);
    // History forms: distinct items of the family (the key itself when none is given); a tier is
    // reported when the number of distinct items first reaches it.
    void AddUserData(const std::string& category, const std::string& item);
    void AddUserData(const std::string& category, const std::vector<std::string>& items);
    void AddUserData(const std::string& category);
    // Reports the tiers of the family with start < threshold <= end.
    void UpdateAchievement(const GameHistroyData& data);
    // Sends the tiers that waited for the games service, when it is allowed now.
    void SendPendingReports();

private:
    GameCenterData();
    void InitConfigData();
    // The context's record model; null (logged) when there is none.
    std::shared_ptr<GameCenterRecordModel> RecordModel(const char* operation);
    // Sends the tier, or keeps it pending on the model while the service is not allowed.
    static void Report(GameCenterRecordModel& model, const std::string& achievementName,
                       const std::string& value);

    std::weak_ptr<GameCenterRecordModel> m_RecordModel;
    std::map<std::string, AchieveConfigData> m_ConfigData;
};

}  // namespace game
