#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class HealthBarView;
class Label;

/// Shows a health bar's value as short text. It sits outside the bar, which is inactive until the first hit.
class HealthCounter : public Component {
public:
    Ref<HealthBarView> healthBarView;
    Ref<Label> healthText;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnHealthChanged(float health);
};

}  // namespace stackwagon
