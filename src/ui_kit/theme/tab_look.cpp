/*
 * Stores a tab bar's horizontal padding and label weight in dynamic properties. The readers fall
 * back to regularTabPadding and DemiBold when a property is unset or the widget is null. The
 * setters also request relayout, because both values change the tab size.
 */
#include "ui_kit/theme/tab_look.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char *tabPaddingProperty = "brantelTabPadding";
constexpr const char *tabLabelWeightProperty = "brantelTabLabelWeight";
} // namespace

void setTabPadding(QWidget *tabBar, int horizontal) {
    tabBar->setProperty(tabPaddingProperty, horizontal);
    tabBar->updateGeometry();
    tabBar->update();
}

int tabPaddingOf(const QWidget *tabBar) {
    const QVariant padding = tabBar ? tabBar->property(tabPaddingProperty) : QVariant();
    return padding.isValid() ? padding.toInt() : regularTabPadding;
}

void setTabLabelWeight(QWidget *tabBar, QFont::Weight weight) {
    tabBar->setProperty(tabLabelWeightProperty, int(weight));
    tabBar->updateGeometry();
    tabBar->update();
}

QFont tabLabelFont(const QWidget *tabBar) {
    QFont font = tabBar ? tabBar->font() : QFont();
    const QVariant weight = tabBar ? tabBar->property(tabLabelWeightProperty) : QVariant();
    // The weight is stored as an int and cast back to QFont::Weight.
    font.setWeight(weight.isValid() ? QFont::Weight(weight.toInt()) : QFont::DemiBold);
    return font;
}
