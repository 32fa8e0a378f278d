#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class Image;
class LevelService;

/// An image that catches the pointer for the drag editor between attempts, and lets it through during play.
class BlockImageUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(LevelService& levelService) { _levelService = &levelService; }

private:
    void OnFirstFrame() override;

    Ref<Image> _image;
    LevelService* _levelService = nullptr;
};

}  // namespace stackwagon
