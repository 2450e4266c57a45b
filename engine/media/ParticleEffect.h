#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <vector>

namespace engine {

struct Particle {
    Vec3 position; // in the effect object's local space
    Vec3 velocity; // units per second
    double age = 0;
    double lifetime = 1;
};

// A burst of particles that a renderer can draw as dots. Each particle's
// lifetime is drawn between the two start-lifetime constants. Plays when it
// starts unless told otherwise.
class ParticleEffect : public Component {
public:
    ParticleEffect();

    // Lifetimes are drawn from [min, max]; swapped when given the wrong way,
    // negative values count as 0, and non-finite values are ignored.
    void setStartLifetime(double min, double max);
    double startLifetimeMin() const { return m_lifetimeMin; }
    double startLifetimeMax() const { return m_lifetimeMax; }

    void setBurstCount(int count) { m_burstCount = count < 0 ? 0 : count; }
    void setStartSpeed(float unitsPerSecond) { m_speed = unitsPerSecond; }
    void setPlayOnStart(bool play) { m_playOnStart = play; }
    void setRandom(Random random) { m_random = random; }

    // Emits a fresh burst; the particles already alive go on.
    void play();
    // Ends emission and clears the particles.
    void stop();
    // True from play until stop or until the last particle has died.
    bool isPlaying() const { return m_playing; }
    const std::vector<Particle>& particles() const { return m_particles; }

    void start() override;
    void update() override;

private:
    Particle emit();

    double m_lifetimeMin = 1;
    double m_lifetimeMax = 1;
    int m_burstCount = 8;
    float m_speed = 100;
    bool m_playOnStart = true;
    bool m_playing = false;
    Random m_random;
    std::vector<Particle> m_particles;
};

} // namespace engine
