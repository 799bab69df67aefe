/*
 * Translates the layer's enumerations to and from the texts the native side uses. Consent and
 * audience texts are matched without regard to case, form types exactly, and unmatched text falls
 * to a fixed value instead of failing.
 */
#include "publishing/qxp/QxPTypes.h"

#include <algorithm>
#include <cctype>

namespace publishing {

namespace {
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

const char* ConsentFormTypeName(ConsentFormType type) {
    switch (type) {
        case ConsentFormType::ANY:
            return "ANY";
        case ConsentFormType::NO_PURCHASE:
            return "NO_PURCHASE";
        case ConsentFormType::NONE:
            // Leaves the switch for the shared return, which also covers values outside the
            // enumeration.
            break;
    }
    return "NONE";
}

ConsentFormType ConsentFormTypeFromText(const std::string& text) {
    // Case counts here: "any" gives NONE.
    if (text == "ANY") return ConsentFormType::ANY;
    if (text == "NO_PURCHASE") return ConsentFormType::NO_PURCHASE;
    return ConsentFormType::NONE;
}

ConsentType ConsentTypeFromText(const std::string& text) {
    const std::string t = Lower(text);
    if (t == "ua") return ConsentType::UA;
    if (t == "npa") return ConsentType::NPA;
    if (t == "pa") return ConsentType::PA;
    if (t == "ne") return ConsentType::NE;
    return ConsentType::UNKNOWN;
}

const char* ConsentTypeText(ConsentType type) {
    switch (type) {
        case ConsentType::UA:
            return "ua";
        case ConsentType::NPA:
            return "npa";
        case ConsentType::PA:
            return "pa";
        case ConsentType::NE:
            return "ne";
        case ConsentType::UNKNOWN:
            break;
    }
    return "";
}

AudienceMode AudienceModeFromText(const std::string& text) {
    // Whole texts are compared, hyphens included: "Mixed-Children" gives MIXED_CHILDREN,
    // "mixed_children" gives MIXED_UNKNOWN.
    const std::string t = Lower(text);
    if (t == "non-children") return AudienceMode::NON_CHILDREN;
    if (t == "children") return AudienceMode::CHILDREN;
    if (t == "mixed-non-children") return AudienceMode::MIXED_NON_CHILDREN;
    if (t == "mixed-children") return AudienceMode::MIXED_CHILDREN;
    return AudienceMode::MIXED_UNKNOWN;
}

}  // namespace publishing
