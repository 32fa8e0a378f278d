#pragma once

#include <filesystem>

#include "engine/content/component_types.h"
#include "engine/content/content.h"

namespace stackwagon {

/// The game's content, fully checked. Any number of games may share it, one after the other or side by side.
class GameContent {
public:
    /// Both throw `ContentError`.
    explicit GameContent(const std::filesystem::path& folder) : GameContent(ReadContentFolder(folder)) {}
    explicit GameContent(ContentFiles files);

    Content& Get() { return _content; }

private:
    struct AllTypes : ComponentTypes {
        AllTypes();
    };

    AllTypes _types;
    Content _content;
};

}  // namespace stackwagon
