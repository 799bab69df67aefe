/*
 * Changes and queries the player's progress held in _data: the highest level, xp, rank, top score
 * and a list of keyed counters. A change is made in memory first and then written by Save, and
 * signals for levels, ranks and scores go out only after the new value is in _data. Rank follows
 * xp through the rank table, and VerifyRestriction reads the same values to test a requirement.
 */
#include "economy/models/ProgressStateModel.h"

#include <algorithm>
#include <climits>

#include "economy/elements/GameElementListExtensions.h"
#include "economy/models/ProgressType.h"

namespace economy {

bool ProgressStateModel::ReportLevel(int32_t level) {
    // A level equal to the highest one also stops here, so replaying it sends no signal and saves
    // nothing.
    if (_data.maxLevel >= level) return false;
    _data.maxLevel = level;
    firstWinInLevelSignal_->Dispatch(level);
    return Save();
}

bool ProgressStateModel::ResetMaxLevel() {
    _data.maxLevel = 0;
    return Save();
}

bool ProgressStateModel::IncreaseXp(int32_t delta) {
    // Saturated, as every sum of the economy's amounts.
    const int64_t sum = int64_t{_data.xp} + delta;
    // The sum is made in 64 bits because a 32-bit overflow would be undefined: xp 2147483647 plus
    // 1 stays 2147483647.
    _data.xp = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    const auto rank = rankConfigModel_->GetRankForXp(_data.xp);
    // A negative delta can lower xp, but the strict test keeps the rank already earned and sends
    // no second signal for it.
    if (rank && rank->index > _data.rankIndex) {
        _data.rankIndex = rank->index;
        rankUpSignal_->Dispatch(rank->index);
    }
    return Save();
}

bool ProgressStateModel::ResetXp() {
    _data.xp = 0;
    return Save();
}

bool ProgressStateModel::ResetRank() {
    // Thresholds must lie strictly below the xp, so only a row with a negative threshold matches
    // 0; without one the index stays as it is.
    if (const auto rank = rankConfigModel_->GetRankForXp(0)) _data.rankIndex = rank->index;
    return Save();
}

bool ProgressStateModel::ReportScore(int32_t score, bool notifyOnTopScore) {
    if (_data.topScore >= score) return false;
    _data.topScore = score;
    // The answer is whether the score was a new best; a failed save is logged by the database.
    static_cast<void>(Save());
    if (notifyOnTopScore) topScoreSignal_->Dispatch(score);
    return true;
}

bool ProgressStateModel::ResetTopScore() {
    _data.topScore = 0;
    return Save();
}

GameElementData* ProgressStateModel::Find(const std::string& key) {
    const int index = GameElementListExtensions::GetIndex(_data.progress, key);
    return index < 0 ? nullptr : &_data.progress[static_cast<std::size_t>(index)];
}

std::optional<GameElementData> ProgressStateModel::GetProgress(const std::string& key) const {
    const int index = GameElementListExtensions::GetIndex(_data.progress, key);
    if (index < 0) return std::nullopt;
    return _data.progress[static_cast<std::size_t>(index)];
}

int32_t ProgressStateModel::GetProgressValue(const std::string& key) const {
    const auto counter = GetProgress(key);
    return counter ? counter->value : 0;
}

bool ProgressStateModel::IncreaseProgress(const GameElementData& element) {
    GameElementListExtensions::Increase(_data.progress, element);
    return Save();
}

bool ProgressStateModel::IncreaseProgress(const std::string& key, int32_t value) {
    return IncreaseProgress(GameElementData::CreateState(key, value));
}

void ProgressStateModel::SetProgress(const std::string& key, int32_t value, GameElementType type) {
    // Find matches on the key alone, so an existing counter keeps its own type and the type
    // argument counts only for a new entry.
    if (GameElementData* counter = Find(key)) {
        counter->value = value;
    } else {
        GameElementData element = GameElementData::CreateState(key, value);
        element.type = type;
        _data.progress.push_back(element);
    }
    static_cast<void>(Save());
}

void ProgressStateModel::SetProgress(const GameElementData& element) {
    // The pointer is used at once, since a push_back into the list may move the entries and leave
    // it dangling.
    if (GameElementData* counter = Find(element.key)) {
        counter->type = element.type;
        counter->value = element.value;
    } else {
        _data.progress.push_back(element);
    }
    static_cast<void>(Save());
}

bool ProgressStateModel::ResetProgress(const std::string& key, int32_t value) {
    // Unlike SetProgress, a missing key adds nothing and skips the save.
    GameElementData* counter = Find(key);
    if (!counter) return false;
    *counter = GameElementData::CreateState(key, value);
    return Save();
}

bool ProgressStateModel::VerifyRestriction(const GameElementData& restriction) const {
    if (restriction.type != GameElementType::State) return false;
    int32_t value = 0;
    // The four fixed names are tested before the counters, so a counter stored under the key "xp"
    // is never consulted here.
    if (restriction.key == ProgressTypeName(ProgressType::maxLevel)) {
        value = _data.maxLevel;
    } else if (restriction.key == ProgressTypeName(ProgressType::rank)) {
        value = _data.rankIndex;
    } else if (restriction.key == ProgressTypeName(ProgressType::xp)) {
        value = _data.xp;
    } else if (restriction.key == ProgressTypeName(ProgressType::topScore)) {
        value = _data.topScore;
    } else {
        const auto counter = GetProgress(restriction.key);
        // A missing counter fails even when the required value is 0, whereas a stored counter of 0
        // passes that test.
        if (!counter) return false;
        value = counter->value;
    }
    // Reaching the value is enough: with maxLevel 5, a restriction of 5 passes and 6 fails.
    return value >= restriction.value;
}

void ProgressStateModel::PerformAfterSync() { socialProgressUpdatedSignal_->Dispatch(); }

}  // namespace economy
