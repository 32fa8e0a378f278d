#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace stackwagon {

struct Field;

/// A sound file. May be empty.
struct SoundClip {
    std::string_view data;  // owned by the content
};

/// By its path.
void Read(const Field& field, SoundClip& clip);

/// The sound device, opened when the first sound plays. Without one, sources stay silent.
class Mixer {
public:
    Mixer();
    ~Mixer();

    /// Whether there is a device. Only the first call tries to open one.
    bool Open();

private:
    enum class State { Untried, Open, Unavailable };

    State _state = State::Untried;
};

class SoundSource : public Component {
public:
    SoundClip clip;
    float volume = 1.f;
    bool loop = false;

    /// From the start, in place of what it was playing.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    struct Voice;

    void OnDisable() override { Stop(); }

    std::shared_ptr<Voice> _voice;
};

}  // namespace stackwagon
