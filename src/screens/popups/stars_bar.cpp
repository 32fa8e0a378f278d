/*
 * Turns a tap on a star into a rating. A StarItem passes its UiButton's click on as Clicked, and
 * StarsBar takes that star's place in m_stars as the rating, redraws the row and raises Rated.
 */
#include "screens/popups/stars_bar.h"

#include "engine/content/fields.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace stackwagon {

namespace Zorvel_UI::Elements {

void StarItem::Describe(Fields& fields) {
    fields.Sibling<Image>();
    fields.Sibling<UiButton>();
    fields.Required("m_emptySprite", m_emptySprite);
    fields.Required("m_fullSprite", m_fullSprite);
    fields.Optional("m_defaultState", m_defaultState);
}

void StarItem::SetActive(bool full) {
    active = full;
    Owner().Require<Image>().sprite = full ? m_fullSprite : m_emptySprite;
}

void StarItem::OnEnable() {
    Event<>& click = Owner().Require<UiButton>().OnClick;
    click.Detach(*this);  // from an earlier enabling
    click.Attach(*this, &StarItem::OnClicked);
    SetActive(m_defaultState);
}

void StarsBar::Describe(Fields& fields) {
    fields.NonEmpty("m_stars", m_stars);
}

void StarsBar::OnFirstFrame() {
    // The index is captured by value and counted from 1, so the leftmost star gives 1 and 0 stays
    // free for no choice.
    for (int i = 0; i < std::ssize(m_stars); ++i) m_stars[i]->Clicked.Attach(*this, [this, i] { OnStarSelect(i + 1); });
}

void StarsBar::OnStarSelect(int starRating) {
    rating = starRating;
    // A rating of 3 fills indices 0, 1 and 2 and empties the rest.
    for (int i = 0; i < std::ssize(m_stars); ++i) m_stars[i]->SetActive(i < rating);
    // Raised last, so that handlers that read Rating() get the new value.
    Rated.Raise();
}

}  // namespace Zorvel_UI::Elements

}  // namespace stackwagon
