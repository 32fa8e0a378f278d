/*
 * Stores switches as 1 or 0; a missing key reads as on.
 */
#include "frame/general_settings_service.h"

#include "engine/platform/settings_store.h"

namespace stackwagon {

bool GeneralSettingsService::IsOn(std::string_view key) const {
    return _settings.GetInt(key, 1) != 0;
}

void GeneralSettingsService::Switch(std::string_view key, bool on, const Event<bool>& changed) {
    _settings.SetInt(key, on ? 1 : 0);
    // Raised after saving, so subscribers can read the new state.
    changed.Raise(IsOn(key));
}

}  // namespace stackwagon
