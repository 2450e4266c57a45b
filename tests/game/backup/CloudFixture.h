#pragma once

#include "tests/game/battle/GameFixture.h"

#include "engine/services/ScriptedCloudService.h"
#include "engine/services/cloud/CloudHost.h"
#include "engine/ui/InputField.h"
#include "game/backup/CanvasRestore.h"
#include "game/backup/FirebaseConnector.h"
#include "game/data/PlayerPrefsUtility.h"

#include <string>
#include <string_view>

// A later start of the built scene on the scripted cloud. The network time
// never arrives, so the network now is the minimum date plus the manual
// clock, which only later() moves: frames run the polls, later() the spacing.
// Its helpers are public for the tables of flows that drive it.
class CloudFixture : public GameFixture {
public:
    using Call = engine::ScriptedCloudService::Call;
    using Answer = engine::ScriptedCloudService::Answer;

    static constexpr const char* kEmail = "p@example.org";
    static constexpr const char* kPassword = "secret1";

    CloudFixture() {
        cloud = std::make_shared<engine::ScriptedCloudService>(engine().queue());
        engine().provide<engine::CloudService>(cloud);
        startLaterGame();
    }

    FirebaseConnector& connector() { return *find("FirebaseConnector").getComponent<FirebaseConnector>(); }
    CanvasRestore& restoreScreen() { return *find("CanvasRestore").getComponent<CanvasRestore>(); }
    using GameFixture::clock;
    void later(double seconds) { clock().advance(seconds); }
    // Past the spacing that the start-up's clocks (the minimum date) set.
    void pastStartupSpacing() { later(FirebaseConnector::INTERVAL_TIME); }

    void open(std::string_view panel) { find(panel).setActive(true); }
    using GameFixture::shown;
    std::string message(std::string_view panel) {
        return text(std::string(panel) + "/ImageMsgBox/TextMessage");
    }
    engine::InputField& field(std::string_view target) {
        return *find(target).getComponent<engine::InputField>();
    }
    void fill(std::string_view panel, std::string_view id, std::string_view password = {}) {
        field(std::string(panel) + "/InputFieldId").setText(std::string(id));
        if (engine::GameObject* pw = find(panel).find("ImageMsgBox/InputFieldPw"))
            pw->getComponent<engine::InputField>()->setText(std::string(password));
    }
    using GameFixture::click;
    bool interactable(std::string_view target) {
        return find(target).getComponent<engine::Selectable>()->interactable();
    }

    // The account, made straight at the cloud's host, and its record there.
    struct Account {
        std::string id;
        std::string token;
    };
    Account account(const char* email = kEmail, const char* password = kPassword) {
        engine::CloudHost& host = cloud->host();
        (void)host.createAccount(email, password);
        engine::CloudReply<engine::CloudSession> session = host.signIn(email, password);
        EXPECT_TRUE(session.ok()) << session.message;
        return {session.value.accountId, session.value.token};
    }
    engine::CloudValue recordOf(const Account& a) {
        return cloud->host().read(a.token, {"VANTREK", a.id}).value;
    }
    void putRecord(const Account& a, const engine::CloudValue& record) {
        engine::CloudStatus s = cloud->host().replace(a.token, {"VANTREK", a.id}, record);
        ASSERT_TRUE(s.ok()) << s.message;
    }

    // The stored owned table.
    CharaEntityMap storedTable() {
        CharaEntityMap table;
        EXPECT_TRUE(PlayerPrefsUtility::LoadDict("CHARA_STATUS", table));
        return table;
    }

    std::shared_ptr<engine::ScriptedCloudService> cloud;
};
