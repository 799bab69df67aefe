#pragma once
// Reading and writing named properties in a list of GenericPropertyData. A property that is read
// or set but missing is appended with a default, so every call leaves the property in the list.
// Only the first property of an id counts.
#include <string>
#include <vector>

#include "data/models/GenericPropertyData.h"

namespace data::GenericPropertyListExtensions {

using PropertyList = std::vector<GenericPropertyData>;

// The position of the property, appending (id, pType, defaultVal) when there is none.
int GetIndexOrCreate(PropertyList& properties, const std::string& id, PropertyType pType,
                     const std::string& defaultVal);

// True only for the exact value "true"; a missing property is added as "False".
bool GetBoolProperty(PropertyList& properties, const std::string& id);
void SetProperty(PropertyList& properties, const std::string& id, bool value);
// A text would silently become a bool above; texts need their type.
void SetProperty(PropertyList& properties, const std::string& id, const char* value) = delete;
// An existing property keeps its type.
void SetProperty(PropertyList& properties, const std::string& id, PropertyType pType,
                 const std::string& value);
// A missing property is added with an empty value.
std::string GetStringProperty(PropertyList& properties, const std::string& id);
std::string GetImageProperty(PropertyList& properties, const std::string& id);
// The value as a number; a missing property is added as "0". A value that is not a number gives
// 0 and a warning.
float GetFloatProperty(PropertyList& properties, const std::string& id);
float GetIntProperty(PropertyList& properties, const std::string& id);

}  // namespace data::GenericPropertyListExtensions
