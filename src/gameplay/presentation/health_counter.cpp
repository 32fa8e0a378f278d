/*
 * Copies each health value that the bar reports into a label, shortened by NumbersConverter.
 * Nothing is written at creation, so the label keeps its authored text until the first report.
 */
#include "gameplay/presentation/health_counter.h"

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"
#include "frame/numbers_converter.h"
#include "gameplay/health/health_bar_view.h"

namespace stackwagon {

void HealthCounter::Describe(Fields& fields) {
    fields.Required("healthBarView", healthBarView);
    fields.Required("healthText", healthText);
}

void HealthCounter::OnCreate() {
    healthBarView->OnHealthChanged.Attach(*this, &HealthCounter::OnHealthChanged);
}

void HealthCounter::OnHealthChanged(float health) {
    healthText->text = NumbersConverter::Convert(health);
}

}  // namespace stackwagon
