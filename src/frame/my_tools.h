#pragma once

#include "engine/platform/settings_store.h"

namespace stackwagon {

/// Aids for development.
struct MyTools {
    /// Forgets the whole saved game.
    static void ClearCache(SettingsStore& settings) { settings.DeleteAll(); }
};

}  // namespace stackwagon
