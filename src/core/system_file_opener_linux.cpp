/*
 * On Linux, each call returns a new DesktopFileOpener.
 */
#include "core/system_file_opener.h"

#include "core/desktop_file_opener.h"

std::shared_ptr<FileOpener> systemFileOpener() {
    return std::make_shared<DesktopFileOpener>();
}
