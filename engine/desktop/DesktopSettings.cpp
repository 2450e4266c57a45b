#include "engine/desktop/DesktopSettings.h"

namespace engine {

const Setting kRendererDriver{"renderer.driver",
                              SettingType::Choice,
                              "auto",
                              "how a window is drawn: auto (software where OpenGL draws in software), "
                              "software or accelerated",
                              {"auto", "software", "accelerated"}};

} // namespace engine
