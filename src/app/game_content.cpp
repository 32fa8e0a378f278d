#include "app/game_content.h"

#include <fmt/core.h>

#include "app/types/game_types.h"
#include "engine/core/log.h"

namespace stackwagon {

GameContent::AllTypes::AllTypes() {
    AddAllComponents(*this);
}

GameContent::GameContent(ContentFiles files) : _content(std::move(files), _types) {
    _content.CheckAll();
    for (const std::string& path : _content.UnusedFiles()) {
        const ContentError unused(fmt::format("{}: nothing refers to this file", path));
        LogError(unused.what());  // TODO: throw it instead, once all content is in
    }
}

}  // namespace stackwagon
