#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "data/ids.h"
#include "playtest/driver/driver.h"

namespace stackwagon {

class Block;
class Label;

/// The game did not do what a player would wait for.
struct StuckError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A seat in front of the screen: what a player can see from there, and the finger.
///
/// The autoplayer asks no service and reads no authored record: prices and energy come from the labels that show them,
/// and the phase from the driver, which follows the level as a player follows its screens. From the objects themselves
/// it reads only what they draw: which controls are up, and whether each is enabled, uncovered or grey; which blocks
/// still stand (their health is above zero), where, and the kind of weapon on each, taken from the weapon's saved
/// record; where the wagon, the units and the forts are, and which of them still stand; which booster a button offers,
/// and whether it shows that booster running; and whether a coin is in flight or a popup or an advert is open.
class Seat {
public:
    explicit Seat(Driver& driver) : _driver(driver) {}

    template <class T>
    T* Find() const {
        return _driver.GetScene().Find<T>();
    }
    template <class T>
    std::vector<T*> FindAll() const {
        return _driver.GetScene().FindAll<T>();
    }

    /// The standing blocks, bottom first.
    std::vector<Block*> Blocks() const;
    /// The kind that its weapon shows, or none.
    static WeaponType WeaponOn(const Block& block);
    /// The number that a label shows, "1.5K" included. Nothing if it is hidden or shows something else.
    static std::optional<float> Read(const Label& label);

    /// Whether the button is enabled and nothing covers it.
    bool CanTap(const Component* button) const;
    /// Taps it if `CanTap`, and tells whether it did.
    bool TryTap(const Component* button);
    void Drag(const Node& from, const Node& to);
    /// Waits until the shop is open and no coin flies, and turns down every popup and advert until then.
    void WaitForShop();
    void Wait(int frames) { _driver.Wait(frames); }

private:
    void CloseWhatIsInTheWay();

    Driver& _driver;
};

}  // namespace stackwagon
