#pragma once

#include "engine/core/event.h"

namespace stackwagon {

class LevelService;
struct XpConfigs;

/// The experience bar, which kills fill through a series of levels. It starts afresh in every attempt.
class XpService : public Tracked {
public:
    Event<> OnXpFull;

    XpService(LevelService& levelService, const XpConfigs* xpConfigs);

    float Xp() const { return _xp; }
    /// The bar's fill. After the kill that fills it, it stays at 1 or more until the next.
    float XpNormalized() const { return _xpNormalized; }
    void AddXp(int enemyLvl);

private:
    void Reset();

    const XpConfigs* _xpConfigs;
    float _xp = 0.f;
    float _xpNormalized = 0.f;
    int currentLvl = 0;
    int maxBotLvlIndex;
    int maxFullLvlIndex;
};

}  // namespace stackwagon
