/*
 * Lays out the content's sprites and animation clips on contact sheets, sprites first. Both kinds
 * follow the same path: a series is begun, the sheets hand out empty picture nodes, these are
 * filled, and Add places them with a label and a scale before the series is ended. A sprite takes
 * one picture, a clip a strip of eight showing a model at successive times.
 */
#include <fmt/core.h>

#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/content/blueprint.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics.h"
#include "playtest/gallery/contact_sheets.h"
#include "playtest/gallery/puppet.h"
#include "playtest/modes/modes.h"

namespace stackwagon {

namespace {

constexpr int FramesPerStrip = 8;

/// "art/ui/coin.svg" is "ui/coin".
std::string ShortName(const std::string& path) {
    // Without a slash, find gives npos and adding 1 wraps to 0, so the name starts at the front.
    // Without a dot, the length is larger than the text and substr stops at its end.
    const std::size_t start = path.find('/') + 1;
    return path.substr(start, path.rfind('.') - start);
}

void ShowSprites(const Content& content, ContactSheets& sheets) {
    sheets.BeginSeries("sprites", {5, 9});
    for (const Sprite& sprite : content.Sprites()) {
        Node& picture = sheets.NewPicture();
        picture.Add<Image>([&sprite](Image& image) { image.sprite = &sprite; });
        sheets.Add(ShortName(sprite.path), {&picture}, 1.f);
    }
    sheets.EndSeries();
}

std::vector<NamedClip> ClipsOf(const Node& node) {
    // An Animator takes precedence: the clips of a ClipPlayer on the same node are then not shown.
    if (const auto* animator = node.Get<Animator>()) return animator->Clips();
    if (const auto* player = node.Get<ClipPlayer>()) return player->Clips();
    return {};
}

/// The sprites on and below a node, by which two uses of one clip are told apart.
std::vector<const Sprite*> LookOf(Node& root) {
    std::vector<const Sprite*> sprites;
    root.Walk(Search::IncludeInactive, [&sprites](const Node& node) {
        if (const auto* renderer = node.Get<SpriteRenderer>()) sprites.push_back(renderer->sprite);
        if (const auto* image = node.Get<Image>()) sprites.push_back(image->sprite);
    });
    return sprites;
}

// For a clip of one second, a loop is sampled every 1/8 s and stops at 0.875 s, while any other is
// sampled every 1/7 s so that its last picture is the final pose.
void ShowClip(const std::string& label, Node& model, const AnimationClip& clip, ContactSheets& sheets) {
    // The end of a loop is its start again.
    const float step = clip.length / static_cast<float>(clip.loop ? FramesPerStrip : FramesPerStrip - 1);
    std::vector<Node*> frames;
    for (int frame = 0; frame < FramesPerStrip; ++frame) {
        frames.push_back(&sheets.NewPicture());
        // Each picture gets a new puppet, so nothing from an earlier pose carries over into it.
        PoseAt(BuildPuppet(model, *frames.back()), clip, step * static_cast<float>(frame));
    }
    // A SpriteRenderer anywhere in the model means that it is measured in world units and has to
    // be scaled to pixels. Other models are shown at their own size.
    const bool isInWorld = model.GetInChildren<SpriteRenderer>(Search::IncludeInactive) != nullptr;
    sheets.Add(fmt::format("{}  ({:.2f} s)", label, clip.length), frames, isInWorld ? Screen::PixelsPerUnit : 1.f);
}

void ShowClips(Content& content, ContactSheets& sheets) {
    sheets.BeginSeries("clips", {1, 11});
    // The key is the clip together with the look of its node, so a clip shared by two models with
    // different sprites is shown for both, but not again for a template that looks the same.
    std::set<std::pair<const AnimationClip*, std::vector<const Sprite*>>> shown;
    for (const std::string& path : content.FilesUnder("templates")) {
        Node* root = nullptr;
        try {
            root = &content.LoadBlueprint(path).Prototype();
        } catch (const ContentError&) {
            continue;  // the content has been checked, so this is a base that leaves fields to its variants
        }
        root->Walk(Search::IncludeInactive, [&](Node& node) {
            for (const auto& [name, clip] : ClipsOf(node)) {
                // Clips without tracks are passed over before the set is touched. The emplace both
                // asks and records: it reports false when this pair has been shown already.
                if (clip->tracks.empty() || !shown.emplace(clip, LookOf(node)).second) continue;
                ShowClip(fmt::format("{}: {}: {}", ShortName(path), node.Name(), name), node, *clip, sheets);
            }
        });
    }
    sheets.EndSeries();
}

}  // namespace

int RunGallery(Content& content, const std::filesystem::path& folder, std::ostream& out) {
    ContactSheets sheets(content, folder, out);
    ShowSprites(content, sheets);
    ShowClips(content, sheets);
    return 0;
}

}  // namespace stackwagon
