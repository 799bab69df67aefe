#include "data/models/GenericPropertyListExtensions.h"

#include <algorithm>

#include "data/models/InvariantParse.h"
#include "foundation/log/CoreLogger.h"

namespace data::GenericPropertyListExtensions {

namespace {

float NumberProperty(PropertyList& properties, const std::string& id, PropertyType pType) {
    const GenericPropertyData& property = properties[GetIndexOrCreate(properties, id, pType, "0")];
    if (const auto number = InvariantParse::Float(property.value)) return *number;
    foundation::CoreLogger::LogWarning("GenericPropertyListExtensions",
                                       "Property id=\"" + id + "\" holds \"" + property.value +
                                           "\", which is not a number. Returning 0.");
    return 0.0f;
}

}  // namespace

int GetIndexOrCreate(PropertyList& properties, const std::string& id, PropertyType pType,
                     const std::string& defaultVal) {
    const auto it =
        std::find_if(properties.begin(), properties.end(),
                     [&](const GenericPropertyData& property) { return property.id == id; });
    if (it != properties.end()) return static_cast<int>(it - properties.begin());
    properties.emplace_back(id, pType, defaultVal);
    return static_cast<int>(properties.size()) - 1;
}

bool GetBoolProperty(PropertyList& properties, const std::string& id) {
    return properties[GetIndexOrCreate(properties, id, PropertyType::Bool, "False")].value ==
           "true";
}

void SetProperty(PropertyList& properties, const std::string& id, bool value) {
    SetProperty(properties, id, PropertyType::Bool, std::string(value ? "true" : "false"));
}

void SetProperty(PropertyList& properties, const std::string& id, PropertyType pType,
                 const std::string& value) {
    properties[GetIndexOrCreate(properties, id, pType, value)].value = value;
}

std::string GetStringProperty(PropertyList& properties, const std::string& id) {
    return properties[GetIndexOrCreate(properties, id, PropertyType::String, "")].value;
}

std::string GetImageProperty(PropertyList& properties, const std::string& id) {
    return GetStringProperty(properties, id);
}

float GetFloatProperty(PropertyList& properties, const std::string& id) {
    return NumberProperty(properties, id, PropertyType::Float);
}

float GetIntProperty(PropertyList& properties, const std::string& id) {
    return NumberProperty(properties, id, PropertyType::Int);
}

}  // namespace data::GenericPropertyListExtensions
