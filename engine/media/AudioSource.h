#pragma once

#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"

#include <string>

namespace engine {

class AudioMixer;

// Plays a clip and one-shots through the mixer group it is routed to
// ("BGM", "SE", "Gacha"; empty: the master only). Its volume (0 to 1)
// scales everything it plays, also what is playing already.
class AudioSource : public Component {
public:
    void setClip(AudioClipRef clip) { m_clip = std::move(clip); }
    const AudioClipRef& clip() const { return m_clip; }
    void setLoop(bool loop) { m_loop = loop; }
    bool loop() const { return m_loop; }
    void setVolume(float volume);
    float volume() const { return m_volume; }
    void setOutputGroup(std::string group);
    const std::string& outputGroup() const { return m_group; }

    // Plays the clip from its start, replacing the clip's previous playing;
    // one-shots go on.
    void play();
    // Stops the clip and every one-shot.
    void stop();
    // Plays a clip once over whatever plays, scaled by volumeScale too.
    void playOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);
    // The source's own clip is playing (one-shots do not count).
    bool isPlaying() const;

private:
    AudioMixer& mixer() const;

    AudioClipRef m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    std::string m_group;
};

} // namespace engine
