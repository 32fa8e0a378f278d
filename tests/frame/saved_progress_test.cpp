/*
 * Checks what the game keeps between runs, and the sound volumes that depend on one of the saved
 * switches. Progress and switches hold their values in a SettingsStore, so a test can write a raw
 * value under a key and see how the service reads it. The file tests open the same folder several
 * times in turn, each time as a new run of the game. The audio test uses source volumes as
 * evidence of whether a sound was set up.
 */
#include <cstdlib>

#include "data/level_config.h"
#include "frame/audio_service.h"
#include "frame/general_progress_service.h"
#include "frame/general_settings_service.h"
#include "frame/my_tools.h"
#include "support/engine_rig.h"
#include "support/temp_folder.h"

namespace stackwagon {

namespace {

// The five configs are null pointers, since only their count matters here: it is what the level
// index wraps around.
const LevelSequence FiveLevels{.levels = std::vector<const LevelConfig*>(5)};

TEST(GeneralProgressService, TheLevelIndexWrapsAndIsNeverNegative) {
    SettingsStore save;
    GeneralProgressService progress(FiveLevels, save);
    progress.SetLevelIndex(7);
    EXPECT_EQ(progress.LevelIndex(), 7) << "before the levels are counted";

    progress.Initialize();
    // Stored past the setter, to test the reading alone: 5 and 7 wrap to 0 and 2 over five levels,
    // while -3 becomes 0 and does not wrap to 2.
    for (const auto& [stored, read] : {std::pair{4, 4}, {5, 0}, {7, 2}, {-3, 0}}) {
        save.SetInt("ClassicLevelIndexKey", stored);
        EXPECT_EQ(progress.LevelIndex(), read) << stored;
    }
    progress.SetLevelIndex(-1);
    // The fallback of 99 proves that a 0 was really written.
    EXPECT_EQ(save.GetInt("ClassicLevelIndexKey", 99), 0);
}

TEST(GeneralSettingsService, ASwitchTellsItsOwnListenersAndAnyNonZeroIsOn) {
    SettingsStore save;
    GeneralSettingsService switches(save);
    Tracked listener;
    std::vector<bool> heard;
    switches.OnMusicStateChanged.Attach(listener, [&](bool on) { heard.push_back(on); });
    switches.SetIsMusicOn(false);
    switches.SetIsSoundOn(false);
    switches.SetIsMusicOn(true);
    // Two entries for three calls: the change of the sound switch in between did not reach the
    // music listener.
    EXPECT_EQ(heard, (std::vector{false, true}));

    save.SetInt("Sound", -7);
    EXPECT_TRUE(switches.IsSoundOn());
}

class SaveFileTest : public testing::Test {
protected:
    // One run of the game. The store is declared first because the two services are built on it,
    // and the destructor commits it, so a run's values reach the file when its scope closes.
    struct Run {
        SettingsStore save;
        GeneralProgressService progress{FiveLevels, save};
        GeneralSettingsService switches{save};

        explicit Run(const TempFolder& folder) : save(folder.path) { progress.Initialize(); }
        ~Run() { save.Commit(); }

        std::vector<int> Values() const {
            return {progress.LevelIndex(), progress.LevelShowNumber(), progress.CurrentLogicalStageIndex(),
                    progress.Lap(),        switches.IsSoundOn(),       switches.IsMusicOn(),
                    switches.IsVibroOn()};
        }
    };

    const TempFolder folder;
};

TEST_F(SaveFileTest, ProgressStartsFromItsDefaultsAndSurvivesUnderItsKeys) {
    // In the order of Values(), with the switches as 0 or 1: the show number starts at 1 and all
    // three switches start on.
    const std::vector fresh{0, 1, 0, 0, 1, 1, 1};
    {
        Run first(folder);
        EXPECT_EQ(first.Values(), fresh);
        first.progress.SetLevelIndex(8);
        first.progress.SetLevelShowNumber(9);
        first.progress.SetCurrentLogicalStageIndex(24);
        first.progress.SetLap(2);
        first.switches.SetIsSoundOn(false);
        first.switches.SetIsMusicOn(true);
        first.switches.SetIsVibroOn(false);
    }
    {
        Run second(folder);
        // The index was saved as 8 and reads as 3, because it wraps on reading and the file keeps
        // the raw value.
        EXPECT_EQ(second.Values(), (std::vector{3, 9, 24, 2, 0, 1, 0}));
        // The keys are spelled out because a renamed one would make existing saves read as
        // defaults. The fallback of -1 below tells a missing key from a stored 0.
        const std::pair<const char*, int> stored[] = {{"ClassicLevelIndexKey", 8},
                                                      {"ClassicLevelShowNumKey", 9},
                                                      {"CurrentLogicalStageKey", 24},
                                                      {"ClassicLapKey", 2},
                                                      {"Sound", 0},
                                                      {"Music", 1},
                                                      {"Vibration", 0}};
        for (const auto& [key, value] : stored) EXPECT_EQ(second.save.GetInt(key, -1), value) << key;
        // The clearing is committed when this run ends, which is before the next one opens the
        // folder.
        MyTools::ClearCache(second.save);
    }
    EXPECT_EQ(Run(folder).Values(), fresh);
}

TEST(AudioService, SetsUpItsSourcesOnlyWithAConfigAndWhileSoundIsOn) {
    EngineRig rig;
    GeneralSettingsService switches(rig.settings);
    AudioService audio(switches, rig.scene);
    const AudioConfig config{.levelWonVolume = 0.5f, .nextLevelVolume = 0.25f, .musicVolume = 0.75f};
    // These two calls come before any source exists and must do nothing.
    audio.WinSound();
    audio.MusicStateChanged(false);
    audio.MakeAudioSources(config);
    audio.WinSound();
    audio.BackgroundMusic();
    // The sources exist by now, but currentAudioConfig is not yet set, so the win sound has left
    // its source at full volume.
    EXPECT_EQ(audio.audioSourceSounds->volume, 1.f);
    EXPECT_EQ(audio.audioSourceForMusic->volume, 0.75f);

    audio.currentAudioConfig = &config;
    audio.WinSound();
    audio.FailSound();
    EXPECT_EQ(audio.audioSourceSounds->volume, 0.5f);
    switches.SetIsSoundOn(false);
    audio.NextLevelSound();
    // A volume of 0.25 here would mean that the next level sound was set up although the switch is
    // off.
    EXPECT_EQ(audio.audioSourceSounds->volume, 0.5f);
}

}  // namespace

}  // namespace stackwagon
