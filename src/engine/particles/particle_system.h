#pragma once

#include "engine/render/drawable.h"

namespace stackwagon {

/// Emits and draws short-lived sprites. Playing and stopping include the systems below its node.
class ParticleSystem : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

    /// Starts emitting from the beginning; particles in the air live on.
    void Play();
    /// Stops emitting; particles in the air live on.
    void Stop();
    bool IsEmitting() const;
    bool IsPlaying() const;  // emitting, or some particle lives
};

}  // namespace stackwagon
