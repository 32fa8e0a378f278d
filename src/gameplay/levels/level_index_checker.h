#pragma once

namespace stackwagon {

class SettingsStore;

/// Remembers, across runs, which level was loaded last, so that a retry skips the start portal.
class LevelIndexChecker {
public:
    explicit LevelIndexChecker(SettingsStore& settings) : _settings(settings) {}

    int CurrentLevelIndex() const;  // -1 before the first load
    /// Whether `newIndex` differs from the remembered index, which it then replaces.
    bool IsNewLevel(int newIndex);

private:
    SettingsStore& _settings;
};

}  // namespace stackwagon
