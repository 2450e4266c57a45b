#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/battle/OpenedScreens.h"
#include "game/data/CharaEntity.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Graphic;
class Image;
class Text;
} // namespace engine

class GameManager;

// The character list on the character screen's "ScrollView" / "Content":
// the whole roster in rows of four cells, the last cell blank. Each frame
// the screen is shown it refreshes every cell's numbers, cost, level-up
// button and fielded mark; it writes a text only when what it shows
// changes, so a frame allocates nothing and loads no sprite.
class ScrollControllerChara final : public ScrollControllerCharaBase {
public:
    engine::Handle<GameManager> gameManager;
    engine::Handle<engine::GameObject> canvasChara;
    // One slot per roster entry, filled by each build in list order; the
    // blank last cell has none.
    std::vector<engine::Handle<engine::GameObject>> imageFrame;
    std::int64_t totalExp = 0;  // the pool as this frame's step read it
    engine::TemplateRef prefab; // the row: cells "ImageFrame1" … "ImageFrame4"

    ScrollControllerChara();

    void update() override;

    void CreateScrollCharaStandardOrder() override;
    void CreateScrollCharaLevelOrder() override;
    void CreateScrollCharaMagicOrder() override;
    // Replaces every row with rows of the short names, four to a row.
    void CreateScrollChara(const std::vector<std::string>& names);
    static std::string_view getImgName(std::string_view shortName);
    void dispAllCharaStatus();

private:
    // What a cell shows, to tell when a text must be written again.
    struct Shown {
        bool owned = false;
        std::int32_t level = 0, hitPointMax = 0, attack = 0, defence = 0, magic = 0;
        std::optional<std::int64_t> cost;
        bool operator==(const Shown&) const = default;
    };
    // A cell's parts, found once when its row is built.
    struct Cell {
        engine::Handle<engine::GameObject> object;
        const std::string* id = nullptr; // roster ID; null in the blank cell
        std::size_t rosterIndex = 0;
        engine::Handle<engine::Text> name, lv, hp, attack, defence, magic, cost;
        engine::Handle<engine::Image> buttonImage, imageMagic;
        engine::Handle<engine::Graphic> textX;
        engine::Handle<engine::GameObject> stamen;
        engine::Handle<engine::Button> levelUp;
        std::optional<Shown> shown; // none until the first refresh
    };

    Cell cellOf(engine::GameObject& cell);
    void showButton(const std::string& shortName, Cell& cell);
    void dispStatus(Cell& cell, std::int32_t steps);
    void showNotOwned(Cell& cell);
    // The colours of the picture and of the magic mark with its "×", the
    // level-up button and the fielded mark.
    struct Look {
        engine::Color picture;
        engine::Color magic;
        bool canLevelUp = false;
        bool fielded = false;
    };
    static void paint(Cell& cell, const Look& look);
    void findOwned();
    void markFielded();
    std::vector<std::string> namesBy(std::int32_t CharaEntity::*field) const;
    GameManager& controller() const;
    engine::Text& stepText();

    std::vector<Cell> m_cells; // parallel to imageFrame
    engine::Handle<engine::Text> m_stepText;
    engine::Handle<engine::Text> m_expText;
    std::optional<std::int64_t> m_shownExp;
    // By roster place: the owned record (for the length of one refresh) and
    // the fielded mark, with the ranking the mark is made from. Kept between
    // frames so a refresh allocates nothing.
    std::vector<const CharaEntity*> m_owned;
    std::vector<char> m_fielded;
    std::vector<std::pair<std::int32_t, std::size_t>> m_ranking;
};
