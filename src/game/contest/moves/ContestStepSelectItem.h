#pragma once
// A slot of the move choice. It shows the move it holds and a clear mark; a tap empties it, and a
// filled slot can be dragged onto another slot (or off every slot).
#include <functional>
#include <optional>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/ContestStepData.h"
#include "kit/ui/QuibUIDragButton.h"

namespace game {

class ContestStepSelectItem : public kit::QuibUIDragButton {
public:
    eng::Ref<eng::SceneObject> m_ClearButton;
    eng::Ref<eng::Image> m_ImageIcon;
    eng::Ref<eng::SceneObject> m_DragRoot;
    std::function<void(ContestStepSelectItem&, eng::Vector2)> OnDragEndAction;
    std::function<void()> OnClearAction;
    std::optional<ContestStepData> m_StepData;

    template <class V>
    void Fields(V& v) {
        QuibUIDragButton::Fields(v);
        v("m_ClearButton", m_ClearButton);
        v("m_ImageIcon", m_ImageIcon);
        v("m_DragRoot", m_DragRoot);
    }

    // None clears the slot.
    void SetStepData(const std::optional<ContestStepData>& move);
    // Empties a filled slot and tells OnClearAction.
    void Clear();
    // Whether the slot's main image covers the screen point, as the UI camera sees it.
    [[nodiscard]] bool Contains(eng::Vector2 screenPosition) const;
    bool HasStep() const { return m_StepData.has_value(); }

    void OnStarted() override;
    void OnQBDragStart(const eng::PointerEvent& event) override;
    void OnQBDragMove(const eng::PointerEvent& event) override;
    void OnQBDragEnd(const eng::PointerEvent& event) override;

protected:
    void OnClick() override;

private:
    void ShowMove(bool shown);
};

}  // namespace game
