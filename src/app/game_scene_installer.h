#pragma once

#include "engine/container/container.h"

namespace stackwagon {

struct BuffConfigsList;
struct LevelSequence;
struct UIHolder;
struct XpConfigs;

/// Binds the services of the scene "Game". They are initialised in binding order, and the order in which handlers run
/// follows from that, so it is part of the game's rules.
class GameSceneInstaller : public Installer {
public:
    const LevelSequence* levelSequence = nullptr;
    const BuffConfigsList* buffConfigsList = nullptr;
    const XpConfigs* xpConfigs = nullptr;
    const UIHolder* uiHolder = nullptr;

    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    void IndependentOrder(Container& container) const;
    void CertainOrder(Container& /*container*/) const {}
    void StartGame(Container& container) const;
};

}  // namespace stackwagon
