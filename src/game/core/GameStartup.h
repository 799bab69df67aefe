#pragma once
// The first engine scene's one component, which runs before the kernel exists: it loads the
// player's language, makes sure the storage permission is granted on the two Android versions
// that ask for it at run time (refusals kept as bits in the preference "PermissionRequestFlag"),
// checks that the expansion file with the game's assets is there and downloads it otherwise,
// showing progress texts, and then loads build scene 1, where the kernel starts.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "platform/native/ExpansionFileDownloader.h"

namespace game {

class GameStartup : public eng::Behaviour {
public:
    static constexpr const char* PERMISSION_READ_EXTERNAL_STORAGE =
        "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* PERMISSION_WRITE_EXTERNAL_STORAGE =
        "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* PERMISSION_CAMERA = "android.permission.CAMERA";
    static constexpr const char* STORAGE_RATIONALE =
        "Glimmerfall requires access to external storage in order to install and save game data, "
        "such as progress and preferences.";
    // The build scene where the kernel starts.
    static constexpr int kNextSceneIndex = 1;

    std::optional<native::ExpansionFileDownloader> m_Downloader;
    eng::Ref<eng::SceneObject> _loadingIndicatorGp;
    eng::Ref<eng::SceneObject> m_Icon;
    eng::Ref<eng::Text> m_ProcressText;
    eng::Ref<eng::Text> m_SeverState;
    eng::Ref<eng::Image> m_Loading;  // optional
    std::map<std::string, int> mPermissionFlagsMapping;
    std::string mPermissionRequestFlag = "PermissionRequestFlag";

    template <class V>
    void Fields(V& v) {
        v("_loadingIndicatorGp", _loadingIndicatorGp);
        v("m_Icon", m_Icon);
        v("m_ProcressText", m_ProcressText);
        v("m_SeverState", m_SeverState);
        v("m_Loading", m_Loading);
    }

    void OnStarted() override;
    // The device's back key quits.
    void Tick() override;

    void AndriodInit();
    void InitPermissionFlagMapping();
    eng::Routine DownLoadObb(std::function<void()> onloadFinish);
    // endAction(granted); a permission without a flag bit is answered false at once.
    eng::Routine RequestPremission(std::string permission, std::string rationale,
                                   std::function<void(bool)> endAction);
    // endAction(clickedOne); an empty buttonTwo shows one button.
    eng::Routine ShowAlert(std::string title, std::string message, std::string buttonOne,
                           std::string buttonTwo, std::function<void(bool)> endAction);
    void OpenAppSettings();
    void ResumeDownLoad();
    eng::Routine Startup();

    // Steps of 1000, rounded half to even: 2 500 000 gives "2MB"; a negative size "0B".
    static std::string HumanReadableFilesize(int64_t size);
    // The major version in an operating-system text such as "Android OS 10 / API-29"; none when
    // the text has no number there.
    static std::optional<int> AndroidMajorVersion(const std::string& description);

private:
    // Sets the label (when present) and writes the text to the console as well.
    static void Show(eng::Ref<eng::Text>& label, const std::string& text);
    // The refused-permission bits; a stored value that is no integer reads 0, warned.
    int PermissionRequestFlags() const;
};

}  // namespace game
