#pragma once
// The device's alert plug-in: an alert dialog with one or two buttons, a toast and the copy of a
// picture into the photo album. On Android it calls the plug-in's native class and hears the
// answers through a listener proxy; elsewhere a toast is a log line, the album is
// PhotoAlbum::Folder(), and an alert waits until someone (a test, a tool) answers it here.
// Answers always arrive as the two events, on the main thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ioc/Signal.h"

namespace native {

inline constexpr const char* kAlertPluginClass = "com.quibstudio.plugins.alert.QuibAlertPlugin";
inline constexpr const char* kAlertListenerInterface =
    "com.quibstudio.plugins.alert.QuibAlertListener";

class NativeAlertPlugin {
public:
    enum class ToastDuration : int32_t { Short = 0, Long = 1 };

    struct Alert {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;  // the main button first
    };

    // The label of the button that closed the alert.
    inline static ioc::Signal<std::string> alertButtonClicked;
    // The alert was dismissed without a button (the back key).
    inline static ioc::Signal<> alertCancelled;

    static void ShowAlert(const std::string& title, const std::string& message,
                          const std::string& button);
    static void ShowAlert(const std::string& title, const std::string& message,
                          const std::string& button, const std::string& otherButton);
    static void ShowToast(const std::string& message, ToastDuration duration);
    // The plug-in's text-to-speech engine and the theme of its alert dialogs; Android only.
    static void StartTextToSpeech();
    static void SetAlertDialogTheme(int32_t theme);
    // True once the album holds a copy of the PNG picture under the title.
    [[nodiscard]] static bool SaveToGallery(const std::filesystem::path& picture,
                                            const std::string& title);

    // Off Android: the alert on screen, and the answers given to it (each closes it; nothing
    // happens without one).
    static const std::optional<Alert>& OpenAlert() { return open_; }
    static void ClickButton(const std::string& label);
    static void Cancel();

private:
    static bool OnDevice();
    static void Show(Alert alert);
    // The listener proxy the native side answers through, offered before every alert.
    static void OfferListener();

    inline static std::optional<Alert> open_;
};

}  // namespace native
