#pragma once

#include "frame/ui_framework/base_window.h"
#include "screens/popups/timeouts.h"

namespace stackwagon {

class Application;
class TimeText;

/// Counts down to a saved end time on the wall clock. Its node has to stay active, or it stops reporting.
class CooldownTimer : public BaseWindow {
public:
    Ref<TimeText> remainingTime;
    /// Raised every frame, with whether time remains.
    Event<bool> OnCooldownStateChanged;

    void Describe(Fields& fields) override;
    void Construct(SettingsStore& settings, Application& application);

    /// Takes the end time that is saved under `key`.
    void Init(std::string_view key);
    /// Saves a new end time under `key`, and takes it.
    void UpdateTimeout(std::string_view key, DateTime dateTime);
    DateTime Now() const;
    bool IsCooldown() const { return _endTime - Now() > TimeSpan::zero(); }

private:
    void OnFrame() override;

    DateTime _endTime;
    SettingsStore* _settings = nullptr;
    Application* _application = nullptr;
};

}  // namespace stackwagon
