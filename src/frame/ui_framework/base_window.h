#pragma once

#include <vector>

#include "frame/ui_framework/base_button.h"

namespace stackwagon {

/// An element that its close buttons hide.
class BaseWindow : public BaseUIItem {
public:
    std::vector<Ref<BaseButton>> CloseButtons;

    void Describe(Fields& fields) override;

protected:
    void OnAwake() override { AssignCloseButtons(); }
    void AssignCloseButtons();
};

/// A window with no rule of its own.
class DefaultWindow : public BaseWindow {};

}  // namespace stackwagon
