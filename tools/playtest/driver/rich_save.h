#pragma once

namespace stackwagon {

class Content;
class SettingsStore;

/// Puts the save on that level (from 0, wrapping) with the best tower it sells: six top blocks, and each of the three
/// weapons twice at its last stage.
void SaveTopTower(SettingsStore& save, Content& content, int levelIndex);

}  // namespace stackwagon
