/*
 * Turns authored JSON into typed values, and any mismatch into a `ContentError` that names file
 * and field. `Fields` looks members up through `Take`, which marks each one found in a bit mask;
 * `RejectUnknown` then fails on whatever is unmarked, so it has to follow all the reads. The
 * `Read` overloads call one another for the parts of lists and objects. A `Field` points to its
 * parent, which therefore has to outlive it; the chain is walked only to word an error.
 */
#include "engine/content/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/content/blueprint.h"
#include "engine/content/component_types.h"

namespace stackwagon {
namespace {

constexpr std::size_t MaxMembers = 64;  // the bits of `Fields::_taken`

// Builds the path from the outermost field inwards. The root has neither parent nor name and adds
// nothing, so the name of its third child reads "children[2].name".
std::string PathOf(const Field& field) {
    const std::string parent = field.parent ? PathOf(*field.parent) : std::string();
    if (field.index >= 0) return fmt::format("{}[{}]", parent, field.index);
    return parent.empty() ? std::string(field.name) : fmt::format("{}.{}", parent, field.name);
}

template <class T>
const T& Expect(const Field& field, std::string_view what) {
    const T* value = field.json.As<T>();
    if (!value) field.Fail(fmt::format("expected {}", what));
    return *value;
}

/// Reads a list of at least two numbers into the first elements of `vector`.
template <class V>
void ReadNumbers(const Field& field, V& vector, std::string_view what) {
    const auto count = std::ssize(Expect<Json::Array>(field, what));
    // The upper limit keeps the index inside the vector. Elements beyond a shorter list keep the
    // value they had.
    if (count < 2 || count > V::length()) field.Fail(fmt::format("expected {}", what));
    for (int i = 0; i < count; ++i) Read(field.Item(i), vector[i]);
}

std::string NameOf(const Field& field, std::type_index type) {
    const ComponentType* known = field.content.Types().Find(type);
    return known ? known->name : "component of the kind needed here";
}

}  // namespace

void Field::Fail(std::string_view problem) const {
    const std::string path = PathOf(*this);
    // The file comes from the value itself, because merged data can stem from several files.
    std::string message = fmt::format("{}: {}{}{}", json.file, path, path.empty() ? "" : ": ", problem);
    std::ranges::replace(message, '\n', ' ');
    throw ContentError(message);
}

const std::string& Field::Text() const {
    return Expect<std::string>(*this, "a text");
}

const Json::Array& Field::Items() const {
    return Expect<Json::Array>(*this, "a list");
}

const Json::Object& Field::Members() const {
    return Expect<Json::Object>(*this, "an object");
}

const std::string& Field::FilePath() const {
    const std::string& path = Expect<std::string>(*this, "the path of a JSON file");
    if (!content.HasDocument(path)) Fail(fmt::format("no file \"{}\"", path));
    return path;
}

// A null member is marked as taken but reported as absent: an optional field keeps its default, a
// required one is missing, and neither is unknown. If a name occurs twice, only the first is
// marked, so the second is rejected later.
const Json* Fields::Take(std::string_view name) {
    for (std::size_t i = 0; i < std::min(_members.size(), MaxMembers); ++i) {
        if (_members[i].name != name) continue;
        _taken |= std::uint64_t{1} << i;
        return _members[i].value.IsNull() ? nullptr : &_members[i].value;
    }
    return nullptr;
}

void Fields::Fail(std::string_view name, std::string_view problem) const {
    // An absent member has no value to take the file from, so the object lends its own; the path
    // still ends in the missing name.
    const Json* json = _object.json.Find(name);
    _object.Member(name, json ? *json : _object.json).Fail(problem);
}

void Fields::FailMissingSibling(std::type_index type) const {
    _object.Fail(fmt::format("expected a {} on the same node", NameOf(_object, type)));
}

void Fields::RejectUnknown() const {
    for (std::size_t i = 0; i < _members.size(); ++i) {
        // The limit is tested first, as shifting by 64 or more is undefined; a 65th member is thus
        // always refused. With speed, size and sped written and the first two taken, the mask is
        // binary 011 and "sped" fails.
        if (i >= MaxMembers || !(_taken >> i & 1)) Fail(_members[i].name, "unknown field");
    }
}

void Read(const Field& field, bool& value) {
    value = Expect<bool>(field, "true or false");
}

void Read(const Field& field, int& value) {
    const std::int64_t number = Expect<std::int64_t>(field, "a whole number");
    // 3000000000 parses as 64 bits but exceeds 2147483647, and the cast would change it silently.
    if (!std::in_range<int>(number)) field.Fail("expected a whole number of at most 32 bits");
    value = static_cast<int>(number);
}

void Read(const Field& field, float& value) {
    // Whole and fractional numbers are separate kinds in `Json`, so both 3 and 3.5 have to be
    // tried.
    const auto* whole = field.json.As<std::int64_t>();
    const double number = whole ? static_cast<double>(*whole) : Expect<double>(field, "a number");
    // Well inside the range of a float, so the cast below cannot overflow.
    if (std::abs(number) > 1e30) field.Fail("expected a smaller number");
    value = static_cast<float>(number);
}

void Read(const Field& field, std::string& value) {
    value = field.Text();
}

void Read(const Field& field, Vec2& value) {
    if (field.json.As<std::int64_t>() || field.json.As<double>()) {
        Read(field, value.x);
        value.y = value.x;
    } else {
        ReadNumbers(field, value, "[x, y] or one number");
    }
}

void Read(const Field& field, Vec3& value) {
    // A list of two leaves z alone, so it is cleared first: [4, 5] gives (4, 5, 0).
    value.z = 0.f;
    ReadNumbers(field, value, "[x, y] or [x, y, z]");
}

void Read(const Field& field, Color& value) {
    constexpr std::string_view Expected = R"("#rrggbb" or "#rrggbbaa")";
    const std::string& text = Expect<std::string>(field, Expected);

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested before the text is indexed. Parsing stops at the first character that
    // is not a hex digit, so "#12x456" ends early and fails. Eight digits just fit the 32 bits.
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        field.Fail(fmt::format("expected {}", Expected));
    }
    // Six digits get a full alpha byte: "#ff8000" becomes ff8000ff, which reads as about (1, 0.5,
    // 0, 1).
    if (text.size() == 7) bits = bits << 8 | 0xffu;
    value = Color(bits >> 24, bits >> 16 & 0xffu, bits >> 8 & 0xffu, bits & 0xffu) / 255.f;
}

void Read(const Field& field, Bounds& value) {
    Fields fields(field);
    fields.Optional("center", value.center);
    fields.Required("size", value.size);
    fields.RejectUnknown();
}

void Read(const Field& field, Curve& value) {
    value.keys.resize(field.Items().size());
    for (int i = 0; i < std::ssize(value.keys); ++i) ReadNumbers(field.Item(i), value.keys[i], "[time, value]");
    if (value.keys.empty()) field.Fail("expected at least one key");
    // Equal times pass: 0, 1, 1 is accepted, while 0, 2, 1 is not.
    if (!std::ranges::is_sorted(value.keys, {}, [](Vec2 key) { return key.x; })) {
        field.Fail("expected keys in the order of their times");
    }
}

void Read(const Field& field, LayerMask& value) {
    value = {};
    for (int i = 0; i < std::ssize(field.Items()); ++i) {
        const Field item = field.Item(i);
        const int layer = field.content.World().FindLayer(item.Text());
        if (layer < 0) item.Fail(fmt::format("no layer \"{}\" in {}", item.Text(), WorldSettings::Path));
        // The layer's index picks the bit, so layers 0 and 3 set the bits worth 1 and 8.
        value.bits |= 1u << layer;
    }
}

void Read(const Field& field, const Sprite*& value) {
    value = field.content.FindSprite(field.Text());
    if (!value) field.Fail(fmt::format("no sprite \"{}\"", field.Text()));
}

void Read(const Field& field, Ref<Node>& value) {
    const std::string& name = Expect<std::string>(field, "the name of a node");
    // Walks outwards and at each step tries the nodes below before the scope itself, so a sibling
    // turns up at the second step, from the parent. In a record `node` is null, the loop is
    // skipped and the read fails.
    for (Node* scope = field.node; scope; scope = scope->Parent()) {
        Node* found = scope->Find(name);
        if (!found && scope->Name() != name) continue;
        value = found ? found : scope;
        return;
    }
    field.Fail(fmt::format("no node named \"{}\"", name));
}

// Returns the position in `names`, which the caller casts to the enumeration. A value that is not
// a text fails with the same list of choices.
int detail::ReadChoice(const Field& field, std::span<const char* const> names) {
    const auto* text = field.json.As<std::string>();
    const auto found = text ? std::find(names.begin(), names.end(), *text) : names.end();
    if (found == names.end()) field.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

const Blueprint& detail::ReadBlueprint(const Field& field, std::optional<std::type_index> rootComponent) {
    const Blueprint& blueprint = field.content.LoadBlueprint(field.FilePath());
    // No type is asked for when the field is a `Template<Node>`, so any template will do.
    if (!rootComponent) return blueprint;

    const ComponentType* type = field.content.Types().Find(*rootComponent);
    if (!type) field.Fail("its kind of template is missing from the list of component types");
    // `matches` accepts derived classes too, so a template whose root holds a subclass of the
    // wanted component passes.
    if (std::ranges::none_of(blueprint.Prototype().Components(), [type](const auto& c) { return type->matches(*c); })) {
        field.Fail(fmt::format("expected a template with a {} on its root", type->name));
    }
    return blueprint;
}

// `Text` cannot fail here, since the caller has already found a node by this name.
void detail::FailMissingComponent(const Field& field, std::type_index type) {
    field.Fail(fmt::format("the node \"{}\" has no {}", field.Text(), NameOf(field, type)));
}

}  // namespace stackwagon
