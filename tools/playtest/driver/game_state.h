#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stackwagon {

class Scene;

/// `Boot` lasts until the logo has gone, since it covers the controls until then.
enum class Phase { Boot, Shop, Playing, Won, Lost };

constexpr auto EnumNames(Phase) {
    return std::array{"boot", "shop", "playing", "won", "lost"};
}

std::optional<Phase> FindPhase(std::string_view name);

/// A summary of the running game. The numbers of play are 0 until the first level has loaded.
struct GameState {
    std::int64_t frame = 0;
    Phase phase = Phase::Boot;
    int level = 0;  // as shown to the player
    int stage = 0;  // from 0
    int wallet = 0;
    int attemptCoins = 0;
    int energy = 0;
    int enemies = 0;                  // live units
    int blocks = 0;                   // live ones
    std::vector<std::string> labels;  // the visible texts
    std::uint64_t hash = 0;           // of all transforms and health

    static GameState Read(Scene& scene, Phase phase);
    /// One line.
    std::string ToJson() const;

    bool operator==(const GameState&) const = default;
};

}  // namespace stackwagon
