#pragma once
// One tunable value of the framework or the game: a row of "general_parameter_config".
#include <memory>
#include <string>

#include "data/db/IConfigData.h"

namespace data {

struct GeneralParameterConfigData : IConfigData {
    std::string id;           // the parameter's name
    std::string type;         // "string", "int", "float" or "bool"
    std::string value;        // the value as text
    std::string description;  // for the people who edit the table

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("type", type);
        v("value", value);
        v("description", description);
    }

    std::string GetTableName() const override { return "general_parameter_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    std::unique_ptr<IConfigData> Clone() const override {
        return std::make_unique<GeneralParameterConfigData>(*this);
    }
};

}  // namespace data
