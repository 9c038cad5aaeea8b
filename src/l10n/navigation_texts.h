#pragma once

// The labels of the places the user navigates to (the home page, the sections and their tabs,
// the drawer's entries), looked up by their key, in the active language.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// None for an unknown key.
std::optional<QString> navigationText(QStringView key);
// Every key there is a label for.
QStringList navigationKeys();
