// Whatever text the save holds for a cooldown, it is an instant that survives saving and that the timer can show.

#include <cstdint>
#include <cstdlib>

#include "screens/popups/time_text.h"
#include "screens/popups/timeouts.h"

using namespace stackwagon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DateTime end = Timeouts::Decode({reinterpret_cast<const char*>(data), size});
    if (Timeouts::Decode(Timeouts::Encode(end)) != end) std::abort();

    const DateTime now = DateTime::From(std::chrono::sys_days{std::chrono::year{2030} / 1 / 1});
    if (end - now > TimeSpan::zero() && FormatTime(end - now).size() > sizeof "23:59:59" - 1) std::abort();
    return 0;
}
