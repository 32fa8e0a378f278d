/*
 * Hides one shot image per counted shot and, after the third, runs a frame-by-frame refill that
 * brings them all back. The refill raises isCooldownNow while it lasts.
 */
#include "gameplay/tower/player_cooldown.h"

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"

namespace stackwagon {

void PlayerCooldown::Describe(Fields& fields) {
    fields.Required("patronsImages", patronsImages);
    fields.Required("fillImage", fillImage);
    fields.Required("cooldownTime", cooldownTime);
    fields.Check(std::ssize(patronsImages) >= MaxShootsCount, "patronsImages", "expected one for each of three shots");
}

void PlayerCooldown::CheckCooldown() {
    // The count before the increment is the index of the image to hide.
    patronsImages[shootsCount]->Owner().SetActive(false);
    if (++shootsCount < MaxShootsCount) return;
    Start(Refill());
    shootsCount = 0;
}

Routine PlayerCooldown::Refill() {
    fillImage->Owner().SetActive(true);
    _isCooldownNow = true;
    // With a cooldownTime of 2 and 0.5 remaining, the fill is 0.75. A time of zero skips the loop,
    // and so the division.
    for (float remaining = cooldownTime; remaining > 0.f; remaining -= GameClock::Step) {
        fillImage->fillAmount = 1.f - remaining / cooldownTime;
        co_await NextFrame();
    }
    for (const Ref<Image>& image : patronsImages) image->Owner().SetActive(true);
    fillImage->Owner().SetActive(false);
    _isCooldownNow = false;
}

}  // namespace stackwagon
