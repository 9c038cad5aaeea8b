#include "ui_kit/theme/brantel_style.h"

#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

BrantelStyle::BrantelStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void BrantelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const {
    if (element != PE_IndicatorCheckBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const bool enabled = option->state & State_Enabled;
    const bool checked = option->state & State_On;
    const bool partial = option->state & State_NoChange;
    const QRectF box = QRectF(option->rect).adjusted(1, 1, -1, -1);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (checked || partial) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(enabled ? BrantelColors::checkBlue : BrantelColors::disabledText);
        painter->drawRoundedRect(box, 2, 2);
        const MaterialIcon mark = partial ? MaterialIcons::remove : MaterialIcons::check;
        mark.paint(*painter, box.adjusted(1, 1, -1, -1), BrantelColors::onPrimary);
    } else {
        painter->setPen(QPen(enabled ? BrantelColors::iconGrey : BrantelColors::disabledText, 1.5));
        painter->setBrush(BrantelColors::surface);
        painter->drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), 2, 2);
    }
    painter->restore();
}

int BrantelStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const {
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
        return 18;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int BrantelStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const {
    if (hint == SH_LineEdit_PasswordCharacter)
        return 0x2022;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
