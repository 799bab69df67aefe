/*
 * Demangles run-time type names through the C++ ABI, falling back to the raw name when that fails.
 */
#include "meta/RuntimeTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "meta/TypeName.h"

namespace meta {

std::string RuntimeFullName(std::type_index type) {
    int status = 0;
    // The demangled buffer is malloc'd, so free must release it.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string RuntimeShortName(std::type_index type) {
    const std::string full = RuntimeFullName(type);
    return std::string(ShortTypeName(full));
}

}  // namespace meta
