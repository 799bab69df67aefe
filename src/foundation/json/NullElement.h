// The single shared Null node: what every lookup that finds nothing yields. A lookup on it yields
// it again, its count is 0 and its text form is empty.
#pragma once

#include "foundation/json/DataElement.h"

namespace foundation::json {

class NullElement final : public DataElement {
public:
    static const DataElementPtr& Instance();

    std::string ToString() const override { return {}; }
    foundation::json::DataType DataType() const override {
        return foundation::json::DataType::Null;
    }

private:
    NullElement() = default;
};

}  // namespace foundation::json
