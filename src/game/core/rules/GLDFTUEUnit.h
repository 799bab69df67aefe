#pragma once
// The first-time steps (intro, role select, dress-up, first contest, photo) as bits of the
// statistics flags, with a skip switch that counts every step as done. Whether all are done is
// mirrored into the kit's global record.
#include <cstdint>
#include <map>
#include <string_view>

#include "game/core/GameTypes.h"
#include "game/core/rules/GLDControlUnitBase.h"
#include "game/core/rules/GLDTypes.h"

namespace kit {
class QuibGlobalRecordModel;
}

namespace game {

class GLDFTUEUnit : public GLDControlUnitBase {
public:
    std::string_view StateKey() const override { return "GLDFTUEUnit"; }

    bool IsSkiped() const;
    void SetIsSkiped(bool value);
    // Skipped, or every bit of the step set done.
    bool IsStepCompleted(GLDFTUEStepId stepId) const;
    bool IsAllStepCompleted() const { return IsStepCompleted(GLDFTUEStepId::All); }
    // The done steps among All.
    GLDFTUEStepId AllStepState() const;
    // Sets the bits and saves the record (even when they were set already).
    void CompleteStep(GLDFTUEStepId stepId);
    // An activity without a first-time step counts as done.
    bool IsStylingStepCompleted(GLDStylingType stylingType) const;
    void CompleteStylingStep(GLDStylingType stylingType);

protected:
    void InitConfig() override;
    void InitState() override {}

private:
    int32_t Flags() const;
    void UpdateGlobalOverState();

    // Bound in the game context; taken on first use.
    kit::QuibGlobalRecordModel* _globalRecordModel = nullptr;
    std::map<GLDStylingType, GLDFTUEStepId> _stylingStepIds;
};

}  // namespace game
