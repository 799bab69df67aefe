#include "data/models/GeneralParameterConfigModel.h"

#include "data/models/InvariantParse.h"

namespace data {

std::optional<std::string> GeneralParameterConfigModel::StoredValue(const std::string& id,
                                                                    const char* kind,
                                                                    const char* typeWord) const {
    const std::string getter = std::string("Get") + kind;
    for (const GeneralParameterConfigData& parameter : _configs) {
        if (parameter.id != id) continue;
        if (parameter.type == typeWord) return parameter.value;
        foundation::CoreLogger::LogWarning(
            _loggerModule, getter + ": called for id=\"" + id + "\" that stored as type=" +
                               parameter.type + ". Returning default value.");
        return std::nullopt;
    }
    foundation::CoreLogger::LogWarning(
        _loggerModule, getter + ": id=\"" + id + "\" not found. Returning default value.");
    return std::nullopt;
}

template <class N>
N GeneralParameterConfigModel::Parsed(const std::string& id, const char* kind, const char* typeWord,
                                      N defaultValue,
                                      std::optional<N> (*parse)(std::string_view)) const {
    const std::optional<std::string> text = StoredValue(id, kind, typeWord);
    if (!text) return defaultValue;
    if (const std::optional<N> value = parse(*text)) return *value;
    foundation::CoreLogger::LogWarning(
        _loggerModule, std::string("Get") + kind + ": id=\"" + id + "\" holds \"" + *text +
                           "\", which does not read as " + typeWord + ". Returning default value.");
    return defaultValue;
}

std::string GeneralParameterConfigModel::GetString(const std::string& id,
                                                   const std::string& defaultValue) const {
    return StoredValue(id, "String", "string").value_or(defaultValue);
}

int32_t GeneralParameterConfigModel::GetInt(const std::string& id, int32_t defaultValue) const {
    return Parsed(id, "Int", "int", defaultValue, &InvariantParse::Int);
}

float GeneralParameterConfigModel::GetFloat(const std::string& id, float defaultValue) const {
    return Parsed(id, "Float", "float", defaultValue, &InvariantParse::Float);
}

bool GeneralParameterConfigModel::GetBool(const std::string& id, bool defaultValue) const {
    return Parsed(id, "Bool", "bool", defaultValue, &InvariantParse::Bool);
}

}  // namespace data
