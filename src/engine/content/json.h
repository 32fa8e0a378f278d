#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace stackwagon {

struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A parsed JSON value. Members keep the order in which they were written.
struct Json {
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
    std::string_view file{};  // where it was written; survives merging, so errors name the right file

    /// Throws `JsonError`, also for a repeated member or absurd nesting. `file` has to outlive the result.
    static Json Parse(std::string_view text, std::string_view file = {});
    /// One line, without spaces.
    std::string Dump() const;

    bool IsNull() const { return value.index() == 0; }
    /// Null unless the value is of that kind.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&value);
    }
    /// Null unless this is an object with that member.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
};

struct Json::Member {
    std::string name;
    Json value;
};

}  // namespace stackwagon
