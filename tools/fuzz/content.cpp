// Whatever a content file holds, it is either loaded or refused with a `ContentError`.
//
// An input is a file's path on the first line and then its text. Loading all the content for every input would be too
// slow, so it is loaded with only the real files that it needs and those that lead to it from a template.

#include "engine/content/content.h"

#include <cstdint>

#include "app/types/game_types.h"
#include "engine/content/component_types.h"

using namespace stackwagon;

namespace {

std::vector<std::string_view> QuotedTexts(std::string_view text) {
    std::vector<std::string_view> texts;
    for (std::size_t open = text.find('"'); open != text.npos;) {
        const std::size_t close = text.find('"', open + 1);
        if (close == text.npos) break;
        texts.push_back(text.substr(open + 1, close - open - 1));
        open = text.find('"', close + 1);
    }
    return texts;
}

class RealContent {
public:
    RealContent() : _files(ReadContentFolder(STACKWAGON_SOURCE_CONTENT)) {
        for (const auto& [path, text] : _files) {
            for (const std::string_view named : QuotedTexts(text)) _referrers.try_emplace(named, path);
        }
    }

    ContentFiles Around(std::string_view path, std::string_view text) const {
        ContentFiles files;
        Add(path, text, files);
        AddReal(WorldSettings::Path, files);
        // A record or a clip is only read through something that refers to it.
        while (path.ends_with(".json") && !path.starts_with("templates/") && _referrers.contains(path)) {
            path = _referrers.at(path);
            AddReal(path, files);
        }
        return files;
    }

private:
    void Add(std::string_view path, std::string_view text, ContentFiles& files) const {
        if (!files.emplace(path, text).second || !path.ends_with(".json")) return;
        for (const std::string_view named : QuotedTexts(text)) AddReal(named, files);
    }

    void AddReal(std::string_view path, ContentFiles& files) const {
        if (const auto file = _files.find(path); file != _files.end()) Add(path, file->second, files);
    }

    ContentFiles _files;
    std::map<std::string_view, std::string_view> _referrers;
};

struct AllTypes : ComponentTypes {
    AllTypes() { AddAllComponents(*this); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const RealContent real;
    static const AllTypes types;

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == input.npos) return 0;
    try {
        Content(real.Around(input.substr(0, lineEnd), input.substr(lineEnd + 1)), types).CheckAll();
    } catch (const ContentError&) {
    }
    return 0;
}
