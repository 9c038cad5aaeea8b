#include "ui_kit/theme/brantel_style_sheet.h"

#include "ui_kit/theme/brantel_colors.h"

#include <utility>

namespace {

// Colours are written as @name and filled in from BrantelColors, so the sheet and the painted
// widgets cannot drift apart.
const char *const sheetTemplate = R"QSS(
AppText { color: @darkText; font-size: 14px; }
AppText[variant="light"] { color: @greyText; font-size: 12px; }
AppText[variant="title"] { color: @darkText; font-size: 16px; font-weight: 600; }
AppHeading { color: @darkText; font-size: 18px; font-weight: bold; }

/* Every push button keeps a 2-pixel border budget, so that a focus ring never changes its size:
   in the fill's colour when filled, 1 pixel plus 1 of padding when outlined. */
QPushButton {
    background: @primary; color: @onPrimary; border: 2px solid @primary; border-radius: 5px;
    min-height: 46px; min-width: 32px; padding: 0 14px; font-size: 14px; font-weight: 600;
}
QPushButton:hover { background: @primaryHover; border-color: @primaryHover; }
QPushButton:pressed { background: @primaryPressed; border-color: @primaryPressed; }
QPushButton:focus { border-color: @accent; }
QPushButton:disabled { background: @disabledBackground; border-color: @disabledBackground; color: @disabledText; }
AppSecondaryButton { background: transparent; color: @accent; border: 1px solid @primary; padding: 1px 15px; }
AppSecondaryButton:hover { background: @primaryTint; }
AppSecondaryButton:pressed { background: @primaryTintPressed; }
AppSecondaryButton:focus { border: 2px solid @accent; padding: 0 14px; }
AppSecondaryButton:disabled { background: transparent; color: @disabledText; border: 1px solid @disabledBackground; padding: 1px 15px; }
QPushButton#dialogAction { min-height: 42px; max-height: 42px; }

QToolButton { background: transparent; border: none; border-radius: 4px; padding: 4px; color: @darkText; }
QToolButton:hover { background: @shade; }
QToolButton:pressed { background: @shadePressed; }
QToolButton:focus { border: 1px solid @accent; }

AppTitleBar { background: @primary; }
AppTitleBar QLabel#titleBarTitle { color: @onPrimary; font-size: 20px; font-weight: 600; }
AppTitleBar QToolButton { color: @onPrimary; }
AppTitleBar QToolButton:hover { background: @lightShade; }
AppTitleBar QToolButton:focus { border: 1px solid @onPrimary; }

QTabBar { background: @surface; }
QTabBar::tab {
    background: @surface; color: @iconGrey; font-weight: 600; padding: 10px 16px;
    border: none; border-bottom: 2px solid transparent;
}
QTabBar::tab:selected { color: @accent; border-bottom: 2px solid @accent; }
QTabBar::tab:hover { background: @primaryTint; }
QTabWidget::pane { border: none; }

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

QCheckBox { color: @darkText; spacing: 8px; }

QMenu { background: @surface; color: @darkText; border: 1px solid @hairline; }
QMenu::item { padding: 8px 24px 8px 16px; }
QMenu::item:selected { background: @fieldFill; }
QToolTip { background: @surface; color: @darkText; border: 1px solid @hairline; }

AppCard { background: @surface; border: 1px solid @hairline; border-radius: 6px; }
AppContainerWithTitle { background: @surface; border: 1px solid @hairline; border-radius: 6px; }
AppContainerHeader {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @headerGradientTop, stop: 1 @headerGradientBottom);
    border: none; border-bottom: 1px solid @headerLine;
    border-top-left-radius: 5px; border-top-right-radius: 5px;
}
AppContainerHeader QLabel { background: transparent; color: @darkText; font-size: 13px; font-weight: bold; }
AppBottomActionBar { background: @surface; border: none; border-top: 1px solid @hairline; }
AppScaffold { background: @pageBackground; }

AppDialogFrame { background: @surface; border: none; border-radius: 6px; }
AppSheetFrame { background: @surface; border: none; border-top-left-radius: 6px; border-top-right-radius: 6px; }
AppSheetFrame QScrollArea, AppSheetFrame QScrollArea > QWidget > QWidget { background: transparent; }
QFrame#dialogSeparator { background: @separator; border: none; min-height: 1px; max-height: 1px; }
QFrame#sheetHandle { background: @hairlineDark; border: none; border-radius: 2px; }
QPushButton#sheetAction {
    background: transparent; color: @darkText; border: none; border-radius: 0;
    min-height: 48px; padding: 0 16px; text-align: left; font-weight: normal; font-size: 15px;
}
QPushButton#sheetAction:hover, QPushButton#sheetAction:focus { background: @fieldFill; border: none; }

QCalendarWidget QWidget#qt_calendar_navigationbar { background: @primary; }
QCalendarWidget QToolButton { color: @onPrimary; font-weight: 600; }
QCalendarWidget QAbstractItemView {
    background: @surface; color: @darkText; outline: 0;
    selection-background-color: @primary; selection-color: @darkText;
}
QCalendarWidget QAbstractItemView:disabled { color: @disabledText; }
QSpinBox#timePickerField {
    background: @fieldFill; color: @darkText; border: none; border-radius: 8px;
    font-size: 40px; padding: 4px 8px;
}
QSpinBox#timePickerField:focus { border: 2px solid @primary; }
QLabel#timePickerColon { color: @darkText; font-size: 40px; }

SnackbarView { background: @snackbarBackground; }
SnackbarView QLabel { color: @onPrimary; font-size: 14px; }

DebugInspectorPanel { background: @surface; border: none; border-radius: 8px; }
DebugInspectorPanel QLabel#inspectorId { color: @accent; font-weight: bold; }
DebugInspectorPanel QLabel#inspectorContainers { color: @greyText; font-size: 12px; }
DebugInspectorPanel QFrame#inspectorDivider { background: @hairline; border: none; }
DebugInspectorPanel QToolButton#inspectorCopy { color: @accent; font-weight: 600; padding: 4px 8px; }

QToolButton#richTextTool {
    background: @surface; border: 1px solid @hairline; border-radius: 6px; padding: 0 6px; font-size: 13px;
}
QToolButton#richTextTool:checked { background: @primaryTint; border-color: @primary; }
QToolButton#richTextTool:focus { border-color: @accent; }
QFrame#richTextDivider { background: @hairline; border: none; }
QScrollArea#richTextToolbar, QScrollArea#richTextToolbar > QWidget > QWidget { background: transparent; }
QFrame#richTextBox { background: @surface; border: 1px solid @hairline; border-radius: 6px; }
RichTextInput { background: transparent; border: none; color: @darkText; font-size: 14px;
    selection-background-color: @primary; selection-color: @darkText; }

AppErrorWidget { background: @errorArea; }
AppErrorWidget QLabel#errorText { color: @errorText; font-size: 14px; }

AppSearchRow QFrame#searchBox { background: @surface; border: 1px solid @hairline; border-radius: 3px; }
AppSearchRow QFrame#searchBox[focused="true"] { border-color: @primary; }
AppSearchRow QLineEdit, AppSearchRow QLineEdit:focus {
    background: transparent; border: none; padding: 0; border-radius: 0; font-size: 14px;
}
AppSearchRow QPushButton { min-height: 40px; max-height: 40px; padding: 0 8px; }
QFrame#searchListFrame { background: @surface; border: 1px solid @hairline; border-radius: 6px; }
QFrame#cardSearchBar { background: @barBackground; border: none; border-bottom: 1px solid @hairline; }
AppDateBar { background: @barBackground; border: none; border-bottom: 1px solid @hairline; }
AppDateBar QLabel#dateBarTitle { background: transparent; color: @darkText; font-size: 19px; font-weight: bold; }
AppDateBarButton { min-height: 30px; max-height: 30px; padding: 0 12px; font-size: 13px; border-radius: 6px; }
)QSS";

QString rgba(const QColor &color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

QColor withAlpha(QColor color, qreal alpha) {
    color.setAlphaF(alpha);
    return color;
}

} // namespace

QString brantelStyleSheet() {
    using namespace BrantelColors;
    // Longer names first, so that no name is replaced inside a longer one.
    const std::pair<const char *, QColor> colours[] = {
        {"@primaryTintPressed", withAlpha(primary, 0.2)},
        {"@primaryTint", withAlpha(primary, 0.1)},
        {"@primaryPressed", primary.darker(115)},
        {"@primaryHover", primary.darker(106)},
        {"@primary", primary},
        {"@accent", accent},
        {"@pageBackground", pageBackground},
        {"@surface", surface},
        {"@onPrimary", onPrimary},
        {"@darkText", darkText},
        {"@greyText", greyText},
        {"@iconGrey", iconGrey},
        {"@hairlineDark", hairline.darker(115)},
        {"@hairline", hairline},
        {"@fieldFill", fieldFill},
        {"@underline", underline},
        {"@disabledBackground", disabledBackground},
        {"@disabledText", disabledText},
        {"@disabledLine", withAlpha(Qt::black, 0.38)},
        {"@headerGradientTop", headerGradientTop},
        {"@headerGradientBottom", headerGradientBottom},
        {"@headerLine", headerLine},
        {"@separator", separator},
        {"@snackbarBackground", snackbarBackground},
        {"@barBackground", barBackground},
        {"@errorArea", errorArea},
        {"@errorText", errorText},
        {"@shadePressed", withAlpha(Qt::black, 0.12)},
        {"@shade", withAlpha(Qt::black, 0.06)},
        {"@lightShade", withAlpha(Qt::white, 0.18)},
    };
    QString sheet = QString::fromUtf8(sheetTemplate);
    for (const auto &[name, colour] : colours)
        sheet.replace(QLatin1String(name), rgba(colour));
    return sheet;
}
