#pragma once

#include <QString>

// Marks a written document as downloaded from the internet, so that Office opens it in Protected
// View and SmartScreen checks it: on Windows the "Zone.Identifier" stream with zone 3 beside the
// file's data. Elsewhere there is no such mark and nothing is done. A volume without alternate
// streams (FAT) cannot carry the mark: the document then stays unmarked, as a browser leaves it.
void markAsFromInternet(const QString &path);
