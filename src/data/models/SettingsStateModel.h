#pragma once
// The player's settings (state "settingsState"). Every change is saved at once; a change gives
// the result of Save, and the row becomes Outdated.
#include <string>

#include "data/models/SettingsStateData.h"
#include "data/models/StateModel.h"

namespace data {

class SettingsStateModel : public StateModel<SettingsStateData> {
public:
    SettingsStateModel() : StateModel("SettingsStateModel") {}

    bool SoundOn() const { return _data.sound; }
    bool MusicOn() const { return _data.music; }
    bool VibrationOn() const { return _data.vibration; }
    bool ToggleSound();
    bool ToggleMusic();
    bool ToogleVibration();

    const std::string& Language() const { return _data.language; }
    bool SetLanguage(const std::string& newLang);
};

}  // namespace data
