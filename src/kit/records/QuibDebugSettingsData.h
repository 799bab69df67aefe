/*
 * Separates what is stored from what callers see: Fields and the setters work on the members,
 * while the switch getters return a constant. Two plain values, the virtual download time and the
 * HUD start position, do come from the members.
 */
#pragma once
// The kit's debug switches, the settings asset "QuibDebugSettingsData" (or an empty one when it is
// missing). Every switch reads as off in every build, whatever the asset holds; the setters only
// store. The reset wipe, the interstitial skip and the other developer branches therefore never
// run.
#include <memory>

#include "engine/DataAsset.h"
#include "engine/Math.h"
#include "kit/base/QuibOptionalProperty.h"

namespace kit {

class QuibDebugSettingsData : public eng::DataAsset {
public:
    // Hands out one shared, mutable object, so a value stored by one caller is in the object the
    // next caller gets.
    static QuibDebugSettingsData& Instance();

    template <class V>
    void Fields(V& v) {
        // The strings are the stored names, and they mix two prefixes; a changed string no longer
        // matches the data in an existing asset.
        v("_isResourceLogEnabled", _isResourceLogEnabled);
        v("_virtualODRDownloadTime", _virtualODRDownloadTime);
        v("m_IsGlobalEnabled", m_IsGlobalEnabled);
        v("m_IsGodModeEnabled", m_IsGodModeEnabled);
        v("m_IsSkipRVPopupEnabled", m_IsSkipRVPopupEnabled);
        v("m_IsFPSHudEnabled", m_IsFPSHudEnabled);
        v("m_IsNotificationTestModeEnabled", m_IsNotificationTestModeEnabled);
        v("m_IsSkipInterstitialEnabled", m_IsSkipInterstitialEnabled);
        v("m_IsFlurryLogEnabled", m_IsFlurryLogEnabled);
        v("m_IsDebugLogEnabled", m_IsDebugLogEnabled);
    }

    bool IsGlobalEnabled() const { return false; }
    void SetIsGlobalEnabled(bool on) { m_IsGlobalEnabled = on; }
    bool IsResourceLogEnabled() const { return false; }
    void SetIsResourceLogEnabled(bool on) { _isResourceLogEnabled = on; }
    bool IsGodModeEnabled() const { return false; }
    void SetIsGodModeEnabled(bool on) { m_IsGodModeEnabled = on; }
    bool IsSkipRVPopupEnabled() const { return false; }
    void SetIsSkipRVPopupEnabled(bool on) { m_IsSkipRVPopupEnabled = on; }
    bool IsFPSHudEnabled() const { return false; }
    // Here the switch is the used flag of an optional property whose value is the HUD start
    // position, so one member carries both.
    void SetIsFPSHudEnabled(bool on) { m_IsFPSHudEnabled.SetUsed(on); }
    bool IsNotificationTestModeEnabled() const { return false; }
    void SetIsNotificationTestModeEnabled(bool on) { m_IsNotificationTestModeEnabled = on; }
    bool IsSkipInterstitialEnabled() const { return false; }
    void SetIsSkipInterstitialEnabled(bool on) { m_IsSkipInterstitialEnabled = on; }
    bool IsFlurryLogEnabled() const { return false; }
    void SetIsFlurryLogEnabled(bool on) { m_IsFlurryLogEnabled = on; }
    bool IsDebugLogEnabled() const { return false; }
    void SetIsDebugLogEnabled(bool on) { m_IsDebugLogEnabled = on; }
    float VirtualODRDownloadTime() const { return _virtualODRDownloadTime; }
    // Does not consult IsFPSHudEnabled, which reads as off regardless.
    eng::Vector2 FPSHudStartPos() const { return m_IsFPSHudEnabled.Value(); }
    // Writes nothing: what the setters store stays in memory.
    void Save() {}

private:
    bool _isResourceLogEnabled = false;
    float _virtualODRDownloadTime = 1;
    // Starts on, unlike the other plain bool members, yet IsGlobalEnabled still gives false.
    bool m_IsGlobalEnabled = true;
    bool m_IsGodModeEnabled = false;
    bool m_IsSkipRVPopupEnabled = false;
    QuibOptionalProperty<eng::Vector2> m_IsFPSHudEnabled;
    bool m_IsNotificationTestModeEnabled = false;
    bool m_IsSkipInterstitialEnabled = false;
    bool m_IsFlurryLogEnabled = false;
    bool m_IsDebugLogEnabled = false;
};

}  // namespace kit
