#pragma once

#include "ui_kit/theme/material_icon.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One choice of an action dialog or sheet; it runs after the dialog has closed.
struct AppSheetAction {
    QString label;
    MaterialIcon icon;
    std::function<void()> onTap;
    // A category's colour, say; none: the sheet's dark orange.
    std::optional<QColor> iconColor = std::nullopt;
};

using AppActionGroup = QList<AppSheetAction>;
