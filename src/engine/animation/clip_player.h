#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

struct AnimationClip;  // a record: engine/animation/animation_clip.h

/// Plays one clip at a time on the nodes below its own. Authored: clip, playOnEnable, unscaledTime.
class ClipPlayer : public Component {
public:
    const AnimationClip* clip = nullptr;

    void Describe(Fields& fields) override;

    /// Plays `clip` from its start.
    void Play();
    /// Cuts whatever is playing and makes `next` the clip.
    void Play(const AnimationClip& next);
    void Stop();
    bool IsPlaying() const;

    /// For the `Describe` of a component that will hand this player `other`: checks the nodes that it animates.
    void CheckClip(Fields& fields, std::string_view field, const AnimationClip& other) const;
};

}  // namespace stackwagon
