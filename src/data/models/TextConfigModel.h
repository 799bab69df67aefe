#pragma once
// Texts by key in the player's language (the settings' language), from "text_config".
#include <memory>
#include <string>

#include "data/models/ConfigModel.h"
#include "data/models/SettingsStateModel.h"
#include "data/models/TextConfigData.h"

namespace data {

class TextConfigModel : public ConfigModel<TextConfigData> {
public:
    TextConfigModel() : ConfigModel("TextConfigModel") {}

    template <class I>
    void Inject(I& in) {
        ConfigModel::Inject(in);
        in(settings);
    }

    // The first text of the key in the current language; the key itself when there is none, so
    // that a missing text shows what is missing.
    std::string GetText(const std::string& key) const;

    std::shared_ptr<SettingsStateModel> settings;
};

}  // namespace data
