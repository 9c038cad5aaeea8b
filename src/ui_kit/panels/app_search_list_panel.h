#pragma once

// A search row above a scrolling list. In windows at least 800 wide both sit in one box that
// fills the panel: a titled container when a title is given (with a hairline between the search
// row and the list), otherwise a white frame. In narrower windows the box holds only the search
// row; the list follows 8 below without scroll bars, its top edge fading while it is scrolled, and
// a data grid's cards lose their side margin and fade at their right edge.
//
// An optional header (tabs, a filter, a summary) sits in the box above the search row in both
// forms, so it stays put while the list scrolls; without one the box takes no room for it.
//
//     auto *search = new AppSearchRow(tr("Search"));
//     auto *grid = new AppDataGrid(columns);
//     auto *panel = new AppSearchListPanel(search, grid, tr("CRM Contacts"));

#include "ui_kit/lists/edge_fade.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class AppSearchRow;
class QAbstractScrollArea;
class QFrame;
class QVBoxLayout;
class WindowWidthWatch;

class AppSearchListPanel : public QWidget {
    Q_OBJECT
public:
    // An empty title makes the box a plain frame.
    AppSearchListPanel(AppSearchRow *search, QWidget *list, const QString &title = {},
                       QWidget *parent = nullptr);

    // Replaces the header (the earlier one is deleted); null removes it.
    void setHeader(QWidget *header);
    QWidget *header() const { return m_header; }
    // The box's title, for the screen's retranslate function; a panel built without a title
    // stays a plain frame.
    void setTitle(const QString &title);

    bool isWide() const;
    QWidget *box() const { return m_box; }
    QWidget *list() const { return m_list; }
    // The list's top fade in the narrow form; null in the wide form.
    EdgeFade *fade() const { return m_fade; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void arrange(bool wide);
    void orderHeaderFocus();

    AppSearchRow *m_search;
    QWidget *m_searchHolder;
    QWidget *m_list;
    QAbstractScrollArea *m_scrollArea;
    bool m_grid;
    QFrame *m_box;
    QVBoxLayout *m_boxLayout;
    QWidget *m_headerLine = nullptr;
    QPointer<QWidget> m_header;
    QVBoxLayout *m_layout;
    QPointer<EdgeFade> m_fade;
    WindowWidthWatch *m_window;
    std::optional<bool> m_wide;
};
