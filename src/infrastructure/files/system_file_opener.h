#pragma once

#include "platform/services/file_opener.h"

#include <memory>

// This platform's way to open a document: the Windows shell on Windows, the desktop's default
// opener elsewhere.
std::shared_ptr<FileOpener> systemFileOpener();
