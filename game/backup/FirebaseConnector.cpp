#include "game/backup/FirebaseConnector.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/PrefStore.h"
#include "engine/services/cloud/CloudJson.h"
#include "engine/services/cloud/CloudRules.h"
#include "engine/ui/Text.h"
#include "game/battle/GameManager.h"
#include "game/data/CmnChara.h"
#include "game/data/PlayerPrefsUtility.h"
#include "game/data/StoredValues.h"

#include <algorithm>
#include <type_traits>

using Common::CmnChara;
using engine::CloudResult;
using engine::Status;

void FirebaseConnector::start() {
    // The service was given its address by the settings at start-up; what
    // is left is the root that every record lies under.
    myReference = {std::string(engine::cloud::kRoot)};
    if (!engine().service<engine::CloudService>())
        engine::logWarning("FirebaseConnector: no cloud service; every cloud operation will fail");
}

// --- Operations --------------------------------------------------------------

CloudTicketRef FirebaseConnector::firebaseCreateUser(const std::string& userId, const std::string& password) {
    return request("firebaseCreateUser", Clear::Status, {},
                   [this, userId, password](engine::CloudService& cloud, engine::CloudCallback& done) {
                       cloud.createAccount(userId, password, self(), std::move(done));
                       return Status::success();
                   });
}

CloudTicketRef FirebaseConnector::ResetPW(const std::string& userId) {
    return request("ResetPW", Clear::Status, {},
                   [this, userId](engine::CloudService& cloud, engine::CloudCallback& done) {
                       cloud.sendPasswordReset(userId, self(), std::move(done));
                       return Status::success();
                   });
}

CloudTicketRef FirebaseConnector::SignIn(const std::string& id, const std::string& pw) {
    idToken.clear();
    Answer answer{{"success ", "error ", "cancel "}, [this](const CloudResult& result) {
                      idToken = result.accountId;
                      return Status::success();
                  }};
    return request("SignIn", Clear::Status, std::move(answer),
                   [this, id, pw](engine::CloudService& cloud, engine::CloudCallback& done) {
                       cloud.signIn(id, pw, self(), std::move(done));
                       return Status::success();
                   });
}

CloudTicketRef FirebaseConnector::firebaseWrite() {
    engine::logInfo("firebaseWrite() started.");
    return recordRequest(
        "firebaseWrite", Clear::Status, {{"success ", "Write error ", {}}},
        [this](engine::CloudService& cloud, const engine::CloudPath& node, engine::CloudCallback& done) {
            GameManager* gm = gameManager.get();
            if (!gm)
                return Status::failure("FirebaseConnector.gameManager is not set");
            backup_DT = gm->networkNow();
            // The access rule keeps the root itself out of reach; putting the
            // account's node whole is the same as updating the root's one child.
            cloud.replace(node, BackupRecord::build(gm->dicCharaEntity, StoredValues::store(), backup_DT),
                          self(), std::move(done));
            return Status::success();
        });
}

CloudTicketRef FirebaseConnector::firebaseBackupComfirm() {
    engine::logInfo("firebaseBackupComfirm() Started.");
    backupTimeStamp.clear();
    Answer answer{{{}, "Read Error! ", {}},
                  [this](const CloudResult& result) { return readBack(result); },
                  [this] { backupTimeStamp = BackupRecord::kNoTimeStamp; }};
    return readAccountNode("firebaseBackupComfirm", std::move(answer));
}

CloudTicketRef FirebaseConnector::firebaseRead() {
    engine::logInfo("firebaseRead() Started.");
    Answer answer{{{}, "Read Error! ", {}}, [this](const CloudResult& result) { return restore(result); }};
    return readAccountNode("firebaseRead", std::move(answer));
}

void FirebaseConnector::BackupCountDesc() {
    // Only called once a check has read a count of 1 or more.
    std::int32_t next = std::max(backupCount, 1) - 1;
    Answer answer{{"bkCnt:" + std::to_string(next), "BkCnt error ", {}}};
    (void)recordRequest(
        "BackupCountDesc", Clear::Nothing, std::move(answer),
        [this, next](engine::CloudService& cloud, const engine::CloudPath& node,
                     engine::CloudCallback& done) {
            cloud.update(node, {{std::string(BackupRecord::kCount), next}}, self(), std::move(done));
            return Status::success();
        });
}

// --- Requests and answers ----------------------------------------------------

CloudTicketRef FirebaseConnector::request(std::string operation, Clear clear, Answer answer,
                                          const Send& send) {
    auto ticket = std::make_shared<CloudTicket>(++m_serial, std::move(operation));
    m_current = ticket->serial();
    if (clear == Clear::Status)
        ret.reset();
    engine::CloudCallback done = settle(ticket, std::move(answer));
    engine::CloudService* cloud = engine().service<engine::CloudService>();
    Status sent = cloud ? send(*cloud, done) : Status::failure("no cloud service");
    // Like every answer, a request that never went out answers on a later frame.
    if (!sent)
        engine().queue().post(self(), [done = std::move(done), reason = sent.reason] {
            done(CloudResult::failed(engine::CloudErrc::Unavailable, reason));
        });
    return ticket;
}

CloudTicketRef FirebaseConnector::recordRequest(std::string operation, Clear clear, Answer answer,
                                                const SendToNode& send) {
    return request(std::move(operation), clear, std::move(answer),
                   [this, &send](engine::CloudService& cloud, engine::CloudCallback& done) {
                       std::optional<std::string> account = cloud.currentAccountId();
                       if (!account)
                           return Status::failure("no account is signed in");
                       if (myReference.empty())
                           return Status::failure("the connector has not started");
                       engine::CloudPath node = myReference;
                       node.push_back(*account);
                       return send(cloud, node, done);
                   });
}

CloudTicketRef FirebaseConnector::readAccountNode(std::string operation, Answer answer) {
    return recordRequest(
        std::move(operation), Clear::Status, std::move(answer),
        [this](engine::CloudService& cloud, const engine::CloudPath& node, engine::CloudCallback& done) {
            cloud.read(node, self(), std::move(done));
            return Status::success();
        });
}

// The queue drops an answer whose connector is gone (the scene was loaded
// again), so `this` is alive whenever this runs.
engine::CloudCallback FirebaseConnector::settle(CloudTicketRef ticket, Answer answer) {
    return [this, ticket = std::move(ticket), answer = std::move(answer)](const CloudResult& result) {
        const std::string& operation = ticket->operation();
        if (ticket->serial() != m_current || ticket->givenUp()) {
            engine::logWarning(operation + ": its answer came after " +
                               (ticket->givenUp() ? "its screen gave up" : "another operation started") +
                               "; it is dropped and nothing is changed");
            return;
        }
        if (result.outcome == CloudResult::Outcome::Cancelled) {
            engine::logInfo(operation + ": It was canceled");
            prependLog(answer.words.cancelled);
            return finish(*ticket, CANCEL);
        }
        Status taken = Status::failure(result.message);
        if (result.succeeded())
            taken = answer.onSuccess ? answer.onSuccess(result) : Status::success();
        if (!taken) {
            engine::logWarning(operation + " failed: " + taken.reason);
            if (answer.onFault)
                answer.onFault();
            prependLog(answer.words.failed);
            return finish(*ticket, FAULT);
        }
        engine::logInfo(operation + ": success");
        prependLog(answer.words.succeeded);
        finish(*ticket, SUCCESS);
    };
}

// Last of all, so that whoever sees the status sees what came with it.
void FirebaseConnector::finish(CloudTicket& ticket, std::string_view status) {
    ticket.m_status = std::string(status);
    ret = std::string(status);
}

Status FirebaseConnector::readBack(const CloudResult& result) {
    engine::logTrace("Read: " + engine::cloud::toJson(result.value));
    BackupRecord::Summary s = BackupRecord::summarize(result.value);
    backupTimeStamp = s.backupTimeStamp;
    backupCount = s.backupCount;
    hi_chara = s.hi_chara;
    hi_level = s.hi_level;
    engine::logInfo("backupTimeStamp: " + backupTimeStamp + ", hi_chara: " + hi_chara + ", hi_level: " +
                    std::to_string(hi_level) + ", backupCount=" + std::to_string(backupCount));
    return Status::success();
}

// Nothing changes until the whole record has been found sound; then the
// table, the line-up and the store are replaced in this order.
Status FirebaseConnector::restore(const CloudResult& result) {
    engine::logTrace("Read: " + engine::cloud::toJson(result.value));
    GameManager* gm = gameManager.get();
    if (!gm)
        return Status::failure("FirebaseConnector.gameManager is not set; nothing is restored");
    BackupRecord::Restore parsed;
    if (Status s = BackupRecord::parse(result.value, parsed); !s)
        return Status::failure("the backup is refused and nothing is restored: " + s.reason);
    for (const auto& [id, entity] : parsed.table)
        engine::logDebug("chara name=" + id + " level=" + std::to_string(entity.level));
    PlayerPrefsUtility::SaveDict(CmnChara::KEY_CHARA_STATUS, parsed.table);
    gm->dicCharaEntity = std::move(parsed.table);
    startStep(gm->DispAllChara(0));
    engine::PrefStore& store = StoredValues::store();
    for (const auto& [key, value] : parsed.values)
        std::visit(
            [&store, key = key](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    store.setString(key, v);
                else
                    store.setInt(key, v);
            },
            value);
    gm->waitsForRestart = true;
    engine::logTrace("KEY_CHARA_STATUS=" + store.getString(CmnChara::KEY_CHARA_STATUS));
    // The restored game is in the store either way; a failed flush keeps it
    // for the next one (at the pause or the quit).
    if (Status s = store.flush(); !s)
        engine::logWarning("the restored game is not on disk yet: " + s.reason);
    return Status::success();
}

void FirebaseConnector::prependLog(std::string_view word) {
    if (word.empty())
        return;
    if (engine::GameObject* line = logText.get())
        if (auto* text = line->getComponent<engine::Text>())
            text->setText(std::string(word) + text->text());
}
