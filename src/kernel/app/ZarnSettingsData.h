#pragma once
// The framework's build-time switches, a data asset "ZarnSettingsData" in the resources folder,
// loaded once on first use; without one, the defaults stand in. Writing IsCoreLoggerEnabled also
// switches the logger's Info and Debug lines.
#include <memory>
#include <string>

#include "engine/DataAsset.h"

namespace kernel {

class ZarnSettingsData : public eng::DataAsset {
public:
    static ZarnSettingsData& Instance();
    // Forgets the loaded instance, so the next read loads the asset of the current content again.
    static void Reset();

    bool IsConnectionEnabled() const { return _isConnectionEnabled; }
    void SetIsConnectionEnabled(bool v) { _isConnectionEnabled = v; }
    bool SocialScoreRefreshCoolDownEnabled() const { return _socialScoreRefreshCoolDownEnabled; }
    void SetSocialScoreRefreshCoolDownEnabled(bool v) { _socialScoreRefreshCoolDownEnabled = v; }
    bool IsDebugEnabled() const { return _isDebugEnabled; }
    void SetIsDebugEnabled(bool v) { _isDebugEnabled = v; }
    bool IsRewardSystemEnabled() const { return _isRewardSystemEnabled; }
    void SetIsRewardSystemEnabled(bool v) { _isRewardSystemEnabled = v; }
    bool isEventSystemEnabled() const { return _isEventSystemEnabled; }
    void SetIsEventSystemEnabled(bool v) { _isEventSystemEnabled = v; }
    bool IsCoreLoggerEnabled() const { return _isCoreLoggerEnabled; }
    void SetIsCoreLoggerEnabled(bool v);
    bool IsShowingSessionStartInEditor() const { return _isShowingSessionStartInEditor; }
    void SetIsShowingSessionStartInEditor(bool v) { _isShowingSessionStartInEditor = v; }
    void Save() {}
    std::string ToString() const;

    template <class V>
    void Fields(V& v) {
        v("_isConnectionEnabled", _isConnectionEnabled);
        v("_socialScoreRefreshCoolDownEnabled", _socialScoreRefreshCoolDownEnabled);
        v("_isDebugEnabled", _isDebugEnabled);
        v("_isRewardSystemEnabled", _isRewardSystemEnabled);
        v("_isEventSystemEnabled", _isEventSystemEnabled);
        v("_isCoreLoggerEnabled", _isCoreLoggerEnabled);
        v("_isShowingSessionStartInEditor", _isShowingSessionStartInEditor);
    }

private:
    bool _isConnectionEnabled = true;
    bool _socialScoreRefreshCoolDownEnabled = true;
    bool _isDebugEnabled = true;
    bool _isRewardSystemEnabled = true;
    bool _isEventSystemEnabled = true;
    bool _isCoreLoggerEnabled = false;
    bool _isShowingSessionStartInEditor = false;
    static std::shared_ptr<ZarnSettingsData> _instance;
};

}  // namespace kernel
