#pragma once

// The places the user works in after login: the section table (keys, paths, labels, icons, tabs
// and the right each section needs), in the order the drawer and the router list them.

#include "models/current_user.h"
#include "ui_kit/theme/material_icon.h"

#include <QList>
#include <QString>

#include <optional>

enum class AppRight { planoTime, sales, service };

// A tab's content comes from the features (feature_views.h), found by page and tab key.
struct AppTab {
    // Label key of the catalogue.
    QString key;
    MaterialIcon icon;
};

struct AppSection {
    QString key;
    QString path;
    MaterialIcon icon;
    QList<AppTab> tabs;
    std::optional<AppRight> right;
};

// The four sections, business cockpit first.
const QList<AppSection> &appSections();
// The section at a router path; none for another path.
const AppSection *sectionAt(const QString &path);

// A section without a right is always visible; one with a right only to a user who has it.
bool sectionVisible(const std::optional<CurrentUser> &user, std::optional<AppRight> right);

// The label of a navigation key in the active language; the key itself for an unknown key.
QString navLabel(const QString &key);

// Label key and path of the home page, the first entry of the drawer.
inline constexpr const char *homeKey = "home";
inline constexpr const char *homePath = "/";
