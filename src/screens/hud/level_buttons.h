#pragma once

#include "frame/ui_framework/base_button.h"

namespace stackwagon {

class LevelService;
class RestartService;

/// What the two start buttons share.
class BaseStartButton : public BaseButton {
public:
    void Construct(LevelService& levelService) { _levelService = &levelService; }

protected:
    void StartLevel();

    LevelService* _levelService = nullptr;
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
