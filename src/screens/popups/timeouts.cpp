/*
 * Converts instants to and from decimal text and keeps them in the settings store. SetTimeout
 * writes through Encode and GetTimeout reads through Decode, so the two must agree on the bit
 * layout.
 */
#include "screens/popups/timeouts.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/platform/settings_store.h"

namespace stackwagon {

namespace {

// The days from 0001-01-01 to 1970-01-01, which move a system_clock time onto the year-one scale.
constexpr TimeSpan UnixEpoch = std::chrono::days(719'162);
constexpr std::int64_t InstantBits = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t LocalClockBit = std::numeric_limits<std::int64_t>::min();

}  // namespace

DateTime DateTime::From(std::chrono::system_clock::time_point time) {
    return {UnixEpoch + std::chrono::floor<TimeSpan>(time.time_since_epoch())};
}

std::string Timeouts::Encode(DateTime time) {
    // The clamp keeps the instant out of bits 62 and 63. Setting bit 63 makes the number negative:
    // a count of 5 is written as -9223372036854775803.
    return std::to_string(std::clamp<std::int64_t>(time.sinceYearOne.count(), 0, InstantBits) | LocalClockBit);
}

DateTime Timeouts::Decode(std::string_view text) {
    std::int64_t bits = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, bits);
    // The whole text must be a number, so empty text and "12x" both give the default instant.
    if (error != std::errc() || stop != end) return {};
    return {TimeSpan(bits & InstantBits)};
}

DateTime Timeouts::GetTimeout(const SettingsStore& settings, std::string_view key) {
    return Decode(settings.GetString(key));
}

void Timeouts::SetTimeout(SettingsStore& settings, std::string_view key, DateTime timeout) {
    settings.SetString(key, Encode(timeout));
}

}  // namespace stackwagon
