#pragma once

#include <functional>

namespace stackwagon {

/// Told true when a weapon's booster starts and false when it ends. May be empty.
using BoosterViewCallback = std::function<void(bool)>;

}  // namespace stackwagon
