#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace stackwagon {

class SettingsStore;

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// An instant, as the time since 0001-01-01 00:00:00 UTC. The default is that earliest instant.
struct DateTime {
    TimeSpan sinceYearOne{0};

    static DateTime From(std::chrono::system_clock::time_point time);

    DateTime operator+(TimeSpan span) const { return {sinceYearOne + span}; }
    TimeSpan operator-(DateTime other) const { return sinceYearOne - other.sinceYearOne; }
    bool operator==(const DateTime&) const = default;
};

/// End times in the save. Each is the decimal text of a signed 64-bit number: the instant in bits 0 to 61, and bit 63
/// set to mark it as taken from the local clock.
namespace Timeouts {

std::string Encode(DateTime time);
/// The earliest instant for any text that is not such a number.
DateTime Decode(std::string_view text);

/// The earliest instant if none was saved.
DateTime GetTimeout(const SettingsStore& settings, std::string_view key);
void SetTimeout(SettingsStore& settings, std::string_view key, DateTime timeout);

}  // namespace Timeouts

}  // namespace stackwagon
