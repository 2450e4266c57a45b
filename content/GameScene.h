#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/media/Media.h"

// How the scene is put together.
//
// Each screen has its own file pair in content/ (MainScreen, TitleScreen,
// HouchiExpDialog, …) with one builder:
//
//     struct GachaScreen {
//         engine::GameObject* canvasGacha = nullptr; // named after the design's reference field
//         CanvasGacha* component = nullptr;
//     };
//     GachaScreen buildGachaScreen(engine::Scene& scene, GameManager& gameManager, …);
//
// The builder makes the screen's objects under the names the game code looks
// up, adds its components, sets the references that stay inside the screen
// and binds its controls with onClick / onValueChanged (content/Bind.h). It
// takes what it needs of screens built before it as arguments and returns
// what other screens need of it. Its pointers are valid while the scene is
// being built; fields keep handles.
//
// buildGameScene only composes: it calls the builders in draw order (the
// order of the root objects), and afterwards sets the references that point
// to screens built later ("main.component->canvasGacha = gacha.canvasGacha").
// Nothing finds a screen by name.
//
// Every child path the game code looks up under a screen is a row of the
// table in tests/content/ScenePathTest.cpp; a new screen adds its rows and,
// when it brings a new root, the way the game code reaches that root.
namespace content {

// The engine systems the scene relies on (media, UI and input), installed
// once per engine before the first scene is built.
void installGameSystems(engine::Engine& engine, engine::MediaBackends backends = {});

// The game's one scene: the controller with its audio sources, the camera,
// the main screen, the dialogs, the title and the error screen, wired.
void buildGameScene(engine::Scene& scene);

} // namespace content
