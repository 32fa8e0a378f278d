/*
 * Plays clips through three sources: one for the game, one for the interface and one for looping
 * music. The short sounds share `PlaySound`, which picks the clip and, where given, the volume out
 * of the current config through member pointers. Music has its own path, which leaves a running
 * track alone and keeps the volume set when the source was made.
 */
#include "frame/audio_service.h"

#include "engine/scene/scene.h"
#include "frame/general_settings_service.h"

namespace stackwagon {

// Takes only the music volume from `audio` and does not store it; `currentAudioConfig` has to be
// set separately.
void AudioService::MakeAudioSources(const AudioConfig& audio) {
    soundMusicHolder = _scene.CreateNode("Sounds And Music");
    soundMusicHolder->KeepAcrossScenes();

    soundObject = _scene.CreateNode("Game Sounds", soundMusicHolder.Get());
    audioSourceSounds = soundObject->Add<SoundSource>();
    soundObjectForUi = _scene.CreateNode("UISounds", soundMusicHolder.Get());
    audioSourceForUi = soundObjectForUi->Add<SoundSource>();
    soundObjectMusic = _scene.CreateNode("MusicSource", soundMusicHolder.Get());
    audioSourceForMusic = soundObjectMusic->Add<SoundSource>();
    audioSourceForMusic->volume = audio.musicVolume;
    audioSourceForMusic->loop = true;
}

void AudioService::WinSound() {
    PlaySound(audioSourceSounds, &AudioConfig::levelWonSound, &AudioConfig::levelWonVolume);
}

void AudioService::FailSound() {
    PlaySound(audioSourceSounds, &AudioConfig::failSound);
}

void AudioService::HintSound() {
    PlaySound(audioSourceSounds, &AudioConfig::hintClip);
}

void AudioService::NextLevelSound() {
    PlaySound(audioSourceSounds, &AudioConfig::nextLevelSound, &AudioConfig::nextLevelVolume);
}

void AudioService::ButtonUISound() {
    PlaySound(audioSourceForUi, &AudioConfig::buttonUISound, &AudioConfig::buttonUISoundVolume);
}

void AudioService::BackgroundMusic() {
    if (!currentAudioConfig || !_generalSettingsService.IsMusicOn()) return;
    if (!audioSourceForMusic || audioSourceForMusic->IsPlaying()) return;
    audioSourceForMusic->clip = currentAudioConfig->backgroundMusic;
    audioSourceForMusic->Play();
}

void AudioService::MusicStateChanged(bool state) {
    if (state) {
        // This asks the settings again, so the switch must be saved before this call, or the music
        // stays off.
        BackgroundMusic();
    } else if (audioSourceForMusic) {
        audioSourceForMusic->Stop();
    }
}

void AudioService::PlaySound(const Ref<SoundSource>& source, SoundClip AudioConfig::*clip, float AudioConfig::*volume) {
    if (!currentAudioConfig || !source || !_generalSettingsService.IsSoundOn()) return;
    // The volume stays on the shared source: a fail sound after a win sound plays at
    // `levelWonVolume`.
    if (volume) source->volume = currentAudioConfig->*volume;
    source->clip = currentAudioConfig->*clip;
    source->Play();
}

}  // namespace stackwagon
