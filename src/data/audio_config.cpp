/*
 * Reads the sounds and their volumes from content, all of them optional: a clip left out stays
 * empty and a volume left out stays at 1.
 */
#include "data/audio_config.h"

#include "engine/content/fields.h"

namespace stackwagon {

void AudioConfig::Describe(Fields& fields) {
    fields.Optional("levelWonSound", levelWonSound);
    fields.Optional("levelWonVolume", levelWonVolume);
    fields.Optional("buttonUISound", buttonUISound);
    fields.Optional("buttonUISoundVolume", buttonUISoundVolume);
    fields.Optional("nextLevelSound", nextLevelSound);
    fields.Optional("nextLevelVolume", nextLevelVolume);
    fields.Optional("backgroundMusic", backgroundMusic);
    fields.Optional("musicVolume", musicVolume);
    // The last two clips have no volume field to go with them.
    fields.Optional("failSound", failSound);
    fields.Optional("hintClip", hintClip);
}

}  // namespace stackwagon
