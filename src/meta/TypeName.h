#pragma once
// Compile-time type names taken from the compiler's function signature, so that registering a type
// does not repeat its name. Full names keep namespaces and template arguments ("game::Foo<int>");
// short names drop the outer qualification ("Foo<int>").
#include <string_view>

namespace meta {

namespace detail {
template <class T>
constexpr std::string_view RawSignature() {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view ExtractTypeName(std::string_view signature) {
    const auto start = signature.find("T = ") + 4;
    auto end = signature.find(';', start);
    if (end == std::string_view::npos) end = signature.rfind(']');
    return signature.substr(start, end - start);
}
}  // namespace detail

// The qualified name of T as the compiler spells it.
template <class T>
constexpr std::string_view FullTypeName() {
    return detail::ExtractTypeName(detail::RawSignature<T>());
}

// The last component of a qualified name, ignoring "::" inside template arguments.
constexpr std::string_view ShortTypeName(std::string_view fullName) {
    int depth = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
            cut = i + 2;
        }
    }
    return fullName.substr(cut);
}

}  // namespace meta
