/*
 * Holds the logo up while the SDK and the warm-up get ready, then loads the game scene. The first
 * loaded level takes the logo down.
 */
#include "frame/loading_scene_ui.h"

#include "engine/content/fields.h"
#include "engine/scene/scene.h"
#include "frame/level_service.h"
#include "frame/warm_up_controller.h"
#include "publisher/publisher_sdk.h"

namespace stackwagon {

void LoadingSceneUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("_warmUpControllerPrefab", _warmUpControllerPrefab);
}

void LoadingSceneUI::Construct(LevelService& lvlService, PublisherSdk& sdk) {
    levelService = &lvlService;
    _sdk = &sdk;
    levelService->OnLevelLoaded.Attach(*this, &LoadingSceneUI::HideLogo);
    // Otherwise loading the game scene would take the logo with it.
    Owner().KeepAcrossScenes();
}

void LoadingSceneUI::OnFirstFrame() {
    GetScene().Instantiate(_warmUpControllerPrefab).OnWarmedUp.Attach(*this, [this] { warmedUp = true; });
}

void LoadingSceneUI::OnFrame() {
    if (_sdk->IsInitialized() && !loading && warmedUp) GotoGame();
}

void LoadingSceneUI::GotoGame() {
    GetScene().Load("Game");
    // Keeps later frames from loading the scene again while the logo is still up.
    loading = true;
}

void LoadingSceneUI::HideLogo() {
    // Later levels raise this event too, but the logo hides once.
    levelService->OnLevelLoaded.Detach(*this);
    Hide();
    Owner().DestroyAfter(hideDuration);
}

}  // namespace stackwagon
