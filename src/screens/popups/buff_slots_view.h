#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stackwagon {

class SpriteRenderer;
struct BuffConfig;

/// The place of one buff's picture.
class BuffSlot : public Component {
public:
    bool isFull = false;
    Ref<SpriteRenderer> slot;

    void Describe(Fields& fields) override;
};

/// A row of the `BuffSlot`s below it.
class BuffSlotsView : public Component {
public:
    std::vector<Ref<BuffSlot>> slots;
    std::vector<const BuffConfig*> buffConfigs;  // by slot

    bool HasEmptySlots() const;
    /// Buffs have no pictures on the tower, so this leaves the slots as they are.
    void AddBuff(const BuffConfig&, [[maybe_unused]] bool hasSynergy) {}

private:
    void OnFirstFrame() override;
};

}  // namespace stackwagon
