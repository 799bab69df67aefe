/*
 * Wraps the engine's preferences calls in two Guarded helpers, one for reads, which need an
 * answer, and one for writes, which have none. The string, int and float reads hand their default
 * over twice: to the store as its own default, and to Guarded for when the store throws. Bools go
 * through the int overloads and so share that handling.
 */
#include "data/prefs/QxPlayerPrefs.h"

#include "engine/Console.h"
#include "engine/Prefs.h"

namespace data {

namespace {

// Runs a store operation; the store's own error is logged and answered with the fallback.
template <class F, class R>
R Guarded(F operation, R fallback) {
    // R comes from the fallback alone, so the operation's result is converted to the fallback's
    // type.
    try {
        return operation();
    } catch (const eng::PrefsException& e) {
        eng::Console::Log(e.what());
        return fallback;
    }
}

template <class F>
void Guarded(F operation) {
    try {
        operation();
    } catch (const eng::PrefsException& e) {
        eng::Console::Log(e.what());
    }
}

}  // namespace

std::string QxPlayerPrefs::GetValue(const std::string& key, const std::string& defaultv) {
    return Guarded([&] { return eng::Prefs::GetString(key, defaultv); }, defaultv);
}

int QxPlayerPrefs::GetValue(const std::string& key, int defaultv) {
    return Guarded([&] { return eng::Prefs::GetInt(key, defaultv); }, defaultv);
}

float QxPlayerPrefs::GetValue(const std::string& key, float defaultv) {
    return Guarded([&] { return eng::Prefs::GetFloat(key, defaultv); }, defaultv);
}

bool QxPlayerPrefs::GetValue(const std::string& key, bool defaultv) {
    // With a default of true and a stored 2 this gives false; if the store throws, the fallback 1
    // gives true.
    return GetValue(key, defaultv ? 1 : 0) == 1;
}

void QxPlayerPrefs::SetValue(const std::string& key, const std::string& value) {
    Guarded([&] { eng::Prefs::SetString(key, value); });
}

void QxPlayerPrefs::SetValue(const std::string& key, int value) {
    Guarded([&] { eng::Prefs::SetInt(key, value); });
}

void QxPlayerPrefs::SetValue(const std::string& key, float value) {
    Guarded([&] { eng::Prefs::SetFloat(key, value); });
}

// The conditional yields an int, so this picks the int overload and does not call itself.
void QxPlayerPrefs::SetValue(const std::string& key, bool value) { SetValue(key, value ? 1 : 0); }

bool QxPlayerPrefs::HasKey(const std::string& key) { return eng::Prefs::HasKey(key); }
void QxPlayerPrefs::DeleteKey(const std::string& key) { eng::Prefs::DeleteKey(key); }
void QxPlayerPrefs::DeleteAll() { eng::Prefs::DeleteAll(); }

void QxPlayerPrefs::Save() {
    Guarded([] { eng::Prefs::Save(); });
}

}  // namespace data
