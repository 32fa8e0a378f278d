#pragma once

namespace stackwagon {

class GeneralProgressService;
class LevelData;
class Node;
class Scene;
class ShakeCameraService;
struct LevelConfig;
struct LevelSequence;

/// Builds the level that the player has reached: its scenery and its hidden enemy towers.
class LevelFactory {
public:
    LevelFactory(GeneralProgressService& generalProgress, const LevelSequence& levelSequence,
                 ShakeCameraService& shakeCamera, Scene& scene);

    LevelData& CreateLevel();
    void CreateTowers(LevelData& levelData, const LevelConfig& levelConfig, int showNumber, int levelsCount,
                      Node& roadEffectsRoot);
    void SetParallaxLayers(LevelData& levelData);

private:
    GeneralProgressService& _generalProgress;
    const LevelSequence& _levelSequence;
    ShakeCameraService& _shakeCamera;
    Scene& _scene;
};

}  // namespace stackwagon
