#pragma once

namespace stackwagon {

/// A base for fighters that live outside the scene.
class Hero {
public:
    float health = 0.f;
    float damage = 0.f;

    virtual ~Hero() = default;

    virtual void Attack() = 0;
    virtual void TakeDamage(float amount) = 0;
};

}  // namespace stackwagon
