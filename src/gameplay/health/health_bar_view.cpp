/*
 * Scales two layers to show health: `SetView` sets the fill at once, while `WhiteEffect` and
 * `FinEffect` bring the white layer after it.
 */
#include "gameplay/health/health_bar_view.h"

#include "engine/content/fields.h"
#include "engine/render/drawable.h"

namespace stackwagon {

namespace {

// A gap of 0.5 shrinks to 0.45, then to 0.405.
constexpr float TrailCatchUp = 0.1f;  // share of the gap that closes each frame

}  // namespace

void HealthBarView::Describe(Fields& fields) {
    fields.Required("mainColor", mainColor);
    fields.Required("secondWhite", secondWhite);
    fields.Optional("healEffect", healEffect);
    fields.Required("sortingGroup", sortingGroup);
}

void HealthBarView::SetView(float health, float fullHealth) {
    UpdateCounter(health);
    if (!wasInteracted) {
        Owner().SetActive(true);
        wasInteracted = true;
    }
    // 30 of 120 health gives a width of 0.25.
    mainColor->SetLocalScale({health / fullHealth, 1.f});
}

void HealthBarView::HealEffect() {
    if (!healEffect) return;
    // Switching off first restarts an effect that is still active from an earlier heal.
    healEffect->SetActive(false);
    healEffect->SetActive(true);
}

void HealthBarView::WhiteEffect() {
    secondWhite->SetLocalScale(Lerp(secondWhite->LocalScale(), mainColor->LocalScale(), TrailCatchUp));
}

void HealthBarView::FinEffect() {
    secondWhite->SetLocalScale(mainColor->LocalScale());
}

void HealthBarView::SetSortingOrder(int order) {
    sortingGroup->sortingOrder = order;
}

}  // namespace stackwagon
