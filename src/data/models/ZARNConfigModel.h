#pragma once
// The framework configuration of "zarn_config": the data-driven injection bindings of the row
// "Bindings".
#include <string>
#include <vector>

#include "data/models/ConfigModel.h"
#include "data/models/ZARNConfigData.h"

namespace data {

class ZARNConfigModel : public ConfigModel<ZARNConfigData> {
public:
    static constexpr const char* BindingsId = "Bindings";

    ZARNConfigModel() : ConfigModel("ZARNConfigModel") {}

    // A copy of the bindings of the first row "Bindings" (exact letter case); empty without one.
    std::vector<BindingData> GetBindings() const;
};

}  // namespace data
