#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>

namespace stackwagon {

/// Hands out room in a rectangle, from the top down. It packs best when the tallest pieces come first.
class RectPacker {
public:
    explicit RectPacker(glm::ivec2 size);
    ~RectPacker();

    /// The piece's top left corner, unless there is no room for it.
    std::optional<glm::ivec2> Place(glm::ivec2 size);

private:
    struct Skyline;

    std::unique_ptr<Skyline> _skyline;
};

}  // namespace stackwagon
