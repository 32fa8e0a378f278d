/*
 * Turns kills into experience and steps through a table of level thresholds, announcing each
 * filled bar and starting over when a level loads.
 */
#include "gameplay/buffs/xp_service.h"

#include <algorithm>

#include "data/buff_config.h"
#include "frame/level_service.h"

namespace stackwagon {

XpService::XpService(LevelService& levelService, const XpConfigs* xpConfigs)
    : _xpConfigs(xpConfigs),
      maxBotLvlIndex(static_cast<int>(xpConfigs->xpPerBotLvl.size()) - 1),
      maxFullLvlIndex(static_cast<int>(xpConfigs->fullXpPerLvl.size()) - 1) {
    levelService.OnLevelLoaded.Attach(*this, &XpService::Reset);
}

void XpService::AddXp(int enemyLvl) {
    _xp += _xpConfigs->xpPerBotLvl[std::clamp(enemyLvl, 0, maxBotLvlIndex)];
    const float threshold = _xpConfigs->fullXpPerLvl[currentLvl];
    _xpNormalized = _xp / threshold;
    if (_xp < threshold) return;

    // Listeners run before the reset, so `Xp` is still full for them. The surplus is dropped: 12
    // points against a threshold of 10 leave 0, not 2.
    OnXpFull.Raise();
    _xp = 0.f;
    currentLvl = std::min(currentLvl + 1, maxFullLvlIndex);
}

void XpService::Reset() {
    currentLvl = 0;
    _xp = 0.f;
    _xpNormalized = 0.f;
}

}  // namespace stackwagon
