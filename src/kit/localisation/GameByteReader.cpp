/*
 * Cuts lines, key=value tables and comma-separated rows out of a byte buffer. ReadDictionary and
 * ReadCSV both take their lines from ReadLine, which moves mOffset forward, so each read carries
 * on where the last one stopped. The list of cells is static and shared by all readers, so a row
 * lasts only until the next ReadCSV on any of them.
 */
#include "kit/localisation/GameByteReader.h"

namespace kit {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so four quotes in a row become two, not one.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string WithLineBreaks(std::string line) {
    ReplaceAll(line, "\\n", "\n");
    return line;
}

std::string Unquoted(std::string_view cell) {
    std::string text(cell);
    ReplaceAll(text, "\"\"", "\"");
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Text of nothing but whitespace has no first character to cut from.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::string GameByteReader::ReadLine(std::string_view buffer, std::size_t start,
                                     std::size_t count) {
    return std::string(buffer.substr(start, count));
}

std::optional<std::string> GameByteReader::ReadLine(bool skipEmptyLines) {
    const std::size_t max = mBuffer.size();
    // Bytes are compared as unsigned, since UTF-8 bytes from 128 up could be negative as char and
    // would be skipped as control characters. Spaces are kept.
    if (skipEmptyLines) {
        while (mOffset < max && static_cast<unsigned char>(mBuffer[mOffset]) < 32) ++mOffset;
    }
    if (mOffset >= max) {
        mOffset = max;
        return std::nullopt;
    }
    std::size_t end = mBuffer.find_first_of("\r\n", mOffset);
    if (end == std::string::npos) end = max;
    std::string line = ReadLine(mBuffer, mOffset, end - mOffset);
    // Passes one terminator byte, so the LF of a CRLF pair is left for the next skipping call. On
    // a last line without a terminator this lands one past the end, which canRead and the test
    // above allow for.
    mOffset = end + 1;
    return line;
}

std::unordered_map<std::string, std::string> GameByteReader::ReadDictionary() {
    std::unordered_map<std::string, std::string> dictionary;
    while (canRead()) {
        std::optional<std::string> line = ReadLine();
        // canRead may be true while only control bytes remain; ReadLine then returns nothing.
        if (!line) break;
        if (line->starts_with("//")) continue;
        // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c".
        const std::size_t split = line->find('=');
        if (split == std::string::npos) continue;
        const std::string_view text(*line);
        const std::string_view key = text.substr(0, split);
        const std::string_view value = text.substr(split + 1);
        if (key.empty() || value.empty()) continue;  // an empty part is dropped: no entry
        // Trimming comes before the line breaks are made, so an escaped one at the value's edge
        // survives.
        dictionary[std::string(Trim(key))] = WithLineBreaks(std::string(Trim(value)));
    }
    return dictionary;
}

// wordStart marks where the open cell begins, and insideQuotes makes commas plain text. The row
// a,"b,c",d gives the cells a, then b,c and then d.
GameBetterList<std::string>* GameByteReader::ReadCSV() {
    mTemp.Clear();
    std::optional<std::string> first = ReadLine(true);
    if (!first) return nullptr;
    std::string line = WithLineBreaks(std::move(*first));
    bool insideQuotes = false;
    std::size_t wordStart = 0;
    for (;;) {
        const std::size_t max = line.size();
        // After a line is appended, the scan restarts at the open cell's beginning; nothing of
        // that cell has been added yet, so no part is doubled.
        for (std::size_t i = wordStart; i < max; ++i) {
            const char ch = line[i];
            if (ch == ',') {
                if (!insideQuotes) {
                    mTemp.Add(line.substr(wordStart, i - wordStart));
                    wordStart = i + 1;
                }
            } else if (ch == '"') {
                if (!insideQuotes) {
                    insideQuotes = true;
                    wordStart = i + 1;
                } else if (i + 1 >= max) {
                    mTemp.Add(Unquoted(std::string_view(line).substr(wordStart, i - wordStart)));
                    return &mTemp;
                } else if (line[i + 1] == '"') {
                    ++i;  // a doubled quote stays inside the cell
                } else {
                    mTemp.Add(Unquoted(std::string_view(line).substr(wordStart, i - wordStart)));
                    insideQuotes = false;
                    if (line[i + 1] == ',') {
                        ++i;
                        wordStart = i + 1;
                    }
                }
            }
        }
        // Nothing follows the last separator, so "a," gives the single cell "a".
        if (wordStart >= max) return &mTemp;
        if (!insideQuotes) {
            mTemp.Add(line.substr(wordStart));
            return &mTemp;
        }
        // The quoted cell goes on in the next line, line break included.
        std::optional<std::string> next = ReadLine(false);
        if (!next) return nullptr;
        // ReadLine drops the terminator, so a line feed is put back. The call above does not skip,
        // which keeps blank lines inside the cell.
        line += '\n';
        line += WithLineBreaks(std::move(*next));
    }
}

}  // namespace kit
