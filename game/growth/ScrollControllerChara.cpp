/*
 * Builds the character list as rows of four cells and keeps its texts, colours and buttons in step
 * with the owned table and the EXP pool. Each order method makes a list of short names and hands
 * it to CreateScrollChara, which replaces the rows and stores handles to the parts of every named
 * cell. From then on update, or a level-up press, refreshes the stored cells through
 * dispAllCharaStatus. Cells follow the order on screen, while ownership and fielding are indexed
 * by roster place; a cell's rosterIndex links the two.
 */
#include "game/growth/ScrollControllerChara.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/GameManager.h"
#include "game/battle/NumberFormat.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/StoredExp.h"
#include "game/data/CmnChara.h"
#include "game/data/StoredValues.h"
#include "game/growth/LevelRules.h"
#include "game/growth/NodeChara.h"

#include <algorithm>

using Common::CmnChara;

namespace {

constexpr std::size_t kCellsPerRow = 4;
constexpr engine::Color kOpaque{1, 1, 1, 1};
constexpr engine::Color kDimmed{1, 1, 1, 0.15686275f}; // alpha 40/255
constexpr engine::Color kClear{0, 0, 0, 0};

// Resolves a path once, while the row is built, so that refreshes need no search by name.
template <class T> engine::Handle<T> part(engine::GameObject& cell, std::string_view path) {
    return engine::Handle<T>(scene::component<T>(scene::child(cell, path), "cell part"));
}

// A handle with nothing behind it is skipped, so a missing text does not stop the refresh of the
// others.
void write(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.get())
        t->setText(std::move(value));
}

template <class T> void colour(const engine::Handle<T>& graphic, engine::Color c) {
    if (T* g = graphic.get())
        g->setColor(c);
}

} // namespace

// m_owned and m_fielded keep this size for good, and findOwned fills one slot for each roster ID,
// so kRosterSize must not be smaller than the roster. The cells have no object until a list is
// built, and refreshes pass over them.
ScrollControllerChara::ScrollControllerChara()
    : imageFrame(CmnChara::kRosterSize), m_cells(CmnChara::kRosterSize), m_owned(CmnChara::kRosterSize),
      m_fielded(CmnChara::kRosterSize) {
    // The ranking holds at most one entry per roster character, so refreshes never have to grow
    // it.
    m_ranking.reserve(CmnChara::kRosterSize);
}

GameManager& ScrollControllerChara::controller() const { return scene::deref(gameManager, "gameManager"); }

std::string_view ScrollControllerChara::getImgName(std::string_view shortName) {
    const std::string* path = CmnChara::mapImage().find(shortName);
    return path ? std::string_view(*path) : CmnChara::IMG_NULL;
}

// --- Orders ----------------------------------------------------------------

void ScrollControllerChara::CreateScrollCharaStandardOrder() {
    std::vector<std::string> names;
    for (const auto& [shortName, id] : CmnChara::mapId())
        names.push_back(shortName);
    CreateScrollChara(names);
}

void ScrollControllerChara::CreateScrollCharaLevelOrder() { CreateScrollChara(namesBy(&CharaEntity::level)); }

void ScrollControllerChara::CreateScrollCharaMagicOrder() { CreateScrollChara(namesBy(&CharaEntity::magic)); }

// Highest first; equal values, and the characters not owned (0), stay in
// roster order.
std::vector<std::string> ScrollControllerChara::namesBy(std::int32_t CharaEntity::*field) const {
    const GameManager::CharaTable& table = controller().dicCharaEntity;
    // Holds pointers to the map's own names, so the sort moves no strings. Levels 5, not owned, 9,
    // 5 come out as third, first, fourth, second.
    std::vector<std::pair<std::int32_t, const std::string*>> ranked;
    for (const auto& [shortName, id] : CmnChara::mapId()) {
        const CharaEntity* owned = table.find(id);
        ranked.emplace_back(owned ? owned->*field : 0, &shortName);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> names;
    for (const auto& [value, shortName] : ranked)
        names.push_back(*shortName);
    return names;
}

// --- Building ----------------------------------------------------------------

ScrollControllerChara::Cell ScrollControllerChara::cellOf(engine::GameObject& object) {
    Cell cell;
    cell.object = object;
    cell.name = part<engine::Text>(object, "TextName");
    cell.lv = part<engine::Text>(object, "TextLv");
    cell.hp = part<engine::Text>(object, "TextHP");
    cell.attack = part<engine::Text>(object, "TextAttack");
    cell.defence = part<engine::Text>(object, "TextDefence");
    cell.magic = part<engine::Text>(object, "TextMagic");
    cell.buttonImage = part<engine::Image>(object, "ButtonImage");
    cell.imageMagic = part<engine::Image>(object, "ImageMagic");
    cell.textX = part<engine::Graphic>(object, "TextX");
    cell.stamen = scene::child(object, "ImageStamen");
    cell.levelUp = part<engine::Button>(object, "ButtonLvUp");
    cell.cost = part<engine::Text>(object, "ButtonLvUp/TextExp");
    return cell;
}

void ScrollControllerChara::CreateScrollChara(const std::vector<std::string>& names) {
    engine::GameObject& content = gameObject();
    for (const auto& row : content.children())
        scene().destroy(*row);
    // Drops the handles to the old rows, so a refresh works on the new cells alone.
    imageFrame.assign(names.size(), {});
    m_cells.assign(names.size(), {});
    GameManager& gm = controller();
    // Rows 0 … ⌊n / 4⌋: with 83 names, 21 rows and a blank 84th cell.
    std::size_t rows = names.size() / kCellsPerRow + 1;
    for (std::size_t j = 0; j < rows; ++j) {
        engine::GameObject& row = scene().instantiate(prefab, &content);
        for (std::size_t k = 0; k < kCellsPerRow; ++k) {
            engine::GameObject& cellObject = scene::child(row, "ImageFrame" + std::to_string(k + 1));
            auto& node = scene::component<NodeChara>(scene::child(cellObject, "ButtonLvUp"), "NodeChara");
            // NodeChara::ButtonLevelUp goes through all three references, the last of them to call
            // this list's dispAllCharaStatus after a raise.
            node.gameManager = gm;
            node.canvasChara = canvasChara;
            node.scrollControllerChara = content;
            Cell cell = cellOf(cellObject);
            // With 83 names, row 20 and k = 2 give 82, the last name; k = 3 gives 83, a blank
            // cell.
            std::size_t at = j * kCellsPerRow + k;
            if (at < names.size()) {
                showButton(names[at], cell);
                imageFrame[at] = cellObject;
                m_cells[at] = std::move(cell);
                continue;
            }
            // A blank cell is not kept in m_cells, so no refresh returns to it and what is set
            // here must last, including the disabled level-up button.
            write(cell.name, "");
            scene::setSprite(scene::child(cellObject, "ButtonLvUp"), CmnChara::IMG_NULL);
            showNotOwned(cell);
        }
    }
}

void ScrollControllerChara::showButton(const std::string& shortName, Cell& cell) {
    // The text is also a key: NodeChara::ButtonLevelUp reads it back and looks it up in mapId, so
    // it must stay the exact short name.
    write(cell.name, shortName);
    const std::string* id = CmnChara::mapId().find(shortName);
    if (!id)
        throw scene::MissingObject("no roster entry named " + shortName);
    // Points at the map's own string. A null id makes dispStatus treat the cell as not owned,
    // without using rosterIndex.
    cell.id = id;
    // The place in CmnChara::id(), not in the displayed order, because m_owned and m_fielded are
    // indexed that way.
    cell.rosterIndex = static_cast<std::size_t>(std::find(CmnChara::id().begin(), CmnChara::id().end(), *id) -
                                                CmnChara::id().begin());
    // A first text from the store; the refresh writes the level of the table's record over it.
    std::int32_t stored = StoredValues::store().getInt(std::string(CmnChara::KEY_LEVEL_) + *id, 0);
    write(cell.lv, stored >= 1 ? std::to_string(stored) : "");
    engine::SpriteRef sprite = scene::loadSprite(engine(), getImgName(shortName));
    if (engine::Image* image = cell.buttonImage.get())
        image->setSprite(sprite);
    if (engine::Image* image = cell.imageMagic.get())
        image->setSprite(sprite);
}

// --- Refreshing ----------------------------------------------------------------

void ScrollControllerChara::update() {
    // Read before the cells are refreshed, because dispStatus compares each cost with totalExp to
    // enable the button.
    totalExp = StoredExp::pool();
    if (!m_expText)
        m_expText = part<engine::Text>(scene::deref(canvasChara, "canvasChara"), "ImageExp/TextExp");
    // The number is formatted and written only when the pool has changed.
    if (m_shownExp != totalExp) {
        write(m_expText, formatThousands(totalExp));
        m_shownExp = totalExp;
    }
    dispAllCharaStatus();
}

engine::Text& ScrollControllerChara::stepText() {
    if (!m_stepText)
        m_stepText = part<engine::Text>(scene::deref(canvasChara, "canvasChara"), "ButtonPow/Text");
    return *m_stepText;
}

void ScrollControllerChara::dispAllCharaStatus() {
    // Read once, so that all cells are priced for the same step. The order below matters too:
    // markFielded ranks what findOwned found, and dispStatus reads the results of both.
    std::int32_t steps = LevelRules::stepSize(stepText().text());
    findOwned();
    markFielded();
    for (Cell& cell : m_cells)
        if (cell.object)
            dispStatus(cell, steps);
}

void ScrollControllerChara::findOwned() {
    const GameManager::CharaTable& table = controller().dicCharaEntity;
    const std::vector<std::string>& roster = CmnChara::id();
    // Looked up anew at each refresh, since a record may have joined the table since the last one;
    // null means not owned.
    for (std::size_t i = 0; i < roster.size(); ++i)
        m_owned[i] = table.find(roster[i]);
}

// The first 20 of the owned characters by level, highest first, ties in
// roster order: what GameManager::isCharaStamen answers, for every cell at
// once.
void ScrollControllerChara::markFielded() {
    m_ranking.clear();
    for (std::size_t i = 0; i < m_owned.size(); ++i)
        if (const CharaEntity* owned = m_owned[i])
            m_ranking.emplace_back(owned->level, i);
    auto fielded = std::min<std::size_t>(m_ranking.size(), GameManager::MAX_CHARA_CNT);
    // Only the front part needs sorting. With 25 owned, 20 are put in order and marked; with 12,
    // all are.
    std::partial_sort(m_ranking.begin(), m_ranking.begin() + static_cast<std::ptrdiff_t>(fielded),
                      m_ranking.end(), [](const auto& a, const auto& b) {
                          // partial_sort does not keep the order of equal elements, so the roster
                          // place has to break ties.
                          return a.first != b.first ? a.first > b.first : a.second < b.second;
                      });
    // Cleared first, so a character that has dropped out of the leading places loses its mark.
    std::fill(m_fielded.begin(), m_fielded.end(), 0);
    for (std::size_t i = 0; i < fielded; ++i)
        m_fielded[m_ranking[i].second] = 1;
}

void ScrollControllerChara::dispStatus(Cell& cell, std::int32_t steps) {
    const CharaEntity* owned = cell.id ? m_owned[cell.rosterIndex] : nullptr;
    if (!owned)
        return showNotOwned(cell);
    // A snapshot of all that the texts show. The cost is part of it, so a change of step alone
    // also rewrites them.
    Shown now{true,
              owned->level,
              owned->hitPointMax,
              owned->attack,
              owned->defence,
              owned->magic,
              LevelRules::levelUpCost(owned->level, steps)};
    if (cell.shown != now) {
        write(cell.lv, std::to_string(now.level));
        write(cell.hp, std::to_string(now.hitPointMax));
        write(cell.attack, std::to_string(now.attack));
        write(cell.defence, std::to_string(now.defence));
        write(cell.magic, std::to_string(now.magic));
        // No cost means the step would pass the highest level: 9995 with "x10" shows "-", and the
        // button is off.
        write(cell.cost, now.cost ? formatThousands(*now.cost) : std::string("-"));
        cell.shown = now;
    }
    // Painted even when the texts are unchanged, because the pool and the fielded marks can change
    // without any number in the snapshot changing.
    paint(cell, {.picture = kOpaque,
                 .magic = kOpaque,
                 .canLevelUp = now.cost && *now.cost <= totalExp,
                 .fielded = m_fielded[cell.rosterIndex] != 0});
}

// Dimmed, with "-" for every number; the cost text stays as it was.
void ScrollControllerChara::showNotOwned(Cell& cell) {
    Shown now{};
    if (cell.shown != now) {
        for (const auto* text : {&cell.lv, &cell.hp, &cell.attack, &cell.defence, &cell.magic})
            write(*text, "-");
        cell.shown = now;
    }
    paint(cell, {.picture = kDimmed, .magic = kClear, .canLevelUp = false, .fielded = false});
}

// The second picture and the "TextX" mark share one colour, so both vanish together for a
// character not owned.
void ScrollControllerChara::paint(Cell& cell, const Look& look) {
    colour(cell.buttonImage, look.picture);
    colour(cell.imageMagic, look.magic);
    colour(cell.textX, look.magic);
    if (engine::Button* button = cell.levelUp.get())
        button->setInteractable(look.canLevelUp);
    if (engine::GameObject* stamen = cell.stamen.get())
        stamen->setActive(look.fielded);
}
