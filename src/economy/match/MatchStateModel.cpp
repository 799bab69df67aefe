/*
 * Runs a match from start to end over the state in _data. A start replaces the player and level
 * records and reseeds the generator; during play the setters change the live record reached
 * through Player(). EndMatch fixes the status, reports the level, then passes a copy of the
 * player's record to the progress and level steps. The end is accepted once per start, because the
 * status it stores normally no longer passes its own check.
 */
#include "economy/match/MatchStateModel.h"

#include <charconv>
#include <cmath>

#include "data/models/SaveBatch.h"
#include "economy/elements/GameElementListExtensions.h"
#include "engine/Random.h"
#include "meta/Json.h"

namespace economy {

namespace {
// The whole text as a decimal number, or none.
std::optional<int32_t> LevelNumber(const std::optional<std::string>& id) {
    if (!id || id->empty()) return std::nullopt;
    int32_t number = 0;
    const auto [end, error] = std::from_chars(id->data(), id->data() + id->size(), number);
    // The text must be used up to its end: "12" gives 12, "12a" gives none. A leading minus is
    // accepted, a plus or a space is not.
    if (error != std::errc() || end != id->data() + id->size()) return std::nullopt;
    return number;
}
}  // namespace

void MatchStateModel::SetLeadingProgressType(const std::string& progressKey) {
    leadingProgressType_ = progressKey;
}

void MatchStateModel::StartMatch() { StartMatchWithSeed(-1); }

// Level -1 becomes the text "-1" and so starts a match without a level.
void MatchStateModel::StartMatchInLevel(int32_t level) { StartMatchInLevel(std::to_string(level)); }

void MatchStateModel::StartMatchInLevel(const std::string& levelConfigId) {
    StartMatchInLevelWithSeed(-1, levelConfigId);
}

void MatchStateModel::StartMatchWithSeed(int32_t seed) { StartMatchInLevelWithSeed(seed, "-1"); }

void MatchStateModel::StartMatchInLevelWithSeed(int32_t seed, const std::string& levelConfigId) {
    if (seed == -1) {
        // From the engine's seeded generator in virtual time, so that a scripted run repeats.
        std::mt19937 fresh(eng::Random::FreshSeed());
        // The range leaves out negative numbers, so a drawn seed can't be mistaken for the -1 that
        // asks for one.
        seed = std::uniform_int_distribution<int32_t>(0, 2147483646)(fresh);
    }
    // The list is tested first because Player() would add a player to an empty one. A match still
    // in play is only logged; the new one replaces it.
    if (!_data.playersMatchData.empty() && Player().matchStatus == economy::MatchStatus::Playing) {
        eng::Console::LogError(
            "MatchStateModel: Starting a match when the current match status is " +
            MatchStatusName(Player().matchStatus) +
            ", StartMatch was called multiple times without calling EndMatch");
    }
    PlayerMatchData player;
    player.itemsInUse = inventoryStateModel_->GetItemsInUse();
    player.playerProfile = playerProfile_->GetPlayerProfile();
    player.matchStatus = economy::MatchStatus::Playing;
    // Replacing the list ends the life of any reference taken from Player() earlier.
    _data.playersMatchData = {player};

    LevelMatchData level;
    if (levelConfigId != "-1") level.levelConfigId = levelConfigId;
    level.seed = seed;
    _data.levelMatchData = level;
    // Seeded before the signal goes out, so a listener that draws numbers at the start already
    // gets this match's sequence.
    random_.seed(static_cast<std::mt19937::result_type>(seed));
    matchStartSignal_->Dispatch(_data);
}

void MatchStateModel::EndMatch(economy::MatchStatus matchStatus) {
    const economy::MatchStatus current = Player().matchStatus;
    if (current != economy::MatchStatus::Playing && current != economy::MatchStatus::Pause) {
        eng::Console::LogError(
            "Tried to end a match when status isnt Playing or Paused, make sure a match has been "
            "started.");
        return;
    }
    // Set before the copy below is taken, since UpdateProgress and KeepLevelResult read the
    // outcome from that copy.
    Player().matchStatus = matchStatus;
    const PlayerMatchData player = Player();
    const std::optional<std::string> level = GetLevel();
    const bool won = matchStatus == economy::MatchStatus::Won;
    // Read before the level's row is written below; afterwards the row could already hold this
    // match's score.
    const bool firstTime = levelStateModel_->GetLevel(level.value_or("")).score == 0;
    // With a highest level of 4, winning "5" is a first win and winning "4" again is not. An id
    // that isn't a number counts as 0.
    const bool firstWin =
        won && LevelNumber(level).value_or(0) > progressStateModel_->GetMaxLevel();
    analytics_->LevelReport(level, won, firstTime, firstWin, player.score);

    // Progress, the level's kept result and the match record go to the file together: a half
    // written end would count the match's xp again, or lose it, at the next start.
    data::SaveBatch batch(*_gameDB);
    UpdateProgress(player);
    KeepLevelResult(player);
    static_cast<void>(Save());
    // The match is over whatever the file says: the game moves on and the upload carries what
    // did reach the file.
    if (!batch.Close()) {
        eng::Console::LogError("MatchStateModel - the end of the match could not be saved");
    }
    matchEndSignal_->Dispatch();
    if (syncDataOnMatchEnd_) sync_->SyncData();
}

// Score, experience and counters are added after a lost match too; only the level number needs a
// win.
void MatchStateModel::UpdateProgress(const PlayerMatchData& player) {
    const auto number = LevelNumber(GetLevel());
    // A failed step cancels the batch through the database; the answers need no look here.
    if (number && player.matchStatus == economy::MatchStatus::Won) {
        static_cast<void>(progressStateModel_->ReportLevel(*number));
    }
    static_cast<void>(progressStateModel_->ReportScore(player.score, true));
    static_cast<void>(progressStateModel_->IncreaseXp(player.xpGained));
    for (const GameElementData& counter : player.progress) {
        static_cast<void>(progressStateModel_->IncreaseProgress(counter));
    }
}

void MatchStateModel::KeepLevelResult(const PlayerMatchData& player) {
    const std::optional<std::string> id = GetLevel();
    if (!id || id->empty()) return;
    const LevelStateData kept = levelStateModel_->GetLevel(*id);
    // The leading counter decides first and the score breaks a tie: 3 against a kept 2 replaces
    // the row even with a lower score. Without a leading type the score alone decides, and an
    // equal score replaces the row. The status plays no part.
    if (leadingProgressType_) {
        const int32_t now = GetProgress(*leadingProgressType_).value;
        const int32_t before = levelStateModel_->GetLevelProgress(*id, *leadingProgressType_).value;
        if (now < before || (now == before && player.score < kept.score)) return;
    } else if (player.score < kept.score) {
        return;
    }
    LevelStateData result;
    result.id = *id;
    result.score = player.score;
    result.xpGained = player.xpGained;
    result.itemsInUse = player.itemsInUse;
    result.status = player.matchStatus;
    result.progress = player.progress;
    result.properties = player.properties;
    result.currenciesEarned = player.currenciesEarned;
    // A row that could not be stored cancels the open batch, so the progress is not written
    // without it.
    if (!levelStateModel_->SetLevel(result)) data::SaveBatch::CancelOpen(*_gameDB);
}

PlayerMatchData& MatchStateModel::Player() {
    if (_data.playersMatchData.empty()) _data.playersMatchData.emplace_back();
    return _data.playersMatchData.front();
}

std::optional<std::string> MatchStateModel::GetLevel() const {
    return _data.levelMatchData ? _data.levelMatchData->levelConfigId : std::nullopt;
}

std::optional<PlayerMatchData> MatchStateModel::GetPlayer(const std::string& profileId) const {
    for (const PlayerMatchData& player : _data.playersMatchData) {
        if (player.PlayerId() == profileId) return player;
    }
    return std::nullopt;
}

bool MatchStateModel::SetPlayer(const PlayerMatchData& player) {
    for (PlayerMatchData& stored : _data.playersMatchData) {
        // Matched by player id, first match only; an unknown player is not added.
        if (stored.PlayerId() == player.PlayerId()) {
            stored = player;
            return true;
        }
    }
    return false;
}

int32_t MatchStateModel::GetScore(const std::string& profileId) {
    if (profileId.empty()) return Player().score;
    const auto player = GetPlayer(profileId);
    return player ? player->score : 0;
}

bool MatchStateModel::SetScore(int32_t score) {
    PlayerMatchData& player = Player();
    if (score != player.score) {
        matchScoreUpdatedSignal_->Dispatch(player.score);
        // Player() is asked again because a listener of the signal may have started a new match,
        // which would leave the reference above dangling. Listeners that read the score during the
        // signal still see the old one.
        Player().score = score;
    }
    return true;
}

bool MatchStateModel::IncreaseScore(int32_t points) { return SetScore(Player().score + points); }

bool MatchStateModel::IncreaseXp(int32_t points) {
    Player().xpGained += points;
    return true;
}

// The currency is credited during play and EndMatch does not credit it again; the earned list only
// records the amount for the level's kept result.
bool MatchStateModel::IncreaseCurrencyEarned(CurrenciesType currency, int32_t amount) {
    const GameElementData earned = GameElementData::CreateCurrency(currency, amount);
    static_cast<void>(currencyStateModel_->IncreaseCurrency(earned));
    GameElementListExtensions::Increase(Player().currenciesEarned, earned);
    return true;
}

GameElementData MatchStateModel::GetProgress(const std::string& key) {
    const auto& progress = Player().progress;
    const int index = GameElementListExtensions::GetIndex(progress, key);
    if (index < 0) return GameElementData::CreateState(key, 0);
    return progress[static_cast<std::size_t>(index)];
}

bool MatchStateModel::SetProgress(const std::string& key, int32_t value, bool setOnlyIfHigher) {
    auto& progress = Player().progress;
    const int index = GameElementListExtensions::GetIndex(progress, key);
    if (index < 0) {
        progress.push_back(GameElementData::CreateState(key, value));
        return true;
    }
    GameElementData& counter = progress[static_cast<std::size_t>(index)];
    // Only a lower value is refused: with a counter at 5, setting 4 returns false and setting 5
    // returns true. A missing counter is created above whatever the flag says.
    if (setOnlyIfHigher && value < counter.value) return false;
    counter = GameElementData::CreateState(key, value);
    return true;
}

bool MatchStateModel::IncreaseProgress(const std::string& key, int32_t amount) {
    // A missing counter reads as 0, so an amount of 3 creates it at 3. The false lets a negative
    // amount lower the counter.
    return SetProgress(key, GetProgress(key).value + amount, false);
}

double MatchStateModel::GetRandValue() {
    // The generator's 32 bits over 2^32: never 1.
    return static_cast<double>(random_()) / 4294967296.0;
}

int32_t MatchStateModel::GetRandValue(int32_t min, int32_t max) {
    // The subtraction is done in double, so a wide range can't overflow. For 0 to 3, a draw of 0.5
    // gives 1.5 and so 1. Rounding down matters below zero: for -2 to 2, a draw of 0.2 gives -1.2
    // and so -2, where a plain cast would give -1.
    return static_cast<int32_t>(
        std::floor(GetRandValue() * (static_cast<double>(max) - min) + min));
}

double MatchStateModel::GetRandValue(double min, double max) {
    // Each overload takes one draw from the same generator, so the order of calls decides the
    // values a seed gives.
    return GetRandValue() * (max - min) + min;
}

}  // namespace economy
