/*
 * Wraps one child in a vertical layout without margins, so the child fills the wrapper.
 */
#include "ui_kit/components/app_safe_bottom.h"

#include <QVBoxLayout>

AppSafeBottom::AppSafeBottom(QWidget *child, QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
}
