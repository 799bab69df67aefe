#include "presentation/dialog/CanvasGeneralDialog.h"

#include "engine/Instantiate.h"
#include "engine/ui/Button.h"
#include "foundation/log/CoreLogger.h"
#include "kernel/app/GameApplication.h"

namespace presentation {
namespace {

eng::Text* FirstTextUnder(const eng::Ref<eng::SceneObject>& container) {
    return container ? container->GetComponentInChildren<eng::Text>(true) : nullptr;
}

void DestroyChildren(eng::SceneObject& parent) {
    const auto& children = parent.GetTransform().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        eng::SceneObject::Destroy((*it)->Owner());
}

void SetActive(const eng::Ref<eng::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void CanvasGeneralDialog::OnCreated() {
    BaseModalView::OnCreated();
    _appModal = GetComponent<AppModalView>();
    if (kernel::IGameApplication* kernel = kernel::GameApplication::Instance())
        _assetManager = kernel->AssetManager();
    _titleTxt = FirstTextUnder(titleContainer);
    _messageTxt = FirstTextUnder(messageContainer);
}

void CanvasGeneralDialog::SetData(const kernel::GeneralDialogData& data) {
    _data = data;
    ++showing_;
    SetActive(closeBtn, _data.hasCloseButton);
    FillText(titleContainer.Get(), _titleTxt.Get(), _data.title);
    FillText(messageContainer.Get(), _messageTxt.Get(), _data.message);
    if (_data.imageTemplatePath.empty()) {
        SetActive(imageContainer, false);
    } else {
        InsertImage(_data.imageTemplatePath);
    }
    if (eng::SceneObject* layout = buttonsLayeout.Get()) DestroyChildren(*layout);
    if (_data.buttons.empty()) {
        SetActive(buttonsContainer, false);
    } else {
        for (const auto& button : _data.buttons) AddButton(button);
    }
}

void CanvasGeneralDialog::FillText(eng::SceneObject* container, eng::Text* text,
                                   const std::string& value) {
    if (container) container->SetActive(!value.empty());
    if (!value.empty() && text) text->text = value;
}

void CanvasGeneralDialog::InsertImage(const std::string& path) {
    const auto picture =
        _assetManager ? _assetManager->GetResource<eng::ObjectTemplate>(path) : nullptr;
    eng::SceneObject* container = imageContainer.Get();
    if (picture && container) {
        DestroyChildren(*container);
        eng::Instantiate(*picture, container, eng::StayOption::Local);
    } else if (!picture) {
        foundation::CoreLogger::LogWarning("CanvasGeneralDialogController", [&] {
            return "InsertImage ObjectTemplate " + path + " not found";
        });
    }
    SetActive(imageContainer, true);
}

void CanvasGeneralDialog::AddButton(const std::shared_ptr<kernel::BasicDialogButtonData>& button) {
    eng::SceneObject* layout = buttonsLayeout.Get();
    if (!buttonTemplate || !button) return;
    eng::SceneObject* made = eng::Instantiate(*buttonTemplate, layout, eng::StayOption::Local);
    if (!made) return;
    if (auto* caption = made->GetComponentInChildren<eng::Text>(true))
        caption->text = button->caption;
    auto* control = made->GetComponentInChildren<eng::Button>(true);
    if (!control) return;
    const eng::Ref<CanvasGeneralDialog> self(this);
    const int showing = showing_;
    control->onClick.AddListener([self, button, showing] {
        if (CanvasGeneralDialog* dialog = self.Get()) dialog->OnButtonClick(button, showing);
    });
}

void CanvasGeneralDialog::OnButtonClick(
    const std::shared_ptr<kernel::BasicDialogButtonData>& button, int showing) {
    AppModalView* view = _appModal.Get();
    const bool shown = view && (view->State() == AppModalView::States::Open ||
                                view->State() == AppModalView::States::Opening);
    if (!shown || showing != showing_ || actedShowing_ == showing_) return;
    actedShowing_ = showing_;
    button->Dispatch();
    Close();
}

void CanvasGeneralDialog::Close() {
    if (AppModalView* view = _appModal.Get()) view->Close();
}

bool CanvasGeneralDialog::HandleBackButtonPress() {
    Close();
    return true;
}

}  // namespace presentation
