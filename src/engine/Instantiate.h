#pragma once
// Making copies of object templates and of live scene objects. A copy keeps the names of what it
// copies; references inside the copied tree lead to the copies, references that leave it keep
// their targets. OnCreated and OnActivated run before the call returns (for active objects).
// A copy that cannot be made gives null, with the reasons logged.
#include "engine/ObjectBuilder.h"

namespace eng {

class ObjectTemplate;
class SceneObject;

// The copies are owned by the world.
SceneObject* Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent = nullptr,
                         StayOption stay = StayOption::Local);
// The copy's root takes the original's world pose as its own (World: kept in the world).
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                         StayOption stay = StayOption::Local);

}  // namespace eng
