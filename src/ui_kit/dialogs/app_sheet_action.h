#pragma once

#include "ui_kit/theme/material_icon.h"

#include <QList>
#include <QString>

#include <functional>

// One choice of an action dialog or sheet; it runs after the dialog has closed.
struct AppSheetAction {
    QString label;
    MaterialIcon icon;
    std::function<void()> onTap;
};

using AppActionGroup = QList<AppSheetAction>;
