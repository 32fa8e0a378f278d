#pragma once

namespace stackwagon {

/// Whether a finger is on the hold-to-move button. The tower rolls either way.
class MoveButtonService {
public:
    bool IsButtonPressed = false;
};

}  // namespace stackwagon
