// Writes document nodes as JSON text. Output is always valid JSON: string contents are escaped
// (quotes, backslashes, control characters) and invalid UTF-8 is replaced by U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace foundation::json {

class DataElement;

class JsonWriter {
public:
    enum class Mode {
        // String-kind primitives by their formatted text (only text has one).
        Text,
        // String-kind primitives by their plain text, so characters, dates and the like are
        // written.
        Bytes,
    };

    static void Write(const DataElement& node, std::string& out, Mode mode);
    static void AppendEscaped(std::string& out, std::string_view text);

private:
    static void WriteNode(const DataElement* node, std::string& out, Mode mode, int depth);
};

}  // namespace foundation::json
