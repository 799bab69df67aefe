#pragma once
// How far the player has come (state "progressState"); the only writer of that state. Changes save
// the whole record and answer the save's result unless said otherwise. The rank only grows, through
// IncreaseXp; ResetRank alone sets it back.
#include <memory>
#include <optional>
#include <string>

#include "data/models/StateModel.h"
#include "economy/EconomySignals.h"
#include "economy/models/ProgressStateData.h"
#include "economy/models/RankConfigModel.h"

namespace economy {

class ProgressStateModel : public data::StateModel<ProgressStateData> {
public:
    ProgressStateModel() : StateModel("ProgressStateModel") {}

    template <class I>
    void Inject(I& in) {
        StateModel::Inject(in);
        in(rankConfigModel_);
        in(firstWinInLevelSignal_);
        in(rankUpSignal_);
        in(topScoreSignal_);
        in(socialProgressUpdatedSignal_);
    }

    int32_t GetMaxLevel() const { return _data.maxLevel; }
    int32_t GetXp() const { return _data.xp; }
    int32_t GetTopScore() const { return _data.topScore; }
    int32_t GetRank() const { return _data.rankIndex; }

    // A level above the highest won raises it and sends FirstWinInLevelSignal; else false, unsaved.
    bool ReportLevel(int32_t level);
    bool ResetMaxLevel();
    // Adds delta (no sign test) and raises the rank when the new xp reaches a higher one: one
    // RankUpSignal with the final index, however many ranks were passed.
    bool IncreaseXp(int32_t delta);
    bool ResetXp();
    // The rank of 0 xp when the table has one; the index stays otherwise. Saves in every case.
    bool ResetRank();
    // A score above the best is kept (saved first, then TopScoreSignal when asked); else false.
    bool ReportScore(int32_t score, bool notifyOnTopScore);
    bool ResetTopScore();

    // The first counter with the key (any type), or none; its value, or 0.
    std::optional<GameElementData> GetProgress(const std::string& key) const;
    int32_t GetProgressValue(const std::string& key) const;
    // Adds into the counter of the key and type, or appends it.
    bool IncreaseProgress(const GameElementData& element);
    bool IncreaseProgress(const std::string& key, int32_t value);
    // The first counter of the key takes the value (its type stays); a new one takes the type.
    void SetProgress(const std::string& key, int32_t value, GameElementType type);
    // The first counter of the key takes the element's type and value, or a copy is appended.
    void SetProgress(const GameElementData& element);
    // The first counter of the key becomes a State counter of the value; false when there is none.
    bool ResetProgress(const std::string& key, int32_t value);

    // A State restriction on "maxLevel", "rank", "xp", "topScore" or a counter (a counter never
    // raised fails); any other kind fails.
    bool VerifyRestriction(const GameElementData& restriction) const;

protected:
    void PerformAfterSync() override;

private:
    // An entry of this model's data, valid until the list changes or the data loads again.
    GameElementData* Find(const std::string& key);

    std::shared_ptr<RankConfigModel> rankConfigModel_;
    std::shared_ptr<FirstWinInLevelSignal> firstWinInLevelSignal_;
    std::shared_ptr<RankUpSignal> rankUpSignal_;
    std::shared_ptr<TopScoreSignal> topScoreSignal_;
    std::shared_ptr<SocialProgressUpdatedSignal> socialProgressUpdatedSignal_;
};

}  // namespace economy
