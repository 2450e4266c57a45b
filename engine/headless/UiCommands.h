#pragma once

namespace engine {

class ScriptRunner;

// The runner's press, hold, tap, slide, text and type commands:
//   press TARGET  a click on the control, shown and interactable checked;
//   hold TARGET SECONDS
//                 the same press kept down while that much simulated time
//                 runs, then lifted (press-and-hold);
//   tap X Y       down in one frame and up in the next, at logical
//                 coordinates with the origin at the top left (runs the two
//                 frames unless paused);
//   slide TARGET VALUE
//                 sets the slider as a drag to VALUE would: clamped into its
//                 range, value-changed fired only on a change; shown and
//                 interactable checked as for press;
//   text TARGET   TARGET = "…", the Text's content or an InputField's text;
//   type TARGET TEXT
//                 TEXT, a JSON string as text prints it, typed into the
//                 input field as a player would: a tap on it, the keys in
//                 the next frame (run unless paused), then Enter.
void addUiCommands(ScriptRunner& runner);

} // namespace engine
