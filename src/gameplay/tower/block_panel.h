#pragma once

#include <memory>

namespace stackwagon {

class Block;
class BuffsController;
struct BlockData;

/// The shop panel that hangs on a block. A component of the screens implements it.
class IBlockPanel {
public:
    /// Offers the weapon's upgrade if `weaponChosen`, and the choice of weapons otherwise.
    virtual void Init(Block& block, bool weaponChosen) = 0;
    virtual void Refresh() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    ~IBlockPanel() = default;
};

/// The window in which a block is picked for a buff. A component of the screens implements it.
class IBlockBuffWindow {
public:
    virtual void Init(std::shared_ptr<BlockData> blockData, BuffsController& buffsController) = 0;

protected:
    ~IBlockBuffWindow() = default;
};

}  // namespace stackwagon
