#pragma once

#include <QUrl>

// Hands a telephone, e-mail or web address to the program the system registered for it.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;

    // False when the address was refused or nothing could open it. Only the schemes tel:,
    // mailto:, http: and https: are opened, so that no address can start a local program.
    virtual bool open(const QUrl &url) = 0;
};
