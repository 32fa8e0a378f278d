#pragma once

#include <cstdint>
#include <string_view>

namespace stackwagon {

/// A name hashed once, for lookups that happen every frame.
enum class NameId : std::uint32_t {};

constexpr NameId HashName(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return NameId{hash};
}

}  // namespace stackwagon
