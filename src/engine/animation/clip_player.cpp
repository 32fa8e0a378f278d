/*
 * Plays a clip by advancing a playhead on each animate step and writing the pose through a rig.
 * Every clip, whether checked during `Describe` or first met while posing, goes through `Learn`
 * into one growing layout, and the `Bind` that follows extends the rig by whatever was new.
 */
#include "engine/animation/clip_player.h"

#include "engine/content/fields.h"

namespace stackwagon {

void ClipPlayer::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("unscaledTime", unscaledTime);
    fields.Check(clip || !playOnEnable, "clip", "expected a clip to play on enable");
    if (clip) CheckClip(fields, "clip", *clip);
}

void ClipPlayer::CheckClip(Fields& fields, std::string_view field, const AnimationClip& other) {
    Learn(other, field);
    const std::string problem = _rig.Bind(_layout, Owner());
    fields.Check(problem.empty(), field, problem);
}

std::vector<NamedClip> ClipPlayer::Clips() const {
    std::vector<NamedClip> clips;
    for (const KnownClip& known : _known) clips.push_back(known.named);
    return clips;
}

void ClipPlayer::Play() {
    _playing = clip;
    _playhead = {};
    if (_playing) Pose();
}

void ClipPlayer::Play(const AnimationClip& next) {
    clip = &next;
    Play();
}

void ClipPlayer::OnEnable() {
    if (!playOnEnable) return;
    // Not posed yet: whoever made the node may still move it, and that belongs to the rest pose.
    _playing = clip;
    _playhead = {};
}

void ClipPlayer::OnAnimate() {
    if (!_playing) return;
    DueEvents due;
    _playhead.Advance(*_playing, unscaledTime ? GameClock::Step : Clock().Delta(), &due);
    Pose();
    // Posing can activate nodes and so run callbacks that stop the player, hence the second look
    // at `_playing`. Stopping comes before the events go out, so a clip that a listener starts
    // isn't stopped here.
    if (_playing && !_playing->loop && _playhead.HasReached(*_playing, 1.f)) Stop();
    SendAnimationEvents(Owner(), due);
}

const ClipPlayer::KnownClip& ClipPlayer::Learn(const AnimationClip& other, std::string_view name) {
    for (const KnownClip& known : _known) {
        if (known.named.clip == &other) return known;
    }
    return _known.emplace_back(KnownClip{{std::string(name), &other}, _layout.Add(other)});
}

void ClipPlayer::Pose() {
    // `Play` also takes clips that were never checked, so the clip is learned and bound here if it
    // is new.
    const KnownClip& known = Learn(*_playing, "clip");
    _rig.Bind(_layout, Owner());
    _rig.Pose(*_playing, known.slots, _playhead.Time());
}

}  // namespace stackwagon
