/*
 * Buttons that start or restart a level. A press on a start button is judged in OnPointerDown, and
 * the verdict waits in _pressCounts until the click reaches StartLevel, which starts the level and
 * hides the button, or drops the tap. OnFrame gathers what the verdict needs: since when the
 * button has been up, when the finger was last down, and how many presses of the current run came
 * too early.
 */
#include "screens/hud/level_buttons.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/platform/pointer.h"
#include "engine/scene/scene.h"
#include "frame/level_service.h"
#include "frame/restart_service.h"

namespace stackwagon {

void BaseStartButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields.Optional("restTime", restTime);
    fields.Optional("settleTime", settleTime);
    fields.Optional("hammerTaps", hammerTaps);
    fields.Check(restTime >= 0.f, "restTime", "expected 0 seconds or more");
    fields.Check(settleTime >= 0.f, "settleTime", "expected 0 seconds or more");
    fields.Check(hammerTaps >= 1, "hammerTaps", "expected 1 tap or more");
}

void BaseStartButton::OnPointerDown(Vec2 screenPoint) {
    BaseButton::OnPointerDown(screenPoint);
    // This tick's frame, which notes this press for the taps after it, comes after the pointer events.
    const bool isUp = Button->IsInteractable();
    // The count may be left from an older run, as OnFrame has not seen this press yet. After a
    // rest of 0.5 seconds, by default, it is taken as 0.
    const int tapsWhileDown = HasLasted(_lastTouch, restTime) ? 0 : _tapsWhileDown;
    // With the defaults, 4 early taps make a press 1 second after the button came up fail and one
    // after 1.5 seconds count; 3 early taps block nothing. An empty _upSince means the button came
    // up since the last frame, so it cannot have settled.
    _pressCounts = isUp && (tapsWhileDown < hammerTaps || (_upSince && HasLasted(*_upSince, settleTime)));
}

void BaseStartButton::StartLevel() {
    // Takes the verdict and sets it back to true, so that a refused press costs just one click.
    if (!std::exchange(_pressCounts, true)) return;
    _levelService->StartLevel();
    Hide();
}

void BaseStartButton::OnFrame() {
    const bool isUp = Button->IsInteractable();
    if (!isUp) {
        _upSince.reset();
    } else if (!_upSince) {
        _upSince = Clock().Uptime();
    }
    const Pointer& pointer = GetScene().Systems().pointer;
    if (pointer.WasPressed()) {
        // Has to be checked before _lastTouch is renewed below, or the rest before this press
        // would go unnoticed.
        if (HasLasted(_lastTouch, restTime)) _tapsWhileDown = 0;
        if (!isUp) ++_tapsWhileDown;
    }
    // A held finger keeps renewing the time, so a rest is measured from the release and a long
    // press does not end the run.
    if (pointer.IsHeld() || pointer.WasReleased()) _lastTouch = Clock().Uptime();
}

bool BaseStartButton::HasLasted(double since, float time) const {
    // Before the first touch `since` is minus infinity, which makes the difference infinite and
    // the answer true.
    return Clock().Uptime() - since + GameClock::Tolerance >= time;
}

void StartButton::OnAwake() {
    BaseButton::OnAwake();
    OnClicked.Attach(*this, [this] { StartLevel(); });
    _levelService->OnLevelLoaded.Attach(*this, [this] { Show(); });
    // StartLevel already hides the button after its own click; this covers a level started in
    // another way.
    _levelService->OnLevelStarted.Attach(*this, [this] { Hide(); });
}

void StartLevelButton::OnFirstFrame() {
    OnClicked.Attach(*this, [this] { StartLevel(); });
}

void RestartButton::Construct(LevelService& levelService, RestartService& restartService) {
    _levelService = &levelService;
    _restartService = &restartService;
}

void RestartButton::OnFirstFrame() {
    OnClicked.Attach(*this, [this] { _levelService->RestartLevel(); });
    _restartService->OnRestartButtonStateChanged.Attach(*this, &BaseButton::SetActiveState);
}

void LevelUI::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields.Optional("startButton", startButton);
    fields.Optional("leftLevel", leftLevel);
    fields.Optional("rightLevel", rightLevel);
}

}  // namespace stackwagon
