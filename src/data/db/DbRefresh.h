#pragma once
// The refresh of the player's database file from a newer shipped one: a fresh copy of the shipped
// file, into which the player's state rows are carried, replaces the local file by one rename.
// When the carry fails on a readable local file, the local file stays as it is; an unreadable one
// (damaged, not a database, no state table) is kept aside under a dated name and replaced.
#include <filesystem>
#include <string_view>

#include "data/db/SqlConnection.h"

namespace data {

class DbRefresh {
public:
    DbRefresh(std::filesystem::path source, std::filesystem::path target,
              std::filesystem::path temp, int busyTimeoutMs);

    // True when the target now holds the refreshed file.
    [[nodiscard]] bool Run();

private:
    enum class Carry { Done, NothingToCarry, LocalUnreadable, Failed };

    Carry CarryStates();
    // Runs one statement of the carry on the refresh copy and logs it.
    static void ExecuteDBCommand(SqlConnection& connection, std::string_view sql,
                                 SqlValues values = {});
    // False only when the player's file by itself is damaged or not a database.
    bool LocalReads() const;
    [[nodiscard]] bool MoveLocalAside();
    [[nodiscard]] bool ReplaceTarget();

    std::filesystem::path source_;
    std::filesystem::path target_;
    std::filesystem::path temp_;
    int busyTimeoutMs_;
};

}  // namespace data
