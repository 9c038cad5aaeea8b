/*
 * Maps each entry-editor mode to its request name and sorts the modes into job-time and attendance
 * kinds. Both switches name all eight enumerators and have no default, so a new mode has to be
 * added to both.
 */
#include "models/plano_edit_mode.h"

QString planoEditModeText(PlanoEditMode mode) {
    switch (mode) {
    case PlanoEditMode::workInsert:
        return QStringLiteral("WORK_INSERT");
    case PlanoEditMode::workEdit:
        return QStringLiteral("WORK_EDIT");
    case PlanoEditMode::presenceInsert:
        return QStringLiteral("PRESENCE_INSERT");
    case PlanoEditMode::presenceEdit:
        return QStringLiteral("PRESENCE_EDIT");
    case PlanoEditMode::recordingWorkInsert:
        return QStringLiteral("RECORDING_WORK_INSERT");
    case PlanoEditMode::recordingWorkStart:
        return QStringLiteral("RECORDING_WORK_START");
    case PlanoEditMode::recordingWorkStop:
        return QStringLiteral("RECORDING_WORK_STOP");
    case PlanoEditMode::recordingPresenceInsert:
        return QStringLiteral("RECORDING_PRESENCE_INSERT");
    }
    // Reached only for a value outside the enumerators; it then gives an empty text.
    return {};
}

bool isWorkMode(PlanoEditMode mode) {
    switch (mode) {
    case PlanoEditMode::workInsert:
    case PlanoEditMode::workEdit:
    case PlanoEditMode::recordingWorkInsert:
    case PlanoEditMode::recordingWorkStart:
    case PlanoEditMode::recordingWorkStop:
        return true;
    case PlanoEditMode::presenceInsert:
    case PlanoEditMode::presenceEdit:
    case PlanoEditMode::recordingPresenceInsert:
        break;
    }
    // Only the three attendance modes get here.
    return false;
}
