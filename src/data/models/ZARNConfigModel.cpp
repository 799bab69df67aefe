/*
 * Finds the bindings row by a linear scan that stops at the first matching id.
 */
#include "data/models/ZARNConfigModel.h"

namespace data {

std::vector<BindingData> ZARNConfigModel::GetBindings() const {
    for (const ZARNConfigData& config : _configs) {
        if (config.id == BindingsId) return config.bindings;
    }
    return {};
}

}  // namespace data
