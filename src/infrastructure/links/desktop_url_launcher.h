#pragma once

#include "platform/services/url_launcher.h"

// Opens telephone, e-mail and web addresses with the programs the desktop registered for them.
class DesktopUrlLauncher final : public UrlLauncher {
public:
    bool open(const QUrl &url) override;
};
