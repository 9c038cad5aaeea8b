#include "infrastructure/files/explorer_file_opener.h"

ExplorerFileOpener::ExplorerFileOpener(std::shared_ptr<ProcessStarter> starter, QString explorerProgram)
    : m_starter(std::move(starter)), m_explorerProgram(std::move(explorerProgram)) {
}

bool ExplorerFileOpener::open(const QString &path) {
    // The shell accepts only "\" as separator in the path it is handed.
    return m_starter->start(m_explorerProgram, {QString(path).replace(u'/', u'\\')});
}
