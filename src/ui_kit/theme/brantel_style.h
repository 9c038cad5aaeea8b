#pragma once

#include <QProxyStyle>

// The theme's look of Qt's own controls: push buttons (see ButtonLook), flat tool buttons (see
// ToolButtonLook), tabs (see tab_look.h), check boxes filled in the theme's blue with a white tick,
// framed line edits (see line_edit_painter.h), menus and dropdown lists (see menu_painter.h),
// tooltips, and "•" as the character of hidden input. Built on Fusion, which looks the same
// everywhere.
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
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                           const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget = nullptr) const override;
};
