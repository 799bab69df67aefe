#pragma once
// A short-lived effect of the show that follows bones of the gymnast: its parts are put on the
// named bones every frame (on the ground unless it follows their height too), and it removes
// itself after its lifetime.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class ContestEffect : public eng::Behaviour {
public:
    static constexpr const char* kSound = "button_click_15";

    float LiftTime = 2;
    bool flowCharacter = false;
    bool flowY = false;
    // An empty name ends the list.
    std::vector<std::string> flowerBoneName;
    std::vector<eng::Ref<eng::SceneObject>> flowerBone;
    std::vector<eng::Ref<eng::SceneObject>> flowerObject;
    eng::Ref<eng::SceneObject> m_Follow;
    eng::Vector3 offSetPos;

    template <class V>
    void Fields(V& v) {
        v("LiftTime", LiftTime);
        v("flowCharacter", flowCharacter);
        v("flowY", flowY);
        v("flowerBoneName", flowerBoneName);
        v("flowerObject", flowerObject);
        v("offSetPos", offSetPos);
    }

    // "contest_effect_<index in three digits>" under parent, following `follow`; null without it.
    // Owned by the world, under parent.
    static ContestEffect* Create(int index, eng::SceneObject* parent, eng::SceneObject* follow);
    void SetFollow(eng::SceneObject* follow);

    void OnStarted() override;
    void LateTick() override;
    virtual void InitFlowerBone();

private:
    eng::Routine DestroyLater();
};

}  // namespace game
