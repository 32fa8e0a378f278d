/*
 * Sets the game going and passes time down to the level. `GameStarter` creates the loop, whose
 * `Init` creates the mode and then starts it; after that, physics steps and frames go through the
 * mode to the callbacks of `LevelService`.
 */
#include "frame/game_loop.h"

#include "engine/container/container.h"
#include "engine/platform/application.h"
#include "frame/level_service.h"

namespace stackwagon {

void TowerGame::StartGame() {
    // Needs `Construct` to have run, as the pointer is null until then.
    _levelService->LoadLevel();
}

void TowerGame::FixedUpdateAction() {
    if (_levelService->FixedUpdateAction) _levelService->FixedUpdateAction();
}

void TowerGame::UpdateAction() {
    if (_levelService->UpdateAction) _levelService->UpdateAction();
}

void GameLoop::Init(Container& container) {
    _diContainer = &container;
    CreateGames();
    StartGame();
}

void GameLoop::CreateGames() {
    towerGame = _diContainer->AddComponent<TowerGame>(Owner());
    towerGame->InitGame();
}

void GameLoop::StartGame() {
    currentGame = towerGame;
    currentGame->StartGame();
    // Set last, so nothing is forwarded before there is a current game with its level loaded.
    isInited = true;
}

void GameLoop::OnPhysicsStep() {
    if (isInited) currentGame->FixedUpdateAction();
}

void GameLoop::OnFrame() {
    if (isInited) currentGame->UpdateAction();
}

void GameStarter::Initialize() {
    _application.SetTargetFrameRate(GameClock::TicksPerSecond);
    _application.SetMultitouch(false);
    _diContainer.GetScene().CreateNode("Game").Add<GameLoop>().Init(_diContainer);
}

}  // namespace stackwagon
