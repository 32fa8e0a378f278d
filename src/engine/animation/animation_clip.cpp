/*
 * Turns authored keyframe tracks into one track per channel and computes a track's value at a
 * given time. Loading goes from the clip to its tracks to their keys, and each step hands its
 * easing down as the default for the next. A property such as scale fans out into several tracks
 * that share their key times. Evaluation relies on what loading enforces: a track has at least one
 * key, and key times do not fall.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/animation/field_reader.h"

namespace stackwagon {
namespace {

enum class Property { X, Y, Rotation, Scale, ScaleY, Color, Alpha, Active, Sprite };

constexpr auto EnumNames(Property) {
    return std::array{"x", "y", "rotation", "scale", "scaleY", "color", "alpha", "active", "sprite"};
}

// The order matters: ReadKey gives component i of the authored value to the i-th track made from
// this list.
std::vector<Channel> ChannelsOf(Property property) {
    switch (property) {
        case Property::X: return {Channel::X};
        case Property::Y: return {Channel::Y};
        case Property::Rotation: return {Channel::Rotation};
        case Property::Scale: return {Channel::ScaleX, Channel::ScaleY};
        case Property::ScaleY: return {Channel::ScaleY};
        case Property::Color: return {Channel::Red, Channel::Green, Channel::Blue};
        case Property::Alpha: return {Channel::Alpha};
        case Property::Active: return {Channel::Active};
        case Property::Sprite: return {Channel::Sprite};
    }
    return {};
}

template <class T>
T ReadAs(const Field& field) {
    T value{};
    Read(field, value);
    return value;
}

/// Adds one authored key to each of the tracks that its property drives.
void ReadKey(const Field& field, Property property, Easing easing, std::span<AnimationTrack> tracks) {
    const std::size_t size = field.Items().size();
    if (size != 2 && size != 3) field.Fail("expected [time, value] or [time, value, easing]");

    AnimationKey key{.time = ReadAs<float>(field.Item(0)), .easing = easing};
    if (size == 3) Read(field.Item(2), key.easing);
    // Tracks of one property get the same times, so the first speaks for all. Equal times are let
    // through and make a jump: after a key at 1, another at 1 passes, but one at 0.9 fails.
    const float earliest = tracks[0].keys.empty() ? 0.f : tracks[0].keys.back().time;
    if (key.time < earliest) field.Fail("expected times that start at 0 or later and do not fall");

    const Field value = field.Item(1);
    Color values{0.f};
    switch (property) {
        case Property::Scale: values = Color(ReadAs<Vec2>(value), 0.f, 0.f); break;
        case Property::Color:
            Read(value, values);
            if (values.a != 1.f) value.Fail("expected an opaque colour: alpha has a track of its own");
            break;
        case Property::Active: values[0] = ReadAs<bool>(value) ? 1.f : 0.f; break;
        case Property::Sprite: Read(value, key.sprite); break;
        default: Read(value, values[0]);
    }
    for (int i = 0; i < std::ssize(tracks); ++i) {
        key.value = values[i];
        tracks[i].keys.push_back(key);
    }
}

void ReadTrack(const Field& field, Easing easing, std::vector<AnimationTrack>& tracks) {
    Fields fields(field);
    std::string node = ".";
    Property property{};
    fields.Optional("node", node);
    fields.Required("property", property);
    fields.Optional("easing", easing);

    const std::size_t first = tracks.size();
    for (const Channel channel : ChannelsOf(property)) {
        // Compares channels, not properties, so a scale track and a scaleY track on one node clash
        // over ScaleY.
        const auto isSame = [&](const AnimationTrack& track) { return track.channel == channel && track.node == node; };
        fields.Check(std::ranges::none_of(tracks, isSame), "property", "an earlier track already animates this");
        tracks.push_back({node, channel, {}});
    }
    // Runs only once Required reads the keys, when all tracks of the property exist, so no growing
    // vector can leave the span dangling.
    auto keys = EachItem([&](const Field& key) { ReadKey(key, property, easing, std::span(tracks).subspan(first)); });
    fields.Required("keys", keys);
    fields.Check(!tracks.back().keys.empty(), "keys", "expected at least one entry");
    fields.RejectUnknown();
}

}  // namespace

// Steps forward while the next key is due, so of several keys at one time the last wins. The keys
// must not be empty.
const AnimationKey& AnimationTrack::KeyAt(float time) const {
    const AnimationKey* key = keys.data();
    while (key != &keys.back() && key[1].time <= time) ++key;
    return *key;
}

float AnimationTrack::Evaluate(float time) const {
    const AnimationKey& from = KeyAt(time);
    // Covers times before the first key, on a key and after the last. Past this line from.time <
    // time < to.time, so the division below has no zero divisor.
    if (&from == &keys.back() || time <= from.time) return from.value;
    const AnimationKey& to = *(&from + 1);
    if (to.value == from.value) return from.value;
    // With linear easing and keys of value 0 at 1 s and 10 at 3 s, time 2 gives a share of 0.5 and
    // the value 5.
    return Lerp(from.value, to.value, Ease(to.easing, (time - from.time) / (to.time - from.time)));
}

void AnimationEvent::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Required("name", name);
    fields.Optional("argument", argument);
    fields.Check(time >= 0.f, "time", "expected 0 or more");
}

void AnimationClip::Describe(Fields& fields) {
    Easing easing = Easing::InOutSine;
    fields.Optional("easing", easing);
    fields.Optional("loop", loop);
    auto trackReader = EachItem([&](const Field& track) { ReadTrack(track, easing, tracks); });
    fields.Optional("tracks", trackReader);
    fields.Optional("events", events);
    // Sorting puts the latest event last for the line below; a stable sort keeps the authored
    // order among events at one time.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);

    float end = events.empty() ? 0.f : events.back().time;
    for (const AnimationTrack& track : tracks) end = std::max(end, track.keys.back().time);
    length = end;
    // A missing length keeps the computed end: with the last key at 1.5 and the last event at 2 it
    // is 2, and an authored 1.8 fails the check.
    fields.Optional("length", length);
    fields.Check(length >= end, "length", "expected no less than the time of the last key or event");
    fields.Check(!loop || length > 0.f, "length", "expected more than 0 for a clip that loops");
}

}  // namespace stackwagon
