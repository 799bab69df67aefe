#pragma once
// A start-up step of a scene: its controller waits until every entry is done before the scene
// counts as started.

namespace presentation {

class ISceneEntry {
public:
    virtual ~ISceneEntry() = default;
    virtual bool Done() const = 0;
};

}  // namespace presentation
