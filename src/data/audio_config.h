#pragma once

#include "engine/platform/sound.h"

namespace stackwagon {

/// The game's sounds. Any clip may be left out.
struct AudioConfig {
    SoundClip levelWonSound;
    float levelWonVolume = 1.f;
    SoundClip buttonUISound;
    float buttonUISoundVolume = 1.f;
    SoundClip nextLevelSound;
    float nextLevelVolume = 1.f;
    SoundClip backgroundMusic;
    float musicVolume = 1.f;
    SoundClip failSound;
    SoundClip hintClip;

    void Describe(Fields& fields);
};

}  // namespace stackwagon
