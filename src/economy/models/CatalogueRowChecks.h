#pragma once
// Checks of catalogue rows that read but hold values the game cannot use: such a row is left out
// of its model (see data::ConfigModel::RowProblem). Each answers why, or the empty text.
#include <string>
#include <vector>

#include "data/models/GenericPropertyData.h"
#include "economy/elements/GameElementData.h"
#include "kernel/interfaces/AssetData.h"

namespace economy::rowcheck {

// A price: currencies only, no negative amount.
std::string Costs(const std::vector<GameElementData>& costs, const char* what);
// Minimums, none negative (one of a kind no test knows is always met).
std::string Restrictions(const std::vector<GameElementData>& restrictions);
std::string Assets(const std::vector<kernel::AssetData>& assets);
std::string Properties(const std::vector<data::GenericPropertyData>& properties);
// The first problem of several checks.
std::string First(std::initializer_list<std::string> problems);

}  // namespace economy::rowcheck
