#pragma once
// A row of "zarn_config", the framework's own configuration; the row "Bindings" lists the
// injection bindings the start applies from data.
#include <memory>
#include <string>
#include <vector>

#include "data/db/IConfigData.h"
#include "data/models/BindingData.h"

namespace data {

struct ZARNConfigData : IConfigData {
    std::string id;
    std::vector<BindingData> bindings;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("bindings", bindings);
    }

    std::string GetTableName() const override { return "zarn_config"; }
    std::string GetId() const override { return id; }
    const std::vector<BindingData>& GetBindings() const { return bindings; }
    std::string ToLogString() const override;
    std::unique_ptr<IConfigData> Clone() const override {
        return std::make_unique<ZARNConfigData>(*this);
    }
};

}  // namespace data
