#pragma once
// Base of everything the engine owns in a scene: scene objects and their components. An object
// carries a life token; weak references (Ref) read empty once the object is really gone, which is
// at the end of the frame in which it was destroyed.
#include <memory>

namespace eng {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    int InstanceId() const { return instanceId_; }
    // True from the call to Destroy until the object is freed at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }
    const std::shared_ptr<const void>& LifeToken() const { return token_; }

protected:
    Object();

private:
    friend class World;
    std::shared_ptr<const void> token_;
    int instanceId_;
    bool destroyPending_ = false;
};

}  // namespace eng
