/*
 * Arranges pictures on a page in a scene of its own and saves the page as a PNG when its cells are
 * full or the series ends. Add measures the pictures, scales and places them under the page node,
 * and hands over to SavePage after the last cell. A series must be ended before the next begins,
 * because BeginSeries leaves a half-filled page as it is.
 */
#include "playtest/gallery/contact_sheets.h"

#include <fmt/core.h>

#include <glm/common.hpp>
#include <ostream>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"

namespace stackwagon {

namespace {

constexpr Vec2 PageSize{Screen::Width, Screen::Height};
constexpr Color Paper{0.45f, 0.52f, 0.58f, 1.f};  // shows both dark outlines and white effects
constexpr float LabelHeight = 30.f;               // pixels, like the margin
constexpr float Margin = 10.f;

/// What the pictures cover together, before they are placed.
Bounds Cover(const std::vector<Node*>& pictures) {
    // Stays empty until something drawable turns up, so that the origin is not counted as part of
    // the picture.
    std::optional<std::pair<Vec2, Vec2>> corners;
    const auto add = [&corners](const Bounds& box) {
        if (!corners) corners.emplace(box.Min(), box.Max());
        corners.emplace(glm::min(corners->first, box.Min()), glm::max(corners->second, box.Max()));
    };
    for (Node* picture : pictures) {
        // Hidden parts are left out, or they would shrink what can be seen.
        picture->Walk(Search::ActiveOnly, [&add](const Node& node) {
            const auto* renderer = node.Get<SpriteRenderer>();
            if (renderer && renderer->sprite) add(renderer->WorldBounds());
            const auto* image = node.Get<Image>();
            if (image && image->sprite) add(node.LocalToWorld().Enclose(*image->Box()));
            const auto* rect = node.Get<UiRect>();
            if (rect && node.Get<Label>()) add(node.LocalToWorld().Enclose(rect->Rect()));
        });
    }
    // Pictures that draw nothing count as a unit square, and a flat one gets a size of at least
    // 0.01, because Add divides by this size.
    if (!corners) return {Vec2(0.f), Vec2(1.f)};
    return {(corners->first + corners->second) / 2.f, glm::max(corners->second - corners->first, 0.01f)};
}

}  // namespace

ContactSheets::ContactSheets(Content& content, std::filesystem::path folder, std::ostream& out)
    : _folder(std::move(folder)),
      _out(out),
      _engine(content, _settings, _mixer, 0),
      _display(content, glm::ivec2(PageSize)) {
    std::filesystem::create_directories(_folder);
    _engine.GetScene().CreateNode("Camera").Add<Camera>([](Camera& camera) { camera.background = Paper; });
}

void ContactSheets::BeginSeries(std::string name, glm::ivec2 cells) {
    _series = std::move(name);
    _cells = cells;
    _pages = 0;
}

// The pictures stay at the root of the scene until Add has measured them and moves them under the
// page.
Node& ContactSheets::NewPicture() {
    Node& picture = _engine.GetScene().CreateNode("Picture");
    picture.Add<SortingGroup>();
    return picture;
}

void ContactSheets::Add(const std::string& label, const std::vector<Node*>& pictures, float largestScale) {
    Scene& scene = _engine.GetScene();
    if (!_page) {
        _page = scene.CreateNode("Page");
        _page->Add<Canvas>();
    }
    const Vec2 cell = PageSize / Vec2(_cells);
    // Exhibits fill the page from the top left, while y grows upwards from the page's centre. With
    // 4 by 3 cells, exhibit 5 is in column 5 % 4 = 1 and in row 3 - 1 - 5 / 4 = 1 from below.
    const Vec2 corner = Vec2(_exhibits % _cells.x, _cells.y - 1 - _exhibits / _cells.x) * cell - PageSize / 2.f;

    Node& caption = scene.CreateNode("Caption", _page.Get());
    caption.SetLocalPosition({corner + Vec2(cell.x, LabelHeight) / 2.f, 0.f});
    caption.Add<UiRect>([&](UiRect& rect) { rect.size = {cell.x - Margin, LabelHeight}; });
    caption.Add<Label>([&](Label& text) {
        text.text = label;
        text.size = LabelHeight * 0.7f;
    });

    // The caption takes the bottom of the cell and the pictures share the width above it, so there
    // must be at least one.
    const Vec2 room(cell.x / static_cast<float>(pictures.size()), cell.y - LabelHeight);
    // One cover for the whole strip gives its pictures the same scale and the same offset, so
    // their sizes and positions can be compared.
    const Bounds cover = Cover(pictures);
    const Vec2 fit = (room - Margin) / cover.size;
    const float scale = std::min({fit.x, fit.y, largestScale});
    Vec2 center = corner + Vec2(0.f, LabelHeight) + room / 2.f;
    for (Node* picture : pictures) {
        picture->SetParent(_page.Get());
        picture->SetLocalScale(Vec2(scale));
        // Brings the centre of the cover, not the node's origin, to the middle of the room. A
        // cover centred 10 to the right, at scale 2, puts the node 20 to the left.
        picture->SetLocalPosition({center - cover.center * scale, 0.f});
        center.x += room.x;
    }
    if (++_exhibits == _cells.x * _cells.y) SavePage();
}

void ContactSheets::SavePage() {
    // Without this, ending a series just after a full page would save an empty one.
    if (!_page) return;
    const std::filesystem::path file = _folder / fmt::format("{}-{:02}.png", _series, ++_pages);
    _engine.Tick();
    _display.SavePng(_engine.GetScene(), file);
    _out << fmt::format(R"({{"sheet":{},"exhibits":{}}})", Json{file.string()}.Dump(), _exhibits) << std::endl;

    // The pictures hang below the page and go with it. Nothing else resets the reference to the
    // page, so Add relies on it reading as null from here on.
    _page->Destroy();
    _engine.Tick();
    _exhibits = 0;
}

}  // namespace stackwagon
