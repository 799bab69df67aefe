#pragma once
// A role body: the kit's bone and renderer ids (member names) mapped onto the names used in the
// character's skeleton.
#include <string>

#include "foundation/Dictionary.h"
#include "kit/base/QuibDictionaryJson.h"
#include "kit/role/QuibHolderBase.h"

namespace role {

class QuibRoleBodyHolder : public QuibHolderBase {
public:
    foundation::Dictionary<std::string, std::string> bodyBones;
    foundation::Dictionary<std::string, std::string> bodyRenderers;

    template <class V>
    void Fields(V& v) {
        QuibHolderBase::Fields(v);
        v("bodyBones", bodyBones);
        v("bodyRenderers", bodyRenderers);
    }

    std::string PrintContent(const std::string& indentations) const override;
};

}  // namespace role
