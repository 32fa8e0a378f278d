#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace stackwagon {

class Content;
class Scene;

/// Its message is fit to show to the player.
struct DisplayError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// SDL's video, and the window that scenes are drawn in: the screen scaled to fit, with bars around it. The art is
/// rasterised for the window's real pixels, and again once a resize has settled. One display at a time; whoever runs
/// the loop polls SDL's events. Any failure throws `DisplayError`.
class Display {
public:
    /// A resizable window that fits the desktop.
    Display(const Content& content, const std::string& title);
    /// Shows nothing and needs no desktop: for pictures and benchmarks.
    Display(const Content& content, glm::ivec2 offscreenPixels);
    ~Display();

    /// Draws the scene and presents it, in step with the monitor where the system can. Offscreen, it returns once the
    /// picture is finished.
    void Draw(const Scene& scene);
    /// The first half of `Draw` alone, for timing it. Returns the number of quads.
    std::size_t BuildVertices(const Scene& scene);
    /// Draws the scene and reads it back, without the bars.
    Bitmap Capture(const Scene& scene);
    void SavePng(const Scene& scene, const std::filesystem::path& file);

    /// From the window's points, as in mouse events, to a screen point. On a bar that is outside the screen.
    Vec2 WindowToScreen(Vec2 windowPoint) const;
    /// In points. Touch events give shares of this.
    Vec2 WindowSize() const;
    /// Of the last picture.
    int DrawCalls() const;

private:
    class Window;

    std::unique_ptr<Window> _window;
};

}  // namespace stackwagon
