#pragma once

#include "engine/core/math.h"

namespace stackwagon {

/// What the camera and the parallax follow.
class ICameraTarget {
public:
    virtual float xOffset() const = 0;  // extra horizontal offset of the camera
    virtual Vec3 Pos() const = 0;
    virtual float Velocity() const = 0;  // world units covered in the last physics step
    virtual float Speed() const = 0;

protected:
    ~ICameraTarget() = default;
};

}  // namespace stackwagon
