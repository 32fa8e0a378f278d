#pragma once

#include <string>

#include "engine/scene/component.h"
#include "screens/popups/timeouts.h"

namespace stackwagon {

class Label;

/// A positive span as 01:04:09, 04:09 or 0:09. Whole days and fractions of a second are left out.
std::string FormatTime(TimeSpan timeSpan);

/// A label that shows a time span.
class TimeText : public Component {
public:
    Ref<Label> _tmpText;

    void Describe(Fields& fields) override;
    void SetTime(TimeSpan timeSpan);
};

}  // namespace stackwagon
