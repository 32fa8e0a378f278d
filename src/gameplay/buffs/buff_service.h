#pragma once

#include "data/buff_config.h"
#include "engine/core/event.h"

namespace stackwagon {

class BlockCustomizationService;
class LevelService;
class PauseGameService;
class TowerBlocksService;
class XpService;
struct BlockData;

/// The catalogue of buffs, and the way from a chosen one to the tower. Nothing in the game opens the choice.
class BuffService : public Tracked {
public:
    Event<> OnBuffsPanelCalled;
    Event<> OnBuffChosen;
    Event<> OnBuffAttached;
    const BuffConfig* chosenBuffConfig = nullptr;

    BuffService(LevelService& levelService, PauseGameService& pauseGameService, TowerBlocksService& towerBlocksService,
                BlockCustomizationService&, XpService&, const BuffConfigsList* buffConfigs)
        : _buffConfigs(buffConfigs),
          _levelService(levelService),
          _pauseGameService(pauseGameService),
          _towerBlocksService(towerBlocksService) {}

    void Initialize() {}

    int BuffsCount() const { return static_cast<int>(_buffConfigs->list.size()); }
    const BuffConfig& GetConfig(int index) const { return _buffConfigs->list.at(index); }
    bool CanBeBuffed(const BlockData&) const { return false; }

    void ShowBuffsPanels() { OnBuffsPanelCalled.Raise(); }
    /// During play, pauses the game and opens the choice. Fits `XpService::OnXpFull`, but is attached to nothing.
    void OfferBuffs();
    void ChooseBuff(const BuffConfig& buffConfig);
    /// Applies `chosenBuffConfig` to the whole tower and resumes the game.
    void AttachBuff();

private:
    const BuffConfigsList* _buffConfigs;
    LevelService& _levelService;
    PauseGameService& _pauseGameService;
    TowerBlocksService& _towerBlocksService;
};

}  // namespace stackwagon
