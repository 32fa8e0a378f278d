/*
 * Wraps one SDL_ttf font, reporting its measures in ems and its glyphs as white bitmaps, so that
 * callers can scale both freely.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <stdexcept>

namespace stackwagon {

Font::Font(int pixelSize, bool outline) : _pixelSize(pixelSize) {
    if (TTF_Init() == 0) _font.reset(TTF_OpenFont(STACKWAGON_FONT, pixelSize));
    if (!_font) throw std::runtime_error(fmt::format("Cannot open the font {}: {}", STACKWAGON_FONT, TTF_GetError()));
    // Glyphs are scaled when drawn, so fitting them to this size's pixels would only bend them.
    TTF_SetFontHinting(_font.get(), TTF_HINTING_NONE);
    // Whole pixels: a size of 100 gives an outline of 11.
    if (outline) TTF_SetFontOutline(_font.get(), pixelSize / OutlinesPerEm);
}

void Font::Closer::operator()(_TTF_Font* font) const {
    TTF_CloseFont(font);
    // SDL_ttf counts its initialisations; this gives back the constructor's.
    TTF_Quit();
}

Font::Metrics Font::Measure(char character) const {
    glm::ivec2 min(0);
    glm::ivec2 max(0);
    int advance = 0;
    TTF_GlyphMetrics32(_font.get(), character, &min.x, &max.x, &min.y, &max.y, &advance);
    const float em = 1.f / static_cast<float>(_pixelSize);
    // At size 100, ink from x = 10 to 50 has its centre at 0.3 ems.
    return {Vec2(min + max) * 0.5f * em, static_cast<float>(max.y) * em, static_cast<float>(advance) * em};
}

Bitmap Font::Render(char character) const {
    Bitmap glyph = Bitmap::Adopt(TTF_RenderGlyph32_Blended(_font.get(), character, {255, 255, 255, 255})).Trimmed();
    // This also whitens the transparent rim, which filtering would otherwise blend in as black.
    glyph.Whiten();
    return glyph;
}

}  // namespace stackwagon
