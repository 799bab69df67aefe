#pragma once
// Reads the kit's text tables from a byte buffer: lines, key=value tables and comma-separated
// rows (quoted cells may hold commas, doubled quotes and line breaks; a literal backslash-n is a
// line break). Bytes are kept as they are (UTF-8 in, UTF-8 out).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/TextAsset.h"
#include "kit/base/GameBetterList.h"

namespace kit {

class GameByteReader {
public:
    explicit GameByteReader(std::string bytes) : mBuffer(std::move(bytes)) {}
    explicit GameByteReader(const eng::TextAsset& textAsset) : mBuffer(textAsset.Text()) {}

    [[nodiscard]] bool canRead() const { return mOffset < mBuffer.size(); }

    // The next line up to CR or LF; with skipping, every byte below 32 before it is passed over
    // first (so blank lines vanish). Nothing at the end.
    std::optional<std::string> ReadLine() { return ReadLine(true); }
    std::optional<std::string> ReadLine(bool skipEmptyLines);
    static std::string ReadLine(std::string_view buffer, std::size_t start, std::size_t count);

    // key=value lines; "//" starts a comment line; a later key replaces an earlier one.
    std::unordered_map<std::string, std::string> ReadDictionary();
    // The next row's cells in the shared list (cleared by the next call: copy what you keep);
    // null when no row is left or a quoted cell is still open at the end.
    GameBetterList<std::string>* ReadCSV();

private:
    std::string mBuffer;
    std::size_t mOffset = 0;
    inline static GameBetterList<std::string> mTemp;
};

}  // namespace kit
