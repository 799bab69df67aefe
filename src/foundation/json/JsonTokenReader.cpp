/*
 * Splits JSON text into tokens, one for each call, from a position, a state and a stack of open
 * containers. The state says what may come next; the stack tells which closer fits and when the
 * root is complete. String and name text share one view, and numbers and booleans one scalar, so a
 * caller must take them before reading on. Syntax and range errors go through Fail, which throws
 * and reports the current position, so the position matters at each failing step.
 */
#include "foundation/json/JsonTokenReader.h"

#include <limits>

#include "foundation/extensions/Utf8.h"
#include "foundation/json/DataElement.h"
#include "foundation/json/DataErrors.h"
#include "foundation/json/NumberText.h"

namespace foundation::json {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Describe(char c) {
    // Unsigned, since a negative char would give a bad index into hex below.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) return std::string("'") + c + "'";
    static constexpr char hex[] = "0123456789abcdef";
    return std::string("byte 0x") + hex[byte >> 4] + hex[byte & 0xF];
}

}  // namespace

JsonTokenReader::JsonTokenReader(std::string_view text) : input_(text) {
    // A byte order mark is not among the blanks and would otherwise be refused as an unexpected
    // byte.
    if (input_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

void JsonTokenReader::Fail(const std::string& what) const {
    // Line and column are worked out only when an error occurs, by walking the text from its
    // start. Columns count bytes, so a two-byte character moves the column by two.
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < pos_ && i < input_.size(); ++i) {
        if (input_[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    throw JsonParseError("JSON parse error at line " + std::to_string(line) + ", column " +
                         std::to_string(column) + ": " + what);
}

void JsonTokenReader::SkipBlanks() {
    while (pos_ < input_.size()) {
        const char c = input_[pos_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
        ++pos_;
    }
}

JsonToken JsonTokenReader::Read() {
    SkipBlanks();
    switch (_state) {
        case State::FirstItem:
            // A closer is accepted in place of a value only straight after the opening bracket.
            // After a comma ReadValueToken runs without this test, so "[]" passes and "[1,]"
            // fails. Objects follow the same pattern.
            return token_ = Closes(']') ? JsonToken::EndArray : ReadValueToken();
        case State::Value:
            return token_ = ReadValueToken();
        case State::FirstMember:
            return token_ = Closes('}') ? JsonToken::EndObject : ReadMemberName();
        case State::Member:
            return token_ = ReadMemberName();
        case State::AfterValue:
            return token_ = ReadAfterValue();
    }
    return token_ = JsonToken::End;
}

void JsonTokenReader::ExpectEnd() {
    SkipBlanks();
    if (pos_ < input_.size()) Fail("unexpected " + Describe(input_[pos_]) + " after the document");
}

JsonToken JsonTokenReader::ReadValueToken() {
    if (pos_ == input_.size()) {
        // With no container open, the text was empty or blank, which counts as an end and not as
        // an error.
        if (stack_.empty()) return JsonToken::End;
        Fail("unexpected end of text");
    }
    const char c = input_[pos_];
    switch (c) {
        case '{':
            ++pos_;
            Push('o');
            return JsonToken::StartObject;
        case '[':
            ++pos_;
            Push('a');
            return JsonToken::StartArray;
        case '"':
            ReadString();
            // Set here and not in ReadString, because member names use that method too and must be
            // followed by State::Value.
            _state = State::AfterValue;
            return JsonToken::String;
        case 't':
            ReadWord("true");
            scalar_ = true;
            return JsonToken::Boolean;
        case 'f':
            ReadWord("false");
            scalar_ = false;
            return JsonToken::Boolean;
        case 'n':
            ReadWord("null");
            return JsonToken::Null;
        default:
            if (c == '-' || IsDigit(c)) return ReadNumber();
            Fail("unexpected " + Describe(c));
    }
}

JsonToken JsonTokenReader::ReadAfterValue() {
    // The root is complete. Text that may follow is not looked at here; that is left to ExpectEnd.
    if (stack_.empty()) return JsonToken::End;
    if (pos_ == input_.size()) Fail("unexpected end of text");
    const char c = input_[pos_];
    const bool inObject = stack_.back() == 'o';
    if (c == ',') {
        ++pos_;
        // Read skipped the blanks before the comma only; those after it have to go before the next
        // token is examined.
        SkipBlanks();
        if (inObject) return ReadMemberName();
        return ReadValueToken();
    }
    // Closes pops the stack, so inObject has to be taken before this call.
    if (Closes(inObject ? '}' : ']')) return inObject ? JsonToken::EndObject : JsonToken::EndArray;
    Fail("expected ',' or '" + std::string(1, inObject ? '}' : ']') + "' but found " + Describe(c));
}

JsonToken JsonTokenReader::ReadMemberName() {
    if (pos_ == input_.size()) Fail("unexpected end of text");
    if (input_[pos_] != '"') Fail("expected a member name but found " + Describe(input_[pos_]));
    ReadString();
    SkipBlanks();
    if (pos_ == input_.size() || input_[pos_] != ':') Fail("expected ':' after the member name");
    ++pos_;
    _state = State::Value;
    return JsonToken::PropertyName;
}

void JsonTokenReader::ReadString() {
    // start is the first byte after the opening quote, so the quotes never become part of the
    // text.
    const std::size_t start = ++pos_;
    // Fast path: no escapes, the text is a view of the input.
    while (true) {
        if (pos_ >= input_.size()) Fail("unterminated string");
        // Unsigned, so that bytes from 0x80 up do not compare as below 0x20 where char is signed.
        const auto c = static_cast<unsigned char>(input_[pos_]);
        if (c == '"') {
            // No copy is made, so this text is valid only as long as the input is.
            text_ = input_.substr(start, pos_ - start);
            ++pos_;
            return;
        }
        if (c == '\\') break;
        if (c < 0x20) Fail("unescaped control character in string");
        if (c < 0x80) {
            ++pos_;
            continue;
        }
        const std::size_t length = foundation::utf8::SequenceLength(input_.substr(pos_));
        if (length == 0) Fail("invalid UTF-8 in string");
        pos_ += length;
    }
    // The first escape ends the fast path. What was read so far is copied, replacing the content
    // of an earlier string, and pos_ still points at the backslash for the second loop to handle.
    scratch_.assign(input_.data() + start, pos_ - start);
    while (true) {
        if (pos_ >= input_.size()) Fail("unterminated string");
        const auto c = static_cast<unsigned char>(input_[pos_]);
        if (c == '"') {
            // This view is into scratch_, so the next string with an escape overwrites what it
            // shows.
            text_ = scratch_;
            ++pos_;
            return;
        }
        if (c == '\\') {
            ReadEscape();
            continue;
        }
        if (c < 0x20) Fail("unescaped control character in string");
        std::size_t length = 1;
        if (c >= 0x80) {
            length = foundation::utf8::SequenceLength(input_.substr(pos_));
            if (length == 0) Fail("invalid UTF-8 in string");
        }
        scratch_.append(input_.data() + pos_, length);
        pos_ += length;
    }
}

void JsonTokenReader::ReadEscape() {
    ++pos_;
    if (pos_ >= input_.size()) Fail("unterminated string");
    const char c = input_[pos_++];
    switch (c) {
        case '"':
            scratch_ += '"';
            return;
        case '\\':
            scratch_ += '\\';
            return;
        case '/':
            scratch_ += '/';
            return;
        case 'b':
            scratch_ += '\b';
            return;
        case 'f':
            scratch_ += '\f';
            return;
        case 'n':
            scratch_ += '\n';
            return;
        case 'r':
            scratch_ += '\r';
            return;
        case 't':
            scratch_ += '\t';
            return;
        case 'u':
            break;
        default:
            // Steps back onto the escape letter so that the error gives its place.
            --pos_;
            Fail("invalid escape \\" + std::string(1, c));
    }
    char32_t codePoint = ReadHex4();
    // A surrogate alone is no character and has no UTF-8 form, so a low one may appear only as the
    // second half of a pair.
    if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) Fail("unpaired low surrogate in \\u escape");
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
        // Near the end of the text substr returns fewer than two characters, which compare
        // unequal, so no separate length test is needed.
        if (input_.substr(pos_, 2) != "\\u") Fail("unpaired high surrogate in \\u escape");
        pos_ += 2;
        const char32_t low = ReadHex4();
        if (low < 0xDC00 || low > 0xDFFF) Fail("unpaired high surrogate in \\u escape");
        // Each half gives ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
    }
    foundation::utf8::Append(scratch_, codePoint);
}

char32_t JsonTokenReader::ReadHex4() {
    char32_t value = 0;
    // pos_ moves along with the digits, so a bad one is reported at its own place.
    for (int i = 0; i < 4; ++i, ++pos_) {
        if (pos_ >= input_.size()) Fail("unterminated string");
        const char c = input_[pos_];
        int digit = 0;
        if (IsDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            Fail("invalid \\u escape");
        value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
}

// Checks the grammar first and converts afterwards. A fraction or an exponent makes the number a
// double, so 1e2 is a Real; other numbers take the first of int64_t, uint64_t and Decimal that
// holds them.
JsonToken JsonTokenReader::ReadNumber() {
    const std::size_t start = pos_;
    const bool negative = input_[pos_] == '-';
    if (negative) ++pos_;
    if (pos_ == input_.size() || !IsDigit(input_[pos_])) Fail("invalid number");
    std::uint64_t magnitude = 0;
    bool wide = false;  // the whole part does not fit 64 bits
    if (input_[pos_] == '0') {
        ++pos_;
        // "0", "0.5" and "-0" pass, "012" does not.
        if (pos_ < input_.size() && IsDigit(input_[pos_])) Fail("number with a leading zero");
    } else {
        for (; pos_ < input_.size() && IsDigit(input_[pos_]); ++pos_) {
            const auto digit = static_cast<std::uint64_t>(input_[pos_] - '0');
            // Tested before the multiplication, which would wrap. For 18446744073709551616 the
            // last digit finds 1844674407370955161 above the bound 1844674407370955160. Once wide
            // is set, the wrapped magnitude is no longer used.
            if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) wide = true;
            magnitude = magnitude * 10 + digit;
        }
    }
    bool real = false;
    if (pos_ < input_.size() && input_[pos_] == '.') {
        real = true;
        ++pos_;
        if (pos_ == input_.size() || !IsDigit(input_[pos_])) Fail("invalid number");
        while (pos_ < input_.size() && IsDigit(input_[pos_])) ++pos_;
    }
    if (pos_ < input_.size() && (input_[pos_] == 'e' || input_[pos_] == 'E')) {
        real = true;
        ++pos_;
        if (pos_ < input_.size() && (input_[pos_] == '+' || input_[pos_] == '-')) ++pos_;
        if (pos_ == input_.size() || !IsDigit(input_[pos_])) Fail("invalid number");
        while (pos_ < input_.size() && IsDigit(input_[pos_])) ++pos_;
    }
    _state = State::AfterValue;
    const std::string_view literal = input_.substr(start, pos_ - start);
    if (real) {
        double value = 0;
        if (!numbers::ParseReal(literal, value)) {
            // Back to the first character, so that the error points at the number and not behind
            // it.
            pos_ = start;
            Fail("number out of range");
        }
        scalar_ = value;
        return JsonToken::Real;
    }
    constexpr auto signedLimit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The lowest int64_t has the magnitude 2^63, one more than the highest, and is let in for
    // negative numbers only. Subtracting from zero in unsigned arithmetic gives its bit pattern
    // without signed overflow.
    if (!wide && (magnitude <= signedLimit || (negative && magnitude == signedLimit + 1))) {
        scalar_ = negative ? static_cast<std::int64_t>(0 - magnitude)
                           : static_cast<std::int64_t>(magnitude);
    } else if (!wide && !negative) {
        // Positive numbers from 2^63 to 2^64 - 1.
        scalar_ = magnitude;
    } else if (const auto value = Decimal::Parse(literal)) {
        // Holds what lies below -2^63 or above 2^64 - 1, as far as 96 bits reach.
        scalar_ = *value;
    } else {
        pos_ = start;
        Fail("number out of range");
    }
    return JsonToken::Integer;
}

void JsonTokenReader::ReadWord(std::string_view word) {
    // A word cut short by the end of the text compares unequal too. Characters after the word are
    // left to the next step, so "truex" fails there.
    if (input_.substr(pos_, word.size()) != word) Fail("unexpected " + Describe(input_[pos_]));
    pos_ += word.size();
    _state = State::AfterValue;
}

bool JsonTokenReader::Closes(char closer) {
    // When the closer does not match, nothing is consumed, and the caller can go on to read a
    // value or name at the same place.
    if (pos_ == input_.size() || input_[pos_] != closer) return false;
    ++pos_;
    Pop();
    return true;
}

void JsonTokenReader::Push(char container) {
    // Tested before pushing, so the stack never grows beyond MaxDepth.
    if (stack_.size() >= static_cast<std::size_t>(DataElement::MaxDepth)) {
        Fail("nesting deeper than " + std::to_string(DataElement::MaxDepth) + " levels");
    }
    stack_.push_back(container);
    _state = container == 'o' ? State::FirstMember : State::FirstItem;
}

void JsonTokenReader::Pop() {
    // Needs an open container. Closes is called only in the states that Push sets, or after
    // ReadAfterValue has found the stack filled.
    stack_.pop_back();
    // A closed container is itself a finished value of the one around it, so a comma, another
    // closer or the end comes next.
    _state = State::AfterValue;
}

}  // namespace foundation::json
