#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class Label;
class LevelProgressService;

/// A label that follows one of the level's enemy counts.
class EnemiesCounterUI : public Component {
public:
    Ref<Label> counterText;

    void Describe(Fields& fields) override;
    void Construct(LevelProgressService& levelProgressService) { _levelProgressService = &levelProgressService; }

private:
    void OnPhysicsStep() override;
    virtual int Count(const LevelProgressService& progress) const = 0;

    LevelProgressService* _levelProgressService = nullptr;
};

/// The enemies that can be attacked now.
class EnemiesOnSceneCounterUI : public EnemiesCounterUI {
private:
    int Count(const LevelProgressService& progress) const override;
};

/// The units killed in this stage.
class EnemiesKilledCounterUI : public EnemiesCounterUI {
private:
    int Count(const LevelProgressService& progress) const override;
};

}  // namespace stackwagon
