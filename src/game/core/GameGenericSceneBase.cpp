/*
 * Gives the game's scenes their main characters, background music and back and complete buttons,
 * on top of the kit's scene flow. InitRoles makes the characters and leaves them hidden;
 * CleanRoles releases their animator controllers and hides them again.
 */
#include "game/core/GameGenericSceneBase.h"

#include "engine/Console.h"
#include "game/core/GameAudioData.h"
#include "kit/audio/QuibAudio.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/resources/QuibLoad.h"
#include "kit/tools/QBCharacterAnimation.h"

namespace game {

void GameGenericSceneBase::initCharacter() {
    QuibGenericSceneBase::initCharacter();
    InitRoles();
}

void GameGenericSceneBase::InitRoles() {
    Roles.clear();
    CurRole.Reset();
    // Roles and CurRole are already empty here, so an early return leaves no characters of an
    // earlier call behind.
    if (!gameGlobalData || !roleControl) return;
    for (const GameGlobalData::MainRoleName& entry : gameGlobalData->MainRoleNames()) {
        const std::optional<std::string> configId = gameGlobalData->GetRoleConfigID(entry.first);
        role::QuibRoleEntity* character =
            configId ? roleControl->GetOrCreateMainRole(*configId, entry.second, true) : nullptr;
        if (!character) {
            eng::Console::LogError("GameGenericSceneBase->InitRoles: the main role [" +
                                   entry.second + "] cannot be made!");
        } else {
            eng::SceneObject* object = character->Owner();
            eng::Transform* parent = object->GetTransform().Parent();
            // The parent passed is the one the object already has, or null for a root, so the call
            // matters for its transform option and not for a move in the hierarchy.
            kit::QuibLoad::SetParent(object, parent ? parent->Owner() : nullptr,
                                     kit::QuibLoad::TransStayOption::Non);
            object->SetActive(false);
        }
        // A failed character still takes a slot, so positions in Roles match those in
        // MainRoleNames. Users must check an entry before using it.
        Roles.emplace_back(character);
    }
    // The first slot is taken even when it is empty; a later character does not step in.
    if (!Roles.empty()) CurRole = Roles.front();
    roleControl->SetCurRole(CurRole.Get());
}

void GameGenericSceneBase::cleanCharacter() {
    CleanRoles();
    QuibGenericSceneBase::cleanCharacter();
}

// Roles keeps its entries; only the characters' state changes.
void GameGenericSceneBase::CleanRoles() {
    for (const eng::Ref<role::QuibRoleEntity>& character : Roles) {
        if (!character) continue;
        if (kit::QBCharacterAnimation* animation = character->Animation())
            animation->CleanAnimatorController();
        character->Owner()->SetActive(false);
    }
}

void GameGenericSceneBase::PlayStart() {
    QuibGenericSceneBase::PlayStart();
    PlaySceneBgMusic();
}

void GameGenericSceneBase::PlaySceneBgMusic() {
    // With no audio table, or one of another class, the cast gives null and no music is started.
    if (auto* gameAudio = dynamic_cast<GameAudioData*>(audioData.get()))
        kit::QuibAudio::PlayBgMusic(gameAudio->GetSceneBgMusicID(m_SceneID));
}

void GameGenericSceneBase::OnBackButtonClick() { ReturnBackScene(); }

void GameGenericSceneBase::OnButtonClickWithButtonId(kit::QuibUINormalButton* button,
                                                     kit::QuibUIButtonID buttonID) {
    // The base handles the click first, and only then does Common_Complete leave for the next
    // scene.
    QuibGenericSceneBase::OnButtonClickWithButtonId(button, buttonID);
    if (buttonID == kit::QuibUIButtonID::Common_Complete) EnterNextScene();
}

void GameGenericSceneBase::ReturnBackScene() { kit::QuibMainHolder::EnterScene(BackSceneID); }

}  // namespace game
