#pragma once
// The description texts attached to enumeration members (foundation::EnumDescs).
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/Console.h"
#include "foundation/extensions/EnumDesc.h"
#include "foundation/text/Format.h"
#include "kit/base/QuibEnumNames.h"

namespace kit {

class QBEnum {
public:
    // The member's description at `index`; empty, with an error logged, for a member without
    // descriptions or an index past its list.
    template <class E>
    requires std::is_enum_v<E>
    static std::string Get(E p, int index) {
        const foundation::EnumDesc* desc = foundation::EnumDescs<E>::Find(p);
        if (!desc) {
            LogError(foundation::Format("Can not found such desc for field `{0}` in type `{1}`",
                                        MemberText(p), typeid(E).name()));
            return {};
        }
        if (index < 0 || static_cast<size_t>(index) >= desc->DescList().size()) {
            LogError(foundation::Format("QBEnum->Get: field `{0}` has no desc [{1}]", MemberText(p),
                                        index));
            return {};
        }
        return desc->DescList()[static_cast<size_t>(index)];
    }

private:
    template <class E>
    static std::string MemberText(E p) {
        if constexpr (requires { QuibEnumNames<E>::kNames; }) {
            return std::string(EnumMemberName(p));
        } else {
            return std::to_string(static_cast<std::underlying_type_t<E>>(p));
        }
    }
    static void LogError(const std::string& line) { eng::Console::LogError(line); }
};

}  // namespace kit
