#pragma once

// Tabs are drawn by BrantelStyle: white, grey semi-bold labels, the selected one dark orange and
// underlined, a light orange tint under the pointer. A tab bar may ask for less room beside its
// labels (narrow windows) or heavier labels; the bar's own font keeps deciding its height.

#include <QFont>

class QWidget;

inline constexpr int regularTabPadding = 16;

void setTabPadding(QWidget *tabBar, int horizontal);
int tabPaddingOf(const QWidget *tabBar);

void setTabLabelWeight(QWidget *tabBar, QFont::Weight weight);
// Semi-bold unless set.
QFont tabLabelFont(const QWidget *tabBar);
