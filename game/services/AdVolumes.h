#pragma once

// While an interstitial or a video plays, the three shared sources are
// silent; when it closes they play at fixed volumes, whatever they were
// before. The mixer, where the player's volume settings act, is untouched.
namespace AdVolumes {

void silence();
void restore(); // music 0.5, sound effects 0.5, gacha sounds 1.0

} // namespace AdVolumes
