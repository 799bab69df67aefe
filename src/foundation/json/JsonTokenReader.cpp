#include "foundation/json/JsonTokenReader.h"

#include <limits>

#include "foundation/extensions/Utf8.h"
#include "foundation/json/DataElement.h"
#include "foundation/json/DataErrors.h"
#include "foundation/json/NumberText.h"

namespace data {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Describe(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) return std::string("'") + c + "'";
    static constexpr char hex[] = "0123456789abcdef";
    return std::string("byte 0x") + hex[byte >> 4] + hex[byte & 0xF];
}

}  // namespace

JsonTokenReader::JsonTokenReader(std::string_view text) : _input(text) {
    if (_input.starts_with("\xEF\xBB\xBF")) _pos = 3;
}

void JsonTokenReader::Fail(const std::string& what) const {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < _pos && i < _input.size(); ++i) {
        if (_input[i] == '\n') {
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
    while (_pos < _input.size()) {
        const char c = _input[_pos];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
        ++_pos;
    }
}

JsonToken JsonTokenReader::Read() {
    SkipBlanks();
    switch (_state) {
        case State::FirstItem:
            return _token = Closes(']') ? JsonToken::EndArray : ReadValueToken();
        case State::Value:
            return _token = ReadValueToken();
        case State::FirstMember:
            return _token = Closes('}') ? JsonToken::EndObject : ReadMemberName();
        case State::Member:
            return _token = ReadMemberName();
        case State::AfterValue:
            return _token = ReadAfterValue();
    }
    return _token = JsonToken::End;
}

void JsonTokenReader::ExpectEnd() {
    SkipBlanks();
    if (_pos < _input.size()) Fail("unexpected " + Describe(_input[_pos]) + " after the document");
}

JsonToken JsonTokenReader::ReadValueToken() {
    if (_pos == _input.size()) {
        if (_stack.empty()) return JsonToken::End;
        Fail("unexpected end of text");
    }
    const char c = _input[_pos];
    switch (c) {
        case '{':
            ++_pos;
            Push('o');
            return JsonToken::StartObject;
        case '[':
            ++_pos;
            Push('a');
            return JsonToken::StartArray;
        case '"':
            ReadString();
            _state = State::AfterValue;
            return JsonToken::String;
        case 't':
            ReadWord("true");
            _scalar = true;
            return JsonToken::Boolean;
        case 'f':
            ReadWord("false");
            _scalar = false;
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
    if (_stack.empty()) return JsonToken::End;
    if (_pos == _input.size()) Fail("unexpected end of text");
    const char c = _input[_pos];
    const bool inObject = _stack.back() == 'o';
    if (c == ',') {
        ++_pos;
        SkipBlanks();
        if (inObject) return ReadMemberName();
        return ReadValueToken();
    }
    if (Closes(inObject ? '}' : ']')) return inObject ? JsonToken::EndObject : JsonToken::EndArray;
    Fail("expected ',' or '" + std::string(1, inObject ? '}' : ']') + "' but found " + Describe(c));
}

JsonToken JsonTokenReader::ReadMemberName() {
    if (_pos == _input.size()) Fail("unexpected end of text");
    if (_input[_pos] != '"') Fail("expected a member name but found " + Describe(_input[_pos]));
    ReadString();
    SkipBlanks();
    if (_pos == _input.size() || _input[_pos] != ':') Fail("expected ':' after the member name");
    ++_pos;
    _state = State::Value;
    return JsonToken::PropertyName;
}

void JsonTokenReader::ReadString() {
    const std::size_t start = ++_pos;
    // Fast path: no escapes, the text is a view of the input.
    while (true) {
        if (_pos >= _input.size()) Fail("unterminated string");
        const auto c = static_cast<unsigned char>(_input[_pos]);
        if (c == '"') {
            _text = _input.substr(start, _pos - start);
            ++_pos;
            return;
        }
        if (c == '\\') break;
        if (c < 0x20) Fail("unescaped control character in string");
        if (c < 0x80) {
            ++_pos;
            continue;
        }
        const std::size_t length = foundation::utf8::SequenceLength(_input.substr(_pos));
        if (length == 0) Fail("invalid UTF-8 in string");
        _pos += length;
    }
    _scratch.assign(_input.data() + start, _pos - start);
    while (true) {
        if (_pos >= _input.size()) Fail("unterminated string");
        const auto c = static_cast<unsigned char>(_input[_pos]);
        if (c == '"') {
            _text = _scratch;
            ++_pos;
            return;
        }
        if (c == '\\') {
            ReadEscape();
            continue;
        }
        if (c < 0x20) Fail("unescaped control character in string");
        std::size_t length = 1;
        if (c >= 0x80) {
            length = foundation::utf8::SequenceLength(_input.substr(_pos));
            if (length == 0) Fail("invalid UTF-8 in string");
        }
        _scratch.append(_input.data() + _pos, length);
        _pos += length;
    }
}

void JsonTokenReader::ReadEscape() {
    ++_pos;
    if (_pos >= _input.size()) Fail("unterminated string");
    const char c = _input[_pos++];
    switch (c) {
        case '"':
            _scratch += '"';
            return;
        case '\\':
            _scratch += '\\';
            return;
        case '/':
            _scratch += '/';
            return;
        case 'b':
            _scratch += '\b';
            return;
        case 'f':
            _scratch += '\f';
            return;
        case 'n':
            _scratch += '\n';
            return;
        case 'r':
            _scratch += '\r';
            return;
        case 't':
            _scratch += '\t';
            return;
        case 'u':
            break;
        default:
            --_pos;
            Fail("invalid escape \\" + std::string(1, c));
    }
    char32_t codePoint = ReadHex4();
    if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) Fail("unpaired low surrogate in \\u escape");
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
        if (_input.substr(_pos, 2) != "\\u") Fail("unpaired high surrogate in \\u escape");
        _pos += 2;
        const char32_t low = ReadHex4();
        if (low < 0xDC00 || low > 0xDFFF) Fail("unpaired high surrogate in \\u escape");
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
    }
    foundation::utf8::Append(_scratch, codePoint);
}

char32_t JsonTokenReader::ReadHex4() {
    char32_t value = 0;
    for (int i = 0; i < 4; ++i, ++_pos) {
        if (_pos >= _input.size()) Fail("unterminated string");
        const char c = _input[_pos];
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

JsonToken JsonTokenReader::ReadNumber() {
    const std::size_t start = _pos;
    const bool negative = _input[_pos] == '-';
    if (negative) ++_pos;
    if (_pos == _input.size() || !IsDigit(_input[_pos])) Fail("invalid number");
    std::uint64_t magnitude = 0;
    bool wide = false;  // the whole part does not fit 64 bits
    if (_input[_pos] == '0') {
        ++_pos;
        if (_pos < _input.size() && IsDigit(_input[_pos])) Fail("number with a leading zero");
    } else {
        for (; _pos < _input.size() && IsDigit(_input[_pos]); ++_pos) {
            const auto digit = static_cast<std::uint64_t>(_input[_pos] - '0');
            if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) wide = true;
            magnitude = magnitude * 10 + digit;
        }
    }
    bool real = false;
    if (_pos < _input.size() && _input[_pos] == '.') {
        real = true;
        ++_pos;
        if (_pos == _input.size() || !IsDigit(_input[_pos])) Fail("invalid number");
        while (_pos < _input.size() && IsDigit(_input[_pos])) ++_pos;
    }
    if (_pos < _input.size() && (_input[_pos] == 'e' || _input[_pos] == 'E')) {
        real = true;
        ++_pos;
        if (_pos < _input.size() && (_input[_pos] == '+' || _input[_pos] == '-')) ++_pos;
        if (_pos == _input.size() || !IsDigit(_input[_pos])) Fail("invalid number");
        while (_pos < _input.size() && IsDigit(_input[_pos])) ++_pos;
    }
    _state = State::AfterValue;
    const std::string_view literal = _input.substr(start, _pos - start);
    if (real) {
        double value = 0;
        if (!numbers::ParseReal(literal, value)) {
            _pos = start;
            Fail("number out of range");
        }
        _scalar = value;
        return JsonToken::Real;
    }
    constexpr auto signedLimit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!wide && (magnitude <= signedLimit || (negative && magnitude == signedLimit + 1))) {
        _scalar = negative ? static_cast<std::int64_t>(0 - magnitude)
                           : static_cast<std::int64_t>(magnitude);
    } else if (!wide && !negative) {
        _scalar = magnitude;
    } else if (const auto value = Decimal::Parse(literal)) {
        _scalar = *value;
    } else {
        _pos = start;
        Fail("number out of range");
    }
    return JsonToken::Integer;
}

void JsonTokenReader::ReadWord(std::string_view word) {
    if (_input.substr(_pos, word.size()) != word) Fail("unexpected " + Describe(_input[_pos]));
    _pos += word.size();
    _state = State::AfterValue;
}

bool JsonTokenReader::Closes(char closer) {
    if (_pos == _input.size() || _input[_pos] != closer) return false;
    ++_pos;
    Pop();
    return true;
}

void JsonTokenReader::Push(char container) {
    if (_stack.size() >= static_cast<std::size_t>(DataElement::MaxDepth)) {
        Fail("nesting deeper than " + std::to_string(DataElement::MaxDepth) + " levels");
    }
    _stack.push_back(container);
    _state = container == 'o' ? State::FirstMember : State::FirstItem;
}

void JsonTokenReader::Pop() {
    _stack.pop_back();
    _state = State::AfterValue;
}

}  // namespace data
