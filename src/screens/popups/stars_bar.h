#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stackwagon {

class Image;
class UiButton;
struct Sprite;

namespace Zorvel_UI::Elements {

/// One star of a `StarsBar`.
class StarItem : public Component {
public:
    Event<> Clicked;
    const Sprite* m_emptySprite = nullptr;
    const Sprite* m_fullSprite = nullptr;
    bool m_defaultState = false;  // whether it is full when enabled

    void Describe(Fields& fields) override;

    bool Active() const { return active; }
    void SetActive(bool full);

private:
    void OnEnable() override;
    void OnClicked() { Clicked.Raise(); }

    bool active = false;
};

/// A row of stars on which a tap chooses a rating.
class StarsBar : public Component {
public:
    Event<> Rated;
    std::vector<Ref<StarItem>> m_stars;  // left to right

    void Describe(Fields& fields) override;

    /// 0 until a star is chosen.
    int Rating() const { return rating; }
    void OnStarSelect(int starRating);

private:
    void OnFirstFrame() override;

    int rating = 0;
};

}  // namespace Zorvel_UI::Elements

}  // namespace stackwagon
