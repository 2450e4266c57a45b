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
    using engine::logInfo;
    logInfo("SaveDict() started.");
    std::string text = Serialize(value);
    logInfo("SaveDict() key=" + std::string(key));
    logInfo("SaveDict() EncryptKey(key)=" + std::string(EncryptKey(key)));
    logInfo("SaveDict() serizlizedDict=" + text);
    store().setString(EncryptKey(key), EncryptValue(text));
    logInfo("SaveDict() hasKey(key)=" + trueFalse(store().hasKey(EncryptKey(key))));
    logInfo("SaveDict() getString(key)=" + store().getString(EncryptKey(key)));
}

engine::Status PlayerPrefsUtility::LoadDict(std::string_view key, CharaEntityMap& value) {
    using engine::logInfo;
    logInfo("LoadDict() started.");
    if (!store().hasKey(EncryptKey(key))) {
        value = CharaEntityMap();
        return engine::Status::success();
    }
    std::string text = LoadAndDecryptValue(key);
    logInfo("LoadDict() serizlizedDict=" + text);
    return Deserialize(text, value);
}

std::string PlayerPrefsUtility::Serialize(CharaEntries value) { return CharaTableWriter::toText(value); }

engine::Status PlayerPrefsUtility::Deserialize(std::string_view str, CharaEntityMap& value) {
    engine::logInfo("Deserialize<T>(string str) started.");
    engine::logInfo("str=" + std::string(str));
    if (auto s = CharaTableReader::fromText(str, value); !s)
        return engine::Status::failure("the stored character table cannot be read: " + s.reason);
    return engine::Status::success();
}

std::string PlayerPrefsUtility::LoadAndDecryptValue(std::string_view key) {
    using engine::logInfo;
    logInfo("LoadAndDecryptValue(string key) started.");
    logInfo("key=" + std::string(key));
    logInfo("EncryptKey(key)=" + std::string(EncryptKey(key)));
    std::string text = store().getString(EncryptKey(key), "");
    logInfo("getString(EncryptKey(key))=" + text);
    logInfo("str in LoadAndDecryptValue()=" + text);
    logInfo("str is empty=" + trueFalse(text.empty()));
    return text;
}
