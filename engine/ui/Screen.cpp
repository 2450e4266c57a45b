/*
 * Keeps one safe area shared by the whole program, starting as the full screen. Code and the
 * setting both store it through setSafeArea(), which clamps it to the screen; an absent or
 * rejected setting leaves the current area as it was.
 */
#include "engine/ui/Screen.h"

#include "engine/core/SettingRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
const Setting kSafeArea{"screen.safe_area", SettingType::Text,
                        "the part of the screen panels keep to: \"x,y,width,height\", y up"};

Rect g_safeArea = Screen::fullScreen();

Rect clampToScreen(Rect r) {
    auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    float x0 = std::clamp(finite(r.x), 0.0f, Screen::width);
    float y0 = std::clamp(finite(r.y), 0.0f, Screen::height);
    // The right edge comes from the unclamped x, so x -10 with width 50 leaves 40. The lower bound
    // x0 turns a negative width into zero.
    float x1 = std::clamp(finite(r.x + r.width), x0, Screen::width);
    float y1 = std::clamp(finite(r.y + r.height), y0, Screen::height);
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

Rect Screen::safeArea() { return g_safeArea; }

void Screen::setSafeArea(Rect area) { g_safeArea = clampToScreen(area); }

void Screen::resetSafeArea() { g_safeArea = fullScreen(); }

Status Screen::loadSafeAreaSetting(const Settings& settings) {
    if (!settings.has(kSafeArea.key()))
        return Status::success();
    std::string text = settings.getString(kSafeArea.key());
    Rect r;
    char tail = 0;
    // Trailing text fills tail as a fifth conversion, so "0,0,10,10x" is rejected.
    if (std::sscanf(text.c_str(), "%f,%f,%f,%f%c", &r.x, &r.y, &r.width, &r.height, &tail) != 4 ||
        r.width <= 0 || r.height <= 0)
        return Status::failure("screen.safe_area is not \"x,y,width,height\": " + text);
    setSafeArea(r);
    return Status::success();
}

} // namespace engine
