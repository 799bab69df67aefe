/*
 * Changes one field of the held record, then hands the whole record to Save, which writes it
 * directly or joins an open SaveBatch.
 */
#include "data/models/SettingsStateModel.h"

namespace data {

bool SettingsStateModel::ToggleSound() {
    _data.sound = !_data.sound;
    return Save();
}

bool SettingsStateModel::ToggleMusic() {
    _data.music = !_data.music;
    return Save();
}

bool SettingsStateModel::ToogleVibration() {
    _data.vibration = !_data.vibration;
    return Save();
}

bool SettingsStateModel::SetLanguage(const std::string& newLang) {
    _data.language = newLang;
    return Save();
}

}  // namespace data
