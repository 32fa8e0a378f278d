#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "engine/content/sprite.h"
#include "engine/core/curve.h"
#include "engine/render/drawable.h"

namespace stackwagon {

enum class ParticleSpace {
    World,   // particles stay behind when the node moves
    Local,   // they move with it
    Canvas,  // they move with it, and lengths are a canvas's pixels
};

constexpr auto EnumNames(ParticleSpace) {
    return std::array{"world", "local", "canvas"};
}

/// Emits and draws short-lived sprites. Playing and stopping include the systems below its node.
/// docs/effects.md explains the fields.
class ParticleSystem : public Drawable {
public:
    /// Each particle draws a value between the two.
    using Range = Vec2;

    std::vector<const Sprite*> sprites;
    ParticleSpace space = ParticleSpace::World;

    bool playOnEnable = true;
    bool destroyWhenDone = false;
    bool loop = false;
    float delay = 0.f;             // seconds
    float duration = 0.f;          // seconds
    float rate = 0.f;              // per second
    float rateOverDistance = 0.f;  // per world unit that the node travels
    int burst = 0;

    Vec2 area{0.f};
    Range lifetime{1.f};  // seconds
    Range speed{0.f};
    Range angle{0.f, 360.f};  // degrees
    Range size{1.f};          // times the sprite's own
    Range rotation{0.f};      // degrees
    Range spin{0.f};          // degrees per second
    std::vector<Color> colors;

    float gravity = 0.f;
    float drag = 0.f;            // per second
    std::optional<Range> floor;  // the height at which particles come to rest
    bool alignToVelocity = false;
    Curve sizeOverLife;
    Curve alphaOverLife;
    std::optional<Color> endColor;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

    /// Starts emitting from the beginning; particles in the air live on.
    void Play();
    /// Stops emitting; particles in the air live on.
    void Stop();
    bool IsEmitting() const { return _emitting; }
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }

private:
    struct Particle {
        const Sprite* sprite = nullptr;
        Color color{1.f};
        Vec2 position{0.f};
        Vec2 velocity{0.f};
        float gravity = 0.f;
        float floor = std::numeric_limits<float>::lowest();
        float size = 1.f;
        float rotation = 0.f;
        float spin = 0.f;
        float age = 0.f;
        float lifetime = 0.f;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    void Restart();
    void MoveParticles(float delta);
    void AdvanceEmission(float delta);
    float DistanceTravelled();
    void Emit(int count);
    Particle NewParticle() const;

    std::vector<Particle> _particles;
    float _time = 0.f;  // seconds into this round; below 0 during the delay
    float _owed = 0.f;  // the share of a particle that the rate has built up
    std::optional<Vec2> _lastPosition;
    bool _emitting = false;
    bool _burstDue = false;
    bool _hasPlayed = false;
};

}  // namespace stackwagon
