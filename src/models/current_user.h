#pragma once

#include <QString>

#include <pugixml.hpp>

// The logged-in user and the module rights that decide which sections the app offers. A
// default-constructed user is the empty user: both ids 0, texts empty, flags false.
struct CurrentUser {
    int userId = 0;
    int clientUserId = 0;
    QString userType;
    QString username;
    QString fullName;
    bool isClientUser = false;
    bool allowPlanoTime = false;
    bool allowSales = false;
    bool presenceCostCarrierEnabled = false;
    int presenceCostCarrier = 0;
    bool allowService = false;
    QString clientCompanyName;
    QString clientCompanyLogo;

    // Reads the data element of the login and login-data answers; the server's database key is
    // deliberately not kept.
    static CurrentUser fromXml(const pugi::xml_node &node);

    friend bool operator==(const CurrentUser &, const CurrentUser &) = default;
};
