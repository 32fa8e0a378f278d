/*
 * Opens an SDL window, visible or offscreen, and turns scenes into pictures in it. For each
 * picture the painter builds quads, changed parts of the atlas go to the one texture, and the
 * quads are drawn over the background and bars in a single call; the result is then presented or
 * read back. Drawing, capturing and pointer mapping all take the screen's place from the same
 * fitting function, so they agree on where it lies.
 */
#include "engine/platform/display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <glm/common.hpp>
#include <optional>

#include "engine/content/content.h"
#include "engine/render/atlas.h"
#include "engine/render/scene_painter.h"

namespace stackwagon {
namespace {

constexpr Vec2 ScreenSize{Screen::Width, Screen::Height};
constexpr float DesktopShare = 0.9f;  // leaves room for the title bar
constexpr glm::ivec2 SmallestWindow{180, 320};
constexpr float SmallestArtScale = 0.25f;
constexpr float LargestArtScale = 1.5f;  // memory grows with its square
// Dragging a window's edge changes its size continually, and rasterising the art each time would
// be slow, so the wanted scale must hold still for this long.
constexpr std::chrono::milliseconds ResizeSettles{300};
constexpr SDL_Color BarColor{0x1a, 0x11, 0x24, 0xff};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// `SDL_GetError` reports the latest failure, so check an SDL call before making another.
void Expect(bool succeeded, std::string_view problem) {
    if (!succeeded) throw DisplayError(fmt::format("{}: {}", problem, SDL_GetError()));
}

/// Keeps SDL's video running.
class Video {
public:
    explicit Video(bool offscreen) {
        if (offscreen) {
            // SDL reads the driver hint during initialisation, so it is set before that. The
            // override priority beats a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would poll for the quit event
        }
        const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        const bool chosen = wanted && *wanted;
        Expect(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "No display to open a window on");

        // Left to choose, SDL falls back on drivers that show nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!chosen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
            // A constructor that throws gets no destructor call, so the subsystem is shut down by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw DisplayError("No display to open a window on: start the game from a graphical desktop.");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Gives up the override, so that a later display in the same process can open a real
        // window.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
};

/// The screen, as large as fits and centred.
SDL_Rect FitScreen(Vec2 room) {
    // The tighter direction decides: in a room twice the screen's width and three times its height
    // the scale is 2, and the spare height is split above and below. At least one pixel remains
    // each way, which keeps later divisions by this size defined.
    const float scale = std::min(room.x / Screen::Width, room.y / Screen::Height);
    const Vec2 size = glm::max(glm::round(ScreenSize * scale), 1.f);
    const Vec2 corner = (room - size) * 0.5f;
    return {ToInt(corner.x), ToInt(corner.y), ToInt(size.x), ToInt(size.y)};
}

glm::ivec2 FirstWindowSize() {
    SDL_Rect desktop;
    // Without a known desktop size, half the screen's nominal size has to do. Otherwise the window
    // takes its share of the desktop but never exceeds the nominal size.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return ScreenSize * 0.5f;
    const SDL_Rect fit = FitScreen(glm::min(Vec2(desktop.w, desktop.h) * DesktopShare, ScreenSize));
    return {fit.w, fit.h};
}

}  // namespace

class Display::Window {
public:
    Window(const Content& content, const std::string& title, std::optional<glm::ivec2> offscreenPixels)
        : _content(content), _offscreen(offscreenPixels.has_value()), _video(_offscreen) {
        const glm::ivec2 size = _offscreen ? *offscreenPixels : FirstWindowSize();
        // By default SDL asks an X11 desktop to suspend its compositor for the window. The hint
        // prevents that and must be set before the window is created.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        _handle.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       _offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        Expect(_handle != nullptr, "Cannot open a window");
        _renderer.reset(SDL_CreateRenderer(_handle.get(), -1, _offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
        Expect(_renderer != nullptr, "Cannot draw in the window");
        if (!_offscreen) SDL_SetWindowMinimumSize(_handle.get(), SmallestWindow.x, SmallestWindow.y);
        // Set before the first rasterising, which copies it, so the first `FollowResize` finds
        // nothing to do unless the size has changed.
        _wantedArtScale = WantedArtScale();
        RasterizeArt();
    }

    std::span<const Quad> Paint(const Scene& scene) { return _painter->Paint(scene); }

    void Render(const Scene& scene) {
        // This can replace the atlas and painter, so it comes before the quads are built. Patches
        // are uploaded after painting, so that whatever painting adds to the atlas is in the
        // texture when the quads are drawn.
        FollowResize();
        const std::span<const Quad> quads = Paint(scene);
        UploadPatches();
        _drawCalls = 0;
        ClearToBackground();
        DrawQuads(quads);
    }

    void Present() {
        if (_offscreen) Read({0, 0, 1, 1});  // presenting alone would not wait for the picture
        SDL_RenderPresent(_renderer.get());
    }

    // Has to run before `SDL_RenderPresent`, after which the contents of the back buffer are
    // undefined. `area` is in pixels from the top left.
    Bitmap Read(const SDL_Rect& area) {
        Bitmap picture({area.w, area.h});
        Expect(SDL_RenderReadPixels(_renderer.get(), &area, SDL_PIXELFORMAT_BGRA32, picture.pixels.data(),
                                    picture.Pitch()) == 0,
               "Cannot read the picture");
        // The picture is meant to be opaque, whatever alpha the renderer hands back.
        for (Pixel& pixel : picture.pixels) pixel.a = 255;
        return picture;
    }

    // Window coordinates, which on a high-density display are coarser than `Pixels`: 400 points
    // may be 800 pixels. The minimum of 1 lets callers divide by it.
    Vec2 Points() const {
        glm::ivec2 size(0);
        SDL_GetWindowSize(_handle.get(), &size.x, &size.y);
        return glm::max(size, 1);
    }

    Vec2 Pixels() const {
        glm::ivec2 size(0);
        SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
        return glm::max(size, 1);
    }

    int DrawCalls() const { return _drawCalls; }

private:
    float WantedArtScale() const {
        return std::clamp(static_cast<float>(FitScreen(Pixels()).h) / Screen::Height, SmallestArtScale,
                          LargestArtScale);
    }

    void FollowResize() {
        const auto now = std::chrono::steady_clock::now();
        // Each change restarts the wait, and until it ends the old art is drawn stretched. If the
        // scale changes at 0 ms and again at 200 ms, the art is redone in the first picture from
        // 500 ms on. Going back to the old scale in time costs nothing, since `_artScale` then
        // matches again.
        if (const float wanted = WantedArtScale(); wanted != _wantedArtScale) {
            _wantedArtScale = wanted;
            _resizedAt = now;
        }
        if (_artScale != _wantedArtScale && now - _resizedAt >= ResizeSettles) RasterizeArt();
    }

    void RasterizeArt() {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(_renderer.get(), &info);
        const int maxSide = std::min(info.max_texture_width, info.max_texture_height);  // 0 for no limit

        // The old texture goes first, so that it and the new one need not fit in memory together.
        _texture.reset();
        _artScale = _wantedArtScale;
        _atlas.emplace(_content.Sprites(), _artScale, maxSide > 0 ? maxSide : Atlas::DefaultMaxSide);
        // The painter is built on this very atlas, so the two are replaced together and nothing
        // may paint in between.
        _painter.emplace(*_atlas);
        _texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC,
                                         _atlas->Size().x, _atlas->Size().y));
        Expect(_texture != nullptr, "Cannot make a texture for the art");
        SDL_SetTextureBlendMode(_texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(_texture.get(), SDL_ScaleModeLinear);
        // SDL leaves a new static texture's contents undefined; the patches waiting in the atlas
        // fill it.
        UploadPatches();
    }

    void UploadPatches() {
        for (const auto& [position, bitmap] : _atlas->TakePatches()) {
            const SDL_Rect area{position.x, position.y, bitmap.size.x, bitmap.size.y};
            SDL_UpdateTexture(_texture.get(), &area, bitmap.pixels.data(), bitmap.Pitch());
        }
    }

    void ClearToBackground() {
        SDL_Renderer* renderer = _renderer.get();
        const glm::ivec4 background = glm::round(glm::clamp(_painter->Background(), 0.f, 1.f) * 255.f);
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
        // Clearing ignores the viewport and fills the whole target, so the bars are painted over
        // it afterwards.
        SDL_RenderClear(renderer);

        const glm::ivec2 pixels = Pixels();
        const SDL_Rect screen = FitScreen(pixels);
        if (screen.w == pixels.x && screen.h == pixels.y) return;
        // Left, right, top and bottom. Where the screen fills a direction its two bars have no
        // size and draw nothing. With 1000 pixels across and a screen 600 wide at 200, the side
        // bars cover 0 to 200 and 800 to 1000.
        const SDL_Rect bars[] = {{0, 0, screen.x, pixels.y},
                                 {screen.x + screen.w, 0, pixels.x - screen.x - screen.w, pixels.y},
                                 {0, 0, pixels.x, screen.y},
                                 {0, screen.y + screen.h, pixels.x, pixels.y - screen.y - screen.h}};
        SDL_SetRenderDrawColor(renderer, BarColor.r, BarColor.g, BarColor.b, BarColor.a);
        SDL_RenderFillRects(renderer, bars, static_cast<int>(std::size(bars)));
        ++_drawCalls;
    }

    void DrawQuads(std::span<const Quad> quads) {
        if (quads.empty()) return;
        const int count = static_cast<int>(quads.size());
        // Four vertices and six indices make a quad's two triangles. The pattern never changes, so
        // the buffer is kept between pictures and only grows: 12 indices serve two quads, and a
        // third starts at vertex 8.
        for (int first = static_cast<int>(_indices.size()) / 6 * 4; first < count * 4; first += 4) {
            _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }

        SDL_Renderer* renderer = _renderer.get();
        const SDL_Rect screen = FitScreen(Pixels());
        const Vec2 scale = Vec2(screen.w, screen.h) / ScreenSize;
        // SDL reads a viewport in units of the current scale, so it is set while the scale is
        // still 1 and reset only after the scale is back at 1. Between the two, vertices are in
        // screen units.
        SDL_RenderSetViewport(renderer, &screen);
        SDL_RenderSetScale(renderer, scale.x, scale.y);
        // SDL steps through the interleaved vertices by stride from the first one. This needs the
        // quads to be contiguous, each of four vertices without padding, and the colour to be laid
        // out as four bytes like `SDL_Color`.
        const Vertex& vertex = quads.front().front();
        constexpr int Stride = sizeof(Vertex);
        SDL_RenderGeometryRaw(renderer, _texture.get(), &vertex.position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(vertex.color.data()), Stride, &vertex.uv.x, Stride,
                              count * 4, _indices.data(), count * 6, sizeof(int));
        SDL_RenderSetScale(renderer, 1.f, 1.f);
        SDL_RenderSetViewport(renderer, nullptr);
        ++_drawCalls;
    }

    const Content& _content;
    bool _offscreen;
    // The order of these members is their lifetime: the texture is destroyed before the renderer,
    // then the window, and the video last. It also cleans up when the constructor throws halfway.
    Video _video;
    Owned<SDL_Window> _handle{nullptr, SDL_DestroyWindow};
    Owned<SDL_Renderer> _renderer{nullptr, SDL_DestroyRenderer};
    Owned<SDL_Texture> _texture{nullptr, SDL_DestroyTexture};
    std::optional<Atlas> _atlas;
    std::optional<ScenePainter> _painter;
    std::vector<int> _indices;
    float _artScale = 0.f;
    float _wantedArtScale = 0.f;
    std::chrono::steady_clock::time_point _resizedAt;
    int _drawCalls = 0;
};

Display::Display(const Content& content, const std::string& title)
    : _window(std::make_unique<Window>(content, title, std::nullopt)) {}

Display::Display(const Content& content, glm::ivec2 offscreenPixels)
    : _window(std::make_unique<Window>(content, "", offscreenPixels)) {}

Display::~Display() = default;

void Display::Draw(const Scene& scene) {
    _window->Render(scene);
    _window->Present();
}

std::size_t Display::BuildVertices(const Scene& scene) {
    // Uploads nothing and does not follow a resize; the next `Render` does both.
    return _window->Paint(scene).size();
}

Bitmap Display::Capture(const Scene& scene) {
    // Nothing is presented here, so the picture is still in the back buffer when it is read.
    _window->Render(scene);
    return _window->Read(FitScreen(_window->Pixels()));
}

void Display::SavePng(const Scene& scene, const std::filesystem::path& file) {
    Bitmap picture = Capture(scene);
    // The surface borrows the picture's pixels without copying them, so `picture` has to outlive
    // it.
    const Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.size.x, picture.size.y, 32, picture.Pitch(),
                                           SDL_PIXELFORMAT_BGRA32),
        SDL_FreeSurface);
    Expect(surface && IMG_SavePNG(surface.get(), file.c_str()) == 0, fmt::format("Cannot write {}", file.string()));
}

Vec2 Display::WindowToScreen(Vec2 windowPoint) const {
    const Vec2 pixels = _window->Pixels();
    const SDL_Rect screen = FitScreen(pixels);
    // Points become pixels, then a share of the fitted screen, and the vertical share is flipped
    // because screen points count upwards. If the screen fills a window of 400 by 800 points,
    // (100, 200) gives shares of 0.25 each and lands at a quarter of the width and three quarters
    // of the height.
    const Vec2 share = (windowPoint * pixels / WindowSize() - Vec2(screen.x, screen.y)) / Vec2(screen.w, screen.h);
    return Vec2(share.x, 1.f - share.y) * ScreenSize;
}

Vec2 Display::WindowSize() const {
    return _window->Points();
}

int Display::DrawCalls() const {
    return _window->DrawCalls();
}

}  // namespace stackwagon
