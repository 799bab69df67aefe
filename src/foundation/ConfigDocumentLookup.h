#pragma once
// How foundation code reads a configuration document by id ("serverLogger"...). The documents
// are found, merged and cached by the kernel, which installs the lookup at start-up; until then,
// and for an id that has no document, the lookup gives a null JSON value.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace foundation {

class ConfigDocumentLookup {
public:
    using Lookup = std::function<nlohmann::json(std::string_view id)>;

    static void Install(Lookup lookup);
    static nlohmann::json Find(std::string_view id);

private:
    static Lookup lookup_;
};

}  // namespace foundation
