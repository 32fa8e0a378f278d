/*
 * Wraps a failure message in one JSON line and yields exit code 1.
 */
#include "playtest/modes/modes.h"

#include <ostream>

namespace stackwagon {

int ReportError(std::string_view message, std::ostream& out) {
    out << Json{Json::Object{{"error", Json{std::string(message)}}}}.Dump() << std::endl;
    return 1;
}

}  // namespace stackwagon
