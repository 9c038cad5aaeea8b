#pragma once

#include <QProxyStyle>

// What the style sheet cannot draw: check boxes filled in the theme's blue with a white tick,
// and "•" as the character of hidden input. Built on Fusion, which looks the same everywhere.
class BrantelStyle : public QProxyStyle {
    Q_OBJECT
public:
    BrantelStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
