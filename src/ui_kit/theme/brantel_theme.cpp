/*
 * Builds the theme's palette and font and installs them, with BrantelStyle, on the application.
 * build() first registers the bundled fonts so the family named by openSansFamily resolves, then
 * pairs themePalette() with a 14-pixel font. applyTo() installs the style, palette and font in
 * that order and gives tooltips the same palette.
 */
#include "ui_kit/theme/brantel_theme.h"

#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/brantel_style.h"
#include "ui_kit/theme/bundled_fonts.h"

#include <QApplication>
#include <QToolTip>

namespace {

QPalette themePalette() {
    using namespace BrantelColors;
    QPalette palette;
    // All three groups get the same roles. Only Disabled changes text to disabledText and the
    // highlight to disabledBackground, so Active and Inactive look alike: a selection stays orange
    // when the window loses focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor &text = disabled ? disabledText : darkText;
        palette.setColor(group, QPalette::Window, pageBackground);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, surface);
        palette.setColor(group, QPalette::AlternateBase, fieldFill);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::PlaceholderText, greyText);
        palette.setColor(group, QPalette::Button, surface);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, onPrimary);
        palette.setColor(group, QPalette::Highlight, disabled ? disabledBackground : primary);
        palette.setColor(group, QPalette::HighlightedText, darkText);
        palette.setColor(group, QPalette::Link, accent);
        palette.setColor(group, QPalette::ToolTipBase, surface);
        palette.setColor(group, QPalette::ToolTipText, darkText);
        palette.setColor(group, QPalette::Light, surface);
        palette.setColor(group, QPalette::Midlight, fieldFill);
        palette.setColor(group, QPalette::Mid, hairline);
        palette.setColor(group, QPalette::Dark, underline);
        palette.setColor(group, QPalette::Shadow, iconGrey);
    }
    return palette;
}

} // namespace

BrantelTheme BrantelTheme::build(Faces faces) {
    if (faces == Faces::firstScreen)
        loadFirstScreenFonts();
    else
        loadBundledFonts();
    QFont font(openSansFamily);
    // A pixel size, not a point size, so the text height in pixels does not depend on the screen's
    // dots per inch.
    font.setPixelSize(14);
    return BrantelTheme{themePalette(), font};
}

void BrantelTheme::applyTo(QApplication &application) const {
    // setStyle takes ownership of the new style object.
    application.setStyle(new BrantelStyle);
    application.setPalette(palette);
    application.setFont(font);
    // Tooltips keep a palette of their own, taken from the platform.
    QToolTip::setPalette(palette);
}
