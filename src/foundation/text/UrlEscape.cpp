#include "foundation/text/UrlEscape.h"

namespace foundation {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

std::string Escape(std::string_view value, bool spaceAsPlus) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else if (c == ' ' && spaceAsPlus) {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string EscapeQueryValue(std::string_view value) { return Escape(value, true); }

std::string EscapePathSegment(std::string_view value) {
    // "." and ".." would be taken as steps through the path.
    if (value == ".") return "%2E";
    if (value == "..") return "%2E%2E";
    return Escape(value, false);
}

}  // namespace foundation
