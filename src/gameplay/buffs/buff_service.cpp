/*
 * Pauses play while a buff is chosen, then applies it and resumes.
 */
#include "gameplay/buffs/buff_service.h"

#include "frame/level_service.h"
#include "frame/pause_game_service.h"
#include "gameplay/tower/tower_blocks_service.h"

namespace stackwagon {

void BuffService::OfferBuffs() {
    if (!_levelService.IsLevelPlayingState) return;
    _pauseGameService.Pause();
    ShowBuffsPanels();
}

void BuffService::ChooseBuff(const BuffConfig& buffConfig) {
    // Only the address is kept, so the config must outlive its use here.
    chosenBuffConfig = &buffConfig;
    AttachBuff();
}

void BuffService::AttachBuff() {
    // Without a choice the event is still raised and the game still resumes.
    if (chosenBuffConfig) _towerBlocksService.AttachBuff(*chosenBuffConfig);
    OnBuffAttached.Raise();
    _pauseGameService.Resume();
}

}  // namespace stackwagon
