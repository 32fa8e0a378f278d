#pragma once

namespace stackwagon {

class SettingsStore;
struct LevelSequence;

/// The saved place in the campaign.
class GeneralProgressService {
public:
    GeneralProgressService(const LevelSequence& levelSequence, SettingsStore& settings)
        : _levelSequence(levelSequence), _settings(settings) {}

    void Initialize();

    /// 0 until `Initialize`.
    int LevelsCount() const { return _levelsCount; }

    /// Into the level list. It is never negative, and wraps when it is read.
    int LevelIndex() const;
    void SetLevelIndex(int index);
    /// What the player is shown: from 1, and it never wraps.
    int LevelShowNumber() const;
    void SetLevelShowNumber(int number);
    /// The stages of all levels won so far.
    int CurrentLogicalStageIndex() const;
    void SetCurrentLogicalStageIndex(int index);
    int Lap() const;
    void SetLap(int lap);

private:
    const LevelSequence& _levelSequence;
    SettingsStore& _settings;
    int _levelsCount = 0;
};

}  // namespace stackwagon
