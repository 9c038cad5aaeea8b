/*
 * Builds the application style sheet from a fixed template whose colours are written as @name
 * placeholders. Each placeholder is replaced with an rgba() string made from a BrantelColors value
 * or a colour derived from one. The sheet is built anew on each call.
 */
#include "ui_kit/theme/brantel_style_sheet.h"

#include "ui_kit/theme/brantel_colors.h"

#include <utility>

namespace {

// Colours are written as @name and filled in from BrantelColors, so the sheet and the painted
// widgets cannot drift apart.
const char *const sheetTemplate = R"QSS(
QLineEdit, QPlainTextEdit {
    background: @fieldFill; color: @darkText; border: none; border-bottom: 2px solid @underline;
    border-top-left-radius: 4px; border-top-right-radius: 4px; padding: 4px 10px 6px 10px;
    selection-background-color: @primary; selection-color: @darkText;
}
QLineEdit:focus, QPlainTextEdit:focus { border-bottom: 2px solid @primary; }
QLineEdit:disabled, QPlainTextEdit:disabled { color: @disabledText; border-bottom: 1px solid @disabledLine; }
QAbstractSpinBox QLineEdit, QComboBox QLineEdit { background: transparent; border: none; padding: 0; border-radius: 0; }
AppInputField { background: @surface; }
AppInputField QLineEdit, AppInputField QLineEdit:focus { background: transparent; border: none; padding: 0; border-radius: 0; font-size: 17px; }
AppFormTextField, AppFormTextField:focus, AppFormTextField:disabled {
    background: transparent; border: none; padding: 0; border-radius: 0; font-size: 14px;
}
AppMultiLineField QPlainTextEdit, AppMultiLineField QPlainTextEdit:focus, AppMultiLineField QPlainTextEdit:disabled {
    background: transparent; border: none; padding: 0; border-radius: 0; font-size: 14px;
}

QComboBox QAbstractItemView {
    background: @surface; color: @darkText; border: 1px solid @hairline; outline: 0;
    selection-background-color: @fieldFill; selection-color: @darkText;
}

QMenu { background: @surface; color: @darkText; border: 1px solid @hairline; }
QMenu::item { padding: 8px 24px 8px 16px; }
QMenu::item:selected { background: @fieldFill; }
QToolTip { background: @surface; color: @darkText; border: 1px solid @hairline; }

QSpinBox#timePickerField {
    background: @fieldFill; color: @darkText; border: none; border-radius: 8px;
    font-size: 40px; padding: 4px 8px;
}
QSpinBox#timePickerField:focus { border: 2px solid @primary; }
QLabel#timePickerColon { color: @darkText; font-size: 40px; }

AppSearchRow QLineEdit, AppSearchRow QLineEdit:focus {
    background: transparent; border: none; padding: 0; border-radius: 0; font-size: 14px;
}
)QSS";

// Writes all four channels as 0–255 integers; primary (0xF7B15B, opaque) becomes rgba(247, 177,
// 91, 255).
QString rgba(const QColor &color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

QColor withAlpha(QColor color, qreal alpha) {
    // The alpha is a fraction from 0 to 1. The colour is taken by value, so the caller's colour is
    // unchanged.
    color.setAlphaF(alpha);
    return color;
}

} // namespace

QString brantelStyleSheet() {
    using namespace BrantelColors;
    // Longer names first, so that no name is replaced inside a longer one.
    const std::pair<const char *, QColor> colours[] = {
        {"@primary", primary},
        {"@surface", surface},
        {"@darkText", darkText},
        {"@hairline", hairline},
        {"@fieldFill", fieldFill},
        {"@underline", underline},
        {"@disabledText", disabledText},
        {"@disabledLine", withAlpha(Qt::black, 0.38)},
    };
    QString sheet = QString::fromUtf8(sheetTemplate);
    for (const auto &[name, colour] : colours)
        sheet.replace(QLatin1String(name), rgba(colour));
    return sheet;
}
