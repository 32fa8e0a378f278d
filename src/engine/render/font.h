#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

struct _TTF_Font;

namespace stackwagon {

/// The game's typeface at one size. Open and close fonts on one thread; in between each may work on its own.
class Font {
public:
    static constexpr char FirstCharacter = ' ';
    static constexpr char LastCharacter = '~';
    static constexpr int OutlinesPerEm = 9;  // the font's size over the thickness of its outline

    /// Lengths are ems, y up from the pen on the baseline.
    struct Metrics {
        Vec2 inkCenter{0.f};
        float inkTop = 0.f;
        float advance = 0.f;
    };

    /// Throws if the font file is missing.
    Font(int pixelSize, bool outline);

    Metrics Measure(char character) const;
    /// White, and trimmed around its ink. For an outline font, the outline alone.
    Bitmap Render(char character) const;

private:
    struct Closer {
        void operator()(_TTF_Font* font) const;
    };

    std::unique_ptr<_TTF_Font, Closer> _font;
    int _pixelSize;
};

}  // namespace stackwagon
