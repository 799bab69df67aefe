/*
 * Fills the alert's texts and places its buttons by moving the objects that hold the captions. An
 * empty second caption selects the one-button layout, which returns early.
 */
#include "presentation/widgets/GameUIAlertViewContentAdjuster.h"

#include "engine/SceneObject.h"

namespace presentation {
namespace {

void SetText(eng::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// The button's own object: the parent of its caption.
eng::SceneObject* ButtonObject(eng::Text* caption) {
    return caption ? caption->Owner()->Parent() : nullptr;
}

void MoveToX(eng::SceneObject* object, float x, eng::Vector3 reference) {
    if (object) object->GetTransform().SetLocalPosition({x, reference.y, reference.z});
}

}  // namespace

void GameUIAlertViewContentAdjuster::UpdateContent(const std::string& titleText,
                                                   const std::string& messageText,
                                                   const std::string& buttonOneText,
                                                   const std::string& buttonTwoText) {
    SetText(title.Get(), titleText);
    SetText(message.Get(), messageText);
    SetText(buttonOne.Get(), buttonOneText);
    eng::SceneObject* first = ButtonObject(buttonOne.Get());
    eng::SceneObject* second = ButtonObject(buttonTwo.Get());
    // Read before any move; both buttons take y and z from it, so the second lines up with the
    // first.
    const eng::Vector3 firstPosition =
        first ? first->GetTransform().LocalPosition() : eng::Vector3{};
    if (buttonTwoText.empty()) {
        if (second) second->SetActive(false);
        MoveToX(first, 0, firstPosition);
        return;
    }
    SetText(buttonTwo.Get(), buttonTwoText);
    // With the default offset of 112 the first button goes to x = -112 and the second to x = 112,
    // in local coordinates.
    MoveToX(first, -buttonOffsetX, firstPosition);
    MoveToX(second, buttonOffsetX, firstPosition);
}

}  // namespace presentation
