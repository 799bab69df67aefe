#pragma once
// An animator controller: one layer, "Base Layer", of named states, each playing a clip at a
// speed and carrying state behaviours made by registered type name; parameters (float, int,
// bool, trigger) with defaults; a default state; transitions from a state or from any state on
// conditions and/or an exit time. Loaded from "<path>.ctrl.json" (content/README.md shows the
// form). The machine is fixed once loaded; copies share it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetKinds.h"
#include "engine/anim/RuntimeController.h"

namespace eng {

enum class AnimParamType { Float, Int, Bool, Trigger };
enum class AnimConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimParameter {
    std::string name;
    int nameHash = 0;
    AnimParamType type = AnimParamType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;  // of "Base Layer." + name
    std::shared_ptr<AnimClip> clip;
    float speed = 1;
    std::vector<std::string> behaviours;  // registered StateBehaviour type names
};

struct AnimCondition {
    int parameter = 0;  // index into Parameters()
    AnimConditionMode mode = AnimConditionMode::If;
    double threshold = 0;
};

struct AnimTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index, or kAnyState
    int to = 0;
    std::vector<AnimCondition> conditions;
    std::optional<float> exitTime;  // normalised time of the source state
    float duration = 0;             // a fraction of the source state's length
};

class AnimController : public RuntimeController {
public:
    static constexpr std::string_view kLayerName = "Base Layer";

    const std::vector<AnimState>& States() const { return machine_->states; }
    const std::vector<AnimParameter>& Parameters() const { return machine_->parameters; }
    // Transitions from any state first, then the others, each group in file order.
    const std::vector<AnimTransition>& Transitions() const { return machine_->transitions; }
    int DefaultState() const { return machine_->defaultState; }
    // The state whose name hash or full-path hash this is; -1 when none.
    int FindState(int hash) const;

    const AnimController& Machine() const override { return *this; }
    std::shared_ptr<AnimClip> ClipOf(std::size_t index) const override;
    std::shared_ptr<RuntimeController> Instantiate() const override;

    // The loader of the ".ctrl.json" kind.
    static std::shared_ptr<Asset> Load(const AssetSource& source);

private:
    struct Definition {
        std::vector<AnimState> states;
        std::vector<AnimParameter> parameters;
        std::vector<AnimTransition> transitions;
        int defaultState = 0;
    };
    std::shared_ptr<const Definition> machine_;
};

}  // namespace eng
