#pragma once

#include <QString>

// Whether opening a file of this name with the system's registered program would run code:
// executables, scripts, shortcuts, installers, control-panel and registry files and the like
// (Windows' list of unsafe attachment types, plus the Linux equivalents), disk images, Office
// documents with macros and web pages, whose script the browser runs from a local file. Only the last
// extension counts, in any case, so "Rechnung.pdf.exe" is dangerous.
bool isDangerousFileType(const QString &fileName);
