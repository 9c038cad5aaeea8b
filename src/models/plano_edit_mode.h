#pragma once

#include <QString>

// What the entry editor is opened for.
enum class PlanoEditMode {
    workInsert,
    workEdit,
    presenceInsert,
    presenceEdit,
    recordingWorkInsert,
    recordingWorkStart,
    recordingWorkStop,
    recordingPresenceInsert,
};

// The mode's name when the service types are asked for ("WORK_INSERT", ...).
QString planoEditModeText(PlanoEditMode mode);
// Job-time modes; the others edit attendance.
bool isWorkMode(PlanoEditMode mode);
