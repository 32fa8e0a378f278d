/*
 * Dresses a unit in a look that depends on its level. `SetRandomSkin` takes a config by level
 * index, draws a skin from it and hands that to `FillRenderersBlock`, which sets the sprites on
 * the renderers slot by slot. The block variant repeats this for three body parts, the full
 * variant does it once. Apart from that path, `GetSprites` rewrites a config's own sprite pointers
 * in place.
 */
#include "gameplay/enemies/skin_randomizer.h"

#include <fmt/format.h>
#include <initializer_list>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace stackwagon {

namespace {

// Wraps the index round the list: with 3 configs, level index 7 gives 7 % 3 = 1. An empty list
// would make the modulo divide by zero, which is why each `Describe` reads its configs with
// `NonEmpty`.
template <class Config>
const Config* ConfigOfLevel(const std::vector<const Config*>& configs, int levelIndex) {
    return configs[static_cast<std::size_t>(levelIndex) % configs.size()];
}

// The result refers into `skins`, so the list must outlive its use. `Range` has to exclude its
// upper bound here, or the index could run one past the end.
const CharacterSkin& Draw(const std::vector<CharacterSkin>& skins, RandomSource& random) {
    return skins[random.Range(0, static_cast<int>(skins.size()))];
}

void ReplaceNamesake(CharacterSkin& skin, const Sprite& loaded) {
    // A reference to the pointer, so that the assignment below lands in the skin and not in a
    // copy.
    for (const Sprite*& sprite : skin.SkinSpritesByOrder) {
        // A slot that already holds this very sprite is skipped, so it is not logged as a swap.
        if (sprite == &loaded || sprite->Name() != loaded.Name()) continue;
        LogInfo(sprite->Name());
        sprite = &loaded;
    }
}

void ReplaceNamesakes(std::initializer_list<std::vector<CharacterSkin>*> lists, const Content& content,
                      std::string_view folder) {
    // If two sprites under the folder share a name, the later one replaces the earlier one again
    // and stays.
    for (const Sprite* loaded : content.SpritesUnder(folder)) {
        for (std::vector<CharacterSkin>* skins : lists) {
            for (CharacterSkin& skin : *skins) ReplaceNamesake(skin, *loaded);
        }
    }
}

}  // namespace

void CharacterSkin::Describe(Fields& fields) {
    fields.Required("SkinSpritesByOrder", SkinSpritesByOrder);
}

void EnemyBlockingSkinConfig::Describe(Fields& fields) {
    fields.NonEmpty("EnemyBottomSkins", EnemyBottomSkins);
    fields.NonEmpty("EnemyBodySkins", EnemyBodySkins);
    fields.NonEmpty("EnemyHeadSkins", EnemyHeadSkins);
    fields.Optional("path", path);
}

void EnemyBlockingSkinConfig::GetSprites(const Content& content) {
    ReplaceNamesakes({&EnemyBottomSkins, &EnemyBodySkins, &EnemyHeadSkins}, content, path);
}

void EnemyFullSkinConfig::Describe(Fields& fields) {
    fields.NonEmpty("EnemySkins", EnemySkins);
    fields.Optional("path", path);
}

void EnemyFullSkinConfig::GetSprites(const Content& content) {
    ReplaceNamesakes({&EnemySkins}, content, path);
}

void SkinRandomizer::FillRenderersBlock(const Renderers& renderers, const CharacterSkin& skin,
                                        std::string_view configName) const {
    // The loop below indexes both lists with one counter, so their lengths must match before the
    // first write.
    if (skin.SkinSpritesByOrder.size() != renderers.size()) {
        LogError(fmt::format("{} can't load data from {}!", Owner().Name(), configName));
        return;
    }
    for (std::size_t i = 0; i < renderers.size(); ++i) renderers[i]->sprite = skin.SkinSpritesByOrder[i];
}

void RandomBlockingSkin::Describe(Fields& fields) {
    fields.NonEmpty("enemyBlockingSkinConfigs", enemyBlockingSkinConfigs);
    fields.Required("_bottomSpriteRenderers", _bottomSpriteRenderers);
    fields.Required("_bodySpriteRenderers", _bodySpriteRenderers);
    fields.Required("_headSpriteRenderers", _headSpriteRenderers);
}

void RandomBlockingSkin::SetRandomSkin(int levelIndex) {
    _currentEnemySkinConfig = ConfigOfLevel(enemyBlockingSkinConfigs, levelIndex);
    // One fork serves all three draws. The lambda holds it by reference, so each draw moves it on.
    RandomSource random = Random().Fork();
    const auto dress = [&](const Renderers& renderers, const std::vector<CharacterSkin>& skins) {
        FillRenderersBlock(renderers, Draw(skins, random), "EnemyBlockingSkinConfig");
    };
    dress(_bottomSpriteRenderers, _currentEnemySkinConfig->EnemyBottomSkins);
    dress(_bodySpriteRenderers, _currentEnemySkinConfig->EnemyBodySkins);
    dress(_headSpriteRenderers, _currentEnemySkinConfig->EnemyHeadSkins);
}

void RandomFullSkin::Describe(Fields& fields) {
    fields.NonEmpty("enemySkinConfigs", enemySkinConfigs);
    fields.Required("_spriteRenderers", _spriteRenderers);
}

void RandomFullSkin::SetRandomSkin(int levelIndex) {
    currentEnemyFullSkinConfig = ConfigOfLevel(enemySkinConfigs, levelIndex);
    // The string merely labels the error log; it does not affect which skin is drawn.
    FillRenderersBlock(_spriteRenderers, Draw(currentEnemyFullSkinConfig->EnemySkins, Random()), "EnemySkinConfig");
}

}  // namespace stackwagon
