#pragma once

// Services against a real PlanoCloud test server: the server on a free port with the demo
// tenants, and an API client logged in as a demo user straight through the login request.

#include "infrastructure/network/api_client.h"
#include "infrastructure/network/requests/request_login.h"

#include "support/run_task.h"
#include "support/qstring_printing.h"

#include <planocloud_sim/simulator.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace records_testing {

using testing_support::runTask;

inline QString text(const std::string &value) {
    return QString::fromStdString(value);
}

class RecordsFixture : public ::testing::Test {
protected:
    RecordsFixture() { logIn("m.keller"); }

    // Replaces the session's token with one of the demo user.
    void logIn(const std::string &username) {
        const planocloud::DemoLogin &login = demoLogin(username);
        const ApiResponse answer = runTask(ApiClient(session).send(
            RequestLogin({text(login.username), text(login.password), text(login.tenant)}),
            {.allowRelogin = false}));
        if (!answer.isOk())
            throw std::runtime_error("demo login refused: " + answer.responseMessage().toStdString());
        session->token = answer.responseData2();
        sim.clearReceivedRequests();
    }

    // What the client sent last under that wire name; fails the test when nothing was sent.
    planocloud::ReceivedRequest sent(const std::string &requestType) const {
        const auto request = sim.lastRequest(requestType);
        if (!request)
            throw std::runtime_error("nothing sent as " + requestType);
        return *request;
    }
    QString sentText(const std::string &requestType, std::string_view path) const {
        return text(sent(requestType).text(path));
    }

    static const planocloud::DemoLogin &demoLogin(const std::string &username) {
        for (const planocloud::DemoLogin &login : planocloud::demoLogins()) {
            if (login.username == username)
                return login;
        }
        throw std::invalid_argument("no demo login " + username);
    }

    struct Server : planocloud::Simulator {
        // A low hash cost: the server seeds its users anew for every test.
        Server() : Simulator(options()) { start(); }

        static planocloud::SimulatorOptions options() {
            planocloud::SimulatorOptions options;
            options.seed = true;
            options.passwordHashIterations = 1000;
            return options;
        }
    };

    Server sim;
    std::shared_ptr<AppSession> session = [this] {
        auto created = std::make_shared<AppSession>();
        created->portalUrl = text(sim.portalUrl("demo"));
        created->clientCode = QStringLiteral("demo");
        created->appVersion = QStringLiteral("9.0.11");
        return created;
    }();
    std::shared_ptr<ApiClient> api = std::make_shared<ApiClient>(session);
};

} // namespace records_testing
