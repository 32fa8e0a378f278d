/*
 * Compares a saved end time with the wall clock every frame, updates the label and reports whether
 * time remains. Init or UpdateTimeout supplies the end time.
 */
#include "screens/popups/cooldown_timer.h"

#include "engine/content/fields.h"
#include "engine/platform/application.h"
#include "screens/popups/time_text.h"

namespace stackwagon {

void CooldownTimer::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("remainingTime", remainingTime);
}

void CooldownTimer::Construct(SettingsStore& settings, Application& application) {
    _settings = &settings;
    _application = &application;
}

void CooldownTimer::Init(std::string_view key) {
    _endTime = Timeouts::GetTimeout(*_settings, key);
}

void CooldownTimer::UpdateTimeout(std::string_view key, DateTime dateTime) {
    Timeouts::SetTimeout(*_settings, key, dateTime);
    // Reading the value back makes the timer run on exactly what a later Init would load.
    Init(key);
}

DateTime CooldownTimer::Now() const {
    return DateTime::From(_application->WallClock());
}

void CooldownTimer::OnFrame() {
    const TimeSpan remaining = _endTime - Now();
    const bool isCooldown = remaining > TimeSpan::zero();
    // Once time is up the label keeps its last text, but the event below still goes out, so
    // listeners learn that the cooldown has ended.
    if (isCooldown) remainingTime->SetTime(remaining);
    OnCooldownStateChanged.Raise(isCooldown);
}

}  // namespace stackwagon
