#pragma once

class GameManager;

// The counted screen close, run at the very start of the four returns that
// count (character screen, gacha screen, settings, the item dialog's cancel):
// one more in ADMOB_ITSTL_CNT, and the interstitial on every seventh. The
// count is kept in the store, so the seventh may fall in a later run.
// Returns whether this close asked for the interstitial.
bool countedScreenClose(GameManager& gm);
