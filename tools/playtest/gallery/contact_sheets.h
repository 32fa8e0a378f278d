#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/platform/display.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/sound.h"

namespace stackwagon {

/// Lays exhibits out in labelled cells, and saves each page as it fills up. An exhibit is one picture or a strip of
/// them.
class ContactSheets {
public:
    ContactSheets(Content& content, std::filesystem::path folder, std::ostream& out);

    /// The next pages are NAME-01.png and so on, with that many exhibits across and down.
    void BeginSeries(std::string name, glm::ivec2 cells);
    /// An empty node to build a picture under, in any unit.
    Node& NewPicture();
    /// Fits the pictures side by side into the next cell, all at one scale and no larger than `largestScale`.
    void Add(const std::string& label, const std::vector<Node*>& pictures, float largestScale);
    void EndSeries() { SavePage(); }

private:
    void SavePage();

    std::filesystem::path _folder;
    std::ostream& _out;
    SettingsStore _settings;
    Mixer _mixer;
    Engine _engine;
    Display _display;
    Ref<Node> _page;
    std::string _series;
    glm::ivec2 _cells{1};
    int _pages = 0;
    int _exhibits = 0;  // on this page
};

}  // namespace stackwagon
