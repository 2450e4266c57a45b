#pragma once

namespace engine {

class ScriptRunner;

// Drives the scripted advert service from a script:
//   ads load SECONDS fill|nofill   later loads are answered after SECONDS of
//                                  real time, with an advert or without
//   ads show SECONDS ENDING        a shown advert stays up SECONDS of game
//                                  time; a video then ends as ENDING says:
//                                  watched (rewarded, then closed),
//                                  closed-first (closed, then rewarded),
//                                  early (closed, no reward) or held (stays
//                                  up until "ads end")
//   ads end ENDING                 ends the advert on screen now
//   ads leave SECONDS              the video on screen sends the player away:
//                                  its left-application event, then an
//                                  absence of SECONDS (pause, wait, resume)
//   ads thread on|off              events come from a worker thread
//   ads status                     prints "ads = …": the live adverts, what
//                                  has loaded, how many were shown and what
//                                  is on screen
void addAdCommands(ScriptRunner& runner);

// Prints each share of the scripted share sheet as it happens, on the
// runner's output stream, which must outlive the engine:
//   share = {"text":…,"link":…,"image":…,"image_exists":true|false}
void addShareCommands(ScriptRunner& runner);

} // namespace engine
