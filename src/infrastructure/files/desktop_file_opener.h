#pragma once

#include "platform/services/file_opener.h"

// Opens a file with the desktop's default program for its type (xdg-open on Linux).
class DesktopFileOpener final : public FileOpener {
public:
    bool open(const QString &path) override;
};
