/*
 * Turns a node tree into JSON text by recursing from the root and appending to the caller's
 * string. Containers write their own brackets and separators and pass each child down one level
 * deeper, while other nodes are written as primitives. Text is appended as the walk goes, so when
 * an exception ends it, the string keeps what was written up to then.
 */
#include "foundation/json/JsonWriter.h"

#include "foundation/extensions/Utf8.h"
#include "foundation/json/DataArray.h"
#include "foundation/json/DataErrors.h"
#include "foundation/json/DataPrimitve.h"

namespace foundation::json {

namespace {

// The escape of a byte below 0x20, a quote or a backslash; nullptr for bytes written as they are.
const char* ShortEscape(unsigned char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return nullptr;
    }
}

// A node that holds itself would otherwise recurse without end.
void CheckDepth(int depth) {
    // The outermost container has depth 0, so exactly MaxDepth nested containers pass. Primitives
    // and null pointers are not counted.
    if (depth >= DataElement::MaxDepth) {
        throw InvalidOperationError("document nested deeper than " +
                                    std::to_string(DataElement::MaxDepth) + " levels");
    }
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    JsonWriter::AppendEscaped(out, text);
    out += '"';
}

}  // namespace

void JsonWriter::Write(const DataElement& node, std::string& out, Mode mode) {
    WriteNode(&node, out, mode, 0);
}

// Copies unescaped bytes in runs. For a"b the quote at index 1 flushes a, appends the escape and
// sets run to 2; the final append then adds b.
void JsonWriter::AppendEscaped(std::string& out, std::string_view text) {
    std::size_t run = 0;  // start of the bytes not yet copied
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            // A length of 0 means no valid sequence starts here, and the byte falls through to be
            // replaced.
            if (const std::size_t length = foundation::utf8::SequenceLength(text.substr(i))) {
                i += length;
                continue;
            }
        }
        out.append(text.data() + run, i - run);
        if (c >= 0x80) {
            out += "\xEF\xBF\xBD";  // U+FFFD for a byte that starts no valid sequence
        } else if (const char* escape = ShortEscape(c)) {
            out += escape;
        } else {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
        // Steps over one byte only, so after an invalid byte the next is examined afresh and may
        // get its own replacement.
        run = ++i;
    }
    out.append(text.data() + run, text.size() - run);
}

void JsonWriter::WriteNode(const DataElement* node, std::string& out, Mode mode, int depth) {
    // An empty pointer held by a container is written as null; the root comes in as a reference.
    if (node == nullptr) {
        out += "null";
        return;
    }
    switch (node->DataType()) {
        case DataType::Object: {
            CheckDepth(depth);
            out += '{';
            bool first = true;
            for (const auto& [key, member] : node->GetDataPairs()) {
                if (!first) out += ", ";
                first = false;
                AppendQuoted(out, key);
                out += ": ";
                WriteNode(member.get(), out, mode, depth + 1);
            }
            out += '}';
            return;
        }
        case DataType::Array: {
            CheckDepth(depth);
            out += '[';
            bool first = true;
            for (const auto& item : static_cast<const DataArray&>(*node)) {
                if (!first) out += ", ";
                first = false;
                WriteNode(item.get(), out, mode, depth + 1);
            }
            out += ']';
            return;
        }
        case DataType::Null:
            // Must throw before the cast below, because the shared node is a NullElement and not a
            // DataPrimitve. Other nodes of type Null go on and are written as primitives.
            if (node->IsNull())
                throw InvalidCastError("the shared Null node cannot be written as JSON");
            break;
        default:
            break;
    }
    const auto& primitive = static_cast<const DataPrimitve&>(*node);
    const DataValue& value = primitive.Value();
    switch (primitive.DataType()) {
        case DataType::Boolean:
            out += std::get<bool>(value) ? "true" : "false";
            return;
        case DataType::String:
            // A string-kind primitive may hold something other than std::string; only then does
            // the mode matter.
            if (const auto* text = std::get_if<std::string>(&value)) {
                AppendQuoted(out, *text);
            } else {
                AppendQuoted(out, mode == Mode::Text ? primitive.GetFormattedString()
                                                     : primitive.ToString());
            }
            return;
        default:
            // Everything else is written without quotes or escaping.
            primitive.AppendFormattedString(out);
            return;
    }
}

}  // namespace foundation::json
