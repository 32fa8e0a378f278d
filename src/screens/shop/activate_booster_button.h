#pragma once

#include <vector>

#include "data/ids.h"
#include "frame/ui_framework/base_button.h"

namespace stackwagon {

class BoosterService;
class Image;
class Label;
class LevelService;
class ResourceSpawnService;
class TutorialObject;
class TutorialService;

/// Spends energy on one booster during play. Its node is active only while the tower can use that booster.
class ActivateBoosterButton : public BaseButton {
public:
    std::vector<Ref<Image>> availableStateImages;  // dimmed while there is too little energy
    std::vector<Ref<Node>> activatedStateImages;   // shown while the booster runs
    Ref<Label> priceText;
    Ref<Image> previewImage;  // takes the size of the booster's icon
    Ref<TutorialObject> tutorialHand;

    BoosterID boosterID = BoosterID::none;
    bool isActivated = false;

    void Describe(Fields& fields) override;
    void Construct(ResourceSpawnService& spawnService, BoosterService& boosterService, LevelService& levelService,
                   TutorialService& tutorialService);
    void Init(BoosterID id);

private:
    void UpdateView();
    void UpdateAvailableView();
    void ActivatedView(bool state);
    void CheckTutorialShow(bool affordable);
    void OnBuyClicked();
    void OnBoosterAvailabilityUpdated(BoosterID id, bool state);
    void OnLevelLoaded();
    void OnLevelStarted();
    void OnLevelLost();

    ResourceSpawnService* _spawnService = nullptr;
    BoosterService* _boosterService = nullptr;
    LevelService* _levelService = nullptr;
    TutorialService* _tutorialService = nullptr;
};

}  // namespace stackwagon
