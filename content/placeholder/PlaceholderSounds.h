#pragma once

#include "engine/media/AudioClip.h"

#include <vector>

namespace placeholder {

// Short synthesised clips for every sound the game plays: the music loops
// "bgm_main", "bgm_bossBattle" and "bgm_opening", and the effects. Each
// clip's path is "Sounds/<name>", where a real file replaces it. A clip's
// samples are synthesised the first time they are read.
std::vector<engine::AudioClip> placeholderClips();

// Adds them to the engine's clips, leaving clips already there alone.
void installPlaceholderClips(engine::AudioClips& clips);

} // namespace placeholder
