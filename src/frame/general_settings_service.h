/*
 * Gives three player switches one shared mechanism: getters read the store afresh by key, and
 * setters save the value, then raise the matching event with the new state.
 */
#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace stackwagon {

class SettingsStore;

/// The saved sound, music and vibration switches, all on in a fresh save.
class GeneralSettingsService {
public:
    // The keys name entries in the save. With a changed key, the player's earlier choice is no
    // longer found and the switch reads as on.
    static constexpr std::string_view SoundKey = "Sound";
    static constexpr std::string_view MusicKey = "Music";
    static constexpr std::string_view VibrationKey = "Vibration";

    // Raised on every set, even if the state stays the same.
    Event<bool> OnVibroStateChanged;
    Event<bool> OnSoundStateChanged;
    Event<bool> OnMusicStateChanged;

    explicit GeneralSettingsService(SettingsStore& settings) : _settings(settings) {}

    bool IsSoundOn() const { return IsOn(SoundKey); }
    bool IsMusicOn() const { return IsOn(MusicKey); }
    bool IsVibroOn() const { return IsOn(VibrationKey); }
    void SetIsSoundOn(bool on) { Switch(SoundKey, on, OnSoundStateChanged); }
    void SetIsMusicOn(bool on) { Switch(MusicKey, on, OnMusicStateChanged); }
    void SetIsVibroOn(bool on) { Switch(VibrationKey, on, OnVibroStateChanged); }

private:
    bool IsOn(std::string_view key) const;
    void Switch(std::string_view key, bool on, const Event<bool>& changed);

    SettingsStore& _settings;
};

}  // namespace stackwagon
