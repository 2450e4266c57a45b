/*
 * Script commands that steer the scripted adverts, and a hook that reports shares. The ads handler
 * looks up the service on each call, matches the verb together with its argument count, then
 * changes the plan the service follows, acts on the advert on screen or prints one status line.
 * Input that matches no form prints the usage and leaves the plan alone. Shares need no command: a
 * callback writes each one to the runner's output.
 */
#include "engine/headless/AdCommands.h"

#include "engine/core/Engine.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/services/ScriptedAdvertising.h"
#include "engine/services/ShareSheet.h"

#include <nlohmann/json.hpp>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

namespace {
using Args = std::vector<std::string>;
using Ending = ScriptedAdvertising::Ending;
using Kind = SimulatedAdverts::Kind;

const std::map<std::string, Ending, std::less<>> kEndings = {
    {"watched", Ending::Watched},
    {"closed-first", Ending::WatchedClosedFirst},
    {"early", Ending::ClosedEarly},
    {"held", Ending::Held},
};

bool parseSeconds(const std::string& text, double& out) {
    return bool(ScriptRunner::parseSeconds(text, out));
}

bool parseEnding(const std::string& text, Ending& out) {
    auto it = kEndings.find(text);
    if (it == kEndings.end())
        return false;
    out = it->second;
    return true;
}

// Two loaded units of three give "2/3 loaded"; an empty list gives "0/0 loaded".
std::string loadState(const std::vector<const SimulatedAdverts::Unit*>& units) {
    int loaded = 0;
    for (auto* u : units)
        loaded += u->loaded() ? 1 : 0;
    return std::to_string(loaded) + "/" + std::to_string(units.size()) + " loaded";
}

std::string videoState(const SimulatedAdverts& ads) {
    // Needs at least one video unit, and reports on the first only.
    const SimulatedAdverts::Unit& video = *ads.units(Kind::Video).front();
    return video.loaded() ? "loaded" : video.loading() ? "loading" : "not loaded";
}

std::string onScreen(const SimulatedAdverts& ads) {
    const SimulatedAdverts::Unit* shown = ads.shown();
    if (!shown)
        return "none";
    return shown->kind() == Kind::Video ? "video" : "interstitial";
}

void status(ScriptRunner& r, const ScriptedAdvertising& ads) {
    r.out() << "ads = banners " << loadState(ads.units(Kind::Banner)) << ", interstitials "
            << loadState(ads.units(Kind::Interstitial)) << ", video " << videoState(ads) << ", shown "
            << ads.shows(Kind::Interstitial) << " interstitials " << ads.shows(Kind::Video)
            << " videos, on screen " << onScreen(ads) << '\n';
}

void leave(ScriptRunner& r, ScriptedAdvertising& ads, double seconds) {
    // This comes before the pause, so with no video on screen the engine is not paused at all. The
    // wait then runs with the engine paused, and resuming ends the absence.
    if (!ads.leaveApplication())
        return r.printError("ads leave: no video is on screen");
    Engine& engine = r.engine();
    engine.setPaused(true);
    r.wait(seconds);
    engine.setPaused(false);
}

void ads(ScriptRunner& r, const Args& a) {
    // The cast gives null both when there is no advert service and when it is of another type.
    auto* service = dynamic_cast<ScriptedAdvertising*>(r.engine().service<Advertising>());
    if (!service)
        return r.printError("ads: this run has no scripted advert service");
    ScriptedAdvertising::Plan& plan = service->plan();
    const std::string verb = a.empty() ? "" : a[0];
    // The parsers write into these locals, and the plan changes only once the whole command has
    // matched: "ads show 5 later" reads the 5, fails on the ending and leaves the plan as it was.
    double seconds = 0;
    Ending ending{};
    if (verb == "status" && a.size() == 1)
        return status(r, *service);
    if (verb == "load" && a.size() == 3 && parseSeconds(a[1], seconds) &&
        (a[2] == "fill" || a[2] == "nofill")) {
        plan.load.seconds = seconds;
        plan.load.filled = a[2] == "fill";
        return;
    }
    if (verb == "show" && a.size() == 3 && parseSeconds(a[1], seconds) && parseEnding(a[2], ending)) {
        plan.showSeconds = seconds;
        plan.ending = ending;
        return;
    }
    if (verb == "end" && a.size() == 2 && parseEnding(a[1], ending)) {
        if (!service->endShown(ending))
            r.printError("ads end: no advert is on screen");
        return;
    }
    if (verb == "leave" && a.size() == 2 && parseSeconds(a[1], seconds))
        return leave(r, *service, seconds);
    if (verb == "thread" && a.size() == 2 && (a[1] == "on" || a[1] == "off")) {
        plan.fromWorker = a[1] == "on";
        return;
    }
    r.printError("usage: ads load SECONDS fill|nofill | ads show SECONDS watched|closed-first|early|held | "
                 "ads end ENDING | ads leave SECONDS | ads thread on|off | ads status");
}

std::string describe(const ScriptedShareSheet::Shared& s) {
    // Keeps the keys in the order they are set here; plain json would sort them by name.
    nlohmann::ordered_json j;
    j["text"] = s.item.text;
    j["link"] = s.item.link;
    j["image"] = s.item.image.string();
    j["image_exists"] = s.imageExisted;
    // The -1 keeps the JSON on one line, and non-ASCII text is written as it is. Invalid UTF-8 is
    // replaced, where the default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
} // namespace

void addAdCommands(ScriptRunner& runner) {
    runner.setCommand("ads", "ads load|show|end|leave|thread|status …",
                      "drives the scripted adverts and prints their state (README: Headless scripts)", ads);
}

void addShareCommands(ScriptRunner& runner) {
    auto* sheet = dynamic_cast<ScriptedShareSheet*>(runner.engine().service<ShareSheet>());
    // Without a scripted sheet there is nothing to listen to, so no callback is set and no error
    // is printed.
    if (!sheet)
        return;
    // The stream, not the runner: shares may come after the script ends.
    sheet->onShare = [&out = runner.out()](const ScriptedShareSheet::Shared& s) {
        out << "share = " << describe(s) << '\n';
    };
}

} // namespace engine
