#pragma once
// The current match (state "matchState"): the local player's score, experience, counters and
// earned currencies during play, and at the end the level report, the player's progress and the
// level's kept result. The match record, the progress and the level row of an end are written in
// one save batch, all or none, before the end is announced and the upload asked for; a batch that
// fails is logged, and the end is announced and the upload asked for all the same. The random
// generator, the leading progress type and SyncDataOnMatchEnd live in memory only.
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/models/StateModel.h"
#include "economy/EconomySignals.h"
#include "economy/match/LevelStateModel.h"
#include "economy/models/CurrencyStateModel.h"
#include "economy/models/InventoryStateModel.h"
#include "economy/models/ProgressStateModel.h"
#include "economy/records/MatchStateData.h"
#include "kernel/interfaces/IDataSync.h"
#include "kernel/interfaces/IPlayerProfileSource.h"
#include "kernel/interfaces/IZarnAnalyticsProvider.h"

namespace economy {

class MatchStateModel : public data::StateModel<MatchStateData> {
public:
    MatchStateModel() : StateModel("MatchStateModel") {}

    template <class I>
    void Inject(I& in) {
        StateModel::Inject(in);
        in(matchStartSignal_);
        in(matchEndSignal_);
        in(matchScoreUpdatedSignal_);
        in(progressStateModel_);
        in(currencyStateModel_);
        in(inventoryStateModel_);
        in(levelStateModel_);
        in(playerProfile_);
        in(analytics_);
        in(sync_);
    }

    // The name of the progress counter that decides which result of a level is kept.
    virtual void SetLeadingProgressType(const std::string& progressKey);
    virtual void StartMatch();
    virtual void StartMatchInLevel(int32_t level);
    virtual void StartMatchInLevel(const std::string& levelConfigId);
    virtual void StartMatchWithSeed(int32_t seed);
    // A seed of -1 draws a fresh one; a level id of "-1" gives a match without a level.
    virtual void StartMatchInLevelWithSeed(int32_t seed, const std::string& levelConfigId);
    // Accepted only from Playing or Pause.
    virtual void EndMatch(economy::MatchStatus matchStatus);

    // The local player's live record; a new local player is added when there is none.
    PlayerMatchData& Player();
    economy::MatchStatus MatchStatus() { return Player().matchStatus; }
    bool SyncDataOnMatchEnd() const { return syncDataOnMatchEnd_; }
    void SetSyncDataOnMatchEnd(bool sync) { syncDataOnMatchEnd_ = sync; }
    std::optional<std::string> GetLevel() const;
    std::optional<LevelMatchData> GetLevelData() const { return _data.levelMatchData; }
    int32_t MatchSeed() const { return _data.levelMatchData ? _data.levelMatchData->seed : 0; }

    // Copies; none (or 0) for a profile id no player has.
    std::optional<PlayerMatchData> GetPlayer(const std::string& profileId) const;
    std::vector<PlayerMatchData> GetPlayers() const { return _data.playersMatchData; }
    // Replaces the stored player whose profile has the same player id; whether one was.
    bool SetPlayer(const PlayerMatchData& player);
    // An empty id: the local player's.
    int32_t GetScore(const std::string& profileId = "");

    // A change of score first sends MatchScoreUpdatedSignal with the score held before it.
    bool SetScore(int32_t score);
    bool IncreaseScore(int32_t points);
    bool IncreaseXp(int32_t points);
    // Raises the currency held at once, then the player's earned amount.
    bool IncreaseCurrencyEarned(CurrenciesType currency, int32_t amount);
    // The local player's counter of the key; a State counter of 0 (not added) when there is none.
    GameElementData GetProgress(const std::string& key);
    // False, unchanged, when setOnlyIfHigher and the value is below the counter.
    bool SetProgress(const std::string& key, int32_t value, bool setOnlyIfHigher);
    bool IncreaseProgress(const std::string& key, int32_t amount);

    // 0 <= r < 1; min to max - 1; r scaled into [min, max). Fixed by the match's seed.
    double GetRandValue();
    int32_t GetRandValue(int32_t min, int32_t max);
    double GetRandValue(double min, double max);

private:
    void UpdateProgress(const PlayerMatchData& player);
    void KeepLevelResult(const PlayerMatchData& player);

    std::shared_ptr<MatchStartSignal> matchStartSignal_;
    std::shared_ptr<MatchEndSignal> matchEndSignal_;
    std::shared_ptr<MatchScoreUpdatedSignal> matchScoreUpdatedSignal_;
    std::shared_ptr<ProgressStateModel> progressStateModel_;
    std::shared_ptr<CurrencyStateModel> currencyStateModel_;
    std::shared_ptr<InventoryStateModel> inventoryStateModel_;
    std::shared_ptr<LevelStateModel> levelStateModel_;
    std::shared_ptr<kernel::IPlayerProfileSource> playerProfile_;
    std::shared_ptr<kernel::IZarnAnalyticsProvider> analytics_;
    std::shared_ptr<kernel::IDataSync> sync_;

    std::mt19937 random_;
    std::optional<std::string> leadingProgressType_;
    bool syncDataOnMatchEnd_ = true;
};

}  // namespace economy
