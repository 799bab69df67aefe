/*
 * Takes pictures of a role by kind, stores them as PNG files and reads them back as textures.
 * SaveSnapshot and LoadSnapshot both start at GetConfig, which turns the kind into a checked
 * entry, so they agree on the file. The entries come from one shared configuration object that
 * Instance loads on demand.
 */
#include "game/core/RoleSnapshoter.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/ContentFiles.h"
#include "engine/Resources.h"
#include "game/core/RoleSnapshotInfo.h"

namespace game {
namespace {

// The file name comes from a content asset; it may name a file in the output folder only.
bool PlainFileName(const std::string& name) {
    // A name such as "a/b.png" differs from its last component "b.png" and is refused; "." and
    // ".." equal theirs, so they are tested separately.
    const std::filesystem::path path(name);
    return !name.empty() && path == path.filename() && name != "." && name != "..";
}

}  // namespace

RoleSnapshoter& RoleSnapshoter::Instance() {
    if (!_instance) _instance = eng::Resources::Load<RoleSnapshoter>(ASSET_PATH);
    if (!_instance) _instance = std::make_shared<RoleSnapshoter>();
    return *_instance;
}

std::filesystem::path RoleSnapshoter::OutputFolder() {
    return eng::App::PersistentDataPath() / kOutputFolder;
}

const RoleSnapshoter::ConfigInfo* RoleSnapshoter::GetConfig(RoleSnapshotId id) {
    if (!dicBuilt_) {
        dicBuilt_ = true;
        // try_emplace keeps the first entry of a duplicated kind. The map points into
        // _configInfos, so growing or reassigning that vector would leave the pointers dangling.
        for (const ConfigInfo& info : _configInfos) _configInfoDic.try_emplace(info.Id, &info);
    }
    const auto it = _configInfoDic.find(id);
    if (it == _configInfoDic.end()) return nullptr;
    if (!PlainFileName(it->second->OutputFileName)) {
        eng::Console::LogError("RoleSnapshoter->GetConfig: output file name [" +
                               it->second->OutputFileName + "] of snapshot [" +
                               std::to_string(static_cast<int>(id)) + "] is not a file name");
        return nullptr;
    }
    return it->second;
}

void RoleSnapshoter::SaveSnapshot(RoleSnapshotId id, eng::Camera& camera,
                                  eng::SceneObject& roleObject) {
    const ConfigInfo* config = GetConfig(id);
    if (!config) return;
    const auto info = eng::Resources::Load<RoleSnapshotInfo>(config->InfoAssetPath);
    if (!info) return;
    if (const auto texture = info->Snapshot(camera, roleObject)) {
        // With an error code, a folder that can't be created is logged below instead of throwing.
        std::error_code ec;
        std::filesystem::create_directories(OutputFolder(), ec);
        if (ec || !texture->SavePng(OutputFolder() / config->OutputFileName))
            eng::Console::LogError("RoleSnapshoter->SaveSnapshot: [" + config->OutputFileName +
                                   "] could not be written");
    }
    // The settings are released whether or not a picture was taken, and only after their last use.
    eng::Resources::UnloadAsset(*info);
}

std::shared_ptr<eng::Texture2D> RoleSnapshoter::LoadSnapshot(RoleSnapshotId id) {
    const ConfigInfo* config = GetConfig(id);
    if (!config) return nullptr;
    const auto bytes = eng::ContentFiles::ReadText(OutputFolder() / config->OutputFileName);
    if (!bytes || bytes->empty()) return nullptr;
    auto texture = std::make_shared<eng::Texture2D>(2, 2, eng::TextureFormat::ARGB32, false);
    // The wrap mode comes from the configuration because it is set on the texture here, not read
    // from the file.
    texture->wrapMode = config->OutputWrapMode;
    std::string error;
    if (!texture->LoadImage(*bytes, &error)) {
        eng::Console::LogWarning("RoleSnapshoter->LoadSnapshot: [" + config->OutputFileName +
                                 "] is not a picture: " + error);
        return nullptr;
    }
    texture->Apply(false, true);
    return texture;
}

}  // namespace game
