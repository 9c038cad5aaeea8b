#pragma once

#include <QString>

// A new random identifier (RFC 4122 version 4) in the lower-case 8-4-4-4-12 form. The server
// keys records by such identifiers, so every record created here gets one.
QString generateUuidV4();
