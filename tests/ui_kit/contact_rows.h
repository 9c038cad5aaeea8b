#pragma once

#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/lists/lazy_list_view.h"

namespace ui_kit_testing {

// A list of `count` one-line rows "Kontakt <n>", tall enough to scroll.
inline LazyListView *contactRows(int count) {
    auto *list = new LazyListView;
    list->setItems(count, [](int index, QWidget *reuse) -> QWidget * {
        auto *row = qobject_cast<AppListRow *>(reuse);
        if (!row)
            row = new AppListRow;
        row->setContent({{}, {}, QStringLiteral("Kontakt %1").arg(index), {}, {}});
        return row;
    });
    return list;
}

} // namespace ui_kit_testing
