// The single shared Null node: what every lookup that finds nothing yields. A lookup on it yields
// it again, its count is 0 and its text form is empty.
#pragma once

#include "foundation/json/DataElement.h"

namespace data {

class NullElement final : public DataElement {
public:
    static const DataElementPtr& Instance();

    std::string ToString() const override { return {}; }
    data::DataType DataType() const override { return data::DataType::Null; }

private:
    NullElement() = default;
};

}  // namespace data
