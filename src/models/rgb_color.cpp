/*
 * Turns the server's packed colour number into a QColor, taking red from bits 16–23, green from
 * bits 8–15 and blue from bits 0–7.
 */
#include "models/rgb_color.h"

QColor colorFromRgbValue(qint64 value) {
    if (value == 0)
        return QColor::fromRgba(0xFF2196F3);
    return QColor::fromRgb(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}
