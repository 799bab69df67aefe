#pragma once
// The refresh of the player's database file from a newer shipped one: a fresh copy of the shipped
// file, into which the player's state rows are carried, replaces the local file by one rename.
// The local file's log is checkpointed into it first. When that or the carry fails on a readable
// local file, the local file stays as it is; an unreadable one (damaged, not a database, no state
// table) is kept aside under a dated name, with its journal and log, and replaced.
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

    // A copy of a database file with every committed row: a log beside the source is
    // checkpointed into it first, and the destination's old journal and log are removed. False
    // (logged) when the checkpoint or the copy failed; the destination then is not replaced.
    [[nodiscard]] static bool CopyDatabaseFile(const std::filesystem::path& source,
                                               const std::filesystem::path& destination,
                                               int busyTimeoutMs);

private:
    enum class Carry { Done, NothingToCarry, LocalUnreadable, Failed };

    // Every committed row of the file's log into the file itself, so that nothing that copies or
    // replaces it misses one; false (logged) when the log could not be emptied.
    static bool Checkpoint(const std::filesystem::path& file, int busyTimeoutMs);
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
