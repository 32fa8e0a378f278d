/*
 * Puts together a small engine that can run components, and tears it down with the test. Types,
 * files, settings and sound are wired up as members, so a test merely spawns blueprints by path
 * and calls `Tick` to move the engine on.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/content/component_types.h"
#include "engine/content/fields.h"
#include "engine/engine.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/sound.h"

namespace stackwagon {

/// An engine on a test's own few files, with nothing loaded.
class EngineRig {
public:
    explicit EngineRig(ContentFiles files = {}, const std::function<void(ComponentTypes&)>& addTypes = {})
        : types(MakeTypes(addTypes)), content(std::move(files), *types), engine(content, settings, mixer, 1) {}

    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) engine.Tick();
    }

    template <class T = Node>
    T& Spawn(std::string_view path, const Placement& placement = {}) {
        return scene.Instantiate(Template<T>(content.LoadBlueprint(path)), placement);
    }

    // Members are built in this order, which must stay: `content` is given the types, and `engine`
    // is given the content, settings and mixer.
    std::unique_ptr<ComponentTypes> types;
    Content content;
    SettingsStore settings;
    Mixer mixer;
    Engine engine;
    Scene& scene = engine.GetScene();
    Container& services = engine.ProjectContainer();
    Tracked listener;  // a subscriber for the test's own handlers

private:
    static std::unique_ptr<ComponentTypes> MakeTypes(const std::function<void(ComponentTypes&)>& addTypes) {
        auto all = std::make_unique<ComponentTypes>();
        AddEngineComponents(*all);
        if (addTypes) addTypes(*all);
        return all;
    }
};

}  // namespace stackwagon
