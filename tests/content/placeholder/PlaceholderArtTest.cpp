/*
 * Checks the placeholder pictures and sounds against the names listed here. Two helpers build the
 * ordinary and boss monster paths, and the coverage test joins them to the class's own fixed
 * paths, then takes each one through load and pixels. The remaining tests look at paths that must
 * give null, at repeated and recoloured pictures, at the digit sheet, at the name parser and at
 * the sound clips. Each picture test makes its own PlaceholderArt, so no test depends on another
 * having run.
 */
#include "content/placeholder/PlaceholderArt.h"
#include "content/placeholder/ArtGenerators.h"
#include "content/placeholder/PlaceholderSounds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

namespace {

// Pads with a zero to at least two digits: 1 becomes 01 and 26 stays 26.
std::string twoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// The ordinary pictures by the group rule: 255 numbers of 1-290.
std::vector<std::string> ordinaryMonsterPaths() {
    // 35 numbers are left out, which gives 290 - 35 = 255. Thirty of them are boss pictures listed
    // in bossPaths; 24 and 227 to 230 are in neither list.
    const std::set<int> missing{13,  24,  67,  70,  75,  89,  110, 120, 160, 162, 164, 170,
                                227, 228, 229, 230, 240, 250, 251, 252, 253, 254, 255, 256,
                                257, 258, 259, 260, 261, 263, 264, 280, 281, 288, 289};
    std::vector<std::string> out;
    for (int n = 1; n <= 290; ++n) {
        if (missing.contains(n))
            continue;
        // The first fifty pictures share group 1, then each ten make a group: 51 gives 50 / 10 - 2
        // = 3, 60 still gives 3, 61 gives 4 and 290 gives 26. Group 2 never comes out of this
        // rule.
        int group = n <= 50 ? 1 : (n - 1) / 10 - 2;
        char buf[64];
        std::snprintf(buf, sizeof buf, "Images/Monster/Normal/mon_%s_%03d", twoDigits(group).c_str(), n);
        out.push_back(buf);
    }
    return out;
}

// The names are spelled out because a boss's group can't always be worked out from its number:
// picture 13 is in group 1 plain but in group 2 with the suffix r. There are 30 plain names and 32
// with a suffix, 62 in all; pictures 89 and 170 have two suffixed forms each.
std::vector<std::string> bossPaths() {
    std::vector<std::string> names{"mon_26_289", "mon_01_013", "mon_04_067", "mon_04_070", "mon_05_075",
                                   "mon_06_089", "mon_08_110", "mon_09_120", "mon_13_160", "mon_14_162",
                                   "mon_14_164", "mon_14_170", "mon_21_240", "mon_22_250"};
    for (int n = 251; n <= 260; ++n)
        names.push_back("mon_23_" + std::to_string(n));
    for (auto n : {"mon_24_261", "mon_24_263", "mon_24_264", "mon_25_280", "mon_26_281", "mon_26_288"})
        names.push_back(n);
    for (auto n : {"mon_14_162r", "mon_14_164r", "mon_14_170r", "mon_14_170r2", "mon_21_240r", "mon_22_250r"})
        names.push_back(n);
    for (int n = 251; n <= 260; ++n)
        names.push_back("mon_23_" + std::to_string(n) + "r");
    for (auto n : {"mon_24_261r", "mon_24_263r", "mon_24_264r", "mon_25_280r", "mon_26_281r", "mon_26_288r",
                   "mon_26_289r", "mon_02_013r", "mon_04_067r", "mon_04_070r", "mon_05_075r", "mon_06_089r",
                   "mon_06_089rr", "mon_08_110r", "mon_09_120r", "mon_13_160r"})
        names.push_back(n);
    std::vector<std::string> out;
    for (auto& n : names)
        out.push_back("Images/Monster/Boss/" + n);
    return out;
}

// Alpha is the lowest byte of a pixel, so one pixel ending in ff is enough.
bool hasOpaquePixel(const engine::SpritePixels& p) {
    for (auto px : p.rgba)
        if ((px & 0xff) == 0xff)
            return true;
    return false;
}

TEST(PlaceholderArt, EveryPathTheGameLoadsHasAPicture) {
    auto paths = placeholder::PlaceholderArt::fixedPaths();
    auto ordinary = ordinaryMonsterPaths();
    auto bosses = bossPaths();
    // The sizes are checked before the lists are used, so a slip while editing the helpers shows
    // up as a wrong count and not as a path that silently goes untested.
    ASSERT_EQ(ordinary.size(), 255u);
    ASSERT_EQ(bosses.size(), 62u);
    paths.insert(paths.end(), ordinary.begin(), ordinary.end());
    paths.insert(paths.end(), bosses.begin(), bosses.end());
    for (auto name : {"sd_tavuni", "sd_orleva", "sd_"})
        paths.push_back(std::string("Images/SD/") + name);

    placeholder::PlaceholderArt art;
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        auto sprite = art.load(path);
        // A null here ends the whole test, since the lines below dereference the sprite; the trace
        // names the path that failed.
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->path, path);
        EXPECT_GT(sprite->width, 0);
        auto pixels = art.pixels(*sprite);
        ASSERT_TRUE(pixels);
        ASSERT_EQ(pixels->rgba.size(), static_cast<std::size_t>(pixels->width * pixels->height));
        if (path != "Images/SD/sd_") { // the blank cell is see-through on purpose
            EXPECT_TRUE(hasOpaquePixel(*pixels));
        }
    }
}

TEST(PlaceholderArt, PathsThatNameNoPictureGiveNull) {
    placeholder::PlaceholderArt art;
    // Near misses of valid names: a group that is not a number, an unknown suffix q, a _null form
    // that vgnt_lava has but the swamp does not, and the path of a sound clip.
    for (auto path : {"Images/", "", "Images/nothing", "Images/Monster/Normal/mon_xx_001",
                      "Images/Monster/Boss/mon_01_013q", "Images/back_swamp", "Images/vgnt_swamp_null",
                      "Sounds/bgm_main"})
        EXPECT_FALSE(art.load(path)) << path;
}

TEST(PlaceholderArt, PicturesAreStableAndVariantsAreRecoloured) {
    placeholder::PlaceholderArt art;
    // Returns a copy of the pixels, which outlives the sprite. Both results are dereferenced
    // unchecked, so pass only paths that load.
    auto pixelsOf = [&](const std::string& path) { return art.pixels(*art.load(path))->rgba; };
    EXPECT_EQ(pixelsOf("Images/Monster/Boss/mon_14_170"), pixelsOf("Images/Monster/Boss/mon_14_170"));
    // A set drops equal entries, so a size of 3 proves that the plain picture and both variants
    // all differ from one another.
    std::set<std::vector<std::uint32_t>> looks;
    for (auto suffix : {"", "r", "r2"})
        looks.insert(pixelsOf(std::string("Images/Monster/Boss/mon_14_170") + suffix));
    EXPECT_EQ(looks.size(), 3u);
    EXPECT_NE(pixelsOf("Images/SD/sd_tavuni"), pixelsOf("Images/SD/sd_orleva"));
    EXPECT_NE(pixelsOf("Images/vgnt_lava"), pixelsOf("Images/vgnt_lava_null"));
    // A boss is drawn bigger than an ordinary monster.
    auto boss = art.pixels(*art.load("Images/Monster/Boss/mon_01_013"));
    auto ordinary = art.pixels(*art.load("Images/Monster/Normal/mon_01_001"));
    EXPECT_GT(boss->width, ordinary->width);
}

TEST(PlaceholderArt, DigitSheetNamesItsSprites) {
    placeholder::PlaceholderArt art;
    auto sheet = art.loadSheet(placeholder::PlaceholderArt::digitSheet);
    // Joining the names in sheet order tests their order as well as their presence.
    std::string names;
    for (auto& s : sheet) {
        ASSERT_TRUE(s->pixels);
        names += s->name;
    }
    EXPECT_EQ(names, "0123456789.-");
    // An unknown sheet gives an empty list, where an unknown single picture gives null.
    EXPECT_TRUE(art.loadSheet("Images/none").empty());
}

TEST(PlaceholderArt, MonsterNamesParse) {
    // The numbers are compared as integers, so 013 must parse as 13. The failing rows break one
    // rule each: a one-digit group, a two-digit picture, an unknown suffix, a wrong prefix. Their
    // zeros are never read.
    struct Case {
        const char* name;
        bool ok;
        int group;
        int picture;
        const char* variant;
    } cases[] = {
        {"mon_02_013r", true, 2, 13, "r"},     {"mon_06_089rr", true, 6, 89, "rr"},
        {"mon_14_170r2", true, 14, 170, "r2"}, {"mon_26_290", true, 26, 290, ""},
        {"mon_2_013", false, 0, 0, ""},        {"mon_01_01", false, 0, 0, ""},
        {"mon_01_013x", false, 0, 0, ""},      {"mob_01_013", false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        auto parsed = placeholder::parseMonsterName(c.name);
        ASSERT_EQ(parsed.has_value(), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(parsed->group, c.group);
            EXPECT_EQ(parsed->picture, c.picture);
            EXPECT_EQ(parsed->variant, c.variant);
        }
    }
}

TEST(PlaceholderSounds, EveryClipHasSamples) {
    auto clips = placeholder::placeholderClips();
    std::set<std::string> names;
    for (auto& clip : clips) {
        SCOPED_TRACE(clip.name);
        names.insert(clip.name);
        EXPECT_EQ(clip.path, "Sounds/" + clip.name);
        ASSERT_TRUE(clip.samples);
        EXPECT_FALSE(clip.samples->data.empty());
        // The length must follow from the data: half as many samples as the sample rate means 0.5
        // seconds.
        EXPECT_NEAR(clip.seconds, static_cast<double>(clip.samples->data.size()) / clip.samples->sampleRate,
                    1e-9);
    }
    // These names are a minimum; further clips do not fail the test.
    for (auto name : {"bgm_main", "bgm_bossBattle", "bgm_opening", "sound_bossWin", "sound_bossLose",
                      "sound_maxStageClear", "sound_MagicShot", "sound_gacha", "sound_gacha_fan",
                      "sound_gacha_fan10", "sound_LevelUp", "sound_LevelUp10", "sound_item_used"})
        EXPECT_TRUE(names.contains(name)) << name;
}

} // namespace
