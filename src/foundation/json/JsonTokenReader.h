// Pulls the tokens of strict JSON text (RFC 8259) one at a time and checks its grammar: commas,
// colons, matching brackets, string escapes and UTF-8, number syntax and range, and nesting up to
// DataElement::MaxDepth. Any fault throws JsonParseError naming the line and column.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/DataValue.h"

namespace foundation::json {

enum class JsonToken : std::uint8_t {
    End,
    Null,
    StartObject,
    PropertyName,
    EndObject,
    StartArray,
    EndArray,
    Real,
    Integer,
    String,
    Boolean,
};

class JsonTokenReader {
public:
    // A leading UTF-8 byte-order mark is skipped. The text must outlive the reader.
    explicit JsonTokenReader(std::string_view text);

    JsonToken Read();
    JsonToken Token() const { return token_; }
    // The decoded text of the current PropertyName or String token, valid until the next Read.
    std::string_view Text() const { return text_; }
    // The typed value of the current Real (double), Integer (int64_t, uint64_t above its range,
    // Decimal above that) or Boolean token.
    const DataValue& Scalar() const { return scalar_; }
    // Throws unless only blanks follow what was read.
    void ExpectEnd();

private:
    enum class State : std::uint8_t { Value, FirstItem, FirstMember, Member, AfterValue };

    [[noreturn]] void Fail(const std::string& what) const;
    void SkipBlanks();
    JsonToken ReadValueToken();
    JsonToken ReadAfterValue();
    JsonToken ReadMemberName();
    void ReadString();
    void ReadEscape();
    char32_t ReadHex4();
    JsonToken ReadNumber();
    void ReadWord(std::string_view word);
    // Consumes the closing bracket of the innermost container when it comes next.
    bool Closes(char closer);
    void Push(char container);
    void Pop();

    std::string_view input_;
    std::size_t pos_ = 0;
    std::vector<char> stack_;  // 'o' or 'a' per open container
    State _state = State::Value;
    JsonToken token_ = JsonToken::End;
    std::string_view text_;
    std::string scratch_;  // decoded text of strings with escapes
    DataValue scalar_;
};

}  // namespace foundation::json
