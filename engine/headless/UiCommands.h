#pragma once

namespace engine {

class ScriptRunner;

// The runner's press, tap, slide and text commands:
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
//   text TARGET   TARGET = "…", the Text's content or an InputField's text.
void addUiCommands(ScriptRunner& runner);

} // namespace engine
