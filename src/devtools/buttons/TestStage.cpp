/*
 * Both factories go through one helper that copies a template and looks up the wanted component.
 * The stage UI is made first and then walks the model list, and each button it makes keeps a
 * reference to its target. The target's own active flag is the state that a click reads and flips.
 */
#include "devtools/buttons/TestStage.h"

#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "kit/core/QuibMainHolder.h"

namespace devtools {

namespace {

// The template's copy under the parent and its component T; null (warned) when either is
// missing.
template <class T>
T* Make(const eng::ObjectTemplate* objectTemplate, eng::SceneObject* parent, const char* what) {
    eng::SceneObject* made = objectTemplate ? eng::Instantiate(*objectTemplate, parent) : nullptr;
    T* component = made ? made->GetComponent<T>() : nullptr;
    if (!component) {
        eng::Console::LogWarning(std::string("TestStage: no ") + what + " template to make");
        // A copy without the component is destroyed again, so a wrong template leaves no stray
        // object under the parent.
        if (made) eng::SceneObject::Destroy(made);
    }
    return component;
}

}  // namespace

TestStageButton* TestStageButton::Create(eng::SceneObject* target,
                                         const eng::ObjectTemplate* buttonTemplate,
                                         eng::SceneObject* parent) {
    TestStageButton* button = Make<TestStageButton>(buttonTemplate, parent, "stage button");
    if (button) button->SetTarget(target);
    return button;
}

void TestStageButton::SetTarget(eng::SceneObject* target) {
    m_Target = target;
    if (m_TargetName && target) m_TargetName->text = target->Name();
}

void TestStageButton::OnClick() {
    QuibUINormalButton::OnClick();
    // With no target the click still gets the base button's handling, but nothing is toggled or
    // recoloured.
    if (!m_Target) return;
    // The new state comes from the target's current flag, so an object switched elsewhere is still
    // flipped from where it stands.
    const bool shown = !m_Target->ActiveSelf();
    m_Target->SetActive(shown);
    if (m_ImageBg) m_ImageBg->color = shown ? kShownBackground : kHiddenBackground;
}

TestStageUI* TestStageUI::Create(const std::vector<eng::Ref<eng::SceneObject>>& models,
                                 const eng::ObjectTemplate* uiTemplate) {
    TestStageUI* ui = Make<TestStageUI>(uiTemplate, kit::QuibMainHolder::Canvas_UI(), "stage UI");
    if (ui) ui->Init(models);
    return ui;
}

void TestStageUI::Init(const std::vector<eng::Ref<eng::SceneObject>>& models) {
    for (const eng::Ref<eng::SceneObject>& model : models) {
        if (model)
            TestStageButton::Create(model.Get(), m_ButtonPrefabs.get(), m_ButtonParent.Get());
    }
}

}  // namespace devtools
