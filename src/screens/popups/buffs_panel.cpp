/*
 * Deals random buffs onto the buttons below a panel and applies the one that is tapped. Opening
 * the panel clears the old choice, draws distinct config indices and fills the buttons. A tap
 * stores the button's config in the buff service and asks it to attach, and the service's attached
 * event then closes the panel.
 */
#include "screens/popups/buffs_panel.h"

#include <algorithm>

#include "data/buff_config.h"
#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "gameplay/buffs/buff_service.h"
#include "screens/readable_float.h"

namespace stackwagon {

std::vector<int> DrawDistinct(RandomSource& random, int count, int limit) {
    std::vector<int> drawn;
    // A repeated value is thrown away and drawn again. Capping the target at the limit is what
    // lets the loop end: with count 3 and limit 2 it stops after two values, as a third could
    // never be found.
    while (std::ssize(drawn) < std::min(count, limit)) {
        const int value = random.Range(0, limit);
        if (std::ranges::count(drawn, value) == 0) drawn.push_back(value);
    }
    return drawn;
}

void BuffChooseButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields.Required("chosenImage", chosenImage);
    fields.Required("preview", preview);
    fields.Required("description", description);
}

void BuffChooseButton::SetData(const BuffConfig& config) {
    // Only the address is kept, so the config has to outlive its use by the button.
    attachedBuff = &config;
    preview->sprite = config.preview;
    description->text = config.description + ReadableFloat(config.percents) + "%";
}

void BuffChooseButton::SetChosenState() {
    chosenImage->SetEnabled(true);
}

void BuffChooseButton::ResetState() {
    chosenImage->SetEnabled(false);
}

void BuffsPanel::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("backRaycaster", backRaycaster);
}

void BuffsPanel::Construct(BuffService& buffService) {
    _buffService = &buffService;
    buffService.OnBuffsPanelCalled.Attach(*this, &BuffsPanel::ShowPanel);
    buffService.OnBuffAttached.Attach(*this, [this] {
        backRaycaster->SetEnabled(false);
        Hide();
    });
    // The buttons are collected once, so only those below the panel at this moment get a click
    // handler and join the deal.
    for (BuffChooseButton* button : Owner().GetAllInChildren<BuffChooseButton>()) {
        buffButtons.emplace_back(button);
        button->OnClicked.Attach(*this, [this, button] { OnBuffButtonClicked(*button); });
    }
}

void BuffsPanel::ShowPanel() {
    Show();
    backRaycaster->SetEnabled(true);
    ResetButtons();
    FillBuffs();
}

void BuffsPanel::ResetButtons() {
    for (const auto& button : buffButtons) button->ResetState();
}

void BuffsPanel::FillBuffs() {
    const std::vector<int> indices = GetRandomValues(static_cast<int>(buffButtons.size()));
    for (std::size_t i = 0; i < buffButtons.size(); ++i) {
        // With 3 buttons and 2 configs, the first two buttons are filled and the third is switched
        // off. It is switched on again by a later deal that reaches it.
        const bool dealt = i < indices.size();
        buffButtons[i]->Owner().SetActive(dealt);
        if (dealt) buffButtons[i]->SetData(_buffService->GetConfig(indices[i]));
    }
}

std::vector<int> BuffsPanel::GetRandomValues(int count) {
    return DrawDistinct(Random(), count, _buffService->BuffsCount());
}

void BuffsPanel::OnBuffButtonClicked(BuffChooseButton& button) {
    ResetButtons();
    button.SetChosenState();
    // AttachBuff takes no argument, so the choice has to be stored before the call.
    _buffService->chosenBuffConfig = button.attachedBuff;
    _buffService->AttachBuff();
}

}  // namespace stackwagon
