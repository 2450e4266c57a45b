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
    CloudValue::Map tavuni{{"level", 12},   {"hitPoint", 100}, {"hitPointMax", 340}, {"attack", 52},
                           {"defence", 30}, {"magic", 3},      {"exp", 100}};
    CloudValue::Map orleva{{"level", 5},    {"hitPoint", 100}, {"hitPointMax", 180}, {"attack", 25},
                           {"defence", 14}, {"magic", 1},      {"exp", 100}};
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
    std::function<void(CloudValue&)> spoil;
};

inline void set(CloudValue& record, engine::CloudPath path, CloudValue value) {
    record.put(path, std::move(value));
}

inline std::vector<Bad> all() {
    return {
        {"not a node", "not a node", [](CloudValue& r) { r = CloudValue(5); }},
        {"no record at all", "no backup", [](CloudValue& r) { r = CloudValue(); }},
        {"no stage", "STAGE", [](CloudValue& r) { set(r, {"STAGE"}, {}); }},
        {"stage 0", "STAGE", [](CloudValue& r) { set(r, {"STAGE"}, 0); }},
        {"stage 5001", "STAGE", [](CloudValue& r) { set(r, {"STAGE"}, 5001); }},
        {"stage as a text", "STAGE", [](CloudValue& r) { set(r, {"STAGE"}, "12"); }},
        {"stage as a bool", "STAGE", [](CloudValue& r) { set(r, {"STAGE"}, true); }},
        {"stage with a fraction", "STAGE", [](CloudValue& r) { set(r, {"STAGE"}, 1.5); }},
        {"tickets below 0", "TICKET", [](CloudValue& r) { set(r, {"TICKET"}, -1); }},
        {"tickets beyond 32 bits", "TICKET", [](CloudValue& r) { set(r, {"TICKET"}, 2147483648LL); }},
        {"a huge double", "ITEM_EXP_CNT", [](CloudValue& r) { set(r, {"ITEM_EXP_CNT"}, 1e300); }},
        {"login-bonus day 8", "LOGIN_BONUS_DAYS", [](CloudValue& r) { set(r, {"LOGIN_BONUS_DAYS"}, 8); }},
        {"no EXP", "EXP", [](CloudValue& r) { set(r, {"EXP"}, {}); }},
        {"EXP as a number", "EXP", [](CloudValue& r) { set(r, {"EXP"}, 100); }},
        {"EXP below 0", "EXP", [](CloudValue& r) { set(r, {"EXP"}, "-5"); }},
        {"EXP with a letter", "EXP", [](CloudValue& r) { set(r, {"EXP"}, "12a"); }},
        {"EXP empty", "EXP", [](CloudValue& r) { set(r, {"EXP"}, ""); }},
        {"EXP beyond 64 bits", "EXP", [](CloudValue& r) { set(r, {"EXP"}, "9223372036854775808"); }},
        {"a date of 7 digits", "LOGIN_DATE", [](CloudValue& r) { set(r, {"LOGIN_DATE"}, "2024030"); }},
        {"a date with dashes", "LOGIN_DATE", [](CloudValue& r) { set(r, {"LOGIN_DATE"}, "2024-3-1"); }},
        {"a date as a number", "LOGIN_BONUS_DATE",
         [](CloudValue& r) { set(r, {"LOGIN_BONUS_DATE"}, 20240301); }},
        {"a character that is no node", "CHARA_ORLEVA", [](CloudValue& r) { set(r, {"CHARA_ORLEVA"}, 5); }},
        {"level 0", "CHARA_TAVUNI/level",
         [](CloudValue& r) {
             set(r, {"CHARA_TAVUNI", "level"}, 0);
         }},
        {"level 10000", "CHARA_TAVUNI/level",
         [](CloudValue& r) {
             set(r, {"CHARA_TAVUNI", "level"}, 10000);
         }},
        {"no level", "CHARA_TAVUNI/level",
         [](CloudValue& r) {
             set(r, {"CHARA_TAVUNI", "level"}, {});
         }},
        {"level as a text", "CHARA_TAVUNI/level",
         [](CloudValue& r) {
             set(r, {"CHARA_TAVUNI", "level"}, "3");
         }},
        {"magic 0", "CHARA_ORLEVA/magic",
         [](CloudValue& r) {
             set(r, {"CHARA_ORLEVA", "magic"}, 0);
         }},
        {"attack beyond ten million", "CHARA_ORLEVA/attack",
         [](CloudValue& r) {
             set(r, {"CHARA_ORLEVA", "attack"}, 10000001);
         }},
        {"hit points below 0", "CHARA_ORLEVA/hitPoint",
         [](CloudValue& r) {
             set(r, {"CHARA_ORLEVA", "hitPoint"}, -1);
         }},
        {"exp below 0", "CHARA_ORLEVA/exp",
         [](CloudValue& r) {
             set(r, {"CHARA_ORLEVA", "exp"}, -1);
         }},
        {"no character", "no character",
         [](CloudValue& r) {
             set(r, {"CHARA_TAVUNI"}, {});
             set(r, {"CHARA_ORLEVA"}, {});
             set(r, {"CHARA_NOBODY", "level"}, 3);
         }},
    };
}

} // namespace badrecords
