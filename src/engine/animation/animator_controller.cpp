/*
 * Loads an animator controller from content and answers two questions for its users: where a
 * parameter is and whether a condition holds. Names become indices during loading, which dictates
 * its order: parameters come before layers, and in a layer the names of the states come before
 * their contents. A state or parameter name that leads nowhere is reported on the field that uses
 * it. Clips are added to a shared layout as states are read, and the state keeps the slots it gets
 * back.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/animation/field_reader.h"

namespace stackwagon {
namespace {

using Controller = AnimatorController;
using ParameterType = Controller::ParameterType;

// ReadParameter casts the choice straight to ParameterType, so these names must keep the order of
// that enum.
constexpr std::array ParameterTypeNames{"float", "int", "bool", "trigger"};

/// Calls `read` with a lone text, or with each one of a list.
template <class Function>
auto OneOrEach(Function read) {
    return FieldReader{[read](const Field& field) {
        if (field.json.As<Json::Array>()) {
            EachItem(read).read(field);
        } else {
            read(field);
        }
    }};
}

/// Cuts the first word off `text`.
std::string_view TakeWord(std::string_view& text) {
    // Without a space, find gives npos and the whole text is the word; the min then keeps
    // remove_prefix within bounds. From "speed > 0.5" the first call takes "speed" and leaves ">
    // 0.5".
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

/// Fills a controller, turning the names in its file into indices.
class ControllerReader {
public:
    explicit ControllerReader(Controller& controller) : _controller(controller) {}

    void ReadParameter(const Field& field) {
        Controller::Parameter& parameter = _controller.parameters.emplace_back();
        parameter.id = HashName(field.name);
        // A text names the type and leaves the start at its default; anything else is read as the
        // start and leaves the type at its default.
        if (field.json.As<std::string>()) {
            parameter.type = static_cast<ParameterType>(detail::ReadChoice(field, ParameterTypeNames));
        } else {
            Read(field, parameter.start);
        }
    }

    void ReadLayer(const Field& field) {
        Controller::Layer& layer = _controller.layers.emplace_back();
        layer.name = field.name;
        Fields fields(field);
        fields.Optional("ignoresSpeed", layer.ignoresSpeed);

        // Transitions may lead to states further down, so all names come first.
        auto names = EachMember([&](const Field& state) { layer.states.emplace_back().name = state.name; });
        fields.Required("states", names);
        // Animator starts a layer in states.front(), so one has to exist.
        fields.Check(!layer.states.empty(), "states", "expected at least one state");
        // Reading the contents adds no states, so references into the vector stay valid throughout
        // this pass.
        auto states =
            EachMember([&](const Field& state) { ReadState(state, layer.states[StateIndex(state, state.name)]); });
        fields.Required("states", states);

        auto anyState = EachItem([&](const Field& item) { layer.anyState.push_back(ReadTransition(item)); });
        fields.Optional("anyState", anyState);
        fields.RejectUnknown();
    }

private:
    void ReadState(const Field& field, Controller::State& state) {
        Fields fields(field);
        FieldReader clip{[&](const Field& value) {
            // A text refers to a clip kept outside this controller's own; otherwise the clip is
            // written in place and ownClips holds it. The state points at that element, so it must
            // not move when more are added.
            if (value.json.As<std::string>()) return Read(value, state.clip);
            Read(value, _controller.ownClips.emplace_back());
            state.clip = &_controller.ownClips.back();
        }};
        fields.Optional("clip", clip);
        // Follows the clip, as the slots come from it; Animator passes both to the rig when it
        // mixes.
        if (state.clip) state.slots = _controller.layout.Add(*state.clip);

        fields.Optional("speed", state.speed);
        auto speedParameters = OneOrEach([&](const Field& name) {
            state.speedParameters.push_back(ParameterIndex(name, name.Text()));
            if (TypeOf(state.speedParameters.back()) != ParameterType::Float) name.Fail("expected a float parameter");
        });
        fields.Optional("speedParameter", speedParameters);

        fields.Optional("terminal", state.terminal);
        auto transitions = EachItem([&](const Field& item) { state.transitions.push_back(ReadTransition(item)); });
        fields.Optional("transitions", transitions);
        // Animator looks for no transitions in a terminal state, so listed ones could never be
        // taken.
        fields.Check(!state.terminal || state.transitions.empty(), "transitions", "expected none in a terminal state");
        fields.RejectUnknown();
    }

    Controller::Transition ReadTransition(const Field& field) const {
        Controller::Transition transition;
        Fields fields(field);
        FieldReader to{[&](const Field& name) { transition.to = StateIndex(name, name.Text()); }};
        fields.Required("to", to);
        auto when = OneOrEach([&](const Field& text) {
            transition.conditions.push_back(ReadCondition(text));
            // One trigger among the conditions is enough. Animator uses this to let an any-state
            // transition restart the state it leads to.
            transition.usesTrigger |= TypeOf(transition.conditions.back().parameter) == ParameterType::Trigger;
        });
        fields.Optional("when", when);
        fields.Optional("exitTime", transition.exitTime);
        fields.Optional("fade", transition.fade);
        fields.RejectUnknown();

        const float exitTime = transition.exitTime.value_or(0.f);
        fields.Check(exitTime >= 0.f && exitTime <= 1.f, "exitTime", "expected a share of the clip, from 0 to 1");
        fields.Check(transition.fade >= 0.f, "fade", "expected 0 or more");
        // With neither, Animator would find the transition due whenever it looked.
        fields.Check(transition.exitTime || !transition.conditions.empty(), "when", "expected this or an exitTime");
        return transition;
    }

    // Accepts a bare bool or trigger, a bool after "!", or a comparison: "speed > 0.5" gives the
    // index of speed, Greater and 0.5. The parameter's type decides which form is expected.
    Controller::Condition ReadCondition(const Field& field) const {
        std::string_view text = field.Text();
        const bool negated = text.starts_with('!');
        if (negated) text.remove_prefix(1);
        Controller::Condition condition{ParameterIndex(field, TakeWord(text))};

        const ParameterType type = TypeOf(condition.parameter);
        if (type == ParameterType::Bool || type == ParameterType::Trigger) {
            if (!text.empty()) field.Fail("expected the bare name of a bool or trigger");
            if (negated && type == ParameterType::Trigger) field.Fail("a trigger cannot be negated");
            // A bare name keeps the condition's default comparison and operand; the "!" changes
            // only the comparison.
            if (negated) condition.comparison = Controller::Comparison::Equal;
            return condition;
        }

        const std::string_view sign = TakeWord(text);
        const char* end = text.data() + text.size();
        const std::from_chars_result number = std::from_chars(text.data(), end, condition.operand);
        // The number must use up the rest, so "speed > 0.5s" fails. A second space before the sign
        // fails too, as it makes the sign an empty word, and so does ">=".
        if (negated || (sign != "<" && sign != ">") || number.ec != std::errc() || number.ptr != end) {
            field.Fail(R"(expected a comparison such as "speed > 0.5", with its spaces)");
        }
        condition.comparison = sign == "<" ? Controller::Comparison::Less : Controller::Comparison::Greater;
        return condition;
    }

    int ParameterIndex(const Field& field, std::string_view name) const {
        const int index = _controller.FindParameter(HashName(name));
        if (index < 0) field.Fail(fmt::format(R"(no parameter named "{}")", name));
        return index;
    }

    /// In the layer that is being read.
    int StateIndex(const Field& field, std::string_view name) const {
        // The layer must already be at the back of the list, which ReadLayer ensures by adding it
        // before it reads a state.
        const std::vector<Controller::State>& states = _controller.layers.back().states;
        const auto found = std::ranges::find(states, name, &Controller::State::name);
        if (found == states.end()) field.Fail(fmt::format(R"(no state named "{}" in this layer)", name));
        return static_cast<int>(found - states.begin());
    }

    ParameterType TypeOf(int parameter) const { return _controller.parameters[parameter].type; }

    Controller& _controller;
};

}  // namespace

bool AnimatorController::Condition::HoldsFor(float value) const {
    switch (comparison) {
        // Exact comparison suits bools and triggers, which Animator sets to exactly 0 or 1.
        case Comparison::Equal: return value == operand;
        case Comparison::NotEqual: return value != operand;
        case Comparison::Less: return value < operand;
        case Comparison::Greater: return value > operand;
    }
    return false;
}

void AnimatorController::Describe(Fields& fields) {
    ControllerReader reader(*this);
    auto parameterReader = EachMember([&](const Field& field) { reader.ReadParameter(field); });
    fields.Optional("parameters", parameterReader);
    auto layerReader = EachMember([&](const Field& field) { reader.ReadLayer(field); });
    fields.Required("layers", layerReader);
}

// Gives -1 for an unknown id, which ParameterIndex reports as an error and Animator::Set ignores.
int AnimatorController::FindParameter(NameId id) const {
    const auto found = std::ranges::find(parameters, id, &Parameter::id);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

}  // namespace stackwagon
