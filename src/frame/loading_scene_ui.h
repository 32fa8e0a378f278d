#pragma once

#include "engine/content/template.h"
#include "frame/ui_framework/base_window.h"

namespace stackwagon {

class LevelService;
class PublisherSdk;
class WarmUpController;

/// The logo. It loads the game once the publisher's SDK and the warm-up are ready, stays up across the scene change
/// and fades out over the first level.
class LoadingSceneUI : public BaseWindow {
public:
    Template<WarmUpController> _warmUpControllerPrefab;

    void Describe(Fields& fields) override;
    void Construct(LevelService& lvlService, PublisherSdk& sdk);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void GotoGame();
    void HideLogo();

    LevelService* levelService = nullptr;
    PublisherSdk* _sdk = nullptr;
    bool loading = false;
    bool warmedUp = false;
};

}  // namespace stackwagon
