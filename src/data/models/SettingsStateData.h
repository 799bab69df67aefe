#pragma once
// The player's settings: sound, music and vibration switches, the language of texts and further
// named flags. The state record "settingsState".
#include <memory>
#include <string>
#include <vector>

#include "data/db/IStateData.h"
#include "data/models/GenericPropertyData.h"

namespace data {

struct SettingsStateData : IStateData {
    bool sound = true;
    bool music = true;
    bool vibration = true;
    std::string language;  // empty: none chosen
    std::vector<GenericPropertyData> properties;

    template <class V>
    void Fields(V& v) {
        v("sound", sound);
        v("music", music);
        v("vibration", vibration);
        v("language", language);
        v("properties", properties);
    }

    std::string GetStateName() const override { return "settingsState"; }
    std::string ToLogString() const override;
    std::unique_ptr<IStateData> Clone() const override {
        return std::make_unique<SettingsStateData>(*this);
    }
};

}  // namespace data
