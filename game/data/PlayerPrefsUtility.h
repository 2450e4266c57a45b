#pragma once

#include "engine/core/Settings.h"
#include "game/data/CharaEntityMap.h"

#include <string>
#include <string_view>

// The save store: keeps a whole owned-character table under one key of the
// preference store as text. Saves do not flush; the store is flushed on
// pause and after a cloud restore.
class PlayerPrefsUtility {
public:
    // Stores the table under the key, replacing any earlier value. Takes the
    // table or any contiguous list of (roster ID, record) pairs.
    static void SaveDict(std::string_view key, CharaEntries value);
    // An absent key gives an empty table. A stored text that cannot be
    // decoded fails, leaves value unchanged and the stored text untouched.
    [[nodiscard]] static engine::Status LoadDict(std::string_view key, CharaEntityMap& value);

private:
    static std::string Serialize(CharaEntries value);
    static engine::Status Deserialize(std::string_view str, CharaEntityMap& value);
    static std::string LoadAndDecryptValue(std::string_view key);
    // Keys and texts reach the store as they are.
    static std::string_view EncryptKey(std::string_view key) { return key; }
    static std::string_view EncryptValue(std::string_view value) { return value; }
};
