#pragma once
// One text in one language: a row of "text_config".
#include <memory>
#include <string>

#include "data/db/IConfigData.h"

namespace data {

struct TextConfigData : IConfigData {
    std::string id;
    std::string key;
    std::string value;  // the text
    std::string lang;   // the language code it is written in

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("key", key);
        v("value", value);
        v("lang", lang);
    }

    std::string GetTableName() const override { return "text_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    std::unique_ptr<IConfigData> Clone() const override {
        return std::make_unique<TextConfigData>(*this);
    }
};

}  // namespace data
