#pragma once

#include "engine/core/easing.h"
#include "engine/scene/component.h"

namespace stackwagon {

class BaseWindow;

/// One flying coin. It runs `finCallback`, which may be empty, when it lands, and then removes itself.
/// With no bar to fly to it lands where it is, so that its coins are not lost.
class FlyingCoinController : public Component {
public:
    Easing ease = Easing::InQuad;  // of the flight into the bar

    void Describe(Fields& fields) override;

    void StartFlight(Vec3 startPos, Node* coinsBarTransform, Action finCallback);
    /// First bursts to a random place around `holderTransform`, in front of the backdrop `back`.
    void StartFlightRandomly(Vec3 startPos, float randRange, Node* coinsBarTransform, Node& holderTransform,
                             Action finCallback, BaseWindow& back);

private:
    void Prepare(Vec3 startPos, Node* bar, Action finCallback);
    void FlyToBar(float duration);
    void Land();

    Ref<Node> _bar;
    Action _finCallback;
};

}  // namespace stackwagon
