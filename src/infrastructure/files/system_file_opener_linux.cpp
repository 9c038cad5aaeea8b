/*
 * The Linux choice: a new DesktopFileOpener is made on each call.
 */
#include "infrastructure/files/system_file_opener.h"

#include "infrastructure/files/desktop_file_opener.h"

std::shared_ptr<FileOpener> systemFileOpener() {
    return std::make_shared<DesktopFileOpener>();
}
