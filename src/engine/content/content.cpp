/*
 * Sorts the given files once into sprites, parsed JSON documents and raw bytes, then builds
 * records and blueprints from the documents on first request and caches them. Each request goes
 * through `Expanded`, which copies the document, merges in what it extends and caches the result.
 * Reading one file can load others by the same calls, so the stacks `_expanding` and `_loading`
 * hold the paths in progress and stop cycles. The unordered caches are keyed by views of stored
 * paths, so documents and sprites are added in the constructor alone.
 */
#include "engine/content/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/content/blueprint.h"
#include "engine/content/fields.h"

namespace stackwagon {
namespace {

/// Marks a file as being worked on for as long as it lives, and fails if it is already.
class Visit {
public:
    // Throws before it pushes, so a refused visit leaves the stack as it was. If a.json extends
    // b.json and b.json extends a.json, the third visit finds a.json and blames b.json, the top of
    // the stack.
    Visit(std::vector<std::string>& stack, std::string_view path) : _stack(stack) {
        if (std::ranges::count(stack, path) > 0) {
            throw ContentError(fmt::format("{}: refers to itself, by way of {}", path, stack.back()));
        }
        stack.emplace_back(path);
    }
    ~Visit() { _stack.pop_back(); }

private:
    std::vector<std::string>& _stack;
};

std::optional<Json> TakeMember(Json::Object& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Json::Member::name);
    if (found == members.end()) return std::nullopt;
    Json value = std::move(found->value);
    members.erase(found);
    return value;
}

bool IsNamed(const Json& node, const std::string& name) {
    const Json* own = node.Find("name");
    return own && own->As<std::string>() && *own->As<std::string>() == name;
}

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. `node` itself is not tested, so an override cannot address the root.
Json* FindDescendant(Json& node, const std::string& name) {
    Json* children = node.Find("children");
    if (!children || !children->As<Json::Array>()) return nullptr;
    for (Json& child : *children->As<Json::Array>()) {
        if (IsNamed(child, name)) return &child;
        if (Json* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

void Merge(Json& base, Json patch);

void MergeChildren(Json::Array& base, Json::Array patch) {
    // Only inherited children can be matched, not those appended by this loop. A base of [A]
    // patched with [A, B, B] merges the A and gains two separate Bs.
    const std::ptrdiff_t inherited = std::ssize(base);
    for (Json& child : patch) {
        const Json* name = child.Find("name");
        const std::string* text = name ? name->As<std::string>() : nullptr;
        // Computed anew on each pass, since `push_back` may move the array.
        const auto end = base.begin() + inherited;
        const auto same = std::find_if(base.begin(), end, [text](const Json& n) { return text && IsNamed(n, *text); });
        if (same == end) {
            base.push_back(std::move(child));
        } else {
            Merge(*same, std::move(child));
        }
    }
}

// Objects merge member by member; any other value replaces the old one whole, lists included,
// except for `children`. A patch of null also replaces, and `Fields::Take` later treats that field
// as absent.
void Merge(Json& base, Json patch) {
    if (!base.As<Json::Object>() || !patch.As<Json::Object>()) {
        base = std::move(patch);
        return;
    }
    // A fault of the merged object as a whole, such as a missing field, then names the extending
    // file.
    base.file = patch.file;
    for (Json::Member& member : *patch.As<Json::Object>()) {
        Json* old = base.Find(member.name);
        if (!old) {
            base.As<Json::Object>()->push_back(std::move(member));
        } else if (member.name == "children" && old->As<Json::Array>() && member.value.As<Json::Array>()) {
            MergeChildren(*old->As<Json::Array>(), std::move(*member.value.As<Json::Array>()));
        } else {
            Merge(*old, std::move(member.value));
        }
    }
}

// The slash after the folder has to be there, so "scenes2/a.json" is not under "scenes". The
// prefix test comes first because `substr` throws when it starts past the end.
bool IsUnder(std::string_view path, std::string_view folder) {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    return path.starts_with(folder) && path.substr(folder.size()).starts_with('/');
}

}  // namespace

ContentFiles ReadContentFolder(const std::filesystem::path& folder) {
    ContentFiles files;
    try {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            // Forward slashes on every platform, so that the keys equal the paths written in
            // content.
            const std::string path = entry.path().lexically_relative(folder).generic_string();
            std::ifstream file(entry.path(), std::ios::binary);
            if (!file) throw ContentError(path + ": cannot be read");
            std::ostringstream text;
            text << file.rdbuf();
            files.emplace(path, std::move(text).str());
        }
    } catch (const std::filesystem::filesystem_error& error) {
        throw ContentError(fmt::format("{}: cannot be read: {}", folder.string(), error.code().message()));
    }
    return files;
}

Content::Content(ContentFiles files, const ComponentTypes& types) : _types(types) {
    // Without a world settings file an empty object stands in, so that the load at the end finds a
    // document; a given file is kept.
    files.try_emplace(std::string(WorldSettings::Path), "{}");
    for (auto& [path, text] : files) {
        if (path.ends_with(".svg")) {
            _sprites.push_back(Sprite::Parse(path, std::move(text)));
            // The index is the position in `_sprites`. The map yields files in path order, so
            // indices follow the sorted paths.
            _sprites.back().index = static_cast<int>(_sprites.size()) - 1;
        } else if (path.ends_with(".json")) {
            auto& [storedPath, document] = *_documents.try_emplace(path).first;
            try {
                document = Json::Parse(text, storedPath);
            } catch (const JsonError& error) {
                throw ContentError(fmt::format("{}: {}", path, error.what()));
            }
        } else {
            _rawFiles.emplace(path, std::move(text));
        }
    }
    // Only now that `_sprites` has stopped growing, since growth would move the sprites away from
    // these pointers.
    for (const Sprite& sprite : _sprites) _spriteByPath.emplace(sprite.path, &sprite);
    // Comes last because a record may refer to sprites and other documents.
    _world = &LoadRecord<WorldSettings>(WorldSettings::Path);
}

// Defined here, where `Blueprint` is complete and its `unique_ptr` can delete it.
Content::~Content() = default;

void Content::CheckAll() {
    // Has to run before the templates are checked, as expanding every document is what fills
    // `_extended`.
    for (const auto& [path, document] : _documents) Expanded(path);
    for (const std::string& path : FilesUnder("scenes")) LoadBlueprint(path);
    // A template that others extend may leave fields to them, and is checked as a part of those.
    for (const std::string& path : FilesUnder("templates")) {
        if (!_extended.contains(path)) LoadBlueprint(path);
    }
}

// The world settings are not listed, because the constructor has already loaded them as a record.
std::vector<std::string> Content::UnusedFiles() const {
    std::vector<std::string> unused;
    for (const auto& [path, document] : _documents) {
        if (!_records.contains(path) && !_blueprints.contains(path) && !_extended.contains(path)) {
            unused.push_back(path);
        }
    }
    return unused;
}

const std::string* Content::FindRawFile(std::string_view path) const {
    const auto found = _rawFiles.find(path);
    return found == _rawFiles.end() ? nullptr : &found->second;
}

const Sprite* Content::FindSprite(std::string_view path) const {
    const auto found = _spriteByPath.find(path);
    return found == _spriteByPath.end() ? nullptr : found->second;
}

std::vector<const Sprite*> Content::SpritesUnder(std::string_view folder) const {
    std::vector<const Sprite*> found;
    for (const Sprite& sprite : _sprites) {
        if (IsUnder(sprite.path, folder)) found.push_back(&sprite);
    }
    return found;
}

std::vector<std::string> Content::FilesUnder(std::string_view folder) const {
    std::vector<std::string> found;
    for (const auto& [path, document] : _documents) {
        if (IsUnder(path, folder)) found.push_back(path);
    }
    return found;
}

const Blueprint& Content::LoadBlueprint(std::string_view path) {
    if (const auto found = _blueprints.find(path); found != _blueprints.end()) return *found->second;

    // A blueprint is cached only once it is complete, so a template that needs itself meets this
    // check and not a half-built object.
    const Visit visit(_loading, path);
    auto blueprint = std::make_unique<Blueprint>(Expanded(path), *this);
    // The key views the path held by `_documents`, as the caller's text may not outlive the call.
    // The path exists there, or `Expanded` would have thrown.
    return *_blueprints.emplace(_documents.find(path)->first, std::move(blueprint)).first->second;
}

const void* Content::LoadRecord(std::string_view path, const RecordType& type) {
    // One file may be read as several record types, each with an entry of its own.
    for (auto [record, end] = _records.equal_range(path); record != end; ++record) {
        if (record->second.type == type.id) return record->second.data.get();
    }

    // Shares the stack with blueprints, so a cycle that runs through both kinds is caught too.
    const Visit visit(_loading, path);
    const std::shared_ptr<void> data = type.create();
    const Field field{Expanded(path), *this};
    Fields fields(field);
    type.describe(data.get(), fields);
    fields.RejectUnknown();
    _records.emplace(_documents.find(path)->first, Record{type.id, data});
    return data.get();
}

const Json& Content::Expanded(std::string_view path) {
    if (const auto found = _expanded.find(path); found != _expanded.end()) return found->second;
    const auto document = _documents.find(path);
    if (document == _documents.end()) throw ContentError(fmt::format("{}: no such file", path));

    const Visit visit(_expanding, path);
    Json json = document->second;
    Expand(json);
    // References into a `std::map` survive later insertions, so callers may keep this one.
    return _expanded.emplace(path, std::move(json)).first->second;
}

void Content::Expand(Json& json) {
    if (auto* items = json.As<Json::Array>()) {
        for (Json& item : *items) Expand(item);
    }
    auto* members = json.As<Json::Object>();
    if (!members) return;
    // Nested objects go first, so what they extend is merged before this level is. It also has to
    // precede `TakeMember`, which erases from the list being walked.
    for (Json::Member& member : *members) Expand(member.value);

    const std::optional<Json> extends = TakeMember(*members, "extends");
    if (!extends) return;
    const std::optional<Json> overrides = TakeMember(*members, "overrides");

    // This refers to text owned by `extends`, so it stays valid when `json` is replaced below.
    const std::string& path = Field{*extends, *this, nullptr, nullptr, "extends"}.FilePath();
    _extended.insert(path);
    // The base becomes `json` and the file's own members become the patch: a base of layer 1 and
    // tag "a" under a file with tag "b" gives layer 1 and tag "b". The cached base is copied, not
    // changed.
    Json patch = std::exchange(json, Expanded(path));
    Merge(json, std::move(patch));

    if (!overrides) return;
    const Field field{*overrides, *this, nullptr, nullptr, "overrides"};
    // Applied after the merge and in written order, so an override can reach nodes that this file
    // added and sees the effect of earlier overrides.
    for (const auto& [name, change] : field.Members()) {
        Json* node = FindDescendant(json, name);
        if (!node) field.Member(name, change).Fail(fmt::format("no node of that name in {}", path));
        Merge(*node, change);
    }
}

}  // namespace stackwagon
