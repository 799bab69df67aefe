#pragma once
// A loaded scene: a name, its build index (-1 when it is not in the build list) and the root
// objects that belong to it. Survivors of scene loads belong to the engine's survivors scene.
#include <string>
#include <vector>

namespace eng {

class SceneObject;

class Scene {
public:
    Scene(int handle, std::string name, int buildIndex)
        : handle_(handle), name_(std::move(name)), buildIndex_(buildIndex) {}

    int Handle() const { return handle_; }
    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    bool IsLoaded() const { return loaded_; }
    void SetLoaded(bool loaded) { loaded_ = loaded; }
    // Root objects in creation order, destroyed ones excluded.
    std::vector<SceneObject*> RootObjects() const;

private:
    int handle_;
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
};

}  // namespace eng
