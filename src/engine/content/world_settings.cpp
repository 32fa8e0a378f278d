/*
 * Describes the authored world settings and resolves layer names. A layer's number is its position
 * in `layers`, and the same number selects its bit in a `LayerMask`. `Describe` turns the authored
 * name pairs into one mask per layer; `Layer` and `Mask` build on `FindLayer`.
 */
#include "engine/content/world_settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/fields.h"

namespace stackwagon {

void WorldSettings::Describe(Fields& fields) {
    std::vector<std::vector<std::string>> collisions;
    fields.Optional("gravity", gravity);
    fields.Optional("tags", tags);
    fields.Optional("layers", layers);
    fields.Optional("collisions", collisions);
    fields.Check(!layers.empty() && layers.size() <= MaxLayers, "layers",
                 fmt::format("expected 1 to {} names", MaxLayers));

    // Starts from empty masks, one per layer, so that every index found below has an entry.
    collidesWith.assign(layers.size(), {});
    for (const auto& pair : collisions) {
        fields.Check(pair.size() == 2, "collisions", "expected pairs of layer names");
        for (const std::string& name : pair) {
            // An unknown name would give -1, which is neither an index nor a valid shift.
            fields.Check(FindLayer(name) >= 0, "collisions", fmt::format("no layer named \"{}\"", name));
        }
        const int a = FindLayer(pair[0]);
        const int b = FindLayer(pair[1]);
        // Recorded on both sides, so order within a pair is irrelevant. Layers 1 and 2 give mask 1
        // the bit 4 and mask 2 the bit 2.
        collidesWith[a].bits |= 1u << b;
        collidesWith[b].bits |= 1u << a;
    }
}

int WorldSettings::FindLayer(std::string_view name) const {
    const auto found = std::ranges::find(layers, name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

int WorldSettings::Layer(std::string_view name) const {
    const int layer = FindLayer(name);
    if (layer < 0) throw ContentError(fmt::format("{}: layers: expected one named \"{}\"", Path, name));
    return layer;
}

LayerMask WorldSettings::Mask(std::initializer_list<std::string_view> names) const {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= 1u << Layer(name);
    return mask;
}

}  // namespace stackwagon
