#pragma once
// The role snapshots: which settings take each kind of picture and the PNG file it is kept in,
// under the data folder's "snapshot" folder. Every missing piece (a kind without settings, the
// settings asset, the capture, the file) ends the operation quietly, and the callers show their
// default picture.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/DataAsset.h"
#include "engine/gfx/Texture2D.h"
#include "game/core/GameTypes.h"

namespace eng {
class Camera;
class SceneObject;
}  // namespace eng

namespace game {

enum class RoleSnapshotId : int32_t {
    None = 0,
    Poster = 1,
    Profile = 2,
    Avatar = 3,
};

class RoleSnapshoter : public eng::DataAsset {
public:
    static constexpr const char* ASSET_PATH = "snapshot/role_snapshoter";
    static constexpr const char* kOutputFolder = "snapshot";

    struct ConfigInfo {
        RoleSnapshotId Id = RoleSnapshotId::None;
        std::string InfoAssetPath;   // resources path of the RoleSnapshotInfo
        std::string OutputFileName;  // a file name in the output folder
        eng::TextureWrapMode OutputWrapMode = eng::TextureWrapMode::Clamp;

        template <class V>
        void Fields(V& v) {
            v("Id", Id);
            v("InfoAssetPath", InfoAssetPath);
            v("OutputFileName", OutputFileName);
            v("OutputWrapMode", OutputWrapMode);
        }
    };

    std::vector<ConfigInfo> _configInfos;

    template <class V>
    void Fields(V& v) {
        v("_configInfos", _configInfos);
    }

    // The configuration at ASSET_PATH, loaded on first use; an empty one when it is missing.
    static RoleSnapshoter& Instance();
    // Forgets the loaded configuration, so that the next Instance loads it again.
    static void ResetInstance() { _instance.reset(); }

    // Takes the picture of the kind and writes it, replacing an earlier one.
    void SaveSnapshot(RoleSnapshotId id, eng::Camera& camera, eng::SceneObject& roleObject);
    // The saved picture of the kind, or null.
    std::shared_ptr<eng::Texture2D> LoadSnapshot(RoleSnapshotId id);

    static std::filesystem::path OutputFolder();

private:
    // The first entry of the kind; null when it has none or its file name is not a plain name.
    // Owned by this object's config list, which is not changed once read.
    const ConfigInfo* GetConfig(RoleSnapshotId id);

    // Into _configInfos, filled once on first use.
    std::map<RoleSnapshotId, const ConfigInfo*> _configInfoDic;
    bool dicBuilt_ = false;
    static inline std::shared_ptr<RoleSnapshoter> _instance;
};

}  // namespace game
