#pragma once

#include "platform/services/file_opener.h"
#include "platform/services/process_starter.h"

#include <memory>

// Opens a file on Windows by starting the Windows shell program with the file's path as its only
// argument; the shell picks the program registered for the type. No command line is built from
// the path, so no file name can become a command.
class ExplorerFileOpener final : public FileOpener {
public:
    // `explorerProgram` is the shell program's full path, so that no "explorer.exe" planted in the
    // current folder is started instead.
    ExplorerFileOpener(std::shared_ptr<ProcessStarter> starter, QString explorerProgram);

    bool open(const QString &path) override;

private:
    std::shared_ptr<ProcessStarter> m_starter;
    QString m_explorerProgram;
};
