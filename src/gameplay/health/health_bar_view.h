#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class SortingGroup;

/// A health bar of two layers: the fill, and a white one that trails behind it. Hidden until its first change.
class HealthBarView : public Component {
public:
    Ref<Node> mainColor;
    Ref<Node> secondWhite;
    Ref<Node> healEffect;  // plays when it is activated
    Ref<SortingGroup> sortingGroup;

    Event<float> OnHealthChanged;

    void Describe(Fields& fields) override;

    void SetView(float health, float fullHealth);
    void HealEffect();
    /// Moves the trailing layer a little toward the fill.
    void WhiteEffect();
    /// Ends the trail.
    void FinEffect();
    void UpdateCounter(float health) { OnHealthChanged.Raise(health); }
    void SetSortingOrder(int order);

private:
    bool wasInteracted = false;
};

}  // namespace stackwagon
