// The backup record on its own: what a backup writes from the table and the
// store, what the check reads back, and what a restore accepts.
#include "tests/game/backup/BadRecords.h"

#include "engine/services/MemoryPrefStore.h"
#include "game/backup/BackupRecord.h"

#include <gtest/gtest.h>

using engine::CloudValue;

namespace {

// The constructor takes level, hitPoint, hitPointMax, attack, defence, magic and exp in that
// order, so TAVUNI is level 12 with 100 of 340 hit points, attack 52, defence 30, magic 3 and exp
// 100. The expected record further down spells out the same numbers by name.
CharaEntityMap twoCharas() {
    CharaEntityMap table;
    // Owned out of roster order: the record still lists them in it.
    table.insertOrAssign("ORLEVA", CharaEntity(5, 100, 180, 25, 14, 1, 100));
    table.insertOrAssign("TAVUNI", CharaEntity(12, 100, 340, 52, 30, 3, 100));
    return table;
}

// The stamp loses which half of the day it was: 13:05:09 ends in 010509, 00:30:00 in 123000 and
// 23:59:59 in 115959. Two moments twelve hours apart on one date share a stamp, so stamps of the
// same day can't be put in order.
TEST(BackupRecord, TheStampTakesTheHourOnTheTwelveHourClock) {
    struct Case {
        DateTime at;
        const char* stamp;
    };
    // In the last row 754 seconds are 12 minutes and 34 seconds, and hour 0 is written as 12,
    // which gives 121234 after the date 00010101.
    const Case cases[] = {
        {DateTime::fromCivil(2024, 3, 1, 13, 5, 9), "20240301010509"},
        {DateTime::fromCivil(2024, 3, 1, 0, 30, 0), "20240301123000"},
        {DateTime::fromCivil(2024, 12, 31, 12, 0, 0), "20241231120000"},
        {DateTime::fromCivil(2024, 12, 31, 23, 59, 59), "20241231115959"},
        // Before the network time has come: the minimum date plus the seconds since start-up.
        {DateTime::minValue().addSeconds(754), "00010101121234"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackupRecord::timeStamp(c.at), c.stamp) << c.at.toString();
}

TEST(BackupRecord, ABackupWritesTheOwnedCharactersAndEveryStoredValueWithItsDefault) {
    engine::MemoryPrefStore store;
    // The keys left unset here must come out as their defaults: 0 for the counts and 20210101 for
    // the two dates.
    store.setInt("STAGE", 42);
    store.setString("EXP", "987654321");
    store.setInt("LOGIN_BONUS_DAYS", 3);
    store.setInt("MAXBOSS_CNT", 2); // not backed up
    CloudValue record = BackupRecord::build(twoCharas(), store, DateTime::fromCivil(2024, 3, 1, 9, 30, 0));
    // Comparing the whole map also catches a key too many, such as MAXBOSS_CNT. EXP is held as
    // text while the counts are numbers, and a fresh backup gets a backupCount of 3, the restores
    // it allows.
    CloudValue::Map expected{
        {"CHARA_TAVUNI", CloudValue::Map{{"level", 12},
                                         {"hitPoint", 100},
                                         {"hitPointMax", 340},
                                         {"attack", 52},
                                         {"defence", 30},
                                         {"magic", 3},
                                         {"exp", 100}}},
        {"CHARA_ORLEVA", CloudValue::Map{{"level", 5},
                                         {"hitPoint", 100},
                                         {"hitPointMax", 180},
                                         {"attack", 25},
                                         {"defence", 14},
                                         {"magic", 1},
                                         {"exp", 100}}},
        {"STAGE", 42},
        {"ITEM_ATTACK_CNT", 0},
        {"ITEM_EXP_CNT", 0},
        {"EXP", "987654321"},
        {"TICKET", 0},
        {"LOGIN_DATE", "20210101"},
        {"LOGIN_DAYS", 0},
        {"LOGIN_BONUS_DATE", "20210101"},
        {"LOGIN_BONUS_DAYS", 3},
        {"ITEM_USED_ATTACK_CNT", 0},
        {"ITEM_USED_EXP_CNT", 0},
        {"backupTimeStamp", "20240301093000"},
        {"backupCount", 3},
    };
    EXPECT_EQ(record, CloudValue(expected));
    // An empty store starts at stage 1.
    engine::MemoryPrefStore empty;
    // The default has to be 1 and not 0 like the counts, because parse refuses stage 0: a backup
    // of a new game could otherwise not be restored.
    EXPECT_EQ(BackupRecord::build({}, empty, {}).child("STAGE"), CloudValue(1));
}

// Build and parse must agree on names, types and order. A key added to one of them alone shows up
// here or in the whole-record comparison above.
TEST(BackupRecord, WhatABackupWritesARestoreTakesBackWhole) {
    engine::MemoryPrefStore store;
    store.setInt("STAGE", 42);
    store.setInt("TICKET", 9);
    store.setString("LOGIN_DATE", "20240229");
    BackupRecord::Restore restore;
    ASSERT_TRUE(BackupRecord::parse(BackupRecord::build(twoCharas(), store, {}), restore));
    ASSERT_EQ(restore.table.size(), 2u);
    EXPECT_EQ(restore.table.entry(0).first, "TAVUNI") << "roster order";
    EXPECT_EQ(*restore.table.find("ORLEVA"), CharaEntity(5, 100, 180, 25, 14, 1, 100));
    // The values keep a fixed order, which the indexes below rely on. The record's backupTimeStamp
    // and backupCount are not among the eleven, since a restore doesn't put them into the store.
    ASSERT_EQ(restore.values.size(), 11u);
    EXPECT_EQ(restore.values[0].first, "STAGE");
    EXPECT_EQ(restore.values[0].second, BackupRecord::Restore::Value{std::int32_t{42}});
    EXPECT_EQ(restore.values[3].first, "EXP");
    // EXP was not set in the store, so this is its default, and it is the text 0, not a number.
    EXPECT_EQ(restore.values[3].second, BackupRecord::Restore::Value{std::string("0")});
    EXPECT_EQ(restore.values[4].second, BackupRecord::Restore::Value{std::int32_t{9}});
    EXPECT_EQ(restore.values[5].second, BackupRecord::Restore::Value{std::string("20240229")});
}

TEST(BackupRecord, ARestoreTakesWholeDoublesAndAbsentCountsAndPassesOverWhatItDoesNotKnow) {
    CloudValue record = badrecords::sound();
    // A double without a fraction counts as a whole number, so 12.0 becomes the 32-bit integer 12.
    // The bad records hold the other side, where 1.5 is refused.
    record.put({"STAGE"}, 12.0);
    // The empty value removes the child. A missing count or exp reads as 0, whereas a missing
    // STAGE, EXP or level makes parse refuse the record.
    record.put({"TICKET"}, {});
    record.put({"CHARA_ORLEVA", "exp"}, {});
    // An id outside the roster adds no character, so the table still has two entries.
    record.put({"CHARA_NOBODY", "level"}, 1);
    record.put({"somethingNew"}, "x");
    // This is the largest signed 64-bit number; one more is among the bad records.
    record.put({"EXP"}, "9223372036854775807");
    BackupRecord::Restore restore;
    ASSERT_TRUE(BackupRecord::parse(record, restore));
    EXPECT_EQ(restore.table.size(), 2u);
    EXPECT_EQ(restore.table.find("ORLEVA")->exp, 0);
    EXPECT_EQ(restore.values[0].second, BackupRecord::Restore::Value{std::int32_t{12}});
    EXPECT_EQ(restore.values[4].second, BackupRecord::Restore::Value{std::int32_t{0}});
}

TEST(BackupRecord, EveryBadRecordIsRefusedNamingWhatIsWrongAndGivesNothing) {
    for (const badrecords::Bad& bad : badrecords::all()) {
        SCOPED_TRACE(bad.what);
        CloudValue record = badrecords::sound();
        bad.spoil(record);
        BackupRecord::Restore restore;
        // The row put in beforehand must survive the refusal. It would be gone if parse cleared
        // its output first, and it would have company if parse filled values in before it had
        // checked the whole record.
        restore.values.emplace_back("untouched", std::int32_t{1});
        engine::Status s = BackupRecord::parse(record, restore);
        ASSERT_FALSE(s);
        EXPECT_NE(s.reason.find(bad.names), std::string::npos) << s.reason;
        EXPECT_EQ(restore.values.size(), 1u);
        EXPECT_TRUE(restore.table.empty());
    }
}

TEST(BackupRecord, TheCheckReadsTheStampTheCountAndTheFirstOfTheHighestLevel) {
    CloudValue record = badrecords::sound();
    // With both at level 12, only a strictly higher level may replace the one found so far, or the
    // later ORLEVA would win the tie.
    record.put({"CHARA_ORLEVA", "level"}, 12); // ties with TAVUNI, who comes first in the roster
    BackupRecord::Summary s = BackupRecord::summarize(record);
    EXPECT_EQ(s.backupTimeStamp, "20240301093000");
    EXPECT_EQ(s.backupCount, 3);
    EXPECT_EQ(s.hi_chara, "タヴニ");
    EXPECT_EQ(s.hi_level, 12);

    // An account without a record gives an empty value. The summary then falls back to fourteen
    // dashes, count 0 and no character, and doesn't fail.
    BackupRecord::Summary never = BackupRecord::summarize(CloudValue());
    EXPECT_EQ(never.backupTimeStamp, "--------------");
    EXPECT_EQ(never.backupCount, 0);
    EXPECT_EQ(never.hi_chara, "");
    EXPECT_EQ(never.hi_level, 0);

    // Whatever else the cloud hands back shows as nothing.
    for (CloudValue stamp : {CloudValue("2024030109300"), CloudValue("202403010930001"), CloudValue(""),
                             CloudValue(20240301093000LL)}) {
        // The stamps tried have 13, 15 and 0 characters, and the last is a number with the right
        // digits. Only a text of exactly fourteen characters is taken over.
        record.put({"backupTimeStamp"}, stamp);
        EXPECT_EQ(BackupRecord::summarize(record).backupTimeStamp, "--------------");
    }
    record.put({"backupCount"}, "3");
    // A level of the wrong type takes TAVUNI out of the comparison, which leaves ORLEVA and the
    // level 12 set above. Likewise the text 3 is no count and reads as 0.
    record.put({"CHARA_TAVUNI", "level"}, true);
    s = BackupRecord::summarize(record);
    EXPECT_EQ(s.backupCount, 0);
    EXPECT_EQ(s.hi_chara, "オルレヴァ");
}

} // namespace
