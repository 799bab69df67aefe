#include "devtools/buttons/SimpleSceneSwitcher.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/core/QuibModuleContainer.h"
#include "kit/main/QuibStartModule.h"

namespace devtools {

namespace {

// The main controller's start module (the world's), or null without one.
const kit::QuibStartModule* StartModule() {
    kit::QuibModuleContainer* controller = kit::QuibMainHolder::Controller();
    if (!controller) return nullptr;
    const auto& modules = controller->GetModuleDic<kit::QuibStartModule>();
    const auto it = modules.find(kit::QuibModuleContainer::GetModuleKeyById({}));
    return it == modules.end() ? nullptr
                               : static_cast<const kit::QuibStartModule*>(it->second.Get());
}

}  // namespace

void SimpleSceneSwitcher::InitSceneList() {
    if (!_dropdown) _dropdown = Owner()->GetComponentInChildren<eng::Dropdown>(true);
    if (!_dropdown) return;
    const kit::QuibStartModule* start = StartModule();
    if (!start) return;
    _availableSceneIds.clear();
    for (const kit::QuibSceneModuleData& row : start->SceneConfigDataDic()) {
        if (std::find(_excludedSceneIds.begin(), _excludedSceneIds.end(), row.sceneId) ==
            _excludedSceneIds.end())
            _availableSceneIds.push_back(row.sceneId);
    }
    if (_availableSceneIds.empty()) return;  // the drop-down keeps its own options
    std::vector<std::string> options{"None"};
    for (const kit::QuibSceneID id : _availableSceneIds)
        options.push_back(kit::QuibSceneIDName(id));
    _dropdown->ClearOptions();
    _dropdown->AddOptions(options);
    eng::Ref<SimpleSceneSwitcher> self(this);
    _dropdown->onValueChanged.AddListener([self](int option) {
        if (self) self->OnSceneChosen(option);
    });
}

void SimpleSceneSwitcher::OnSceneChosen(int option) {
    if (option < 1 || option > static_cast<int>(_availableSceneIds.size())) return;
    kit::QuibMainHolder::EnterScene(_availableSceneIds[static_cast<size_t>(option - 1)]);
}

}  // namespace devtools
