#include "content/ErrorScreen.h"

#include "content/Widgets.h"

namespace content {

ErrorScreen buildErrorScreen(engine::Scene& scene) {
    engine::GameObject& error = dialog(scene, "CanvasError");
    // The game behind stopped: nothing of it shows.
    error.getComponent<engine::Image>()->setColor({0, 0, 0, 1});
    text(error, "TextError", {1000, 300}, {}, "エラーが発生しました。\nアプリを再起動してください。", 52);
    return {&error};
}

} // namespace content
