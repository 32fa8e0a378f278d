/*
 * Plays sound clips through SDL_mixer and stays silent when there is no device. Play has the
 * scene's Mixer open the device on first need, decodes the clip and puts it on a free channel. The
 * resulting Voice owns the decoded sound, so dropping it is all that Stop does.
 */
#include "engine/platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace stackwagon {

void Read(const Field& field, SoundClip& clip) {
    const std::string* data = field.content.FindRawFile(field.Text());
    if (!data) field.Fail(fmt::format("no sound file \"{}\"", field.Text()));
    // Only a view is kept, so the content's string has to outlive the clip.
    clip.data = *data;
}

Mixer::Mixer() = default;

Mixer::~Mixer() {
    // After a failed attempt Open has already given the subsystem back.
    if (_state != State::Open) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::Open() {
    if (_state == State::Untried) {
        constexpr int BufferSamples = 1024;
        const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        const bool opened = hasDriver && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS,
                                                       BufferSamples) == 0;
        _state = opened ? State::Open : State::Unavailable;
        if (!opened) LogInfo(fmt::format("Playing without sound: {}", SDL_GetError()));
        // The driver started but the device did not open, so the subsystem is released here; the
        // destructor will not do it.
        if (!opened && hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return _state == State::Open;
}

/// A decoded clip on a channel. Freeing it silences the channel.
struct SoundSource::Voice {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
    int channel = -1;
};

void SoundSource::Play() {
    Stop();
    // The device is asked for last, so an empty clip never opens it.
    if (!IsRunning() || clip.data.empty() || !GetScene().Systems().mixer.Open()) return;

    auto voice = std::make_shared<Voice>();
    // The final 1 lets the mixer free the reader. The decoded chunk has its own memory.
    voice->chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.data.data(), static_cast<int>(clip.data.size())), 1));
    if (!voice->chunk) {
        LogError(fmt::format("Cannot play a sound: {}", SDL_GetError()));
        return;
    }
    // A volume of 0.5 gives 64 of SDL's 128 steps.
    Mix_VolumeChunk(voice->chunk.get(), ToInt(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    voice->channel = Mix_PlayChannel(-1, voice->chunk.get(), loop ? -1 : 0);
    // With no channel free, the voice is dropped and the sound is skipped.
    if (voice->channel >= 0) _voice = std::move(voice);
}

void SoundSource::Stop() {
    _voice.reset();
}

bool SoundSource::IsPlaying() const {
    // A channel that has finished goes to the next sound.
    return _voice && Mix_Playing(_voice->channel) && Mix_GetChunk(_voice->channel) == _voice->chunk.get();
}

}  // namespace stackwagon
