#pragma once
// Writing a whole file so that a crash never leaves it half-written: the bytes go to a temporary
// file beside the target (interrupted and short writes are retried), are flushed to disk, the
// temporary is renamed over the target, and the folder is flushed so the rename itself lasts. A
// target that already holds exactly the bytes is left as it is.
#include <filesystem>
#include <string_view>

namespace eng {

// False when any step fails. Before the rename the target is untouched and the temporary is
// removed; a failure to flush the folder after it leaves the new file in place, but not known to
// be on disk, and is a failure too.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Removes, at any depth under `folder`, the temporaries that writes cut short by a kill left
// behind; call it at start, before anything writes. Answers how many it removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// Test switch: makes one step of every following write fail, be interrupted once, or write a few
// bytes at a time.
enum class WriteFault { None, Open, Interrupt, ShortWrites, Write, Sync, Rename, FolderSync };
void SetWriteFault(WriteFault fault);

}  // namespace eng
