#pragma once
// The message box panel: fills its title, message, picture and buttons from the record its handle
// gives it, runs the pressed button's action and closes. Sections whose content is empty are
// hidden. A button acts once per showing: a second press, or one while the dialog closes, does
// nothing.
#include <memory>

#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "kernel/interfaces/IAssetManager.h"
#include "kernel/interfaces/IGeneralDialogService.h"
#include "kernel/services/ServiceRef.h"
#include "presentation/modals/BaseModalView.h"
#include "presentation/modals/IModalDataReceiver.h"

namespace presentation {

class CanvasGeneralDialog : public BaseModalView,
                            public IModalDataReceiver<kernel::GeneralDialogData> {
public:
    eng::Ref<eng::SceneObject> closeBtn;
    eng::Ref<eng::SceneObject> titleContainer;
    eng::Ref<eng::SceneObject> messageContainer;
    eng::Ref<eng::SceneObject> imageContainer;
    eng::Ref<eng::SceneObject> buttonsContainer;
    eng::Ref<eng::SceneObject> buttonsLayeout;
    std::shared_ptr<eng::ObjectTemplate> buttonTemplate;

    template <class V>
    void Fields(V& v) {
        v("closeBtn", closeBtn);
        v("titleContainer", titleContainer);
        v("messageContainer", messageContainer);
        v("imageContainer", imageContainer);
        v("buttonsContainer", buttonsContainer);
        v("buttonsLayeout", buttonsLayeout);
        v("buttonTemplate", buttonTemplate);
    }

    void OnCreated() override;
    void SetData(const kernel::GeneralDialogData& data) override;
    void Close();
    void OnCloseClick() { Close(); }
    bool HandleBackButtonPress() override;

private:
    static void FillText(eng::SceneObject* container, eng::Text* text, const std::string& value);
    void InsertImage(const std::string& path);
    void AddButton(const std::shared_ptr<kernel::BasicDialogButtonData>& button);
    void OnButtonClick(const std::shared_ptr<kernel::BasicDialogButtonData>& button, int showing);

    eng::Ref<AppModalView> _appModal;
    kernel::GeneralDialogData _data;
    kernel::ServiceRef<kernel::IAssetManager> _assetManager;
    eng::Ref<eng::Text> _titleTxt;
    eng::Ref<eng::Text> _messageTxt;
    int showing_ = 0;        // counts fillings; a press belongs to the showing it was made for
    int actedShowing_ = -1;  // the showing whose button has run
};

}  // namespace presentation
