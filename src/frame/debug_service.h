#pragma once

namespace stackwagon {

/// Whether this build has the debug menu.
class DebugService {
public:
    explicit DebugService(bool isDebug) : _isDebug(isDebug) {}

    bool IsDebug() const { return _isDebug; }

private:
    bool _isDebug;
};

}  // namespace stackwagon
