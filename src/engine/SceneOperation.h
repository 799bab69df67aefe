#pragma once
// A scene load or unload in progress. A load reaches 0.9 once its file is read and checked; with
// AllowSceneActivation false it holds there, and holds the loads and unloads requested after it,
// until activation is allowed. A failed operation is done with Error() telling why (also logged).
// An abandoned load is dropped at the next scene-load phase: it loads nothing, holds nothing, and
// is done without a scene.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"

namespace eng {

class AssetBundle;
struct ObjectDescription;

enum class LoadSceneMode { Single, Additive };

class SceneOperation : public AsyncOperation {
public:
    SceneOperation();
    ~SceneOperation() override;

    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    const std::string& SceneName() const { return sceneName_; }
    const std::string& Error() const { return error_; }
    // No effect on a load that is done already.
    void Abandon() { abandoned_ = !IsDone(); }
    bool Abandoned() const { return abandoned_; }

private:
    friend class SceneLoader;
    enum class Stage { Requested, Ready };
    bool unload_ = false;
    bool async_ = false;
    bool allowActivation_ = true;
    bool abandoned_ = false;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    Stage stage_ = Stage::Requested;
    int readyFrame_ = 0;
    int buildIndex_ = -1;
    std::string sceneName_;
    std::filesystem::path file_;
    std::string error_;
    std::shared_ptr<AssetBundle> bundle_;  // the bundle the scene is in, if any
    std::unique_ptr<ObjectDescription> description_;
};

}  // namespace eng
