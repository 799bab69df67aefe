/*
 * The first Log call runs Create, which reads the switch, finds the canvas and makes the panel;
 * later lines go straight to AddInfo through the shared reference. AddInfo places each row at the
 * list's running height and, once that exceeds the view, moves the holder so the newest row stays
 * in sight. ButtonClear puts both the height and the holder back. OnStarted wires the panel's
 * buttons, two of which slide it in and out.
 */
#include "devtools/console/QBDebug.h"

#include <string>

#include "devtools/console/DebugInfoItem.h"
#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "kit/records/QuibDebugSettingsData.h"
#include "platform/tween/Tweener.h"

namespace devtools {

eng::Ref<QBDebug> QBDebug::_this;
bool QBDebug::m_LogEnable = false;
bool QBDebug::m_IsInited = false;

namespace {

// The dialog canvas beside the dialog camera, or null.
eng::SceneObject* DialogCanvas() {
    eng::SceneObject* camera = eng::World::Current().FindByName(QBDebug::kDialogCamera);
    eng::Transform* parent = camera ? camera->GetTransform().Parent() : nullptr;
    if (!parent) return nullptr;
    for (eng::Transform* child : parent->Children()) {
        // Only the camera's siblings are compared, so an object of the same name elsewhere in the
        // world is not picked.
        if (child->Owner()->Name() == QBDebug::kDialogCanvas) return child->Owner();
    }
    return nullptr;
}

}  // namespace

void QBDebug::Log(std::string_view text) {
    if (!m_IsInited) _this = Create();
    if (m_LogEnable && _this) _this->AddInfo(text);
}

QBDebug* QBDebug::Create() {
    // Set before anything can fail, so a disabled switch or a missing template is met once and not
    // again at every line.
    m_IsInited = true;
    m_LogEnable = kit::QuibDebugSettingsData::Instance().IsDebugLogEnabled();
    if (!m_LogEnable) return nullptr;
    eng::SceneObject* canvas = DialogCanvas();
    const auto layer = eng::Resources::Load<eng::ObjectTemplate>(kTemplate);
    eng::SceneObject* made =
        canvas && layer ? eng::Instantiate(*layer, canvas, eng::StayOption::None) : nullptr;
    QBDebug* list = made ? made->GetComponent<QBDebug>() : nullptr;
    if (!list) {
        eng::Console::LogWarning(std::string("QBDebug: no \"") + kDialogCanvas + "\" beside \"" +
                                 kDialogCamera + "\" or no template \"" + kTemplate +
                                 "\"; the kit's log list is off");
    }
    return list;
}

void QBDebug::Clear() {
    if (_this) eng::SceneObject::Destroy(_this->Owner());
    // m_IsInited stays true, which keeps the next Log call from making a new list.
    _this.Reset();
}

void QBDebug::ResetStatics() {
    _this.Reset();
    m_LogEnable = false;
    m_IsInited = false;
}

void QBDebug::OnStarted() {
    eng::Ref<QBDebug> self(this);
    const auto bind = [&self](const eng::Ref<eng::Button>& button, void (QBDebug::*action)()) {
        if (button) {
            button->onClick.AddListener([self, action] {
                // The listener holds its own copy of the reference and tests it, so a click that
                // arrives after the list is gone does nothing.
                if (self) (self.Get()->*action)();
            });
        }
    };
    bind(m_ButtonClose, &QBDebug::ButtonClose);
    bind(m_ButtonClear, &QBDebug::ButtonClear);
    bind(m_ButtonShow, &QBDebug::ButtonShow);
}

template <class F>
void QBDebug::WithoutScrolling(F change) {
    if (m_ScrollRect) m_ScrollRect->SetEnabled(false);
    change();
    if (m_ScrollRect) m_ScrollRect->SetEnabled(true);
}

void QBDebug::SetRootHeight(float height) {
    m_RootHeight = height;
    if (m_ItemRoot) m_ItemRoot->SetSizeDelta({m_ItemRoot->SizeDelta().x, m_RootHeight});
}

void QBDebug::AddInfo(std::string_view text) {
    if (!m_ItemRoot) return;
    DebugInfoItem* row = DebugInfoItem::Create(text, *m_ItemRoot->Owner());
    if (!row) return;
    // Rows stack downwards from the holder's top, each below the ones before.
    row->GetTransform().SetLocalPosition({0, -m_RootHeight, 0});
    // The height starts at 10, so a first row 30 high sits at y = -10 and raises the total to 10 +
    // 30 + 5 = 45. The next row then goes to y = -45.
    SetRootHeight(m_RootHeight + row->Height() + kRowGap);
    if (m_RootHeight > kViewHeight) {
        WithoutScrolling([this] {
            eng::Transform& holder = m_ItemRoot->GetTransform();
            eng::Vector3 at = holder.LocalPosition();
            // The holder moves up by what does not fit: a total of 445 against the view's 400
            // gives y = 45.
            at.y = m_RootHeight - kViewHeight;
            holder.SetLocalPosition(at);
        });
    }
}

void QBDebug::ButtonClose() {
    if (!m_Inshow || !m_MoveRoot) return;
    tween::Tweener::Current().MoveLocal(*m_MoveRoot, tween::Axis::X, kHiddenX, kSlideSeconds);
    if (m_ButtonShow) m_ButtonShow->Owner()->SetActive(true);
    // The flag flips when the slide starts, not when it ends, so a second close during the slide
    // is ignored.
    m_Inshow = false;
}

void QBDebug::ButtonShow() {
    if (m_Inshow || !m_MoveRoot) return;
    tween::Tweener::Current().MoveLocal(*m_MoveRoot, tween::Axis::X, 0, kSlideSeconds);
    if (m_ButtonShow) m_ButtonShow->Owner()->SetActive(false);
    m_Inshow = true;
}

void QBDebug::ButtonClear() {
    if (!m_ItemRoot) return;
    WithoutScrolling([this] {
        eng::Transform& holder = m_ItemRoot->GetTransform();
        for (eng::Transform* row : holder.Children()) eng::SceneObject::Destroy(row->Owner());
        // Back at the start height, the next row is again placed at the top.
        SetRootHeight(kStartHeight);
        eng::Vector3 at = holder.LocalPosition();
        at.y = 0;
        holder.SetLocalPosition(at);
    });
}

}  // namespace devtools
