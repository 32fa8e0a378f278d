#pragma once

#include <vector>

#include "engine/content/template.h"
#include "frame/ui_framework/base_window.h"

namespace stackwagon {

class FlyingCoinController;
class GeneralCoinsService;
class LevelService;
enum class CoinType;

/// The layer on which earned coins fly to their coin bar. Belongs on a camera-space canvas.
class FlyingCoinsHolderUI : public BaseWindow {
public:
    std::vector<Template<FlyingCoinController>> coinsPrefabs;  // by `CoinType`
    Ref<BaseWindow> back;                                      // the backdrop of the after-level burst

    void Describe(Fields& fields) override;
    void Construct(GeneralCoinsService& generalCoinsService, LevelService& levelService);

private:
    void OnFirstFrame() override;
    void StartFlight(Vec3 start, Node* target, CoinType type, const Action& onFinished);
    FlyingCoinController& CreateCoin(CoinType type, Vec3 position);

    GeneralCoinsService* _generalCoinsService = nullptr;
};

}  // namespace stackwagon
