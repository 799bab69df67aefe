/*
 * Declares the module that ties the role view, the dress panel and the introduction to the
 * lifecycle hooks of MapStylingModuleBase. The templates and the asset path are listed in Fields,
 * the shared controls come through Inject, and the unit references are filled by InitObjects and
 * emptied by CleanObjects.
 */
#pragma once
// The dress-up station (scene id Dressup): its signals and configuration, the role view at the
// role anchor, the dress panel under the UI anchor, and the introduction while the first-time
// step Dressup is open.
#include <memory>
#include <string>

#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "game/core/map/MapStylingModuleBase.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/title/FTUEDressupControl.h"
#include "game/styling/dressup/DressupDressUnit.h"
#include "game/styling/dressup/DressupRoleUnit.h"
#include "kit/role/QuibRoleControl.h"

namespace game {

class DressupModule : public MapStylingModuleBase {
public:
    eng::Ref<role::QuibRoleControl> RoleControl;
    std::shared_ptr<eng::ObjectTemplate> roleUnitTemplate;
    std::shared_ptr<eng::ObjectTemplate> dressUnitTemplate;
    // Empty before InitUnits, after CleanUnits, or when the template could not be instantiated, so
    // test it before use.
    eng::Ref<DressupRoleUnit> roleUnit;
    eng::Ref<DressupDressUnit> dressUnit;
    // A path with no resource behind it turns the introduction off without an error.
    std::string ftueControlAssetPath = FTUEDressupControl::ASSET_PATH;
    eng::Ref<GLDControl> m_GLDControl;
    eng::Ref<FTUEDressupControl> ftueControl;

    template <class V>
    void Fields(V& v) {
        // The base lists its own fields first; leaving this call out would drop them from the
        // visitor.
        MapStylingModuleBase::Fields(v);
        v("roleUnitTemplate", roleUnitTemplate);
        v("dressUnitTemplate", dressUnitTemplate);
        v("ftueControlAssetPath", ftueControlAssetPath);
    }
    template <class I>
    void Inject(I& in) {
        MapStylingModuleBase::Inject(in);
        in(RoleControl);
        in(m_GLDControl);
    }

    void Play(EndAction endAction) override;
    void End(bool complete, EndAction endAction) override;
    // True only while the control is present and the Dressup step is not completed.
    bool IsFTUEInProgress() const;

protected:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
    void InitObjects() override;
    void CleanObjects() override;

private:
    void InitUnits();
    void CleanUnits();
    void InitFTUEFlow();
    bool ShowFTUEFlow();
    void HideFTUEFlow();
    void CleanFTUEFlow();
    void OnFlowEnded();
    void StartGamePlay();
};

}  // namespace game
