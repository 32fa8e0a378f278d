#pragma once

#include "frame/ui_framework/base_window.h"

namespace stackwagon {

class ClipPlayer;
class LevelService;

/// The celebration from a win until the level ends.
class LevelCompletedUI : public BaseWindow {
public:
    Ref<ClipPlayer> _animation;

    void Describe(Fields& fields) override;
    void Construct(LevelService& levelService) { _levelService = &levelService; }

private:
    void OnAwake() override;

    LevelService* _levelService = nullptr;
};

}  // namespace stackwagon
