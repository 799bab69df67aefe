// Small helpers shared by the document model tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/json/DataElement.h"
#include "foundation/json/DataPrimitve.h"

namespace foundation::json::test {

inline DataElementPtr Value(DataValue value) {
    return std::make_shared<DataPrimitve>(std::move(value));
}

// The value a node holds; fails the test when it holds another type.
template <class T>
T Held(const DataElementPtr& node) {
    const auto primitive = std::dynamic_pointer_cast<DataPrimitve>(node);
    if (!primitive || !std::holds_alternative<T>(primitive->Value())) {
        ADD_FAILURE() << "node does not hold the expected type";
        return T{};
    }
    return std::get<T>(primitive->Value());
}

inline std::string Saved(const DataElementPtr& node) {
    std::string text;
    node->Save(text);
    return text;
}

}  // namespace foundation::json::test
