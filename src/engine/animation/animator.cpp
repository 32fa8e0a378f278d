/*
 * Plays layers of clip states on a tree of nodes. Describe binds the rig to the owner and sets up
 * one value per parameter and one run per layer, which the rest depends on. The setters only store
 * values; Update then works layer by layer, choosing a transition, starting its fade and moving
 * the playheads, and finally blends the layers into one pose and sends the collected events.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace stackwagon {
namespace {

using ParameterType = AnimatorController::ParameterType;

/// A state that is fading out is dropped once it shows less than this.
constexpr float SmallestShare = 0.005f;
/// Stepped channels cannot blend: a layer drives them from this weight on.
constexpr float SteppedWeight = 0.5f;

}  // namespace

void Animator::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("controller", _controller);
    if (!_controller) return;

    const std::string problem = _rig.Bind(_controller->layout, Owner());
    fields.Check(problem.empty(), "controller", problem);
    _values.reserve(_controller->parameters.size());
    // Index i here is parameter i of the controller; Set and the conditions rely on that.
    for (const auto& parameter : _controller->parameters) _values.push_back({parameter.start});
    _layers.reserve(_controller->layers.size());
    for (const auto& layer : _controller->layers)
        _layers.push_back({.layer = &layer, .current = {&layer.states.front()}});
}

void Animator::SetFloat(NameId parameter, float value) {
    Set(parameter, ParameterType::Float, value);
}

void Animator::SetInt(NameId parameter, int value) {
    Set(parameter, ParameterType::Int, static_cast<float>(value));
}

void Animator::SetBool(NameId parameter, bool value) {
    Set(parameter, ParameterType::Bool, value ? 1.f : 0.f);
}

void Animator::SetTrigger(NameId parameter) {
    Set(parameter, ParameterType::Trigger, 1.f);
}

void Animator::ResetTrigger(NameId parameter) {
    Set(parameter, ParameterType::Trigger, 0.f);
}

// A call with the wrong type is dropped like an unknown name: SetInt on a float parameter changes
// nothing.
void Animator::Set(NameId parameter, ParameterType type, float value) {
    const int index = _controller ? _controller->FindParameter(parameter) : -1;
    if (index >= 0 && _controller->parameters[index].type == type) _values[index].number = value;
}

void Animator::SetLayerWeight(std::string_view layer, float weight) {
    for (LayerRun& run : _layers) {
        // The test also turns NaN into 0, which std::min alone would let through.
        if (run.layer->name == layer) run.weight = weight > 0.f ? std::min(weight, 1.f) : 0.f;
    }
}

std::string_view Animator::CurrentState(std::string_view layer) const {
    for (const LayerRun& run : _layers) {
        if (run.layer->name == layer) return run.current.state->name;
    }
    return {};
}

std::vector<NamedClip> Animator::Clips() const {
    std::vector<NamedClip> clips;
    for (const LayerRun& run : _layers) {
        for (const State& state : run.layer->states) {
            if (state.clip) clips.push_back({run.layer->name + "/" + state.name, state.clip});
        }
    }
    return clips;
}

std::vector<std::pair<std::string, float>> Animator::Playheads() const {
    std::vector<std::pair<std::string, float>> playheads;
    for (const LayerRun& run : _layers) {
        playheads.emplace_back(run.layer->name + "/" + run.current.state->name, run.current.playhead.Time());
    }
    return playheads;
}

void Animator::Update(float seconds) {
    DueEvents due;
    for (LayerRun& run : _layers) {
        // Takes at most one transition per layer and update, even when the new state has one due
        // already. It comes before advancing, so the new state moves in this same update.
        if (const Transition* transition = FindTransition(run)) Take(*transition, run);
        Advance(run, run.layer->ignoresSpeed ? seconds : seconds * speed, due);
    }
    for (Value& value : _values) {
        if (value.spent) value = {};
    }
    Pose();
    // Last, so that listeners see the new pose and are free to update this animator again.
    SendAnimationEvents(Owner(), due);
}

// All conditions must hold, and an empty list counts as holding. A state without a clip has no
// time to wait for, so its exitTime passes at once.
bool Animator::IsDue(const Transition& transition, const Playback& playback) const {
    for (const auto& condition : transition.conditions) {
        if (!condition.HoldsFor(_values[condition.parameter].number)) return false;
    }
    const AnimationClip* clip = playback.state->clip;
    return !transition.exitTime || !clip || playback.playhead.HasReached(*clip, *transition.exitTime);
}

// Any-state transitions go first, then the state's own, and in each list the first that is due
// wins. A terminal state is left by neither kind.
const Animator::Transition* Animator::FindTransition(const LayerRun& run) const {
    const State& state = *run.current.state;
    if (state.terminal) return nullptr;
    for (const Transition& transition : run.layer->anyState) {
        // A condition that stays true would restart its state every frame.
        const bool wouldStick = &run.layer->states[transition.to] == &state && !transition.usesTrigger;
        if (!wouldStick && IsDue(transition, run.current)) return &transition;
    }
    for (const Transition& transition : state.transitions) {
        if (IsDue(transition, run.current)) return &transition;
    }
    return nullptr;
}

void Animator::Take(const Transition& transition, LayerRun& run) {
    for (const auto& condition : transition.conditions) {
        const bool isTrigger = _controller->parameters[condition.parameter].type == ParameterType::Trigger;
        if (isTrigger) _values[condition.parameter].spent = true;
    }

    if (transition.fade > 0.f) {
        // A fade that is cut short goes on from the mix that it had reached.
        for (Playback& playback : run.fadingOut) playback.share *= 1.f - run.fadeProgress;
        // If A fades to B and C cuts in at 0.6, A keeps 1 - 0.6 = 0.4 and B enters with 0.6. The
        // shares add up to 1, so the picture does not jump.
        run.fadingOut.push_back({run.current.state, run.current.playhead, run.fadeProgress});
        std::erase_if(run.fadingOut, [](const Playback& playback) { return playback.share < SmallestShare; });
        run.fadeProgress = 0.f;
    } else {
        run.fadingOut.clear();
        run.fadeProgress = 1.f;
    }
    run.fadeSeconds = transition.fade;
    // Has to come after the push above, which copies the outgoing state.
    run.current = {&run.layer->states[transition.to]};
}

void Animator::Advance(Playback& playback, float seconds, DueEvents* due) const {
    const State& state = *playback.state;
    if (!state.clip) return;
    seconds *= state.speed;
    // Factors multiply: state speed 2 with a parameter at 0.5 plays at normal pace, and a factor
    // of 0 halts the clip.
    for (const int parameter : state.speedParameters) seconds *= _values[parameter].number;
    playback.playhead.Advance(*state.clip, seconds, due);
}

void Animator::Advance(LayerRun& run, float seconds, DueEvents& due) const {
    // A layer of weight 0 keeps playing but sends no events, and neither do states that are fading
    // out.
    Advance(run.current, seconds, run.weight > 0.f ? &due : nullptr);
    // fadeProgress is below 1 only after a transition with a fade above 0, so fadeSeconds is not 0
    // in the division. Time that stands still or runs backwards leaves the fade where it is.
    if (run.fadeProgress >= 1.f || !(seconds > 0.f)) return;
    run.fadeProgress = std::min(run.fadeProgress + seconds / run.fadeSeconds, 1.f);
    if (run.fadeProgress >= 1.f) run.fadingOut.clear();
    for (Playback& playback : run.fadingOut) Advance(playback, seconds, nullptr);
}

void Animator::Pose() {
    const auto mix = [this](const Playback& playback, float weight, bool withStepped) {
        const State& state = *playback.state;
        if (state.clip) _rig.Mix(*state.clip, state.slots, playback.playhead.Time(), weight, withStepped);
    };
    _rig.BeginPose();
    for (const LayerRun& run : _layers) {
        if (run.weight <= 0.f) continue;
        if (run.weight < 1.f || run.fadeProgress < 1.f) _rig.BeginLayer();
        // With layer weight 1, progress 0.25 and shares 0.4 and 0.6, the old states get 0.3 and
        // 0.45 and the new one 0.25, which is 1 in total.
        for (const Playback& playback : run.fadingOut) {
            mix(playback, run.weight * (1.f - run.fadeProgress) * playback.share, false);
        }
        // Only the current state is asked for stepped channels, and from the start of its fade, so
        // two states do not compete for them.
        mix(run.current, run.weight * run.fadeProgress, run.weight >= SteppedWeight);
    }
    _rig.Apply();
}

}  // namespace stackwagon
