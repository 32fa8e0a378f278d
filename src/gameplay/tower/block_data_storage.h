#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gameplay/tower/block_data.h"

namespace stackwagon {

class SettingsStore;

/// Keeps the tower in the settings store, as one JSON text.
class BlockDataStorage {
public:
    /// The record that the text holds.
    struct SerializableBlocksList {
        BlockDataList list;

        /// Takes any text. Values out of range are brought into it, and blocks beyond a full tower are dropped.
        /// Nothing if the text is not JSON or has another shape.
        static std::optional<SerializableBlocksList> FromJson(std::string_view text);
        std::string ToJson() const;
    };

    explicit BlockDataStorage(SettingsStore& settings) : _settings(settings) {}

    /// A text that cannot be read is set aside under another key, and the tower starts empty.
    BlockDataList GetBlocksList();
    void UpdatePrefs(const BlockDataList& list);

private:
    SettingsStore& _settings;
    SerializableBlocksList _serializableBlocks;
};

}  // namespace stackwagon
