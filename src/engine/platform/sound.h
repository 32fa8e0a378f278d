#pragma once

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
};

class SoundSource : public Component {
public:
    SoundClip clip;
    float volume = 1.f;
    bool loop = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
};

}  // namespace stackwagon
