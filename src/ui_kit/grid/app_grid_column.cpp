/*
 * Splits a content width into one slot per column. Fixed columns take their width, every gap takes
 * the spacing, and flexible columns share what is left by weight.
 */
#include "ui_kit/grid/app_grid_column.h"

#include <algorithm>

QList<AppGridSlot> gridColumnSlots(const QList<AppGridColumn> &columns, int width) {
    QList<AppGridSlot> columnSlots;
    if (columns.isEmpty())
        return columnSlots;
    int fixed = gridSlotSpacing * int(columns.size() - 1);
    int flexTotal = 0;
    for (const AppGridColumn &column : columns) {
        if (column.isFixed())
            fixed += *column.width;
        else
            flexTotal += std::max(0, column.flex);
    }
    // When the fixed widths and gaps exceed the width, every flexible column gets width 0.
    const int remaining = std::max(0, width - fixed);
    // Shares are rounded on their running sum, so the flexible columnSlots fill the rest exactly.
    int flexSoFar = 0;
    int x = 0;
    for (const AppGridColumn &column : columns) {
        int slotWidth = 0;
        if (column.isFixed()) {
            slotWidth = *column.width;
        } else if (flexTotal > 0) {
            // E.g. width 600 with fixed 90 and 32 and three gaps leaves 448; flex 3 and 2 then get
            // 268 and 180.
            const int before = remaining * flexSoFar / flexTotal;
            flexSoFar += std::max(0, column.flex);
            slotWidth = remaining * flexSoFar / flexTotal - before;
        }
        columnSlots.append({x, slotWidth});
        x += slotWidth + gridSlotSpacing;
    }
    return columnSlots;
}
