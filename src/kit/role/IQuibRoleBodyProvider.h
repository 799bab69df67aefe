#pragma once
// Where a character's body unit finds the skeleton's bones and the worn renderers by name, and
// hears of every renderer that comes (true) or is about to go (false).
#include <string>

#include "engine/SceneObject.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "kernel/tasks/Event.h"

namespace role {

class IQuibRoleBodyProvider {
public:
    using RendererChangedEvent = kernel::Event<eng::SkinnedMeshRenderer*, bool>;

    virtual ~IQuibRoleBodyProvider() = default;

    // Null when there is none of that name.
    // The bones and renderers are owned by the world; null when there is none of that name.
    virtual eng::SceneObject* GetBone(const std::string& boneName) const = 0;
    virtual eng::SkinnedMeshRenderer* GetRenderer(const std::string& rendererName) const = 0;
    virtual RendererChangedEvent::Id AddRendererChangedHandler(
        RendererChangedEvent::Handler handler) = 0;
    virtual void RemoveRendererChangedHandler(RendererChangedEvent::Id id) = 0;
};

}  // namespace role
