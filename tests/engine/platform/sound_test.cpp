/*
 * Checks when a looping sound counts as playing, with an audio device and without one.
 */
#include <cstdlib>

#include "support/engine_rig.h"

namespace stackwagon {
namespace {

using namespace std::string_literals;

// Four samples of 8-bit mono at 8 kHz.
const std::string Beep = "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\4\0\0\0zZzZ"s;

TEST(SoundSource, PlaysUntilItsNodeIsDeactivatedAndIsSilentWithoutADevice) {
    for (const bool hasDevice : {true, false}) {
        // SDL reads this variable when audio starts, so it is set before the rig is built.
        setenv("SDL_AUDIODRIVER", hasDevice ? "dummy" : "none", 1);
        EngineRig rig;
        auto& source = rig.scene.CreateNode("Music").Add<SoundSource>();
        source.clip.data = Beep;
        // Four samples at 8 kHz last 0.5 ms, so an unlooped clip could end before the check.
        source.loop = true;
        source.Play();
        EXPECT_EQ(source.IsPlaying(), hasDevice);
        source.Owner().SetActive(false);
        EXPECT_FALSE(source.IsPlaying());
    }
}

}  // namespace
}  // namespace stackwagon
