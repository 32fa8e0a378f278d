#pragma once

#include <vector>

#include "frame/ui_framework/base_button.h"
#include "frame/ui_framework/base_window.h"

namespace stackwagon {

class BuffService;
class Image;
class Label;
class PointerRaycaster;
struct BuffConfig;

/// `count` different numbers from 0 to below `limit`, in random order; all of them if there are fewer.
std::vector<int> DrawDistinct(RandomSource& random, int count, int limit);

/// One of the buffs on offer.
class BuffChooseButton : public BaseButton {
public:
    Ref<Image> chosenImage;
    Ref<Image> preview;
    Ref<Label> description;
    const BuffConfig* attachedBuff = nullptr;

    void Describe(Fields& fields) override;

    void SetData(const BuffConfig& config);
    void SetChosenState();
    void ResetState();
};

/// Offers different random buffs, one on each `BuffChooseButton` below it, and applies the one that is tapped.
class BuffsPanel : public BaseWindow {
public:
    Ref<PointerRaycaster> backRaycaster;  // enabled only while the panel is up
    std::vector<Ref<BuffChooseButton>> buffButtons;

    void Describe(Fields& fields) override;
    void Construct(BuffService& buffService);

    void ShowPanel();

private:
    void ResetButtons();
    void FillBuffs();
    std::vector<int> GetRandomValues(int count);
    void OnBuffButtonClicked(BuffChooseButton& button);

    BuffService* _buffService = nullptr;
};

}  // namespace stackwagon
