#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/playhead.h"
#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace stackwagon {

/// Plays one clip at a time on the nodes below its own. The last pose stays when a clip ends or is stopped, and
/// disabling the player stops it. Authored: clip, playOnEnable, unscaledTime.
class ClipPlayer : public Component {
public:
    const AnimationClip* clip = nullptr;
    bool playOnEnable = false;
    bool unscaledTime = false;

    void Describe(Fields& fields) override;

    /// Plays `clip` from its start, whose pose shows at once.
    void Play();
    /// Cuts whatever is playing and makes `next` the clip.
    void Play(const AnimationClip& next);
    void Stop() { _playing = nullptr; }
    bool IsPlaying() const { return _playing != nullptr; }
    /// Seconds into the clip that plays, or at which the last one stopped.
    float Time() const { return _playhead.Time(); }

    /// For the `Describe` of a component that will hand this player `other`: checks the nodes that it animates.
    void CheckClip(Fields& fields, std::string_view field, const AnimationClip& other);
    /// The authored clip and the checked ones, by the names of their fields.
    std::vector<NamedClip> Clips() const;

private:
    struct KnownClip {
        NamedClip named;
        std::vector<int> slots;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnAnimate() override;

    const KnownClip& Learn(const AnimationClip& other, std::string_view name);
    void Pose();

    std::vector<KnownClip> _known;
    RigLayout _layout;
    Rig _rig;
    const AnimationClip* _playing = nullptr;
    Playhead _playhead;
};

}  // namespace stackwagon
