#pragma once

#include <QString>

// Hands a local file to the program the system registered for its type, without waiting for it.
class FileOpener {
public:
    virtual ~FileOpener() = default;

    // False when the system could not be asked to open the file.
    virtual bool open(const QString &path) = 0;
};
