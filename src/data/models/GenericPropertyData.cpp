#include "data/models/GenericPropertyData.h"

#include "foundation/text/Format.h"

namespace data {

std::string PropertyTypeName(PropertyType type) {
    switch (type) {
        case PropertyType::Bool:
            return "Bool";
        case PropertyType::Float:
            return "Float";
        case PropertyType::Image:
            return "Image";
        case PropertyType::Int:
            return "Int";
        case PropertyType::Prefab:
            return "Prefab";
        case PropertyType::String:
            return "String";
    }
    return std::to_string(static_cast<int32_t>(type));
}

std::string GenericPropertyData::ToString() const {
    return foundation::Format("[GenericPropertyData: Id={0}, Type={1}, Value={2}]", id,
                              PropertyTypeName(type), value);
}

}  // namespace data
