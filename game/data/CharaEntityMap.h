#pragma once

#include "game/data/CharaEntity.h"
#include "game/data/OrderedMap.h"

#include <span>
#include <string>
#include <utility>

// The owned-character table: roster ID to record, in the order first owned.
using CharaEntityMap = Common::OrderedMap<std::string, CharaEntity>;
// The entries of such a table, or of any contiguous list of pairs, in order.
using CharaEntries = std::span<const std::pair<std::string, CharaEntity>>;
