/*
 * Shows the role module's name and likes, the level unit's season and level, and the stored
 * profile snapshot, filled in at start. Afterwards the name is refreshed on activation and the
 * picture when AvatarUpdatedSignal fires. ShowPopup records the panel's resting place before
 * flying it out of the origin; CloseBtnClick flies it back and leaves ClosePopup to the end of the
 * shrink. Text and image references that are null are skipped.
 */
#include "game/core/title/ProfilePopup.h"

#include "engine/Console.h"
#include "foundation/text/Format.h"
#include "game/core/RoleSnapshoter.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "kit/audio/QuibAudio.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/localisation/GameLocalization.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {

// Every "{...}" of the text is {0} or {1}, and every brace is paired or doubled.
bool FitsSeasonAndLevel(const std::string& format) {
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A doubled brace is one literal brace; stepping over its twin keeps "{{0}}" from being
        // read as a placeholder.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            ++i;
        } else if (c == '{') {
            // Near the end of the text compare sees fewer than three characters and so finds no
            // match: "S{0" gives false, while "S{0} E{1}" passes.
            if (format.compare(i, 3, "{0}") != 0 && format.compare(i, 3, "{1}") != 0) return false;
            i += 2;
        } else if (c == '}') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string ProfilePopup::LevelText(const std::string& format, int season, int level) {
    // The check comes before Format, so a localised text with a placeholder such as {2}, for which
    // there is no argument, does not reach it.
    if (FitsSeasonAndLevel(format)) return foundation::Format(format, season, level);
    eng::Console::LogWarning("ProfilePopup->InitPopup: the text of [" + std::string(LEVEL_KEY) +
                             "] does not fit a season and a level, shown as it is: " + format);
    return format;
}

void ProfilePopup::OnStarted() {
    QuibGenericPopupBase::OnStarted();
    InitPopup();
}

void ProfilePopup::InitPopup() {
    ChangeName(RoleModule->RoleName());
    if (m_RankingText && GLDControl) {
        GLDLevelUnit& level = GLDControl->LevelUnit();
        m_RankingText->text =
            LevelText(kit::GameLocalization::Get(LEVEL_KEY), level.CurrSeason(), level.CurrLevel());
    }
    if (m_LikeNumText) m_LikeNumText->text = std::to_string(RoleModule->Likes());
    SetAvatarImage();
}

void ProfilePopup::SetAvatarImage() {
    if (_avatarImage)
        _avatarImage->texture = RoleSnapshoter::Instance().LoadSnapshot(RoleSnapshotId::Profile);
}

void ProfilePopup::ChangeName(const std::string& name) {
    if (m_NameText) m_NameText->text = name;
}

void ProfilePopup::OnActivated() {
    QuibGenericPopupBase::OnActivated();
    // The name is current again when the popup comes back after the name popup.
    if (RoleModule) ChangeName(RoleModule->RoleName());
}

void ProfilePopup::AddListeners() {
    QuibGenericPopupBase::AddListeners();
    if (AvatarUpdatedSignal) AvatarUpdatedSignal->AddListener(this, &ProfilePopup::SetAvatarImage);
}

void ProfilePopup::RemoveListeners() {
    if (AvatarUpdatedSignal) AvatarUpdatedSignal->RemoveListeners(this);
    QuibGenericPopupBase::RemoveListeners();
}

eng::Vector3 ProfilePopup::OriginPosition() const {
    // Without an origin object the panel's own resting place is used, so it grows and shrinks on
    // the spot.
    return _originPos ? _originPos->GetTransform().Position() : _recordPos;
}

void ProfilePopup::ShowPopup() {
    Owner()->SetActive(true);
    eng::SceneObject* panel = m_ScaleParent.Get();
    kit::QuibAudio::PlaySound("burst");
    if (!panel) return;
    eng::Transform& transform = panel->GetTransform();
    // Must be read before the panel is moved to the origin: it is the target of the opening flight
    // and the fallback of OriginPosition.
    _recordPos = transform.Position();
    transform.SetPosition(OriginPosition());
    transform.SetLocalScale(eng::Vector3::Zero());
    tween::Tweener& tweener = tween::Tweener::Current();
    tweener.Move(*panel, _recordPos, mNormalAniTime)
        .SetEase(tween::Ease::InOutSine)
        .SetIgnoreTimeScale(IgnoreTimeScale());
    tweener.Scale(*panel, eng::Vector3::One(), mNormalAniTime)
        .SetEase(tween::Ease::InOutSine)
        .SetIgnoreTimeScale(IgnoreTimeScale());
}

void ProfilePopup::CloseBtnClick() {
    // Further calls are ignored once the way back has begun; otherwise each would replay the sound
    // and restart the tweens.
    if (flyingBack_) return;
    flyingBack_ = true;
    kit::QuibAudio::PlaySound("pop");
    eng::SceneObject* panel = m_ScaleParent.Get();
    if (!panel) {
        ClosePopup();
        return;
    }
    tween::Tweener& tweener = tween::Tweener::Current();
    // A close during the opening must stop the outward tweens first, or they would work against
    // the return on the same position and scale.
    tweener.Cancel(*panel);
    tweener.Move(*panel, OriginPosition(), mNormalAniTime)
        .SetEase(tween::Ease::InOutSine)
        .SetIgnoreTimeScale(IgnoreTimeScale());
    const eng::Ref<ProfilePopup> self = this;
    tweener.Scale(*panel, eng::Vector3::Zero(), mNormalAniTime)
        .SetEase(tween::Ease::InOutSine)
        .SetIgnoreTimeScale(IgnoreTimeScale())
        .OnComplete([self] {
            // The popup may be gone by the time the tween completes, so the reference is tested
            // before use.
            if (self) self->ClosePopup();
        });
}

void ProfilePopup::OnButtonClickWithButtonName(const std::string& key) {
    QuibGenericPopupBase::OnButtonClickWithButtonName(key);
    if (key == "EnterRoleSelect") {
        (void)kit::QuibMainHolder::OpenPopup("RoleSelectPopup", kernel::IModalMaskType::NonMasked);
    } else if (key == "changename") {
        (void)kit::QuibMainHolder::OpenPopup("NamePopup", kernel::IModalMaskType::NonMasked);
    }
}

void ProfilePopup::OnDestroyed() {
    QuibGenericPopupBase::OnDestroyed();
    if (_avatarImage) _avatarImage->texture.reset();
    _avatarImage.Reset();
}

}  // namespace game
