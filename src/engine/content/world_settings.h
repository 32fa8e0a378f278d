#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace stackwagon {

class Fields;

/// A set of physics layers. Authored as a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    bool Contains(int layer) const { return bits >> layer & 1u; }
};

/// The tags and physics layers that nodes may have, which layers collide, and gravity.
struct WorldSettings {
    static constexpr std::string_view Path = "records/world.json";
    static constexpr std::size_t MaxLayers = 16;

    std::vector<std::string> tags;
    std::vector<std::string> layers{"Default"};  // a node's layer is an index into this; 0 unless authored
    std::vector<LayerMask> collidesWith{{}};     // per layer; authored as "collisions", a list of pairs of names
    Vec2 gravity{0.f, -9.81f};

    void Describe(Fields& fields);

    /// -1 for an unknown name.
    int FindLayer(std::string_view name) const;
    /// These throw `ContentError` for an unknown name.
    int Layer(std::string_view name) const;
    LayerMask Mask(std::initializer_list<std::string_view> names) const;
};

}  // namespace stackwagon
