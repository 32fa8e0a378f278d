/*
 * Places rectangles one at a time with stb_rect_pack, on a skyline kept between calls so that
 * later ones avoid those already placed.
 */
#include "engine/render/rect_packer.h"

#include <stb_rect_pack.h>

#include <vector>

namespace stackwagon {

struct RectPacker::Skyline {
    stbrp_context context;
    std::vector<stbrp_node> nodes;
};

RectPacker::RectPacker(glm::ivec2 size) : _skyline(std::make_unique<Skyline>()) {
    // With a node for every column, the library need not round widths up.
    _skyline->nodes.resize(size.x);
    stbrp_init_target(&_skyline->context, size.x, size.y, _skyline->nodes.data(), size.x);
}

RectPacker::~RectPacker() = default;

std::optional<glm::ivec2> RectPacker::Place(glm::ivec2 size) {
    stbrp_rect rect{};
    rect.w = size.x;
    rect.h = size.y;
    if (!stbrp_pack_rects(&_skyline->context, &rect, 1)) return std::nullopt;
    return glm::ivec2(rect.x, rect.y);
}

}  // namespace stackwagon
