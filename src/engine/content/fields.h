#pragma once

#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/core/curve.h"

namespace stackwagon {

/// One authored value and the way to it, so that an error can name file and field.
struct Field {
    const Json& json;
    Content& content;
    Node* node = nullptr;  // where names of other nodes are looked up from; null in a record
    const Field* parent = nullptr;
    std::string_view name{};
    int index = -1;  // in the parent, if that is a list

    Field Member(std::string_view member, const Json& value) const { return {value, content, node, this, member}; }
    Field Item(int item) const { return {Items()[item], content, node, this, {}, item}; }

    [[noreturn]] void Fail(std::string_view problem) const;
    /// These fail unless the value is of that kind.
    const std::string& Text() const;
    const Json::Array& Items() const;
    const Json::Object& Members() const;
    /// The text, which has to be the path of a JSON file.
    const std::string& FilePath() const;
};

/// What `Describe` declares its authored fields to. The one declaration loads and checks them; a field that it does not
/// declare is an error. docs/content.md lists how each type is written; a new type needs one `Read` overload.
class Fields {
public:
    explicit Fields(const Field& object) : _object(object), _members(object.Members()) {}

    template <class T>
    void Required(std::string_view name, T& value) {
        const Json* json = Take(name);
        if (!json) Fail(name, "is missing");
        Read(_object.Member(name, *json), value);
    }
    /// A required list with at least one entry.
    template <class T>
    void NonEmpty(std::string_view name, std::vector<T>& list) {
        Required(name, list);
        Check(!list.empty(), name, "expected at least one entry");
    }
    /// Leaves `value` as it is when the field is absent or null.
    template <class T>
    void Optional(std::string_view name, T& value) {
        if (const Json* json = Take(name)) Read(_object.Member(name, *json), value);
    }
    /// A limit that the game assumes. Other components of the template exist by now, but may not have been read yet.
    void Check(bool holds, std::string_view name, std::string_view expected) const {
        if (!holds) Fail(name, expected);
    }
    /// For a component that needs a `T` on its own node.
    template <class T>
    void Sibling() const {
        if (!_object.node->Get<T>()) FailMissingSibling(typeid(std::type_identity<T>));
    }

    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;
    void RejectUnknown() const;

private:
    const Json* Take(std::string_view name);
    [[noreturn]] void FailMissingSibling(std::type_index type) const;

    const Field& _object;
    const Json::Object& _members;
    std::uint64_t _taken = 0;  // a bit per member
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

void Read(const Field& field, bool& value);
void Read(const Field& field, int& value);
void Read(const Field& field, float& value);
void Read(const Field& field, std::string& value);
void Read(const Field& field, Vec2& value);    // [x, y], or one number for both
void Read(const Field& field, Vec3& value);    // [x, y] or [x, y, z]
void Read(const Field& field, Color& value);   // "#rrggbb" or "#rrggbbaa"
void Read(const Field& field, Bounds& value);  // {"center": [x, y], "size": [x, y]}
void Read(const Field& field, Curve& value);
void Read(const Field& field, LayerMask& value);
void Read(const Field& field, const Sprite*& value);
/// The nearest node of that name: first below the component's own, then below each ancestor in turn.
void Read(const Field& field, Ref<Node>& value);

namespace detail {
int ReadChoice(const Field& field, std::span<const char* const> names);
const Blueprint& ReadBlueprint(const Field& field, std::optional<std::type_index> rootComponent);
[[noreturn]] void FailMissingComponent(const Field& field, std::type_index type);
}  // namespace detail

/// By name. The enumeration counts from 0 and has an `EnumNames` function beside it.
template <class T>
requires std::is_enum_v<T>
void Read(const Field& field, T& value) {
    value = static_cast<T>(detail::ReadChoice(field, EnumNames(value)));
}

/// A record written in place.
template <Described T>
void Read(const Field& field, T& value) {
    Fields fields(field);
    value.Describe(fields);
    fields.RejectUnknown();
}

/// A record in a file of its own, by path.
template <Described T>
void Read(const Field& field, const T*& value) {
    value = &field.content.LoadRecord<T>(field.FilePath());
}

template <class T>
void Read(const Field& field, std::vector<T>& list) {
    list.assign(field.Items().size(), T{});
    for (int i = 0; i < std::ssize(list); ++i) Read(field.Item(i), list[i]);
}

template <class T>
void Read(const Field& field, std::optional<T>& value) {
    Read(field, value.emplace());
}

/// A component, by the name of its node.
template <class T>
void Read(const Field& field, Ref<T>& value) {
    Ref<Node> node;
    Read(field, node);
    value = node->Get<T>();
    if (!value) detail::FailMissingComponent(field, typeid(std::type_identity<T>));
}

template <class T>
void Read(const Field& field, Template<T>& value) {
    std::optional<std::type_index> rootComponent;
    if constexpr (!std::is_same_v<T, Node>) rootComponent = typeid(std::type_identity<T>);
    value = Template<T>(detail::ReadBlueprint(field, rootComponent));
}

}  // namespace stackwagon
