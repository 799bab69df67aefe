#pragma once
// The general parameters by name, typed, each read with the caller's default: a missing name or
// a row of another type gives the default with a warning, and so does a stored value that does
// not parse (numbers read with a point and no group separators, see InvariantParse). Only the
// first row of a name counts. Warnings go to the logger module "GeneralParameterConfigModel".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/models/ConfigModel.h"
#include "data/models/GeneralParameterConfigData.h"

namespace data {

class GeneralParameterConfigModel : public ConfigModel<GeneralParameterConfigData> {
public:
    GeneralParameterConfigModel() : ConfigModel("GeneralParameterConfigModel") {}

    std::string GetString(const std::string& id, const std::string& defaultValue) const;
    int32_t GetInt(const std::string& id, int32_t defaultValue) const;
    float GetFloat(const std::string& id, float defaultValue) const;
    bool GetBool(const std::string& id, bool defaultValue) const;

private:
    // The stored text of a parameter of that type word, or nothing after a warning.
    std::optional<std::string> StoredValue(const std::string& id, const char* kind,
                                           const char* typeWord) const;
    template <class N>
    N Parsed(const std::string& id, const char* kind, const char* typeWord, N defaultValue,
             std::optional<N> (*parse)(std::string_view)) const;
};

}  // namespace data
