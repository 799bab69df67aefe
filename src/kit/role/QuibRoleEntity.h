#pragma once
// A dressable character in a scene: the role holder it is built from and the key under which
// its worn items are recorded in the saved dress state.
#include <string>

#include "presentation/views/GameView.h"

namespace role {

class QuibRoleHolder;

class QuibRoleEntity : public presentation::GameView {
public:
    // Null until set; the holder belongs to the character configuration.
    QuibRoleHolder* RoleHolder() const { return roleHolder_; }
    void SetRoleHolder(QuibRoleHolder* roleHolder) { roleHolder_ = roleHolder; }

    const std::string& DressRecrodKey() const { return dressRecrodKey_; }
    void SetDressRecrodKey(std::string key) { dressRecrodKey_ = std::move(key); }
    // Whether the dress unit records what the character wears.
    bool IsDressRecordActive() const { return isDressRecordActive_; }
    void SetIsDressRecordActive(bool active) { isDressRecordActive_ = active; }

private:
    QuibRoleHolder* roleHolder_ = nullptr;
    std::string dressRecrodKey_;
    bool isDressRecordActive_ = false;
};

}  // namespace role
