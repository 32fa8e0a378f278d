#pragma once

#include "data/audio_config.h"
#include "engine/scene/node.h"

namespace stackwagon {

class GeneralSettingsService;

/// Plays the sounds of an `AudioConfig`, as far as the player's switches allow. It is silent until it has been given
/// `currentAudioConfig` and `MakeAudioSources` has run, which the game does not do yet.
class AudioService {
public:
    const AudioConfig* currentAudioConfig = nullptr;

    Ref<Node> soundMusicHolder;
    Ref<Node> soundObject;
    Ref<Node> soundObjectForUi;
    Ref<Node> soundObjectForDrawing;  // reserved
    Ref<Node> soundObjectMusic;
    Ref<SoundSource> audioSourceSounds;
    Ref<SoundSource> audioSourceForUi;
    Ref<SoundSource> audioSourceForDrawing;  // reserved
    Ref<SoundSource> audioSourceForMusic;

    AudioService(GeneralSettingsService& generalSettingsService, Scene& scene)
        : _generalSettingsService(generalSettingsService), _scene(scene) {}

    void Initialize() {}
    void MakeAudioSources(const AudioConfig& audio);

    void WinSound();
    void FailSound();
    void HintSound();
    void NextLevelSound();
    void ButtonUISound();
    void BackgroundMusic();
    void MusicStateChanged(bool state);

private:
    /// Without a `volume` the source keeps the one it has.
    void PlaySound(const Ref<SoundSource>& source, SoundClip AudioConfig::*clip, float AudioConfig::*volume = nullptr);

    GeneralSettingsService& _generalSettingsService;
    Scene& _scene;
};

}  // namespace stackwagon
