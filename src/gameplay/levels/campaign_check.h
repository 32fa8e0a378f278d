#pragma once

#include <string_view>

#include "engine/content/fields.h"

namespace stackwagon {

struct LevelSequence;

/// Checks the limits that span several of the campaign's files: a timeline stage for every enemy tower, a back wall
/// for every level, and enemy kinds whose logic and look fit together. For the `Describe` that has just read
/// `campaign` from its field `name`.
void CheckCampaign(const Fields& fields, std::string_view name, const LevelSequence& campaign);

}  // namespace stackwagon
