#pragma once
// The player's database file of a booted game's data folder, read and changed behind the game's
// back: SQL run on it, and the stored text of a saved state.
#include <filesystem>
#include <string>

namespace e2e {

std::filesystem::path PlayerDatabase(const std::filesystem::path& dataFolder);
// Runs SQL on the file (a test failure when it fails); `count` gets the first column of the last
// row read, 0 when empty.
void ExecSql(const std::filesystem::path& dataFolder, const std::string& sql, int* count = nullptr);
// The stored text of a saved state ("GameRoleData"), empty without one.
std::string SavedState(const std::filesystem::path& dataFolder, const char* stateId);

}  // namespace e2e
