#pragma once
// The seven scene events of a scene manager, each a list of handlers taking the scene name.
#include <array>
#include <string>

#include "kernel/interfaces/ISceneManager.h"
#include "kernel/tasks/Event.h"

namespace kernel {

class SceneEvents {
public:
    int Add(SceneEvent event, ISceneManager::SceneHandler handler) {
        return Of(event).Subscribe(std::move(handler));
    }
    void Remove(SceneEvent event, int id) { Of(event).Unsubscribe(id); }
    void Raise(SceneEvent event, const std::string& sceneName) { Of(event).Raise(sceneName); }

private:
    Event<const std::string&>& Of(SceneEvent event) { return events_[static_cast<size_t>(event)]; }
    std::array<Event<const std::string&>, 7> events_;
};

}  // namespace kernel
