#pragma once

// A small protocol client for the server's own tests: builds request envelopes with the common
// elements, posts them with cpp-httplib and reads the answers.

#include "planocloud_sim/simulator.h"

#include <httplib.h>
#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>

namespace simtest {

// The element at a path of first direct children ("joblist/job/id"); empty when missing.
inline pugi::xml_node at(pugi::xml_node node, const std::string &path) {
    std::size_t start = 0;
    while (node && start <= path.size()) {
        const auto end = path.find('/', start);
        const std::string step = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!step.empty())
            node = node.child(step.c_str());
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return node;
}

inline std::string textAt(pugi::xml_node node, const std::string &path) {
    return at(node, path).text().get();
}

// Nodes point into the answer's document: they are only handed out by an answer that outlives
// them, so `send(...).data()` (a node into a document about to be destroyed) does not compile.
struct Answer {
    int status = 0;
    std::string body;
    std::shared_ptr<pugi::xml_document> document = std::make_shared<pugi::xml_document>();
    bool parsed = false;

    pugi::xml_node root() const & { return document->document_element(); }
    pugi::xml_node root() const && = delete;
    std::string field(const char *name) const { return root().child(name).text().get(); }
    std::string code() const { return field("response_code"); }
    std::string message() const { return field("response_message"); }
    pugi::xml_node data() const & { return root().child("data"); }
    pugi::xml_node data() const && = delete;
    std::string dataText(const std::string &path) const { return textAt(data(), path); }
};

using Fields = std::function<void(pugi::xml_node request)>;

inline pugi::xml_node add(pugi::xml_node parent, const char *name, const std::string &value = {}) {
    pugi::xml_node child = parent.append_child(name);
    if (!value.empty())
        child.text().set(value.c_str());
    return child;
}

inline std::string envelope(const std::string &type, const std::string &token, const std::string &tenant,
                            const Fields &fields) {
    pugi::xml_document document;
    pugi::xml_node request = document.append_child("request");
    add(request, "request_type", type);
    add(request, "token_type", "SIMPLE");
    add(request, "token", token);
    add(request, "request_customer_name", tenant);
    add(request, "deviceid");
    add(request, "device_model");
    add(request, "appid", "ZRWKP");
    add(request, "appversion", "9.0.11");
    add(request, "portal");
    if (fields)
        fields(request);
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return out.str();
}

inline Answer toAnswer(const httplib::Result &result) {
    Answer answer;
    if (!result)
        return answer;
    answer.status = result->status;
    answer.body = result->body;
    answer.parsed = static_cast<bool>(answer.document->load_string(answer.body.c_str()));
    return answer;
}

// A seeded server on a free port with a client logged in as the demo user with every right.
class SimulatorTest : public ::testing::Test {
protected:
    static planocloud::SimulatorOptions testOptions() {
        planocloud::SimulatorOptions options;
        options.seed = true;
        options.passwordHashIterations = 1000;
        return options;
    }

    void SetUp() override {
        sim.start();
        client = std::make_unique<httplib::Client>(sim.baseUrl());
    }

    Answer postTo(const std::string &path, const std::string &body) {
        return toAnswer(client->Post(path.c_str(), body, "application/xml; charset=utf-8"));
    }

    std::string portalPath(const std::string &tenant = "demo") {
        return sim.portalUrl(tenant).substr(sim.baseUrl().size());
    }

    Answer send(const std::string &type, const Fields &fields = {}, const std::string &tenant = "demo") {
        return postTo(portalPath(tenant), envelope(type, token, tenant, fields));
    }

    Answer login(const std::string &user, const std::string &password, const std::string &tenant = "demo") {
        return postTo(portalPath(tenant), envelope("LOGIN", "", tenant, [&](pugi::xml_node request) {
                          pugi::xml_node data = request.append_child("data");
                          add(data, "username", user);
                          add(data, "password", password);
                          add(data, "clientcode", tenant);
                      }));
    }

    // Logs in and keeps the token for send().
    void loginAs(const std::string &user, const std::string &tenant = "demo") {
        for (const auto &demo : planocloud::demoLogins())
            if (demo.username == user && demo.tenant == tenant) {
                const Answer answer = login(demo.username, demo.password, tenant);
                ASSERT_EQ(answer.code(), "200") << answer.body;
                token = answer.field("response_data2");
                return;
            }
        FAIL() << "no demo login " << user;
    }

    // The local day `offset` days from today as yyyy-MM-dd.
    static std::string day(int offset = 0) {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        local.tm_hour = 12;
        local.tm_mday += offset;
        local.tm_isdst = -1;
        const std::time_t shifted = std::mktime(&local);
        localtime_r(&shifted, &local);
        char buffer[16];
        std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &local);
        return buffer;
    }

    planocloud::Simulator sim{testOptions()};
    std::unique_ptr<httplib::Client> client;
    std::string token;
};

} // namespace simtest
