/*
 * Declares a window with one text label and raw, non-owning pointers to two services, both of them
 * null at first.
 */
#pragma once

#include "frame/ui_framework/base_window.h"

namespace stackwagon {

class GeneralProgressService;
class Label;
class LevelService;

/// The level's number, shown between attempts.
class LevelNumberUI : public BaseWindow {
public:
    Ref<Label> numText;

    void Describe(Fields& fields) override;
    void Construct(GeneralProgressService& progressService, LevelService& levelService);

private:
    void OnAwake() override;

    GeneralProgressService* _progressService = nullptr;
    LevelService* _levelService = nullptr;
};

}  // namespace stackwagon
