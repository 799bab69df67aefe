/*
 * Gives the crash, rating and sharing services bodies that write a console line and keep no state.
 * The rating questions all answer false, whatever was called before them, so a caller that asks
 * first is never told to show the dialog.
 */
#include "kernel/services/null/NullPublisherServices.h"

#include "engine/Console.h"

namespace kernel {

// The crumb goes to the console and is not stored, which is why ClearAllBreadCrumbs has nothing to
// discard.
void NullYoxaCrashTools::AddBreadCrumb(const std::string& crumb) {
    eng::Console::Log("NullYoxaCrashTools.AddBreadCrumb: " + crumb);
}

void NullYoxaCrashTools::ClearAllBreadCrumbs() {
    eng::Console::Log("NullYoxaCrashTools.ClearAllBreadCrumbs");
}

bool NullRateUsService::SmallSatisfactionPointReached() {
    eng::Console::Log("NullRateUsService : SmallSatisfactionPointReached");
    return false;
}

bool NullRateUsService::LargeSatisfactionPointReached() {
    eng::Console::Log("NullRateUsService : LargeSatisfactionPointReached");
    return false;
}

bool NullRateUsService::ShouldShowRateUs() {
    eng::Console::Log("NullRateUsService : ShouldShowRateUs");
    return false;
}

void NullRateUsService::Show(bool) { eng::Console::Log("NullRateUsService : Show"); }

void NullRateUsService::DialogResultEvent(RateUsDialogResult, bool, bool) {
    eng::Console::Log("Obsolete function call");
}

void NullRateUsService::SetActive(bool) { eng::Console::Log("NullRateUsService : SetActive"); }

// An ordinary function that finishes before it returns, unlike the coroutine NullService::Init,
// which runs through a task.
void NullShareServiceProvider::Init() {
    eng::Console::Log("NullShareServiceProvider - Initialisaion complete");
}

// The four strings are left out of the line, so the log shows that a share was requested but not
// what it contained.
void NullShareServiceProvider::ShareWithImage(const std::string&, const std::string&,
                                              const std::string&, const std::string&) {
    eng::Console::Log("NullShareServiceProvider - Sharing an image");
}

}  // namespace kernel
