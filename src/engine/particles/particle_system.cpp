/*
 * Moves short-lived sprites each frame and turns them into sprite draws. A frame first ages and
 * moves the particles in the air, then works out how many new ones the burst, the rate and the
 * distance travelled call for. Play and Stop set flags and times on the systems at and below the
 * node; the particles themselves appear in a later OnAnimate. NewParticle and Draw have to agree
 * on the space that positions, velocities and floors are held in: the world's for `World`,
 * otherwise the node's own.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"

namespace stackwagon {
namespace {

constexpr int MaxParticles = 500;  // per system

// A curve without keys counts as a constant 1, so leaving the field out changes nothing.
float FactorAt(const Curve& curve, float share) {
    return curve.keys.empty() ? 1.f : curve.Evaluate(share);
}

float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * RadiansToDegrees;
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("sprites", sprites);
    fields.Optional("space", space);

    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("destroyWhenDone", destroyWhenDone);
    fields.Optional("loop", loop);
    fields.Optional("delay", delay);
    fields.Optional("duration", duration);
    fields.Optional("rate", rate);
    fields.Optional("rateOverDistance", rateOverDistance);
    fields.Optional("burst", burst);

    fields.Optional("area", area);
    fields.Optional("lifetime", lifetime);
    fields.Optional("speed", speed);
    fields.Optional("angle", angle);
    fields.Optional("size", size);
    fields.Optional("rotation", rotation);
    fields.Optional("spin", spin);
    fields.Optional("colors", colors);

    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("floor", floor);
    fields.Optional("alignToVelocity", alignToVelocity);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("alphaOverLife", alphaOverLife);
    fields.Optional("endColor", endColor);

    fields.Check(rate >= 0.f, "rate", "expected 0 or more");
    fields.Check(rateOverDistance >= 0.f, "rateOverDistance", "expected 0 or more");
    fields.Check(delay >= 0.f, "delay", "expected 0 or more");
    fields.Check(lifetime.x > 0.f && lifetime.y > 0.f, "lifetime", "expected more than 0");
    fields.Check(!sprites.empty() || (rate == 0.f && burst == 0), "sprites", "expected at least one entry");
    // With duration 0 a round ends in the frame it starts. A looping burst would then fire every
    // frame, and a rate that does not loop would cover 0 seconds and emit nothing.
    fields.Check(duration > 0.f || (loop ? burst == 0 : rate == 0.f), "duration",
                 "expected more than 0 for a rate that does not loop, or a burst that does");
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->_emitting = false;
}

// Forgetting the last position keeps a node that was moved between rounds from emitting for the
// whole jump.
void ParticleSystem::Restart() {
    _time = -delay;
    _lastPosition.reset();
    _emitting = _burstDue = _hasPlayed = true;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    _particles.clear();
    _emitting = _hasPlayed = false;
}

// Moving comes before emitting, so new particles keep age 0 and their birthplace until the next
// frame.
void ParticleSystem::OnAnimate() {
    if (IsPlaying()) {
        const float delta = Clock().Delta();
        MoveParticles(delta);
        if (_emitting) AdvanceEmission(delta);
    } else if (destroyWhenDone && _hasPlayed) {
        // A system further down that still plays keeps the node alive. `_hasPlayed` protects a
        // system that waits for its first Play().
        if (std::ranges::none_of(Owner().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying)) {
            Owner().Destroy();
        }
    }
}

void ParticleSystem::MoveParticles(float delta) {
    // Without the lower bound, strong drag in a long frame would reverse the velocity: drag 30
    // over 0.05 s gives 1 - 1.5 = -0.5, taken as 0.
    const float kept = std::max(1.f - drag * delta, 0.f);
    for (Particle& particle : _particles) {
        particle.age += delta;
        particle.velocity.y -= particle.gravity * delta;
        particle.velocity *= kept;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
        if (particle.position.y < particle.floor) {
            // Goes back along the path to where it crossed the floor. At height -0.2 with floor 0
            // and a vertical speed of -4, it crossed 0.05 s ago, so x goes back by 0.05 s of
            // travel too. The speed cannot be 0 here, because NewParticle starts no particle below
            // its floor.
            particle.position -= particle.velocity * ((particle.position.y - particle.floor) / particle.velocity.y);
            particle.position.y = particle.floor;
            particle.velocity = Vec2(0.f);
            particle.gravity = particle.spin = 0.f;
        }
    }
    std::erase_if(_particles, [](const Particle& old) { return old.age >= old.lifetime - GameClock::Tolerance; });
}

void ParticleSystem::AdvanceEmission(float delta) {
    // Time spent in the delay earns nothing: going from -0.01 to 0.02 counts as 0.02 seconds.
    const float start = std::max(_time, 0.f);
    _time += delta;
    if (_time < 0.f) return;

    if (_burstDue) Emit(burst);
    _burstDue = false;
    // A loop also counts the time past its end, since that remainder is where the next round
    // starts. A single round is cut off at its duration.
    _owed += rate * ((loop ? _time : std::min(_time, duration)) - start);
    if (rateOverDistance > 0.f) _owed += rateOverDistance * DistanceTravelled();
    // Whole particles are emitted and the fraction is kept: at 0.6 per frame, the first frame
    // emits none, the second emits 1 and carries 0.2. The tolerance lets 0.99999 count as 1, which
    // leaves `_owed` a hair below 0.
    const int due = ToInt(_owed + GameClock::Tolerance);
    _owed -= static_cast<float>(due);
    Emit(due);

    if (_time < duration - GameClock::Tolerance) return;
    _emitting = _burstDue = loop;
    // Carries the overshoot into the next round. Within the tolerance the difference can be
    // negative, and a time below 0 would read as a delay.
    _time = duration > 0.f ? std::max(_time - duration, 0.f) : 0.f;
}

// The first call of a round returns 0 and only records where the node is.
float ParticleSystem::DistanceTravelled() {
    const Vec2 position(Owner().Position());
    const float distance = glm::length(position - _lastPosition.value_or(position));
    _lastPosition = position;
    return distance;
}

void ParticleSystem::Emit(int count) {
    if (sprites.empty()) return;
    // What does not fit under the limit is lost, not postponed, as the caller has already taken it
    // off `_owed`.
    count = std::min(count, MaxParticles - static_cast<int>(_particles.size()));
    for (int i = 0; i < count; ++i) _particles.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    RandomSource& random = GetScene().Systems().cosmeticRandom;
    const auto within = [&random](Range range) { return random.Range(range.x, range.y); };
    const auto oneOf = [&random](const auto& list) { return list[random.Range(0, static_cast<int>(list.size()))]; };

    Particle particle;
    particle.sprite = oneOf(sprites);
    if (!colors.empty()) particle.color = oneOf(colors);
    // The area is centred on the node: a width of 4 gives -2 to 2.
    particle.position.x = area.x * within({-0.5f, 0.5f});
    particle.position.y = area.y * within({-0.5f, 0.5f});
    const float heading = within(angle) * DegreesToRadians;
    particle.velocity = Vec2(std::cos(heading), std::sin(heading)) * within(speed);
    particle.gravity = gravity;
    particle.size = within(size);
    particle.rotation = within(rotation);
    particle.spin = within(spin);
    particle.lifetime = within(lifetime);

    if (space == ParticleSpace::World) {
        const Affine& toWorld = Owner().LocalToWorld();
        // One factor for gravity and size, taken from the vertical axis. Gravity still pulls
        // straight down in the world, however the node is turned.
        const float scale = glm::length(toWorld.yAxis);
        particle.position = toWorld.Point(particle.position);
        particle.velocity = toWorld.Direction(particle.velocity);
        particle.gravity *= scale;
        particle.size *= scale;
        // An aligned particle gets the node's turn through its velocity already; adding it here
        // would count it twice.
        if (!alignToVelocity) particle.rotation += Owner().Rotation();
    }
    // Never above the birthplace, or the particle would count as fallen through at once and
    // MoveParticles would divide by a speed that may be 0.
    if (floor) particle.floor = std::min(within(*floor), particle.position.y);
    return particle;
}

void ParticleSystem::Draw(DrawList& list) const {
    if (_particles.empty()) return;
    // World particles were converted at birth, so applying the node's transform again would drag
    // them along with it.
    const Affine toWorld = space == ParticleSpace::World ? Affine{} : Owner().LocalToWorld();
    const float unitsPerPixel = space == ParticleSpace::Canvas ? 1.f : 1.f / Screen::PixelsPerUnit;
    for (const Particle& particle : _particles) {
        const float share = particle.age / particle.lifetime;
        const float degrees = particle.rotation + (alignToVelocity ? AngleOf(particle.velocity) : 0.f);
        const Vec2 scale(particle.size * FactorAt(sizeOverLife, share) * unitsPerPixel);
        Color color = endColor ? Lerp(particle.color, *endColor, share) : particle.color;
        color.a *= FactorAt(alphaOverLife, share);
        list.Add(SpriteDraw{particle.sprite, toWorld * Affine::From(particle.position, degrees, scale),
                            particle.sprite->box, color});
    }
}

}  // namespace stackwagon
