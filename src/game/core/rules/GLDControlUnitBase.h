#pragma once
// Base of the rules engine's units. A unit is made on its first use in a run: it reads its
// configuration every time (InitConfig), writes its initial state only once per saved record
// (InitState, remembered under its key), then checks what it has (ValidateInit).
#include <string_view>

namespace game {

class GLDControl;
class GLDStateModel;

class GLDControlUnitBase {
public:
    virtual ~GLDControlUnitBase() = default;

    // The unit's key in the saved record's list of initialised units: its class name.
    virtual std::string_view StateKey() const = 0;
    void Init(GLDControl& owner);

    // The rules component that owns this unit; set by Init.
    GLDControl* Owner = nullptr;

protected:
    virtual void InitConfig() = 0;
    virtual void InitState() = 0;
    virtual void ValidateInit() {}

    GLDStateModel& StateModel() const;
    // Saves the rules record through the owner (inside a save batch, at its end).
    void SaveState() const;
};

}  // namespace game
