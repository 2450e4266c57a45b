/*
 * Samples waypoints into a curve measured by distance and moves objects along it. tweenLocalPath()
 * finds the engine's tween system, and moveAlongPath() builds the path and stores the tween.
 * afterSteps() then turns elapsed game time into eased progress, places each object, drops
 * finished tweens and finally runs their completions.
 */
#include "engine/media/Tween.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

double applyEase(Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
    case Ease::OutQuad:
        // Starts fast and slows towards the end: t = 0.5 gives 0.75.
        return t * (2 - t);
    case Ease::Linear:
        break;
    }
    return t;
}

namespace {

// Uniform Catmull-Rom between p1 and p2 at u in [0, 1].
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
    float u2 = u * u;
    float u3 = u2 * u;
    // At u = 0 the bracket is p1 * 2 and at u = 1 its terms add up to p2 * 2; halving gives p1 and
    // p2, so neighbouring segments meet at their shared point.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

} // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution) {
    resolution = std::max(resolution, 1);
    // Guarantees at least one sample, which at() relies on when it takes front() or back().
    if (points.empty())
        points.push_back({});
    m_samples.push_back(points.front());
    std::size_t n = points.size();
    // The ends are extended by reflection so the curve leaves the first point
    // towards the second and arrives at the last from the one before.
    auto point = [&](std::ptrdiff_t i) {
        // With first points at x = 0 and x = 10, the point before the start lies at x = -10.
        if (i < 0)
            return points[0] * 2.0f - points[std::min<std::size_t>(1, n - 1)];
        if (static_cast<std::size_t>(i) >= n)
            return points[n - 1] * 2.0f - points[n >= 2 ? n - 2 : 0];
        return points[static_cast<std::size_t>(i)];
    };
    for (std::ptrdiff_t seg = 0; seg + 1 < static_cast<std::ptrdiff_t>(n); ++seg) {
        for (int k = 1; k < resolution; ++k)
            m_samples.push_back(catmullRom(point(seg - 1), point(seg), point(seg + 1), point(seg + 2),
                                           static_cast<float>(k) / static_cast<float>(resolution)));
        // The waypoint is stored as given, not computed, so rounding cannot shift it. Three points
        // at resolution 10 give 21 samples.
        m_samples.push_back(points[static_cast<std::size_t>(seg + 1)]);
    }
    m_lengths.reserve(m_samples.size());
    // Runs parallel to m_samples and never decreases, as the binary search in at() requires.
    m_lengths.push_back(0);
    for (std::size_t i = 1; i < m_samples.size(); ++i)
        m_lengths.push_back(m_lengths.back() + (m_samples[i] - m_samples[i - 1]).length());
}

Vec3 CatmullRomPath::at(double s) const {
    if (s <= 0 || m_samples.size() == 1)
        return m_samples.front();
    if (s >= 1 || length() <= 0)
        return m_samples.back();
    double target = s * length();
    // Finds the first sample beyond the target. With lengths 0, 3, 10 and s = 0.5, the target 5
    // gives i = 2, and t = (5 - 3) / 7. The target is above 0, the first length, so i - 1 is
    // valid.
    auto it = std::upper_bound(m_lengths.begin(), m_lengths.end(), target);
    std::size_t i = static_cast<std::size_t>(it - m_lengths.begin());
    if (i >= m_samples.size())
        return m_samples.back();
    double piece = m_lengths[i] - m_lengths[i - 1];
    float t = piece > 0 ? static_cast<float>((target - m_lengths[i - 1]) / piece) : 0.0f;
    return lerp(m_samples[i - 1], m_samples[i], t);
}

TweenId TweenSystem::moveAlongPath(GameObject& object, std::vector<Vec3> waypoints, double seconds,
                                   PathTweenOptions options) {
    // With no waypoints the path is this single point, and the object stays there until the tween
    // completes.
    waypoints.insert(waypoints.begin(), object.localPosition());
    // Ids start at 1, which leaves 0 free for tweenLocalPath() to report failure.
    TweenId id = m_nextId++;
    m_tweens.push_back({id, Handle<GameObject>(object),
                        CatmullRomPath(std::move(waypoints), options.resolution),
                        object.scene().engine().time().gameTime, std::isfinite(seconds) ? seconds : 0,
                        options.ease, std::move(options.onComplete)});
    return id;
}

void TweenSystem::stop(TweenId id) {
    std::erase_if(m_tweens, [id](const PathTween& t) { return t.id == id; });
}

void TweenSystem::stopAllOf(const GameObject& object) {
    std::erase_if(m_tweens, [&](const PathTween& t) { return t.object.get() == &object; });
}

bool TweenSystem::running(TweenId id) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(), [id](const PathTween& t) { return t.id == id; });
}

void TweenSystem::afterSteps(Engine& engine) {
    double now = engine.time().gameTime;
    std::vector<std::function<void()>> completions;
    // Completions run after the pass: they may start or stop tweens.
    std::erase_if(m_tweens, [&](PathTween& t) {
        GameObject* object = t.object.get();
        if (!object)
            return true;
        double progress = t.seconds > 0 ? (now - t.startTime) / t.seconds : 1.0;
        // The tolerance ends a tween whose progress rounds to just under 1 instead of holding it
        // for another frame; at(1) then gives the exact last point.
        bool done = progress >= 1.0 - 1e-9;
        object->setLocalPosition(done ? t.path.at(1) : t.path.at(applyEase(t.ease, progress)));
        // Moved out because the tween is erased once this returns true.
        if (done && t.onComplete)
            completions.push_back(std::move(t.onComplete));
        return done;
    });
    // The finished tweens are already erased, so running() is false for them here, and stopping
    // one no longer prevents its completion.
    for (auto& fn : completions)
        Scene::guard(nullptr, "Tween completion", fn);
}

TweenId tweenLocalPath(GameObject& object, std::vector<Vec3> waypoints, double seconds,
                       PathTweenOptions options) {
    auto* tweens = object.scene().engine().system<TweenSystem>();
    if (!tweens) {
        logError("Tween on " + object.path() + " ignored: media is not installed.");
        return 0;
    }
    return tweens->moveAlongPath(object, std::move(waypoints), seconds, std::move(options));
}

} // namespace engine
