#pragma once

#include <limits>
#include <optional>

#include "frame/ui_framework/base_button.h"

namespace stackwagon {

class LevelService;
class RestartService;

/// What the two start buttons share.
///
/// For its first `settleTime` on screen it takes no tap of a hammering: a run of quick taps of which `hammerTaps` or
/// more came before it was up. A player still hammering the boosters, whose cards lie where it shows, or the doubling
/// popup would otherwise start the next attempt before shopping. A tap or two on the way, such as the one that closed
/// the popup, are no hammering, and a deliberate tap after them starts at once. A finger that rests for `restTime`
/// ends a run.
class BaseStartButton : public BaseButton {
public:
    float restTime = 0.5f;    // real seconds
    float settleTime = 1.5f;  // real seconds
    int hammerTaps = 4;

    void Describe(Fields& fields) override;
    void Construct(LevelService& levelService) { _levelService = &levelService; }

    void OnPointerDown(Vec2 screenPoint) override;

protected:
    void StartLevel();

    LevelService* _levelService = nullptr;

private:
    void OnFrame() override;

    /// Whether that many real seconds have passed since that uptime.
    bool HasLasted(double since, float time) const;

    std::optional<double> _upSince;                                // uptime from which it has taken taps
    double _lastTouch = -std::numeric_limits<double>::infinity();  // uptime of the last tick with the finger down
    int _tapsWhileDown = 0;                                        // of the running run, while it was not up
    bool _pressCounts = true;
};

/// Starts the level, and comes back with every load.
class StartButton : public BaseStartButton {
private:
    void OnAwake() override;
};

/// Starts the level once: nothing shows it again.
class StartLevelButton : public BaseStartButton {
private:
    void OnFirstFrame() override;
};

/// Reloads the level at once, without the curtain. Off from a win or a loss until the next load.
class RestartButton : public BaseButton {
public:
    void Construct(LevelService& levelService, RestartService& restartService);

private:
    void OnFirstFrame() override;

    LevelService* _levelService = nullptr;
    RestartService* _restartService = nullptr;
};

/// The nodes of a level picker. It has no behaviour.
class LevelUI : public BaseButton {
public:
    Ref<Node> startButton;
    Ref<Node> leftLevel;
    Ref<Node> rightLevel;

    void Describe(Fields& fields) override;
};

}  // namespace stackwagon
