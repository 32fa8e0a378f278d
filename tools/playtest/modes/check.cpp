/*
 * Checks the content simply by loading it, and reports a ContentError as the result; any other
 * exception goes on to the caller.
 */
#include "playtest/modes/modes.h"

namespace stackwagon {

int RunCheck(const std::filesystem::path& contentFolder, std::ostream& out) {
    try {
        const GameContent content(contentFolder);
        return 0;
    } catch (const ContentError& error) {
        return ReportError(error.what(), out);
    }
}

}  // namespace stackwagon
