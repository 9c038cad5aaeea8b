#pragma once

// A vertical list that builds widgets only for the items in view, so that it stays fast with any
// number of items. The owner says how many items there are and how one becomes a widget; a
// widget that scrolled out of view is offered back to the builder for the next item, and a
// builder that refills it saves building a new one:
//
//     auto *list = new LazyListView;
//     list->setItems(contacts.size(), [contacts](int index, QWidget *reuse) -> QWidget * {
//         auto *row = qobject_cast<ContactRow *>(reuse);
//         if (!row)
//             row = new ContactRow;
//         row->showContact(contacts.at(index));
//         return row;
//     });
//     connect(list, &LazyListView::activated, this, [this](int index) { openContact(index); });
//
// Items may differ in height: a widget is as high as its heightForWidth (or its size hint) at the
// list's width; items not built yet count with the average height of those built. The list keeps
// a current item for the keyboard: Up, Down, Page Up, Page Down, Home and End move it, Enter
// activates it, the menu key (or Shift+F10) asks for its context actions; a row that is a
// TapArea is tapped or long-pressed by these keys as by the pointer. Items that are not
// selectable (headings between groups) are passed over by these keys and never become current.
//
// On a language change the widgets in view are refilled by the builder, so rows built earlier
// show their texts in the new language; rows refilled later take the new texts anyway.

#include <QAbstractScrollArea>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class LazyListView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Returns the widget for the item at `index`: `reuse` refilled, or a new widget (then the
    // list deletes `reuse`). `reuse` is null when there is none to offer.
    using Builder = std::function<QWidget *(int index, QWidget *reuse)>;
    using Selectable = std::function<bool(int index)>;

    explicit LazyListView(QWidget *parent = nullptr);

    // New items: every widget built so far is dropped and the list scrolls to the top.
    void setItems(int count, Builder builder);
    // The same kind of items with new contents: the widgets in view are refilled in place and
    // the scroll position stays.
    void reload(int count);

    int count() const { return m_count; }
    // The widget of an item in view, or null.
    QWidget *itemWidget(int index) const;
    // The items that have a widget now, in order.
    std::vector<int> builtIndexes() const;

    // Which items the keyboard may make current; without it, every item. It stays over setItems.
    void setSelectable(Selectable selectable);

    int currentIndex() const { return m_current; }
    // Moves to the nearest selectable item at or after `index` (before it at the end); none: -1.
    void setCurrentIndex(int index);
    void scrollToIndex(int index);

signals:
    // After the item's own tap, when it is a TapArea.
    void activated(int index);
    void contextRequested(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Anchor {
        int index;
        qreal fraction;
    };

    void activate(int index);
    void requestContext(int index);
    bool isSelectable(int index) const;
    // The first selectable item from `index` on in the direction of `step` (+1 or -1), or -1.
    int selectableFrom(int index, int step) const;
    void moveCurrentTo(int index, int step);
    // Which heights to measure: those not known yet, or also those of the widgets built now.
    enum class Measure { unknown, builtAgain };

    void relayout(Measure measure = Measure::unknown);
    bool layoutPass(int top);
    void place(int top);
    void forgetHeights();
    void setHeight(int index, int height);
    int heightOf(int index) const;
    int estimate() const;
    void ensureOffsets();
    int indexAt(qint64 y);
    int measure(QWidget *widget) const;
    QWidget *build(int index, QWidget *reuse);
    void release(QWidget *widget);
    void updateFocusMark();

    int m_count = 0;
    Builder m_builder;
    Selectable m_selectable;
    std::vector<int> m_heights;
    qint64 m_knownSum = 0;
    int m_knownCount = 0;
    std::vector<qint64> m_offsets;
    bool m_offsetsDirty = true;
    std::map<int, QWidget *> m_live;
    std::vector<QWidget *> m_spare;
    int m_measuredWidth = -1;
    bool m_inLayout = false;
    int m_current = -1;
    QWidget *m_focusMark;
};
