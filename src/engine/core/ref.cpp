/*
 * Raises the `std::logic_error` for following an empty reference.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace stackwagon {

void ThrowEmptyRef() {
    throw std::logic_error("followed a reference to an object that is not there");
}

}  // namespace stackwagon
