#pragma once

#include "frame/ui_framework/base_window.h"

namespace stackwagon {

/// A hint hand, which the control that it points at shows and hides. It must not catch the pointer.
class TutorialObject : public BaseWindow {};

}  // namespace stackwagon
