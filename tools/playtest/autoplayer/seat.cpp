/*
 * Reads the scene as a player would and acts through the driver's pointer. Labels become numbers,
 * and a button counts only if it could be tapped now. Taps, drags and waits all run frames, so an
 * object found before one of them should be looked up again after it.
 */
#include "playtest/autoplayer/seat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "gameplay/coins/flying_coin_controller.h"
#include "gameplay/tower/block.h"
#include "gameplay/weapons/block_weapon.h"
#include "publisher/advert_card.h"
#include "screens/hud/level_buttons.h"
#include "screens/popups/coins_x2_pop_up.h"
#include "screens/popups/rate_us_popup.h"

namespace stackwagon {

namespace {

constexpr int GlanceFrames = 10;
constexpr int CalmGlances = 4;  // longer than the pause between a level's load and its payout
// At 10 frames a glance, the wait gives up after 1800 frames.
constexpr int MostGlances = 180;
constexpr int DragFrames = 12;

}  // namespace

std::vector<Block*> Seat::Blocks() const {
    std::vector<Block*> blocks = FindAll<Block>();
    std::erase_if(blocks, [](const Block* block) { return !block->IsAlive(); });
    std::ranges::stable_sort(blocks, {}, [](const Block* block) { return block->Owner().Position().y; });
    return blocks;
}

WeaponType Seat::WeaponOn(const Block& block) {
    const BlockWeapon* weapon = block.CurrentWeapon();
    return weapon ? weapon->weaponData->weaponType : WeaponType::none;
}

std::optional<float> Seat::Read(const Label& label) {
    if (!label.IsRunning() || label.EffectiveAlpha() <= 0.f) return std::nullopt;
    const char* end = label.text.data() + label.text.size();
    float number = 0.f;
    const auto [suffix, error] = std::from_chars(label.text.data(), end, number);
    if (error != std::errc()) return std::nullopt;
    // Must come before `*suffix` is read, as there is no character at `end`.
    if (suffix == end) return number;
    const std::size_t thousands = std::string_view("KMB").find(*suffix);
    if (thousands == std::string_view::npos) return std::nullopt;
    // "1.5K" stops at the K, index 0, and gives 1.5 * 1000 = 1500; "2M" has index 1 and gives 2 *
    // 1000 * 1000.
    return number * std::pow(1000.f, static_cast<float>(thousands + 1));
}

bool Seat::CanTap(const Component* button) const {
    if (!button) return false;
    const UiButton* control = button->Owner().Get<UiButton>();
    return control && _driver.CanTap(*control);
}

bool Seat::TryTap(const Component* button) {
    if (!CanTap(button)) return false;
    _driver.Tap(_driver.CenterOf(button->Owner()));
    return true;
}

void Seat::Drag(const Node& from, const Node& to) {
    // Both points are taken before the press, so the path stays the same even if the dragged node
    // moves with the finger.
    const Vec2 start = _driver.CenterOf(from);
    const Vec2 end = _driver.CenterOf(to);
    _driver.Press(start);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        _driver.Move(start + (end - start) * (static_cast<float>(frame) / DragFrames));
    }
    _driver.Release();
}

void Seat::WaitForShop() {
    for (int glance = 0, calm = 0; calm < CalmGlances; ++glance) {
        if (glance == MostGlances) throw StuckError("the shop did not open");
        Wait(GlanceFrames);
        CloseWhatIsInTheWay();
        const bool isOpen = _driver.CurrentPhase() == Phase::Shop && CanTap(Find<BaseStartButton>());
        // One glance at a closed shop or a flying coin starts the count again, so the shop has to
        // look ready four times in a row.
        calm = isOpen && !Find<FlyingCoinController>() ? calm + 1 : 0;
    }
}

// Each tap runs frames, so the next window is looked up only after it. A button that cannot be
// tapped yet gets another try at the next glance.
void Seat::CloseWhatIsInTheWay() {
    if (const auto* advert = Find<AdvertCard>()) TryTap(advert->closeButton.Get());
    if (const auto* popup = Find<CoinsX2PopUp>()) TryTap(popup->skipButton.Get());
    if (const auto* popup = Find<RateUsPopup>()) TryTap(popup->m_closeButton.Get());
}

}  // namespace stackwagon
