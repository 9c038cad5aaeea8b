#pragma once

#include <QString>

// The one session record every request reads. Shared and mutated in place, so that a re-login
// that replaces the token takes effect on every holder's next call.
struct AppSession {
    QString portalUrl;
    QString token;
    // The tenant code as the user typed it.
    QString clientCode;
    // The version name without the build number.
    QString appVersion;
    // The user chose to keep the credentials; allows automatic re-login.
    bool saveCredentials = false;
    QString username;
    // Held only while saveCredentials is true.
    QString password;
};
