#pragma once

// The theme's named colours. Widgets take their colours from here (or from the style sheet,
// which uses the same values), never from literals of their own.

#include <QColor>

namespace BrantelColors {

inline const QColor primary{0xF7B15B};          // orange: title bar, filled buttons, focus
inline const QColor accent{0xD98202};           // dark orange: selected tabs, outlined buttons
inline const QColor pageBackground{0xFBFBFB};
inline const QColor surface{0xFFFFFF};          // cards, dialogs, menus, fields
inline const QColor onPrimary{0xFFFFFF};
inline const QColor darkText{0x222222};
inline const QColor greyText{0x888888};
inline const QColor iconGrey{0x6E6E6E};         // icons, unselected tabs
inline const QColor fieldIconGrey{0x555555};    // the icon in front of an input field
inline const QColor hairline{0xE0E0E0};
inline const QColor fieldFill{0xF1F1F1};        // themed text fields, time picker fields
inline const QColor underline{0x888888};
inline const QColor disabledBackground{0xE1E1E1};
inline const QColor disabledText{0x919191};
inline const QColor checkBlue{0x0078D7};        // selected check boxes
inline const QColor headerGradientTop{0xF4F4F4};
inline const QColor headerGradientBottom{0xEAEAEA};
inline const QColor headerLine{0xCCCCCC};
inline const QColor separator{0xB5B5B5};        // between action groups of a dialog
inline const QColor dotIdle{0xC2CACE};
inline const QColor dotActive{0x258292};
inline const QColor errorArea{0xFAFAFA};
inline const QColor errorIcon{0x9A9A9A};
inline const QColor errorText{0x555555};
inline const QColor snackbarBackground{0x323232};
inline const QColor barBackground{0xFAFAFA};    // date bar, grid header, search bar of a list card
inline const QColor cardOutline{0xE3E3E3};      // the data grid's cards
inline const QColor cardShadow{0, 0, 0, 20};    // black at 8 %
inline const QColor todayTint{0xFCEEDB};        // today in the month calendar
inline const QColor signatureBorder{0xCCCCCC};
inline const QColor signatureInk{0x1A237E};     // dark blue
inline const QColor dialogBarrier{0, 0, 0, 138};    // black at 54 %
inline const QColor inspectorBarrier{0, 0, 0, 102}; // black at 40 %
// Time recording: what runs is green, stop red, add orange; the status bar light orange.
inline const QColor recordingRunning{0x43A047};
inline const QColor recordingRunningTint{0xE8F5E9};
inline const QColor recordingStop{0xE53935};
inline const QColor recordingAdd{0xFB8C00};
inline const QColor recordingBar{0xFFF3E0};
inline const QColor recordingBarBorder{0xFFB74D};
inline const QColor recordingStatusLine{0xF2F2F2};

} // namespace BrantelColors
