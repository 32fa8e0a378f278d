#pragma once

#include "engine/content/fields.h"

namespace stackwagon {

/// Stands in for a field that a function reads, because its meaning depends on what has been read before it.
template <class Function>
struct FieldReader {
    Function read;
};

template <class Function>
FieldReader(Function) -> FieldReader<Function>;

template <class Function>
void Read(const Field& field, FieldReader<Function>& reader) {
    reader.read(field);
}

/// Calls `read` with each item of a list.
template <class Function>
auto EachItem(Function read) {
    return FieldReader{[read](const Field& list) {
        for (int i = 0; i < std::ssize(list.Items()); ++i) read(list.Item(i));
    }};
}

/// Calls `read` with each member of an object, in the order written.
template <class Function>
auto EachMember(Function read) {
    return FieldReader{[read](const Field& object) {
        for (const Json::Member& member : object.Members()) {
            if (!member.value.IsNull()) read(object.Member(member.name, member.value));
        }
    }};
}

}  // namespace stackwagon
