#pragma once
// What a session leaves in its data folder, as one digest per part, so that two sessions can be
// compared part by part: the rows of each database table (dumped in a fixed order, so the file's
// page layout does not count), the preferences (as a document, so key order does not count) and
// every other file by its bytes. The database's companion files (write-ahead log, shared memory)
// are not parts: what they hold is read through the database.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace e2e {

// Part name ("DB/game.db table state", "prefs.json", "snapshot/poster.png") to its digest.
using SessionDigest = std::map<std::string, std::string>;

SessionDigest DigestSession(const std::filesystem::path& dataFolder);

// The parts whose digests differ or that only one side has, by name.
std::vector<std::string> DifferingParts(const SessionDigest& a, const SessionDigest& b);

}  // namespace e2e
