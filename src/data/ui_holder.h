#pragma once

#include <vector>

#include "engine/content/template.h"

namespace stackwagon {

class Canvas;

/// A canvas and the screens on it.
struct UIHolderPart {
    Template<Canvas> canvas;
    std::vector<Template<>> childs;

    void Describe(Fields& fields);
};

/// All of the game's UI.
struct UIHolder {
    std::vector<UIHolderPart> overlayUI;
    std::vector<UIHolderPart> screenSpace;
    Template<> customizationPanelPrefab;
    Template<> chooseBlockForBuffUI;

    void Describe(Fields& fields);
};

}  // namespace stackwagon
