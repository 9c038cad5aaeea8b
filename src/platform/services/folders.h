#pragma once

#include <QString>

// The folders the app writes into.
class Folders {
public:
    virtual ~Folders() = default;

    // Where downloaded documents are written before they are opened.
    virtual QString temporaryFolder() const = 0;
    // The base of the app's own files (the configuration database); created when missing.
    // Throws when it cannot be created.
    virtual QString appDataFolder() const = 0;
};
