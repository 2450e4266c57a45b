#pragma once

#include <string_view>

namespace engine {

// A desktop dialog with the message, for a player who started the game from
// an icon and sees no terminal. Blocks until it is closed. It is drawn by
// the system's SDL, loaded here if need be, so the executable shows it also
// when the window's module is missing or refused. Where no dialog can be
// shown, the log's debug lines say why.
void showErrorBox(std::string_view title, std::string_view message);

} // namespace engine
