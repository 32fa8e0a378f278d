#pragma once

#include <string>
#include <vector>

#include "engine/content/sprite.h"
#include "engine/scene/component.h"

namespace stackwagon {

class Content;
class SpriteRenderer;

struct CharacterSkin {
    std::vector<const Sprite*> SkinSpritesByOrder;  // in the order of the renderers that they dress

    void Describe(Fields& fields);
};

/// Skins for three body parts, which are mixed freely.
struct EnemyBlockingSkinConfig {
    std::vector<CharacterSkin> EnemyBottomSkins;
    std::vector<CharacterSkin> EnemyBodySkins;
    std::vector<CharacterSkin> EnemyHeadSkins;
    std::string path;  // an art folder, for `GetSprites`

    void Describe(Fields& fields);
    /// An editing aid: swaps each sprite for its namesake under `path`.
    void GetSprites(const Content& content);
};

/// Skins for the whole body.
struct EnemyFullSkinConfig {
    std::vector<CharacterSkin> EnemySkins;
    std::string path;  // an art folder, for `GetSprites`

    void Describe(Fields& fields);
    /// An editing aid: swaps each sprite for its namesake under `path`.
    void GetSprites(const Content& content);
};

/// Dresses a unit. The level picks the config, in turn, and chance picks the skin.
class SkinRandomizer : public Component {
public:
    using Renderers = std::vector<Ref<SpriteRenderer>>;

    virtual void SetRandomSkin(int levelIndex) = 0;

protected:
    /// A skin of the wrong length changes nothing, and is logged as a fault of `configName`.
    void FillRenderersBlock(const Renderers& renderers, const CharacterSkin& skin, std::string_view configName) const;
};

class RandomBlockingSkin : public SkinRandomizer {
public:
    std::vector<const EnemyBlockingSkinConfig*> enemyBlockingSkinConfigs;
    Renderers _bottomSpriteRenderers;
    Renderers _bodySpriteRenderers;
    Renderers _headSpriteRenderers;

    void Describe(Fields& fields) override;
    void SetRandomSkin(int levelIndex) override;

private:
    const EnemyBlockingSkinConfig* _currentEnemySkinConfig = nullptr;
};

class RandomFullSkin : public SkinRandomizer {
public:
    std::vector<const EnemyFullSkinConfig*> enemySkinConfigs;
    Renderers _spriteRenderers;

    void Describe(Fields& fields) override;
    void SetRandomSkin(int levelIndex) override;

private:
    const EnemyFullSkinConfig* currentEnemyFullSkinConfig = nullptr;
};

}  // namespace stackwagon
