#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace stackwagon {

/// Another copy of the game holds the save.
struct SaveInUseError : std::runtime_error {
    using runtime_error::runtime_error;
};

class SaveFile;

using SettingValue = std::variant<int, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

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

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, SettingValue value);

    std::unique_ptr<SaveFile> _file;
    SettingValues _values;
    SettingValues _unwritten;
    bool _deletionUnwritten = false;
};

}  // namespace stackwagon
