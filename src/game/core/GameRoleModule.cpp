/*
 * Loads the player's record, then either gives a new one its first values and saves it, or repairs
 * a stored one in memory. The repairs bring counters, ladder, rivals and replays into the ranges
 * the contest works with, and warn when something had to change. Because repairs are not saved
 * here, they are made again at the next load unless a SaveState has come between.
 */
#include "game/core/GameRoleModule.h"

#include <algorithm>
#include <set>

#include "engine/Console.h"
#include "game/core/RankConfigData.h"

namespace game {

namespace {
constexpr int32_t kRoleLooks = 4;

void Repaired(const std::string& what) {
    eng::Console::LogWarning("GameRoleModule->Init: " + what);
}

// Ladder indexes start at 1, so 0 is off the ladder.
bool OnLadder(int32_t index) { return index >= 1 && index <= ::game::RankData::kContestantCount; }
}  // namespace

// The rules record starts again with this one; it is named here because the rules engine sits on
// the role record, not under it.
GameRoleModule::GameRoleModule() : StateModel("GameRoleModule", {"gameGLDState"}) {}

void GameRoleModule::Init() {
    StateModel::Init();
    // Looks run from 0 to 3; a stored 4 or -1 becomes 0.
    if (_data.curRoleIndex < 0 || _data.curRoleIndex >= kRoleLooks) {
        eng::Console::LogWarning("GameRoleModule->Init: curRoleIndex [" +
                                 std::to_string(_data.curRoleIndex) + "] is no look, 0 is used");
        _data.curRoleIndex = 0;
    }
    // Repaired in memory only: the stored text stays until the player's next real change.
    if (_data.inited) _data.makeUpData.Normalise("GameRoleModule->Init");
    // Init returns true only for a record it has just filled, and that one is saved at once. False
    // means a stored record, which needs the repairs instead.
    if (!_data.Init())
        Normalise();
    else
        (void)SaveState();
}

GameRoleData GameRoleModule::FirstStartRecord() const {
    GameRoleData record;
    (void)record.Init();
    return record;
}

bool GameRoleModule::SaveState() {
    if (Save()) return true;
    eng::Console::LogError("GameRoleModule->SaveState: the role record could not be stored!");
    return false;
}

void GameRoleModule::Normalise() {
    std::vector<int32_t>& counts = _data.trophyData.m_CountData;
    if (counts.size() != static_cast<std::size_t>(::game::TrophyData::kDesignCount)) {
        Repaired("m_CountData holds " + std::to_string(counts.size()) + " counters, nine are kept");
        // Counters keep their places: with seven stored, two zeros are added at the end; with
        // eleven, the last two are cut.
        counts.resize(::game::TrophyData::kDesignCount, 0);
    }

    ::game::RankData& ranks = _data.rankData;
    // Starts from the default ladder and overlays each stored entry with the same index. An entry
    // missing from the record keeps its default, and a stored one with an unknown index drops out.
    std::vector<RankItemData> ladder = rank::RankConfigData::GetDefaultRankData();
    for (RankItemData& entry : ladder) {
        if (const RankItemData* known = ranks.GetItemData(entry.index)) entry = *known;
    }
    const auto sameIndexes = [](const RankItemData& a, const RankItemData& b) {
        return a.index == b.index;
    };
    // Only the order and number of indexes are compared, as the other fields were just taken from
    // the stored entries. A ladder with the right entries in the wrong order is rebuilt too.
    if (!std::ranges::equal(ladder, ranks.m_ListData, sameIndexes)) {
        Repaired("m_ListData is not the sixteen ladder entries, rebuilt keeping known flags");
        ranks.m_ListData = std::move(ladder);
    }

    std::vector<int32_t> rivals;
    std::set<int32_t> seen;
    // Keeps the first appearance of each valid rival in its order. With 4 and 6 as ordinary
    // rivals, the list 4, 4, 0, 6 becomes 4, 6.
    for (int32_t index : ranks.competitorList) {
        if (OnLadder(index) && index != ::game::RankData::kPlayerIndex && seen.insert(index).second)
            rivals.push_back(index);
    }
    if (rivals != ranks.competitorList) {
        Repaired("competitorList entries off the ladder, the player or repeated are dropped");
        ranks.competitorList = std::move(rivals);
    }

    int32_t& rival = _data.contestSaveData.eliminationIndex;
    // The value -1 is accepted as it is; a stored 0 fails the ladder test and turns into -1.
    if (rival != -1 && !OnLadder(rival)) {
        Repaired("eliminationIndex [" + std::to_string(rival) + "] is off the ladder, -1 is used");
        rival = -1;
    }

    for (ContestReplayItemData& show : _data.replayData.replayData)
        (void)show.Normalise("GameRoleModule->Init");
}

}  // namespace game
