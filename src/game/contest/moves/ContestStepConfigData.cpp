/*
 * Builds the move table in the constructor and answers lookups by type and 1-based number. The
 * rows are written as bare frame numbers, and a helper turns them into full records, taking each
 * move's number from its place in the list. Lookups hand out pointers into the stored lists, not
 * copies.
 */
#include "game/contest/moves/ContestStepConfigData.h"

namespace game {

namespace {
struct Row {
    int first;
    int second;
    int total;
};

// Row order is the numbering, so inserting or swapping rows renumbers the moves after them. The
// counter is raised before use: the second Trapze row {50, 90, 138} becomes index 2 with key
// frames 50 and 90 and total 138.
std::vector<ContestStepData> Moves(ContestType type, std::initializer_list<Row> rows) {
    std::vector<ContestStepData> moves;
    int index = 0;
    for (const Row& row : rows)
        moves.push_back({type, ++index, {row.first, row.second}, row.total});
    return moves;
}
}  // namespace

ContestStepConfigData::ContestStepConfigData() {
    m_ConfigData.emplace(ContestType::Trapze, Moves(ContestType::Trapze, {{21, 79, 172},
                                                                          {50, 90, 138},
                                                                          {30, 85, 140},
                                                                          {12, 43, 133},
                                                                          {18, 40, 137},
                                                                          {59, 98, 146}}));
    m_ConfigData.emplace(ContestType::Flexibility,
                         Moves(ContestType::Flexibility, {{15, 45, 120},
                                                          {20, 80, 140},
                                                          {23, 60, 133},
                                                          {25, 70, 140},
                                                          {25, 60, 140},
                                                          {15, 45, 140}}));
    m_ConfigData.emplace(ContestType::Cyrwheel, Moves(ContestType::Cyrwheel, {{30, 82, 162},
                                                                              {15, 61, 120},
                                                                              {10, 40, 137},
                                                                              {35, 71, 151},
                                                                              {23, 92, 130},
                                                                              {31, 71, 137}}));
}

const ContestStepData* ContestStepConfigData::GetStepData(ContestType type, int index) const {
    const auto found = m_ConfigData.find(type);
    if (found == m_ConfigData.end()) return nullptr;
    // The test for less than 1 comes first, so a negative number never reaches the cast, where it
    // would turn into a huge unsigned value. With six moves, 0 and 7 give null, and 6 gives
    // element 5.
    if (index < 1 || static_cast<std::size_t>(index) > found->second.size()) return nullptr;
    return &found->second[static_cast<std::size_t>(index - 1)];
}

}  // namespace game
