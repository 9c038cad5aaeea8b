/*
 * Drives a titled card through three states: loading, error and items. Every change ends in
 * refresh(), which recomputes the shown indexes from the query, rewrites the count in the title
 * and replaces the body widget. Items are held only as a count plus two callbacks, one that
 * matches an index against the query and one that builds a widget for an index, so the card never
 * sees the item type. The search bar sits in the extra header, hidden until the filter button
 * toggles it, and each text change in it refreshes the card.
 */
#include "ui_kit/lists/cockpit_list_card.h"

#include "l10n/l10n.h"
#include "ui_kit/components/app_spinner.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/lists/app_search_row.h"
#include "ui_kit/lists/lazy_list_view.h"
#include "ui_kit/lists/painted_icon.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/themed_frame.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Minimum height and paddings of the area that holds the spinner or a message.
constexpr int placeholderMinHeight = 54;
constexpr int placeholderPaddingX = 20;
constexpr int placeholderPaddingY = 14;

} // namespace

// Delegates so that the body widget exists before the base class receives it, and the body layout
// can be built on that same widget.
CockpitListCard::CockpitListCard(const QString &title, const QString &emptyText, Sizing sizing,
                                 QWidget *parent)
    : CockpitListCard(title, emptyText, sizing, new QWidget, parent) {
}

CockpitListCard::CockpitListCard(const QString &title, const QString &emptyText, Sizing sizing, QWidget *body,
                                 QWidget *parent)
    : AppContainerWithTitle(title, body, 0, sizing, parent), m_title(title), m_emptyText(emptyText),
      m_sizing(sizing), m_body(body), m_bodyLayout(new QVBoxLayout(body)), m_searchBar(new ThemedFrame(PanelLooks::bar())),
      m_search(new AppSearchRow) {
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(0);

    m_searchBar->setObjectName(QStringLiteral("cardSearchBar"));
    auto *barLayout = new QVBoxLayout(m_searchBar);
    barLayout->setContentsMargins(8, 8, 8, 8);
    barLayout->addWidget(m_search);
    // The search bar lives in the extra header and starts hidden; isSearchShown reads this hidden
    // flag.
    setExtraHeader(m_searchBar);
    m_searchBar->hide();

    // The filter button's icon, tooltip and checked state are filled in by updateFilterButton.
    m_filter = setTrailingButton({}, QString());
    connect(m_filter, &QToolButton::clicked, this, [this] { setSearchShown(!isSearchShown()); });
    // Every edit refilters, and the search action refilters too, which counts when Enter is
    // pressed without the text changing.
    connect(m_search->lineEdit(), &QLineEdit::textChanged, this, &CockpitListCard::refresh);
    m_search->setOnSearch([this] { refresh(); });
    retranslateWith(this, [this] { retranslate(); });
    // A new card shows the spinner until showItems or showError is called.
    showLoading();
}

void CockpitListCard::showLoading() {
    m_state = State::loading;
    refresh();
}

void CockpitListCard::showError() {
    m_state = State::error;
    refresh();
}

void CockpitListCard::showItems(int count, Matches matches, Build build) {
    m_state = State::items;
    // A negative count is treated as no items.
    m_count = qMax(0, count);
    m_matches = std::move(matches);
    m_build = std::move(build);
    refresh();
}

void CockpitListCard::setCardTitle(const QString &title) {
    m_title = title;
    // The number in brackets is the count of items shown after the last refresh, not the total.
    setTitle(QStringLiteral("%1 (%2)").arg(m_title).arg(m_shown.size()));
}

void CockpitListCard::setEmptyText(const QString &text) {
    m_emptyText = text;
    refresh();
}

QString CockpitListCard::placeholderText() const {
    return m_placeholder;
}

QString CockpitListCard::query() const {
    return m_search->text();
}

void CockpitListCard::setQuery(const QString &query) {
    m_search->setText(query);
}

// isHidden rather than isVisible, so the answer does not depend on whether the card itself is on
// screen.
bool CockpitListCard::isSearchShown() const {
    return !m_searchBar->isHidden();
}

void CockpitListCard::setSearchShown(bool shown) {
    m_searchBar->setVisible(shown);
    if (shown)
        m_search->setFocus();
    updateFilterButton();
}

void CockpitListCard::retranslate() {
    m_search->setHint(tr("Search"));
    updateFilterButton();
    refresh();
}

// The button works as a toggle: its icon and checked state follow the search bar's visibility.
void CockpitListCard::updateFilterButton() {
    m_filter->setIcon(funnelIcon(BrantelColors::iconGrey, isSearchShown()));
    m_filter->setToolTip(tr("Search"));
    m_filter->setAccessibleName(tr("Search"));
    m_filter->setCheckable(true);
    m_filter->setChecked(isSearchShown());
}

// The shown list must be computed first, because the title count and the choice between empty text
// and items both read it. Example: 5 items, query "ab", and a match function that accepts 1 and 3
// give shown [1, 3] and the title "Notes (2)". With an empty query or no match function every
// index is shown. In the loading or error state the list stays empty and the title reads (0).
void CockpitListCard::refresh() {
    m_shown.clear();
    // Trimming makes a query of only spaces count as empty, so it shows everything.
    const QString query = m_search->text().trimmed();
    if (m_state == State::items) {
        for (int i = 0; i < m_count; ++i) {
            if (query.isEmpty() || !m_matches || m_matches(i, query))
                m_shown.append(i);
        }
    }
    setTitle(QStringLiteral("%1 (%2)").arg(m_title).arg(m_shown.size()));

    if (m_state == State::loading) {
        m_placeholder.clear();
        replaceBody(placeholder(new AppSpinner(22)), false);
    } else if (m_state == State::error) {
        m_placeholder = tr("Could not be loaded.");
        replaceBody(placeholder(new AppText(m_placeholder, AppTextVariant::light, Qt::AlignCenter)), false);
    } else if (m_shown.isEmpty()) {
        m_placeholder = m_emptyText;
        replaceBody(placeholder(new AppText(m_placeholder, AppTextVariant::light, Qt::AlignCenter)), false);
    } else if (m_sizing == Sizing::expand) {
        m_placeholder.clear();
        auto *list = new LazyListView;
        // The builder captures copies of the build function and of the shown indexes, so the list
        // keeps mapping its rows to the right items even after a later refresh changes the card's
        // members. The widget the list offers for reuse is ignored, and each call builds a new
        // one.
        list->setItems(int(m_shown.size()), [build = m_build, shown = m_shown](int index, QWidget *) {
            return build(shown.at(index));
        });
        // Only the expanding list gets stretch 1 and fills the card; the other bodies keep their
        // own height and are top-aligned.
        replaceBody(list, true);
    } else {
        // Without expansion every shown item is built at once into a plain column.
        m_placeholder.clear();
        auto *column = new QWidget;
        auto *layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (int index : std::as_const(m_shown))
            layout->addWidget(m_build(index));
        replaceBody(column, false);
    }
}

// Wraps the spinner or the message in a padded area with a minimum height, so the card does not
// collapse while it has no items.
QWidget *CockpitListCard::placeholder(QWidget *content) {
    auto *area = new QWidget;
    area->setMinimumHeight(placeholderMinHeight);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(placeholderPaddingX, placeholderPaddingY, placeholderPaddingX,
                               placeholderPaddingY);
    // A message takes the whole width and centres its lines; the spinner keeps its size.
    if (qobject_cast<AppText *>(content))
        layout->addWidget(content, 0, Qt::AlignTop);
    else
        layout->addWidget(content, 0, Qt::AlignHCenter | Qt::AlignTop);
    return area;
}

// The old body is hidden at once to take it off screen, and deleteLater keeps it alive until
// control returns to the event loop.
void CockpitListCard::replaceBody(QWidget *content, bool fill) {
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = content;
    m_bodyLayout->addWidget(content, fill ? 1 : 0);
    // A body that does not fill stays at the top of the card instead of floating in its middle.
    if (!fill)
        m_bodyLayout->setAlignment(content, Qt::AlignTop);
}
