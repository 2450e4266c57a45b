#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class GameManager;
class ScrollControllerChara;

// The character screen: the roster list ("ScrollView" / "Content"), its
// order and step buttons and the return, which copies three stats of the
// grown records onto the fielded units.
class CanvasChara final : public engine::Component {
public:
    engine::Handle<GameManager> gameManager;
    engine::Handle<engine::GameObject> canvasGame; // its "PanelGame" / "PanelField" holds the units
    engine::Handle<engine::GameObject> canvasChara;
    // The mixer is the engine's one AudioMixer, reached through engine().

    void ButtonRtn();
    void ButtonOrder();
    void ButtonPow();

private:
    void copyStatsToFieldedUnits(const GameManager& gm);
    engine::GameObject& screen() const;
};
