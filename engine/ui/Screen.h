#pragma once

#include "engine/core/Settings.h"
#include "engine/ui/Rect.h"

namespace engine {

// The logical screen every layout is made for. Game code reads these
// values, never device pixels; the desktop renderer scales them to fit.
class Screen {
public:
    static constexpr float width = 1080;
    static constexpr float height = 1920;

    // Origin bottom-left, y up, logical units. The full screen unless set.
    static Rect safeArea();
    // Clamped into the screen, so a bad setting cannot push panels off it.
    static void setSafeArea(Rect area);
    static void resetSafeArea();
    // Reads "screen.safe_area" ("x,y,width,height") when present.
    static Status loadSafeAreaSetting(const Settings& settings);

    static Rect fullScreen() { return {0, 0, width, height}; }
};

} // namespace engine
