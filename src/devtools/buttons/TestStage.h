#pragma once
// Stage toggles for trying out a scene's pieces: the model lists the stage objects, its UI
// (made under the kit's UI canvas) gets a button per object, and each button shows and hides its
// object, its background white while the object shows and grey while it is hidden.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "kit/ui/QuibUINormalButton.h"

namespace devtools {

class TestStageButton : public kit::QuibUINormalButton {
public:
    static constexpr eng::Color kShownBackground = eng::Color::White();
    static constexpr eng::Color kHiddenBackground{0.5f, 0.5f, 0.5f, 1};

    eng::Ref<eng::SceneObject> m_Target;
    eng::Ref<eng::Text> m_TargetName;
    eng::Ref<eng::Image> m_ImageBg;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("m_Target", m_Target);
        v("m_TargetName", m_TargetName);
        v("m_ImageBg", m_ImageBg);
    }

    // A button from the template under the parent, for the target; null without the template.
    // Owned by the world.
    static TestStageButton* Create(eng::SceneObject* target,
                                   const eng::ObjectTemplate* buttonTemplate,
                                   eng::SceneObject* parent);
    void SetTarget(eng::SceneObject* target);

protected:
    void OnClick() override;
};

class TestStageUI : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> m_ButtonParent;
    std::shared_ptr<eng::ObjectTemplate> m_ButtonPrefabs;

    template <class V>
    void Fields(V& v) {
        v("m_ButtonParent", m_ButtonParent);
        v("m_ButtonPrefabs", m_ButtonPrefabs);
    }

    // The UI from the template under the kit's UI canvas, with a button per model.
    // Owned by the world.
    static TestStageUI* Create(const std::vector<eng::Ref<eng::SceneObject>>& models,
                               const eng::ObjectTemplate* uiTemplate);
    // A button for every model that is set, in order.
    void Init(const std::vector<eng::Ref<eng::SceneObject>>& models);
};

class TestStageModel : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::SceneObject>> m_ModelArray;
    std::shared_ptr<eng::ObjectTemplate> m_StageUIPrefabs;

    template <class V>
    void Fields(V& v) {
        v("m_ModelArray", m_ModelArray);
        v("m_StageUIPrefabs", m_StageUIPrefabs);
    }

    void OnStarted() override { TestStageUI::Create(m_ModelArray, m_StageUIPrefabs.get()); }
};

}  // namespace devtools
