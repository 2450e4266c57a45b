#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/services/CloudService.h"
#include "engine/services/cloud/CloudValue.h"
#include "game/backup/BackupRecord.h"
#include "game/backup/CloudTicket.h"
#include "game/battle/DateTime.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class GameManager;

// The game's one way to the cloud accounts and the backup tree. Every
// operation starts one request and returns at once with its ticket; the
// answer comes later on the main loop, stores or applies what it read, and
// sets the status word `ret` (and the ticket's status) last. The five cloud
// screens poll the tickets.
//
// The object stays active for the whole scene: it hosts the line-up's
// rebuild after a restore. Its clocks and read-back values live as long as
// the scene.
class FirebaseConnector final : public engine::Component {
public:
    static constexpr std::string_view SUCCESS = "success";
    static constexpr std::string_view FAULT = "fault";
    static constexpr std::string_view CANCEL = "cancel";
    // Seconds between account creations, and between backups and restores.
    static constexpr int INTERVAL_TIME = 600;
    static constexpr std::string_view CHARA = BackupRecord::kCharaPrefix;

    engine::Handle<engine::GameObject> logText; // an on-screen debug line; optional
    engine::Handle<GameManager> gameManager;
    std::string idToken; // the signed-in account's identifier; nothing reads it
    std::optional<std::string> ret;
    // Read by the backup check.
    std::string backupTimeStamp;
    std::int32_t backupCount = 0;
    std::string hi_chara;
    std::int32_t hi_level = 0;
    // Network-now instants of the last creation, backup and restore.
    DateTime createUser_DT;
    DateTime backup_DT;
    DateTime restore_DT;
    engine::CloudPath myReference;

    void start() override;

    [[nodiscard]] CloudTicketRef firebaseCreateUser(const std::string& userId, const std::string& password);
    [[nodiscard]] CloudTicketRef ResetPW(const std::string& userId);
    [[nodiscard]] CloudTicketRef SignIn(const std::string& id, const std::string& pw);
    // Sends the whole record of this game; backup_DT is set as it goes out.
    [[nodiscard]] CloudTicketRef firebaseWrite();
    // Reads the record's stamp, count and highest character.
    [[nodiscard]] CloudTicketRef firebaseBackupComfirm();
    // Reads the record and, when all of it is sound, puts it in place of
    // this game: the owned table, the line-up and the eleven stored values.
    [[nodiscard]] CloudTicketRef firebaseRead();
    // Lowers the record's count to the one the last check read, minus one.
    // Nothing waits for it, and it leaves `ret` as it is when it starts.
    void BackupCountDesc();

private:
    enum class Clear { Status, Nothing };
    // What an operation's answer adds to the front of the debug line; an
    // empty word adds nothing.
    struct Words {
        std::string succeeded;
        std::string failed;
        std::string cancelled;
    };
    using OnSuccess = std::function<engine::Status(const engine::CloudResult&)>;
    // How an answer is taken: its debug words, what a success stores or
    // applies (a failure of its own counts as a fault), and what a fault does
    // besides setting the status.
    struct Answer {
        Words words = {};
        OnSuccess onSuccess = {};
        std::function<void()> onFault = {};
    };
    // Sends a request and takes `done`; one that cannot go out leaves `done`
    // and says why.
    using Send = std::function<engine::Status(engine::CloudService&, engine::CloudCallback& done)>;
    using SendToNode = std::function<engine::Status(engine::CloudService&, const engine::CloudPath& node,
                                                    engine::CloudCallback& done)>;

    CloudTicketRef request(std::string operation, Clear clear, Answer answer, const Send& send);
    // A request on the signed-in account's node.
    CloudTicketRef recordRequest(std::string operation, Clear clear, Answer answer, const SendToNode& send);
    CloudTicketRef readAccountNode(std::string operation, Answer answer);
    engine::CloudCallback settle(CloudTicketRef ticket, Answer answer);
    void finish(CloudTicket& ticket, std::string_view status);
    engine::Status readBack(const engine::CloudResult& result);
    engine::Status restore(const engine::CloudResult& result);
    void prependLog(std::string_view word);
    engine::Handle<engine::Object> self() { return engine::Handle<engine::Object>(this); }

    std::uint64_t m_serial = 0;
    std::uint64_t m_current = 0; // the serial of the latest operation
};
