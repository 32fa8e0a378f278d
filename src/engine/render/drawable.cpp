/*
 * Offers the sorting and colour settings to `Fields` as optional entries.
 */
#include "engine/render/drawable.h"

#include "engine/content/fields.h"

namespace stackwagon {

void Drawable::Describe(Fields& fields) {
    fields.Optional("sortingOrder", sortingOrder);
}

void SortingGroup::Describe(Fields& fields) {
    fields.Optional("sortingOrder", sortingOrder);
    fields.Optional("overWorld", overWorld);
}

void ColoredDrawable::Describe(Fields& fields) {
    // Without this call, coloured drawables would lose their `sortingOrder` entry.
    Drawable::Describe(fields);
    fields.Optional("color", color);
}

}  // namespace stackwagon
