/*
 * Looks scenes up in a table and attaches the matching module to the main container, as a step
 * separate from loading the engine scene. The subclass fills m_ConfigDataDic during InitDatas, so
 * that stage has to come before StartGame or a scene load. LoadSceneModule turns a row into the
 * module held in m_CurrSceneModule; the scene loaders call it first and give up when it fails.
 * Unloading goes the other way round: the empty scene is requested, then UnloadCurrSceneModule
 * drops the module.
 */
#include "kit/main/QuibStartModule.h"

#include "engine/Console.h"
#include "engine/SceneManager.h"
#include "kernel/signals/KernelSignals.h"
#include "kit/audio/QuibAudioMuteCommand.h"
#include "kit/core/KitSignals.h"
#include "kit/core/QuibModuleContainer.h"
#include "kit/localisation/QuibLocalizationModule.h"
#include "kit/screens/QuibGenericSceneBase.h"
#include "meta/RuntimeTypeName.h"

namespace kit {

void QuibStartModule::InitSignals() {
    QuibModuleBase::InitSignals();
    Bind<QuibPopupShowSignal>();
    Bind<QuibPopupClosedSignal>();
    Bind<QuibRemovePopupSignal>();
    Bind<QuibSceneLoadingFinishSignal>();
    Bind<QuibSceneInitFinishSignal>();
    Bind<QuibSceneLoadingStartSignal>();
    BindCommand<kernel::PauseGameMusicSignal, QuibAudioMuteCommand>();
}

void QuibStartModule::CleanSignals() {
    Unbind<QuibPopupShowSignal>();
    Unbind<QuibPopupClosedSignal>();
    Unbind<QuibRemovePopupSignal>();
    Unbind<QuibSceneLoadingFinishSignal>();
    Unbind<QuibSceneInitFinishSignal>();
    Unbind<QuibSceneLoadingStartSignal>();
    // The base cleans up last, the reverse of InitSignals, so the six signals above are unbound
    // while the base's signal stage still stands.
    QuibModuleBase::CleanSignals();
}

void QuibStartModule::InitDatas() {
    QuibModuleBase::InitDatas();
    InitSceneModuleDatas();
}

void QuibStartModule::CleanDatas() { QuibModuleBase::CleanDatas(); }

void QuibStartModule::InitSubModules() {
    QuibModuleBase::InitSubModules();
    BindSubModule<QuibLocalizationModule>(std::string_view());
}

void QuibStartModule::CleanSubModules() {
    QuibModuleBase::CleanSubModules();
    UnbindSubModule<QuibLocalizationModule>();
}

void QuibStartModule::AddSceneModuleData(QuibSceneModuleData row) {
    // The first row of an id wins. Lookups stop at the first match, so a second row with the same
    // id could never be reached.
    if (GetSceneModuleData(row.sceneId)) {
        eng::Console::LogError(meta::RuntimeShortName(typeid(*this)) +
                               "->AddSceneModuleData: scene [" + QuibSceneIDName(row.sceneId) +
                               "] is in the table already!");
        return;
    }
    // Growing the vector can move its rows, so a pointer from GetSceneModuleData must not be kept
    // across this call.
    m_ConfigDataDic.push_back(std::move(row));
}

const QuibSceneModuleData* QuibStartModule::GetSceneModuleData(QuibSceneID id) const {
    for (const QuibSceneModuleData& row : m_ConfigDataDic) {
        if (row.sceneId == id) return &row;
    }
    return nullptr;
}

bool QuibStartModule::GetSceneWaitInit(QuibSceneID id) const {
    const QuibSceneModuleData* row = GetSceneModuleData(id);
    // An unknown id reads as false without an error, the same answer as a row that does not wait.
    return row && row->waitInit;
}

void QuibStartModule::LogNoRow(QuibSceneID id) const {
    eng::Console::LogError(meta::RuntimeShortName(typeid(*this)) +
                           "->AddSceneModule: can NOT found scene module for scene [" +
                           QuibSceneIDName(id) + "]!");
}

bool QuibStartModule::LoadSceneModule(QuibSceneID id) {
    const QuibSceneModuleData* row = GetSceneModuleData(id);
    if (!row) {
        LogNoRow(id);
        return false;
    }
    // The row pointer leads into m_ConfigDataDic and would dangle if a row were added during the
    // container call, so the rest works on a copy.
    const QuibSceneModuleData copy = *row;
    QuibModuleContainer* container = MainModuleContainer();
    QuibSceneModuleBase* module =
        container ? container->AddModule<QuibSceneModuleBase>(copy.moduleType, copy.moduleAssetPath)
                  : nullptr;
    // Stored before the check, so after a refused load CurrSceneModule() gives null and no longer
    // the previous module.
    m_CurrSceneModule = module;
    if (!module) return false;
    module->SetData(copy);
    return true;
}

bool QuibStartModule::UnloadCurrSceneModule() {
    if (!m_CurrSceneModule) return false;
    // Without a main container there is nothing to remove from, yet the reference is still dropped
    // and the result is true.
    if (QuibModuleContainer* container = MainModuleContainer())
        container->RemoveModule<QuibSceneModuleBase>();
    m_CurrSceneModule.Reset();
    return true;
}

void QuibStartModule::LoadScene(QuibSceneID id) {
    if (!LoadSceneModule(id)) return;
    // The lookup needs no null check: LoadSceneModule returns true only when the id has a row.
    eng::SceneManager::LoadScene(GetSceneModuleData(id)->sceneName);
}

eng::Routine QuibStartModule::LoadSceneAsync(QuibSceneID id) {
    if (!LoadSceneModule(id)) co_return;
    if (auto load = eng::SceneManager::LoadSceneAsync(GetSceneModuleData(id)->sceneName))
        co_yield std::static_pointer_cast<eng::AsyncOperation>(load);
}

void QuibStartModule::UnloadCurrScene() {
    eng::SceneManager::LoadScene(EMPTY_SCENE_NAME);
    UnloadCurrSceneModule();
}

eng::Routine QuibStartModule::UnloadCurrSceneAsync() {
    if (auto load = eng::SceneManager::LoadSceneAsync(EMPTY_SCENE_NAME))
        co_yield std::static_pointer_cast<eng::AsyncOperation>(load);
    // Also runs when the engine returned no load operation, so the module goes in either case.
    UnloadCurrSceneModule();
}

eng::Routine QuibStartModule::ClearCurrSceneAsync() {
    QuibSceneModuleBase* module = m_CurrSceneModule.Get();
    if (!module) co_return;
    if (QuibGenericSceneBase* manager = module->SceneManager()) manager->Clear();
    // Clear() may have changed the current module, so the reference and its row are checked afresh
    // instead of using the pointer taken above.
    if (!m_CurrSceneModule || !m_CurrSceneModule->Data()) co_return;
    const std::string sceneName = m_CurrSceneModule->Data()->sceneName;
    // The engine keeps its last loaded scene; then "Empty" replaces it in the next step.
    if (!eng::SceneManager::GetSceneByName(sceneName) || eng::SceneManager::SceneCount() < 2)
        co_return;
    // Reached only with the scene loaded beside at least one other: with two scenes it is
    // unloaded, with one the routine has already ended.
    if (auto unload = eng::SceneManager::UnloadSceneAsync(sceneName))
        co_yield std::static_pointer_cast<eng::AsyncOperation>(unload);
}

void QuibStartModule::StartGame() { LoadFirstSceneModule(); }

void QuibStartModule::LoadFirstSceneModule() {
    if (m_ConfigDataDic.empty()) {
        eng::Console::LogError(meta::RuntimeShortName(typeid(*this)) +
                               "->LoadFirstSceneModule: the scene table is empty!");
        return;
    }
    // Calling front() on an empty table would be undefined, hence the check above.
    const QuibSceneModuleData first = m_ConfigDataDic.front();
    (void)LoadSceneModule(first.sceneId);  // a refused module is logged by the container
    eng::Console::Log("---- START FIRST SCENE: [" + QuibSceneIDName(first.sceneId) + "<" +
                      first.sceneName + ">] --------------------------");
}

}  // namespace kit
