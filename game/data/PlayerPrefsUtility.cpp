/*
 * Turns a character table into text and back, and keeps that text in the preference store under
 * one key. Saving runs Serialize and then writes; loading tests for the key, reads the text and
 * hands it to Deserialize. No state is held here, so the store and the caller's map carry
 * everything between calls.
 */
#include "game/data/PlayerPrefsUtility.h"

#include "engine/core/Log.h"
#include "engine/services/PrefStore.h"
#include "game/data/CharaTableReader.h"
#include "game/data/CharaTableWriter.h"
#include "game/data/StoredValues.h"

using StoredValues::store;

namespace {
std::string trueFalse(bool b) { return b ? "True" : "False"; }
} // namespace

void PlayerPrefsUtility::SaveDict(std::string_view key, CharaEntries value) {
    using engine::logTrace;
    logTrace("SaveDict() started.");
    std::string text = Serialize(value);
    logTrace("SaveDict() key=" + std::string(key));
    logTrace("SaveDict() EncryptKey(key)=" + std::string(EncryptKey(key)));
    logTrace("SaveDict() serizlizedDict=" + text);
    // The key goes through EncryptKey here just as in LoadDict; if the two mappings differed, a
    // saved table would not be found again. EncryptValue returns a view into text, so text must
    // outlive this call.
    store().setString(EncryptKey(key), EncryptValue(text));
    // Both values are read back from the store, so the log shows what it now holds rather than
    // what was passed in.
    logTrace("SaveDict() hasKey(key)=" + trueFalse(store().hasKey(EncryptKey(key))));
    logTrace("SaveDict() getString(key)=" + store().getString(EncryptKey(key)));
}

engine::Status PlayerPrefsUtility::LoadDict(std::string_view key, CharaEntityMap& value) {
    using engine::logTrace;
    logTrace("LoadDict() started.");
    if (!store().hasKey(EncryptKey(key))) {
        // Assigning a fresh map drops entries the caller's map already held.
        value = CharaEntityMap();
        return engine::Status::success();
    }
    std::string text = LoadAndDecryptValue(key);
    logTrace("LoadDict() serizlizedDict=" + text);
    return Deserialize(text, value);
}

std::string PlayerPrefsUtility::Serialize(CharaEntries value) { return CharaTableWriter::toText(value); }

engine::Status PlayerPrefsUtility::Deserialize(std::string_view str, CharaEntityMap& value) {
    engine::logTrace("Deserialize<T>(string str) started.");
    engine::logTrace("str=" + std::string(str));
    // The reader's reason follows the prefix, and LoadDict returns this Status to its caller
    // unchanged.
    if (auto s = CharaTableReader::fromText(str, value); !s)
        return engine::Status::failure("the stored character table cannot be read: " + s.reason);
    return engine::Status::success();
}

std::string PlayerPrefsUtility::LoadAndDecryptValue(std::string_view key) {
    using engine::logTrace;
    logTrace("LoadAndDecryptValue(string key) started.");
    logTrace("key=" + std::string(key));
    logTrace("EncryptKey(key)=" + std::string(EncryptKey(key)));
    std::string text = store().getString(EncryptKey(key), "");
    logTrace("getString(EncryptKey(key))=" + text);
    logTrace("str in LoadAndDecryptValue()=" + text);
    logTrace("str is empty=" + trueFalse(text.empty()));
    return text;
}
