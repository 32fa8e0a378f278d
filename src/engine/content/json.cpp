/*
 * Converts between JSON text and the engine's `Json` tree by way of nlohmann's library. Parsing is
 * driven by the library's events: `Builder` keeps the containers that are still open on a stack
 * and stores each finished value in the innermost one, and the value that finds the stack empty is
 * the result. Malformed text leaves as a `JsonError` thrown from inside an event. Dumping goes the
 * other way: the variant is visited recursively into a library value, which the library then
 * prints.
 */
#include "engine/content/json.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace stackwagon {
namespace {

using Library = nlohmann::ordered_json;

/// Builds a `Json` from the parser's events.
class Builder {
public:
    explicit Builder(std::string_view file) : _file(file) {}

    bool null() { return Put(std::monostate()); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    // An integer above the signed 64-bit range becomes a double: 9223372036854775808, which is
    // 2^63, is stored as a floating-point value.
    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value))
                                                  : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Library::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // Adds the member with a null value, which `Store` fills in when the value is complete. The
    // search has to come before the push, or the name would find itself.
    bool key(std::string& name) {
        if (_open.back().Find(name)) throw JsonError("the member " + Library(name).dump() + " is repeated");
        _open.back().As<Json::Object>()->push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));  // without the library's error code
    }

    Json result;

private:
    static constexpr std::size_t MaxDepth = 100;

    template <class T>
    bool Put(T value) {
        return Store({std::move(value), _file});
    }

    template <class T>
    bool Open(T empty) {
        // Up to 100 containers may be open at once and the next one throws, which also bounds the
        // recursion of `ToLibrary` over a parsed value.
        if (_open.size() == MaxDepth) throw JsonError("nested too deeply");
        _open.push_back({std::move(empty), _file});
        return true;
    }

    bool Close() {
        // The container has to leave the stack before it is stored, because `Store` takes the top
        // of the stack for the parent.
        Json closed = std::move(_open.back());
        _open.pop_back();
        return Store(std::move(closed));
    }

    // For {"a":[1]}, the 1 goes into the open array, the closed array into the member "a", and the
    // closed object, with nothing left open, into `result`.
    bool Store(Json json) {
        if (_open.empty()) {
            result = std::move(json);
        } else if (auto* items = _open.back().As<Json::Array>()) {
            items->push_back(std::move(json));
        } else {
            _open.back().As<Json::Object>()->back().value = std::move(json);
        }
        return true;
    }

    std::string_view _file;
    std::vector<Json> _open;
};

struct ToLibrary {
    Library operator()(std::monostate) const { return nullptr; }
    Library operator()(const Json::Array& items) const {
        Library array = Library::array();
        for (const Json& item : items) array.push_back(std::visit(*this, item.value));
        return array;
    }
    Library operator()(const Json::Object& members) const {
        Library object = Library::object();
        for (const auto& [name, json] : members) object[name] = std::visit(*this, json.value);
        return object;
    }
    // Takes the remaining kinds: bool, integer, double and string.
    template <class Scalar>
    Library operator()(const Scalar& value) const {
        return value;
    }
};

}  // namespace

Json Json::Parse(std::string_view text, std::string_view file) {
    Builder builder(file);
    // The returned flag can be dropped, since a syntax error throws from `parse_error`.
    Library::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string Json::Dump() const {
    // The -1 keeps the output on one line. With `replace`, bytes that are not valid UTF-8 come out
    // as U+FFFD, where the library's default would throw.
    return std::visit(ToLibrary(), value).dump(-1, ' ', false, Library::error_handler_t::replace);
}

const Json* Json::Find(std::string_view name) const {
    const auto* members = As<Object>();
    if (!members) return nullptr;
    for (const Member& member : *members) {
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view name) {
    // The cast is sound because this overload runs on a non-const object, and the member found is
    // part of it.
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

}  // namespace stackwagon
