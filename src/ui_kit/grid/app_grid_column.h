#pragma once

// A column of the data grid: its label, and either a fixed width or a flex weight that takes a
// share of the width the fixed columns leave.
//
//     const QList<AppGridColumn> columns{
//         {tr("Number"), 1, 90},   // fixed, 90 wide
//         {tr("Subject"), 3},       // three shares of the rest
//         {tr("Client"), 2},
//         {QString(), 1, 32},          // fixed with a blank label: joins the top line of a card
//     };

#include <QList>
#include <QString>

#include <optional>

struct AppGridColumn {
    AppGridColumn(QString label, int flex = 1, std::optional<int> width = std::nullopt)
        : label(std::move(label)), flex(flex), width(width) {}

    QString label;
    int flex;
    std::optional<int> width;

    bool isFixed() const { return width.has_value(); }
};

// Where a column sits in a table row: x from the row's content edge, and its width.
struct AppGridSlot {
    int x = 0;
    int width = 0;
};

// The table's column columnSlots in `width`: a fixed column is exactly its width, a flexible one takes
// its flex share of what remains; every slot but the last has 10 pixels of space on its right.
QList<AppGridSlot> gridColumnSlots(const QList<AppGridColumn> &columns, int width);

inline constexpr int gridSlotSpacing = 10;
// Windows at least this wide show the grid as a table, narrower ones as cards.
inline constexpr int gridBreakpoint = 800;
