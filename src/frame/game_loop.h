#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class Application;
class Container;
class LevelService;

/// A game mode.
class IGame : public Component {
public:
    virtual void InitGame() = 0;
    virtual void StartGame() = 0;
    virtual void FixedUpdateAction() = 0;
    virtual void UpdateAction() = 0;
    virtual void EndGame() = 0;
};

/// The one game mode: it loads the first level, and from then on hands time to `LevelService`.
class TowerGame : public IGame {
public:
    void Construct(LevelService& levelService) { _levelService = &levelService; }

    void InitGame() override {}
    void StartGame() override;
    void FixedUpdateAction() override;
    void UpdateAction() override;
    void EndGame() override {}

private:
    LevelService* _levelService = nullptr;
};

/// Starts the game mode and forwards every frame and physics step to it.
class GameLoop : public Component {
public:
    void Init(Container& container);

private:
    void CreateGames();
    void StartGame();
    void OnPhysicsStep() override;
    void OnFrame() override;

    Container* _diContainer = nullptr;
    Ref<IGame> towerGame;
    Ref<IGame> currentGame;
    bool isInited = false;
};

/// The last service to be initialised: it sets the game going.
class GameStarter {
public:
    GameStarter(Container& container, Application& application) : _diContainer(container), _application(application) {}

    void Initialize();

private:
    Container& _diContainer;
    Application& _application;
};

}  // namespace stackwagon
