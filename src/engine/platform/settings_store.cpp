/*
 * Serves settings from memory and passes changes on to a SaveFile. Set updates _values for reading
 * and _unwritten for saving, and Commit hands over the latter together with any pending deletion.
 * Without a file, Commit just forgets the pending changes.
 */
#include "engine/platform/settings_store.h"

#include "engine/platform/save_file.h"

namespace stackwagon {

SettingsStore::SettingsStore() = default;

// _values is loaded through _file, so _file has to stay declared before it.
SettingsStore::SettingsStore(const std::filesystem::path& folder)
    : _file(std::make_unique<SaveFile>(folder)), _values(_file->Load()) {}

// Defined here because destroying _file needs the complete SaveFile, which the header only
// declares.
SettingsStore::~SettingsStore() = default;

template <class T>
const T* SettingsStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool SettingsStore::HasString(std::string_view key) const {
    return Find<std::string>(key) != nullptr;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SettingsStore::Set(std::string_view key, SettingValue value) {
    const auto found = _values.find(key);
    // Setting the same value again causes no write. After DeleteAll nothing is found, so each
    // value set then is written anew.
    if (found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), value);
    _unwritten.insert_or_assign(std::string(key), std::move(value));
}

void SettingsStore::DeleteAll() {
    _values.clear();
    _unwritten.clear();
    _deletionUnwritten = true;
}

void SettingsStore::Commit() {
    if (_unwritten.empty() && !_deletionUnwritten) return;
    // After a failed write everything stays pending, and the next Commit tries again with whatever
    // has been added since.
    if (_file && !_file->Write(_unwritten, _deletionUnwritten)) return;
    _unwritten.clear();
    _deletionUnwritten = false;
}

}  // namespace stackwagon
