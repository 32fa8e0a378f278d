#pragma once

#include "frame/ui_framework/base_window.h"

namespace stackwagon {

class GeneralCoinsService;
class InLevelCoinsService;
class Label;
class LevelService;

/// The wallet, shown between attempts.
class GeneralCoinsCounterUI : public BaseWindow {
public:
    Ref<Node> targetFlyingTransform;  // where wallet coins fly to
    Ref<Label> text;

    void Describe(Fields& fields) override;
    void Construct(GeneralCoinsService& generalCoinsService, LevelService& levelService);

private:
    void OnFirstFrame() override;
    void UpdateText();

    GeneralCoinsService* _generalCoinsService = nullptr;
};

/// The coins of the running attempt.
class InLevelCoinsCounter : public BaseWindow {
public:
    Ref<Label> text;
    Ref<Node> coinsFlightTarget;  // where attempt coins fly to

    void Describe(Fields& fields) override;
    void Construct(InLevelCoinsService& inLevelCoinsService, LevelService& levelService,
                   GeneralCoinsService& generalCoinsService);

private:
    void OnAwake() override;
    void UpdateText(int coins);

    InLevelCoinsService* _inLevelCoinsService = nullptr;
    LevelService* _levelService = nullptr;
    GeneralCoinsService* _generalCoinsService = nullptr;
};

}  // namespace stackwagon
