#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/screen.h"

namespace stackwagon {

/// One SVG file. Its pixels are screen pixels, and the origin of its view box is its pivot.
struct Sprite {
    std::string path;
    std::string svg;
    int index = 0;          // in `Content::Sprites`
    Bounds box;             // pixels from the pivot, y up
    glm::vec4 border{0.f};  // left, top, right, bottom in pixels: the rim that slicing does not stretch

    /// Reads the root element. Throws `ContentError`.
    static Sprite Parse(std::string path, std::string svg);

    Bounds WorldBox() const { return {box.center / Screen::PixelsPerUnit, box.size / Screen::PixelsPerUnit}; }
    /// The file's name without folders and extension.
    std::string Name() const;
};

}  // namespace stackwagon
