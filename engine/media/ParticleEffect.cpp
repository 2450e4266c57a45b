/*
 * Simulates bursts of moving points: play() appends particles, update() ages and moves them by the
 * frame time and drops the expired ones, and the effect counts as playing until none remain.
 */
#include "engine/media/ParticleEffect.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

ParticleEffect::ParticleEffect() : m_random(Random::create("particles")) {}

void ParticleEffect::setStartLifetime(double min, double max) {
    if (!std::isfinite(min) || !std::isfinite(max))
        return;
    // Ordering comes before the clamp: (2, -1) turns into -1 to 2, then 0 to 2.
    if (min > max)
        std::swap(min, max);
    m_lifetimeMin = std::max(min, 0.0);
    m_lifetimeMax = std::max(max, 0.0);
}

Particle ParticleEffect::emit() {
    double angle = m_random.nextDouble() * 2 * 3.14159265358979;
    Particle p;
    p.velocity = Vec3(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)), 0) * m_speed;
    p.lifetime = m_lifetimeMin + m_random.nextDouble() * (m_lifetimeMax - m_lifetimeMin);
    return p;
}

void ParticleEffect::play() {
    for (int i = 0; i < m_burstCount; ++i)
        m_particles.push_back(emit());
    // Set even for a burst of 0; the next update() then finds no particles and clears it.
    m_playing = true;
}

void ParticleEffect::stop() {
    m_particles.clear();
    m_playing = false;
}

void ParticleEffect::start() {
    if (m_playOnStart)
        play();
}

void ParticleEffect::update() {
    if (!m_playing)
        return;
    double dt = engine().time().frameTime;
    for (auto& p : m_particles) {
        p.age += dt;
        p.position = p.position + p.velocity * static_cast<float>(dt);
    }
    // Ages were advanced above, so a particle of lifetime 0 disappears on its first update.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    m_playing = !m_particles.empty();
}

} // namespace engine
