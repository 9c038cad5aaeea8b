#pragma once

#include <QString>

// What the login form is prefilled with: the tenant code always, the user name and password only
// when the user chose to keep them.
struct SavedCredentials {
    QString clientCode;
    QString password;
    bool save = false;
    QString username;

    friend bool operator==(const SavedCredentials &, const SavedCredentials &) = default;
};
