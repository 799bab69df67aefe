/*
 * Runs a module's start-up and tear-down in fixed stages, each Init stage followed directly by its
 * Stuff stage.
 */
#include "kit/core/QuibModuleBase.h"

#include "engine/SceneObject.h"
#include "meta/RuntimeTypeName.h"

namespace kit {

void QuibModuleBase::SetID(QuibModuleId id) {
    m_ID = std::move(id);
    std::string name = "Module_" + meta::RuntimeShortName(typeid(*this));
    if (!m_ID.IsNone()) name += "_" + m_ID.Key();
    Owner()->SetName(std::move(name));
}

void QuibModuleBase::Init(QuibModuleId moduleId) {
    // The id is set before any stage runs because the binding helpers take their names from m_ID.
    SetID(std::move(moduleId));
    InitSignals();
    StuffSignals();
    InitDatas();
    StuffDatas();
    InitObjects();
    StuffObjects();
    InitSubModules();
    StuffSubModules();
}

void QuibModuleBase::Clean() {
    CleanSubModules();
    CleanObjects();
    CleanDatas();
    CleanSignals();
}

}  // namespace kit
