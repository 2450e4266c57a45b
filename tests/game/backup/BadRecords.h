/*
 * Supplies the records that the parse, restore and late-answer tests feed to the backup code.
 * Every entry of all() carries a change to run on a fresh copy of sound(), so one case can't leak
 * into the next. The reason given by the refusal must contain the entry's names text, which ties
 * each case to the check it is meant to hit. Most entries differ from the sound record in a single
 * child, so nothing else can be the cause of the refusal.
 */
#pragma once

// Records that this game's backup never writes, each with the child its
// refusal must name, beside a sound one they are made from.
#include "engine/services/cloud/CloudValue.h"

#include <functional>
#include <string>
#include <vector>

namespace badrecords {

using engine::CloudValue;

// Two characters, every stored value, as a backup writes them.
inline CloudValue sound() {
    // TAVUNI has the higher level, so the check must report this character with level 12.
    CloudValue::Map tavuni{{"level", 12},   {"hitPoint", 100}, {"hitPointMax", 340}, {"attack", 52},
                           {"defence", 30}, {"magic", 3},      {"exp", 100}};
    CloudValue::Map orleva{{"level", 5},    {"hitPoint", 100}, {"hitPointMax", 180}, {"attack", 25},
                           {"defence", 14}, {"magic", 1},      {"exp", 100}};
    // The numbers differ from the defaults of an empty store, so a restored value can't be
    // mistaken for one that was left alone. EXP is 123456789012, which is more than 32 bits hold.
    return CloudValue::Map{{"CHARA_TAVUNI", tavuni},
                           {"CHARA_ORLEVA", orleva},
                           {"STAGE", 42},
                           {"ITEM_ATTACK_CNT", 2},
                           {"ITEM_EXP_CNT", 1},
                           {"EXP", "123456789012"},
                           {"TICKET", 7},
                           {"LOGIN_DATE", "20240301"},
                           {"LOGIN_DAYS", 9},
                           {"LOGIN_BONUS_DATE", "20240301"},
                           {"LOGIN_BONUS_DAYS", 3},
                           {"ITEM_USED_ATTACK_CNT", 4},
                           {"ITEM_USED_EXP_CNT", 5},
                           {"backupTimeStamp", "20240301093000"},
                           {"backupCount", 3}};
}

struct Bad {
    const char* what;
    const char* names; // what the refusal's reason names
    // Takes the record by reference because some entries replace the whole value and not just a
    // child.
    std::function<void(CloudValue&)> spoil;
};

// The sound record with the child at the path put in its place; an empty
// value takes the child away.
inline Bad put(const char* what, const char* names, engine::CloudPath path, CloudValue value) {
    // The lambda owns its path and value, since the arguments of put are gone by the time it runs.
    // It only reads them, so an entry can be used again.
    return {what, names,
            [path = std::move(path), value = std::move(value)](CloudValue& r) { r.put(path, value); }};
}

// Several entries sit just outside a limit: 2147483648 is one more than a signed 32-bit integer
// holds, and 9223372036854775808 one more than a signed 64-bit one. When a limit in parse moves,
// its entry here has to move with it. For a character's child the name is the path, such as
// CHARA_TAVUNI/level.
inline std::vector<Bad> all() {
    return {
        {"not a node", "not a node", [](CloudValue& r) { r = CloudValue(5); }},
        {"no record at all", "no backup", [](CloudValue& r) { r = CloudValue(); }},
        put("no stage", "STAGE", {"STAGE"}, {}),
        put("stage 0", "STAGE", {"STAGE"}, 0),
        put("stage 5001", "STAGE", {"STAGE"}, 5001),
        put("stage as a text", "STAGE", {"STAGE"}, "12"),
        put("stage as a bool", "STAGE", {"STAGE"}, true),
        put("stage with a fraction", "STAGE", {"STAGE"}, 1.5),
        put("tickets below 0", "TICKET", {"TICKET"}, -1),
        put("tickets beyond 32 bits", "TICKET", {"TICKET"}, 2147483648LL),
        put("a huge double", "ITEM_EXP_CNT", {"ITEM_EXP_CNT"}, 1e300),
        put("login-bonus day 8", "LOGIN_BONUS_DAYS", {"LOGIN_BONUS_DAYS"}, 8),
        put("no EXP", "EXP", {"EXP"}, {}),
        put("EXP as a number", "EXP", {"EXP"}, 100),
        put("EXP below 0", "EXP", {"EXP"}, "-5"),
        put("EXP with a letter", "EXP", {"EXP"}, "12a"),
        put("EXP empty", "EXP", {"EXP"}, ""),
        put("EXP beyond 64 bits", "EXP", {"EXP"}, "9223372036854775808"),
        put("a date of 7 digits", "LOGIN_DATE", {"LOGIN_DATE"}, "2024030"),
        put("a date with dashes", "LOGIN_DATE", {"LOGIN_DATE"}, "2024-3-1"),
        put("a date as a number", "LOGIN_BONUS_DATE", {"LOGIN_BONUS_DATE"}, 20240301),
        put("a character that is no node", "CHARA_ORLEVA", {"CHARA_ORLEVA"}, 5),
        put("level 0", "CHARA_TAVUNI/level", {"CHARA_TAVUNI", "level"}, 0),
        put("level 10000", "CHARA_TAVUNI/level", {"CHARA_TAVUNI", "level"}, 10000),
        put("no level", "CHARA_TAVUNI/level", {"CHARA_TAVUNI", "level"}, {}),
        put("level as a text", "CHARA_TAVUNI/level", {"CHARA_TAVUNI", "level"}, "3"),
        put("magic 0", "CHARA_ORLEVA/magic", {"CHARA_ORLEVA", "magic"}, 0),
        put("attack beyond ten million", "CHARA_ORLEVA/attack", {"CHARA_ORLEVA", "attack"}, 10000001),
        put("hit points below 0", "CHARA_ORLEVA/hitPoint", {"CHARA_ORLEVA", "hitPoint"}, -1),
        put("exp below 0", "CHARA_ORLEVA/exp", {"CHARA_ORLEVA", "exp"}, -1),
        {"no character", "no character",
         [](CloudValue& r) {
             // Both known characters go, and one outside the roster comes in. Parse passes over
             // that one, so the record still counts as having no character.
             r.put({"CHARA_TAVUNI"}, {});
             r.put({"CHARA_ORLEVA"}, {});
             r.put({"CHARA_NOBODY", "level"}, 3);
         }},
    };
}

} // namespace badrecords
