#pragma once

#include <string_view>

#include "engine/core/name_id.h"
#include "engine/scene/component.h"

namespace stackwagon {

/// For components that take the events of clips played on their node.
class AnimationListener {
public:
    virtual void OnAnimationEvent(std::string_view name, int argument) = 0;

protected:
    ~AnimationListener() = default;
};

/// Runs a controller, a layered state machine of clips, on the nodes below its own. Its bindings survive re-parenting.
/// A parameter or layer that the controller does not have is ignored.
class Animator : public Component {
public:
    float speed = 1.f;

    void Describe(Fields& fields) override;

    void SetFloat(NameId parameter, float value);
    void SetInt(NameId parameter, int value);
    void SetBool(NameId parameter, bool value);
    /// Stays set until a transition uses it, also before the first update.
    void SetTrigger(NameId parameter);
    void ResetTrigger(NameId parameter);
    void SetLayerWeight(std::string_view layer, float weight);

    /// Takes the transitions that are due, advances and poses. The engine does this every frame.
    void Update(float seconds);
};

}  // namespace stackwagon
