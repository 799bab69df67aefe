/*
 * Keeps one process-wide lookup function, which Install replaces and Find tests before calling,
 * since an empty std::function throws when called.
 */
#include "foundation/ConfigDocumentLookup.h"

#include <nlohmann/json.hpp>

namespace foundation {

ConfigDocumentLookup::Lookup ConfigDocumentLookup::lookup_;

void ConfigDocumentLookup::Install(Lookup lookup) { lookup_ = std::move(lookup); }

nlohmann::json ConfigDocumentLookup::Find(std::string_view id) {
    return lookup_ ? lookup_(id) : nlohmann::json();
}

}  // namespace foundation
