/*
 * Reads the opening <svg> tag by plain text search, without an XML parser, and turns its view box
 * into a box in pixels around the pivot. `Parse` cuts out the tag, makes its separators uniform,
 * and takes each attribute through `Numbers`; the first rule that does not hold throws a
 * `ContentError` with the path and the field. The SVG text itself is kept unchanged.
 */
#include "engine/content/sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/content/content.h"

namespace stackwagon {
namespace {

constexpr float LargestSide = 2000.f;  // pixels; has to fit on an atlas page

/// The numbers in an attribute of `tag`; empty if it has no such attribute.
std::vector<float> Numbers(std::string_view tag, std::string_view attribute) {
    // The leading space keeps "width" from matching inside "stroke-width". It is also why `Parse`
    // turns line breaks and tabs into spaces first.
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = tag.find(opening);
    if (start == tag.npos) return {};
    tag.remove_prefix(start + opening.size());

    std::istringstream text{std::string(tag.substr(0, tag.find('"')))};
    std::vector<float> numbers;
    for (float number; text >> number;) numbers.push_back(number);
    return numbers;
}

}  // namespace

Sprite Sprite::Parse(std::string path, std::string svg) {
    const auto check = [&path](bool holds, std::string_view field, std::string_view expected) {
        if (!holds) throw ContentError(fmt::format("{}: {}: expected {}", path, field, expected));
    };

    const std::size_t start = svg.find("<svg");
    check(start != svg.npos && svg.find("</svg>", start) != svg.npos, "svg", "a complete <svg> element");
    std::string tag = svg.substr(start, svg.find('>', start) - start);
    std::ranges::replace_if(
        tag, [](char c) { return c == '\n' || c == '\r' || c == '\t' || c == ','; }, ' ');

    const std::vector<float> view = Numbers(tag, "viewBox");
    check(view.size() == 4, "viewBox", "four numbers");
    const Vec2 size(view[2], view[3]);
    check(std::min(size.x, size.y) >= 1.f && std::max(size.x, size.y) <= LargestSide, "viewBox",
          fmt::format("sides from 1 to {}", LargestSide));
    // A missing attribute gives an empty list, which is unequal too and fails the same check.
    check(Numbers(tag, "width") == std::vector{size.x}, "width", "the width of the viewBox");
    check(Numbers(tag, "height") == std::vector{size.y}, "height", "the height of the viewBox");

    Sprite sprite;
    // SVG's y points down and the box's up, so the center's y is negated. The view box "-32 -64 64
    // 64" gives the center (0, 32): the sprite stands on its pivot.
    sprite.box = {{view[0] + size.x / 2.f, -(view[1] + size.y / 2.f)}, size};
    if (tag.find("data-slice") != tag.npos) {
        const std::vector<float> rim = Numbers(tag, "data-slice");
        // The count is tested first, as the minimum and the indexing need the four numbers.
        check(rim.size() == 4 && std::ranges::min(rim) >= 0.f && rim[0] + rim[2] <= size.x && rim[1] + rim[3] <= size.y,
              "data-slice", "left, top, right and bottom borders that fit the sprite");
        sprite.border = {rim[0], rim[1], rim[2], rim[3]};
    }
    // Moved only after the last check, because `check` refers to `path` for its message.
    sprite.path = std::move(path);
    sprite.svg = std::move(svg);
    return sprite;
}

std::string Sprite::Name() const {
    return std::filesystem::path(path).stem().string();
}

}  // namespace stackwagon
