/*
 * Formats a time span as clock text and puts it on a label.
 */
#include "screens/popups/time_text.h"

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"

namespace stackwagon {

std::string FormatTime(TimeSpan timeSpan) {
    // The cast cuts towards zero, so 9.9 seconds counts as 9.
    const std::int64_t allSeconds = std::chrono::duration_cast<std::chrono::seconds>(timeSpan).count();
    // The remainder drops whole days: 90,000 seconds is 25 hours, which shows as 01:00:00.
    const std::int64_t hours = allSeconds / 3600 % 24;
    const std::int64_t minutes = allSeconds / 60 % 60;
    const std::int64_t seconds = allSeconds % 60;
    if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    if (minutes > 0) return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("0:{:02}", seconds);
}

void TimeText::Describe(Fields& fields) {
    fields.Required("_tmpText", _tmpText);
}

void TimeText::SetTime(TimeSpan timeSpan) {
    _tmpText->text = FormatTime(timeSpan);
}

}  // namespace stackwagon
