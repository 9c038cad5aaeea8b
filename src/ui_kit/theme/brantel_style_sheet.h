#pragma once

#include <QString>

// The application style sheet: colours, sizes and shapes of the standard controls and of the
// kit's components, selected by class name (AppPrimaryButton, AppCard, ...).
QString brantelStyleSheet();
