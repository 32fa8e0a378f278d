#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace stackwagon {

/// Another copy of the game holds the save.
struct SaveInUseError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The saved game: integers and texts by key. Reads come from memory, and a value of the wrong type reads as absent.
class SettingsStore {
public:
    /// A store that keeps nothing between runs.
    SettingsStore();
    /// Opens save.db in `folder`. Throws `SaveInUseError`; every other trouble is logged and play goes on.
    explicit SettingsStore(const std::filesystem::path& folder);
    ~SettingsStore();

    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasString(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteAll();

    /// Writes what has changed as one transaction. The engine does this at the end of every tick.
    void Commit();
};

}  // namespace stackwagon
