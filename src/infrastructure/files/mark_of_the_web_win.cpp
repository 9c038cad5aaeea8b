/*
 * Marks a document by opening its path with ":Zone.Identifier" appended as a stream of its own and
 * writing the zone text into it; when the stream cannot be opened, the document stays unmarked
 * without an error.
 */
#include "infrastructure/files/mark_of_the_web.h"

#include <QDir>

#include <string>

#include <windows.h>

void markAsFromInternet(const QString &path) {
    static constexpr char zoneInternet[] = "[ZoneTransfer]\r\nZoneId=3\r\n";
    const std::wstring stream = (QDir::toNativeSeparators(path) + QStringLiteral(":Zone.Identifier")).toStdWString();
    const HANDLE file =
        CreateFileW(stream.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    // Subtracting one from sizeof leaves the literal's terminating NUL out of the stream.
    WriteFile(file, zoneInternet, DWORD(sizeof(zoneInternet) - 1), &written, nullptr);
    CloseHandle(file);
}
