/*
 * Fills the component table, reads the content against it, and refuses content that fails its
 * checks or has files nothing refers to.
 */
#include "app/game_content.h"

#include <fmt/core.h>

#include "app/types/game_types.h"

namespace stackwagon {

GameContent::AllTypes::AllTypes() {
    AddAllComponents(*this);
}

// `_types` has to stay declared before `_content`, which is built from it.
GameContent::GameContent(ContentFiles files) : _content(std::move(files), _types) {
    _content.CheckAll();
    const std::vector<std::string> unused = _content.UnusedFiles();
    // Only the first unused file is named, so several may take several runs to find.
    if (!unused.empty()) throw ContentError(fmt::format("{}: nothing refers to this file", unused.front()));
}

}  // namespace stackwagon
