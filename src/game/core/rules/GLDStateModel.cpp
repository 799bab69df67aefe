/*
 * Answers which units have their initial state written, and swaps the record's version for the
 * current one at validation.
 */
#include "game/core/rules/GLDStateModel.h"

#include "game/core/GameRoleData.h"

namespace game {

GLDStateModel::GLDStateModel() : StateModel("GLDStateModel", {GameRoleData().GetStateName()}) {}

bool GLDStateModel::IsUnitInited(std::string_view key) const {
    const auto it = _data.UnitInitDic.find(std::string(key));
    return it != _data.UnitInitDic.end() && it->second;
}

void GLDStateModel::SetUnitInited(std::string_view key) {
    _data.UnitInitDic[std::string(key)] = true;
}

bool GLDStateModel::ValidateInit() {
    // Must come before the stamp: a stored 0 is remembered here, so IsNewInstalled stays true
    // after the record itself says 1.
    _recordedVersion = _data.RecordVersion;
    _data.RecordVersion = VERSION;
    (void)SaveState();
    return StateModel::ValidateInit();
}

}  // namespace game
