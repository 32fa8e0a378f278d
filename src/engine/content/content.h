#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/json.h"
#include "engine/content/sprite.h"
#include "engine/content/world_settings.h"

namespace stackwagon {

class Blueprint;
class ComponentTypes;
struct ComponentType;

/// Its message is one line: the file, the field and what was expected.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// File texts by their path from the content folder, such as "templates/saw.json".
using ContentFiles = std::map<std::string, std::string, std::less<>>;

/// Every file below `folder`. Throws `ContentError`.
ContentFiles ReadContentFolder(const std::filesystem::path& folder);

/// All authored data: sprites, records, templates and scenes. Files are parsed once, and what is made of them is
/// read-only and lives as long as this does. Any fault throws `ContentError`.
class Content {
public:
    Content(ContentFiles files, const ComponentTypes& types);
    ~Content();

    /// Loads and checks every scene and template, and through them every record they refer to.
    void CheckAll();
    /// After `CheckAll`: the JSON files that nothing refers to, and that therefore went unchecked.
    std::vector<std::string> UnusedFiles() const;

    const ComponentTypes& Types() const { return _types; }
    const WorldSettings& World() const { return *_world; }

    bool HasDocument(std::string_view path) const { return _documents.contains(path); }
    /// The bytes of a file that is neither JSON nor SVG, or null.
    const std::string* FindRawFile(std::string_view path) const;
    const std::vector<Sprite>& Sprites() const { return _sprites; }
    const Sprite* FindSprite(std::string_view path) const;
    std::vector<const Sprite*> SpritesUnder(std::string_view folder) const;
    /// The paths of the JSON files below `folder`.
    std::vector<std::string> FilesUnder(std::string_view folder) const;

    /// A template or scene file.
    const Blueprint& LoadBlueprint(std::string_view path);

    /// `T` has `Describe(Fields&)`.
    template <class T>
    const T& LoadRecord(std::string_view path) {
        const RecordType type{typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
                              [](void* record, Fields& fields) { static_cast<T*>(record)->Describe(fields); }};
        return *static_cast<const T*>(LoadRecord(path, type));
    }

private:
    struct RecordType {
        std::type_index id;
        std::shared_ptr<void> (*create)();
        void (*describe)(void*, Fields&);
    };
    struct Record {
        std::type_index type;
        std::shared_ptr<void> data;
    };

    const void* LoadRecord(std::string_view path, const RecordType& type);
    /// The file's text with everything it extends merged in.
    const Json& Expanded(std::string_view path);
    void Expand(Json& json);

    const ComponentTypes& _types;
    ContentFiles _rawFiles;
    std::map<std::string, Json, std::less<>> _documents;
    std::map<std::string, Json, std::less<>> _expanded;
    std::set<std::string, std::less<>> _extended;
    std::vector<std::string> _expanding;  // to catch files that refer to themselves
    std::vector<std::string> _loading;
    std::vector<Sprite> _sprites;
    std::unordered_map<std::string_view, const Sprite*> _spriteByPath;
    std::unordered_multimap<std::string_view, Record> _records;
    std::unordered_map<std::string_view, std::unique_ptr<Blueprint>> _blueprints;
    const WorldSettings* _world;
};

}  // namespace stackwagon
