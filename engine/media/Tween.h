#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Engine;

enum class Ease { Linear, OutQuad };

// Evaluates ease(t) for t in [0, 1]; 0 and 1 map to themselves exactly.
double applyEase(Ease ease, double t);

// A Catmull-Rom curve through points, sampled into a polyline of `resolution`
// pieces per segment and walked by arc length, so equal parts of the
// parameter cover equal distances. The ends are the first and last points
// exactly.
class CatmullRomPath {
public:
    CatmullRomPath(std::vector<Vec3> points, int resolution);

    // s in [0, 1] is the share of the length travelled; clamped.
    Vec3 at(double s) const;
    double length() const { return m_lengths.empty() ? 0 : m_lengths.back(); }
    const std::vector<Vec3>& samples() const { return m_samples; }

private:
    std::vector<Vec3> m_samples;
    std::vector<double> m_lengths; // running length at each sample
};

struct PathTweenOptions {
    int resolution = 10; // samples per segment
    Ease ease = Ease::OutQuad;
    // Runs once, the frame the object reaches the end. Never runs if the
    // object is gone first or the tween is stopped.
    std::function<void()> onComplete;
};

using TweenId = std::uint64_t;

// Moves objects along paths in their parent's local space (x, y and z).
// Runs in frame step 7, after the timed steps: progress is the game time
// since the tween's creation frame over its duration.
class TweenSystem final : public EngineSystem {
public:
    // The path starts where the object stands and passes each waypoint in
    // turn. A duration of 0 or less, or not finite, reaches the end on the
    // first pass.
    TweenId moveAlongPath(GameObject& object, std::vector<Vec3> waypoints, double seconds,
                          PathTweenOptions options = {});
    void stop(TweenId id);
    void stopAllOf(const GameObject& object);
    bool running(TweenId id) const;
    std::size_t runningCount() const { return m_tweens.size(); }

    void afterSteps(Engine& engine) override;
    void onSceneLoaded(Engine&) override { m_tweens.clear(); }

private:
    struct PathTween {
        TweenId id;
        Handle<GameObject> object;
        CatmullRomPath path;
        double startTime;
        double seconds;
        Ease ease;
        std::function<void()> onComplete;
    };
    std::vector<PathTween> m_tweens;
    TweenId m_nextId = 1;
};

// The tween system of the object's engine moves it; 0 when media is not
// installed (logged).
TweenId tweenLocalPath(GameObject& object, std::vector<Vec3> waypoints, double seconds,
                       PathTweenOptions options = {});

} // namespace engine
