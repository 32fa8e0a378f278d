#pragma once

#include <string_view>
#include <vector>

#include "frame/ui_framework/base_button.h"

namespace stackwagon {

class MevoraService;

/// A button that gives its reward once the player has watched an advert.
class RewardButton : public BaseButton {
public:
    std::vector<Ref<Node>> loadingObjects;  // shown while this button's request runs; they start inactive
    std::vector<Ref<Node>> defaultObjects;  // shown otherwise

    void Describe(Fields& fields) override;
    void Construct(MevoraService& mevoraService) { _mevoraService = &mevoraService; }

protected:
    void OnAwake() override;
    virtual std::string_view AdsPlacement() const = 0;
    virtual void OnRewardReceived() = 0;

    MevoraService* _mevoraService = nullptr;

private:
    void OnButtonClicked();
    void RewardedResult(bool result);
    void SetLoadingState(bool state);
};

}  // namespace stackwagon
