/*
 * Runs the first scene: it loads the language, makes sure the expansion file is present and then
 * loads the next scene. The work is a chain of routines, in which DownLoadObb may first wait for a
 * storage permission, then polls the downloader and calls Startup when the file is there.
 * Permission requests and alerts report through callbacks into shared values that the waiting
 * routine checks every frame. Away from Android their answers are drawn at random after one
 * second. Denied permissions are remembered as bits in one preference.
 */
#include "game/core/GameStartup.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "game/core/DownloadProgressInfo.h"
#include "game/core/OBBDownloadStateExcention.h"
#include "kit/localisation/QuibLanguageSetting.h"
#include "platform/native/AndroidSystem.h"
#include "platform/native/NativeAlertPlugin.h"
#include "publishing/permissions/AndroidPermissionsWrapper.h"

namespace game {

namespace {
bool OnAndroid() { return eng::App::Platform() == "Android"; }
std::string TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void GameStartup::OnStarted() {
    kit::QuibLanguageSetting::LoadLanguage();
    if (m_Icon) m_Icon->SetActive(true);
    AndriodInit();
}

void GameStartup::Tick() {
    if (eng::Input::BackKeyDown()) eng::App::Quit();
}

void GameStartup::AndriodInit() {
    if (_loadingIndicatorGp) _loadingIndicatorGp->SetActive(true);
    // The mapping must be filled before the download routine starts: RequestPremission answers
    // false, without asking, for a permission it does not find there.
    InitPermissionFlagMapping();
    StartRoutine(DownLoadObb([this] { StartRoutine(Startup()); }));
}

void GameStartup::InitPermissionFlagMapping() {
    const std::string& os = eng::App::OperatingSystem();
    eng::Console::LogWarning(os);
    if (const std::optional<int> major = AndroidMajorVersion(os)) {
        if (*major > 3) {
            native::NativeAlertPlugin::StartTextToSpeech();
            native::NativeAlertPlugin::SetAlertDialogTheme(2);
        }
    } else {
        eng::Console::LogWarning("GameStartup->InitPermissionFlagMapping: no Android version in [" +
                                 os + "], the alert set-up is skipped");
    }
    // Both storage permissions share bit 2, so a denial of one also counts as a denial of the
    // other. Camera and storage denied together give 3.
    mPermissionFlagsMapping = {{PERMISSION_CAMERA, 1},
                               {PERMISSION_READ_EXTERNAL_STORAGE, 2},
                               {PERMISSION_WRITE_EXTERNAL_STORAGE, 2}};
}

// Removes the prefix wherever it occurs and reads the leading digits of the rest. "Android OS 13 /
// API-33" gives 13, while a text that then starts with anything but a number gives none.
std::optional<int> GameStartup::AndroidMajorVersion(const std::string& description) {
    static const std::string prefix = "Android OS ";
    std::string text = description;
    for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix))
        text.erase(at, prefix.size());
    int major = 0;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, major);
    if (error != std::errc() || next == text.data()) return std::nullopt;
    return major;
}

eng::Routine GameStartup::DownLoadObb(std::function<void()> onloadFinish) {
    eng::Console::LogError("start DownLoadObb");
    const int32_t sdkLevel = native::AndroidSystem::SdkLevel();
    // Only on these two API levels does the download wait for storage access. The loop asks again
    // after each refusal; the way out without a grant is the quit inside RequestPremission.
    if (sdkLevel == 23 || sdkLevel == 24) {
        auto granted = std::make_shared<bool>(false);
        while (!*granted) {
            // Named first: a temporary awaited in place does not survive the compiler's frame.
            eng::Routine request =
                RequestPremission(PERMISSION_WRITE_EXTERNAL_STORAGE, STORAGE_RATIONALE,
                                  [granted](bool answer) { *granted = answer; });
            co_yield std::move(request);
        }
    }

    m_Downloader = native::ExpansionFileDownloader::Get();
    if (!m_Downloader) {
        // Nothing to download with: the start-up stops here, with the text on screen.
        Show(m_ProcressText, "Connecting server failed...");
        co_return;
    }
    Show(m_SeverState,
         OBBDownloadStateExcention::GetOBBDownloadStateStr(m_Downloader->DownloadState()));
    Show(m_ProcressText, "Checking assets...");
    // A path means the file is already on the device, so nothing is fetched and the start-up goes
    // on after a second.
    if (m_Downloader->MainExpansionFilePath()) {
        co_yield eng::Seconds{1};
        if (onloadFinish) onloadFinish();
        co_return;
    }

    m_Downloader->StartFetching();
    while (true) {
        const DownloadProgressInfo progress = DownloadProgressInfo::Of(*m_Downloader);
        const int32_t state = m_Downloader->DownloadState();
        Show(m_SeverState, OBBDownloadStateExcention::GetOBBDownloadStateStr(state));
        // Until both numbers are above zero the text and bar stay as they are, which also keeps
        // the division below from a zero total.
        if (progress.OverallTotal > 0 && progress.OverallProgress > 0) {
            const bool completed = state == OBBDownloadStateExcention::STATE_COMPLETED;
            // On completion the total is shown as done, so the text and bar end full even if the
            // last progress figure lags behind.
            const int64_t done = completed ? progress.OverallTotal : progress.OverallProgress;
            Show(m_ProcressText, "Downloading assets : " + HumanReadableFilesize(done) + " / " +
                                     HumanReadableFilesize(progress.OverallTotal));
            if (m_Loading) {
                m_Loading->SetFillAmount(
                    completed ? 1.0f
                              : static_cast<float>(static_cast<double>(done) /
                                                   static_cast<double>(progress.OverallTotal)));
            }
            // Both are required: the file has a path and the downloader reports that it has
            // finished. Until then the loop looks again every 0.2 seconds.
            if (m_Downloader->MainExpansionFilePath() && m_Downloader->IsFinished()) {
                Show(m_ProcressText, "Extracting files...");
                co_yield eng::Seconds{1};
                if (onloadFinish) onloadFinish();
                co_return;
            }
        }
        // A pause for want of Wi-Fi is resumed whether or not bytes have come already.
        if (OBBDownloadStateExcention::IsResumablePause(state)) ResumeDownLoad();
        co_yield eng::Seconds{0.2f};
    }
}

int GameStartup::PermissionRequestFlags() const {
    if (!eng::Prefs::HasKey(mPermissionRequestFlag)) return 0;
    // A key holds one type; an integer reads the same whatever default is asked.
    const int flags = eng::Prefs::GetInt(mPermissionRequestFlag, 0);
    // Reading twice with different defaults tells a stored 0 from a value of another type: a real
    // 0 comes back as 0 both times, while an unreadable one returns the default, here -1.
    if (flags == 0 && eng::Prefs::GetInt(mPermissionRequestFlag, -1) == -1) {
        eng::Console::LogWarning("GameStartup->RequestPremission: the preference [" +
                                 mPermissionRequestFlag + "] is no integer, read as 0");
    }
    return flags;
}

// Takes one of four ways. A permission already held is reported at once; one the system wants
// explained gets an OK alert and then the request; one denied earlier gets a Settings or Cancel
// alert; any other is requested directly. Without a bridge the first two ways are closed and the
// stored bit decides.
eng::Routine GameStartup::RequestPremission(std::string permission, std::string rationale,
                                            std::function<void(bool)> endAction) {
    bool granted = false;
    eng::Console::LogWarning("RequestPremission: [" + permission + "] " + rationale);
    const auto bit = mPermissionFlagsMapping.find(permission);
    if (bit == mPermissionFlagsMapping.end()) {
        if (endAction) endAction(false);
        co_return;
    }
    publishing::NoYOXAAndroidPermissionsWrapper* bridge =
        publishing::NoYOXAAndroidPermissionsWrapper::Instance();
    bool showRationale = false;
    bool shouldRequest = true;
    if (bridge && bridge->CheckSelfPermission(permission)) {
        granted = true;
        shouldRequest = false;
    } else if (bridge && bridge->ShouldShowRequestPermissionRationale(permission)) {
        eng::Console::Log("RequestPremission: ShouldShowRequestPermissionRationale -> true");
        showRationale = true;
    } else if ((PermissionRequestFlags() & bit->second) != 0) {
        // The bit shows an earlier denial, so the player is sent to the settings first;
        // shouldRequest is turned on again after that visit.
        showRationale = true;
        shouldRequest = false;
        eng::Console::Log("RequestPremission: already request");
    }

    if (showRationale) {
        eng::Console::Log("RequestPremission: show request rationale");
        auto clickedOne = std::make_shared<bool>(false);
        // While shouldRequest is true the second label is empty, which makes ShowAlert put up a
        // single button.
        eng::Routine alert = ShowAlert("Message", rationale, shouldRequest ? "OK" : "Settings",
                                       shouldRequest ? "" : "Cancel",
                                       [clickedOne](bool clicked) { *clickedOne = clicked; });
        co_yield std::move(alert);
        if (!shouldRequest) {
            // Anything but the Settings button ends the app, and endAction is not called on this
            // way out.
            if (!*clickedOne) {
                eng::App::Quit();
                co_return;
            }
            eng::Console::Log("RequestPremission: OpenAppSettings start");
            OpenAppSettings();
            co_yield eng::EndOfFrame{};
            co_yield eng::EndOfFrame{};
            shouldRequest = true;
            eng::Console::Log("RequestPremission: OpenAppSettings end");
        }
    }

    if (shouldRequest) {
        eng::Console::Log("RequestPremission: request start");
        // An empty optional means no answer yet, which is different from an answer of false. It is
        // shared because the callback and this routine both hold it.
        auto answer = std::make_shared<std::optional<bool>>();
        if (OnAndroid()) {
            const auto onAnswer = [answer, permission](const std::vector<std::string>& names,
                                                       const std::vector<bool>& flags) {
                bool found = false;
                for (size_t i = 0; i < names.size() && !found; ++i) {
                    // A name without a matching flag counts as denied, so a shorter flag list is
                    // never read past its end.
                    const bool flag = i < flags.size() && flags[i];
                    eng::Console::Log("RequestPremission: [" + names[i] + "]<->[" + permission +
                                      "]: " + TrueFalse(flag));
                    if (names[i] == permission) {
                        *answer = flag;
                        found = true;
                    }
                }
                // An answer that does not name this permission is a denial; without it the wait
                // below would not end.
                if (!found) *answer = false;
            };
            // If there is no bridge, or it does not take the request, no callback can be counted
            // on, so the answer is set here to let the wait finish.
            if (!bridge || !bridge->RequestPermissions({permission}, onAnswer)) {
                eng::Console::LogError("RequestPremission: [" + permission +
                                       "] cannot be asked, taken as not granted");
                *answer = false;
            }
            while (!answer->has_value()) co_yield eng::EndOfFrame{};
        } else {
            co_yield eng::Seconds{1};
            *answer = eng::Random::Value() < 0.5f;
        }
        granted = **answer;
        if (!granted) {
            // The new bit is added to the stored ones: with camera (1) already denied, a storage
            // denial (2) stores 3. The next request for that permission can then go by way of the
            // settings.
            eng::Prefs::SetInt(mPermissionRequestFlag, PermissionRequestFlags() | bit->second);
            eng::Prefs::Save();
        }
        eng::Console::Log("RequestPremission: request end -> granted: " + TrueFalse(granted));
    }
    if (endAction) endAction(granted);
}

// Shows a native alert and waits for its answer. The callback gets true only for the first button;
// the second button and a cancelled alert both give false.
eng::Routine GameStartup::ShowAlert(std::string title, std::string message, std::string buttonOne,
                                    std::string buttonTwo, std::function<void(bool)> endAction) {
    auto clickedOne = std::make_shared<std::optional<bool>>();
    if (OnAndroid()) {
        using native::NativeAlertPlugin;
        // The listeners are added before the alert is shown, so no answer can be missed. The
        // address of this call's own shared value serves as their key, which lets them be removed
        // later without touching other listeners.
        NativeAlertPlugin::alertButtonClicked.AddListener(
            [clickedOne, buttonOne](const std::string& label) { *clickedOne = label == buttonOne; },
            clickedOne.get());
        NativeAlertPlugin::alertCancelled.AddListener([clickedOne] { *clickedOne = false; },
                                                      clickedOne.get());
        if (buttonTwo.empty()) {
            NativeAlertPlugin::ShowAlert(title, message, buttonOne);
        } else {
            NativeAlertPlugin::ShowAlert(title, message, buttonOne, buttonTwo);
        }
        while (!clickedOne->has_value()) co_yield eng::EndOfFrame{};
        // Both lambdas hold the shared value, so removing them also releases it and stops a later
        // alert from writing to it.
        NativeAlertPlugin::alertButtonClicked.RemoveListeners(clickedOne.get());
        NativeAlertPlugin::alertCancelled.RemoveListeners(clickedOne.get());
    } else {
        co_yield eng::Seconds{1};
        *clickedOne = eng::Random::Value() < 0.5f;
    }
    if (endAction) endAction(**clickedOne);
}

void GameStartup::OpenAppSettings() {
    if (OnAndroid()) native::AndroidSystem::OpenAppSettings();
}

void GameStartup::ResumeDownLoad() {
    // There is no downloader until DownLoadObb has fetched one, so an earlier call does nothing.
    if (m_Downloader) m_Downloader->Resume(true);
}

eng::Routine GameStartup::Startup() {
    co_yield eng::EndOfFrame{};
    co_yield eng::EndOfFrame{};
    eng::SceneManager::LoadScene(kNextSceneIndex);
}

// Scales in steps of 1000 and rounds to a whole number: 999 gives "999B", 1500 gives "2KB" and
// 2500 also "2KB", as 2.5 goes to the even 2. The unit is chosen before rounding, so 999600 reads
// "1000KB". Negative sizes give "0B".
std::string GameStartup::HumanReadableFilesize(int64_t size) {
    static constexpr const char* kUnits[] = {"B", "KB", "MB", "GB", "TB", "PB"};
    if (size < 0) return "0B";
    double value = static_cast<double>(size);
    size_t unit = 0;
    // The second test stops at the last unit, so the index stays inside the table however large
    // the size is.
    while (value >= 1000 && unit + 1 < std::size(kUnits)) {
        value /= 1000;
        ++unit;
    }
    // The default rounding mode takes halves to the even neighbour.
    return std::to_string(static_cast<int64_t>(std::nearbyint(value))) + kUnits[unit];
}

void GameStartup::Show(eng::Ref<eng::Text>& label, const std::string& text) {
    if (label) {
        // The download loop calls this several times a second; an unchanged text returns here,
        // before the log. Without a label there is nothing to compare with, and each call is
        // logged.
        if (label->text == text) return;
        label->text = text;
    }
    eng::Console::Log(text);
}

}  // namespace game
