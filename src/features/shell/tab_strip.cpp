/*
 * Wraps a QTabBar in a strip filled with the surface colour. The bar holds one icon per tab, and
 * retranslate sets the labels from the tab keys. A WindowWidthWatch switches the padding and
 * alignment at 600 px. The bar's currentChanged is passed on as the strip's own signal, which the
 * owning page uses to switch the content. m_tabs keeps the definitions, so that indexOf and
 * retranslate can map positions to keys.
 */
#include "features/shell/tab_strip.h"

#include "l10n/l10n.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/support/window_width_watch.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/tab_look.h"

#include <QHBoxLayout>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int iconSize = 18;

// Grey on an unselected tab, the accent colour on the selected one.
QIcon tabIcon(MaterialIcon icon) {
    QIcon result;
    for (const qreal ratio : {1.0, 2.0}) {
        // Pixmaps at device ratios 1 and 2, so the icon stays sharp on high-density screens.
        result.addPixmap(icon.pixmap(iconSize, BrantelColors::iconGrey, ratio), QIcon::Normal, QIcon::Off);
        result.addPixmap(icon.pixmap(iconSize, BrantelColors::accent, ratio), QIcon::Normal, QIcon::On);
    }
    return result;
}

} // namespace

TabStrip::TabStrip(const QList<AppTab> &tabs, int initialIndex, QWidget *parent)
    : QWidget(parent), m_tabs(tabs), m_tabBar(new QTabBar), m_layout(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("tabStrip"));
    // Without autoFillBackground the palette's Window colour would not be painted behind the bar.
    setAutoFillBackground(true);
    QPalette strip = palette();
    strip.setColor(QPalette::Window, BrantelColors::surface);
    setPalette(strip);

    // Tabs keep their natural width and full labels; when they do not fit, scroll buttons appear
    // instead of elided labels, and no base line is drawn under them.
    setTabLabelWeight(m_tabBar, QFont::Bold);
    m_tabBar->setExpanding(false);
    m_tabBar->setUsesScrollButtons(true);
    m_tabBar->setDrawBase(false);
    m_tabBar->setElideMode(Qt::ElideNone);
    m_tabBar->setIconSize(QSize(iconSize, iconSize));
    m_tabBar->setFocusPolicy(Qt::StrongFocus);
    for (const AppTab &tab : m_tabs)
        m_tabBar->addTab(tabIcon(tab.icon), QString());
    // Clamped so that a wrong index still selects a tab: with 3 tabs, 5 becomes 2 and -1 becomes
    // 0; with no tabs the index is 0.
    m_tabBar->setCurrentIndex(std::clamp(initialIndex, 0, std::max(0, int(m_tabs.size()) - 1)));

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_tabBar);
    auto *width = new WindowWidthWatch(this);
    // m_narrow starts unset, so this first call always applies padding and alignment.
    applyWidthClass(width->width() < narrowWidth);
    connect(width, &WindowWidthWatch::widthChanged, this, [this](int window) { applyWidthClass(window < narrowWidth); });

    // Connected only after the initial selection, so building the bar emits nothing through the
    // strip.
    connect(m_tabBar, &QTabBar::currentChanged, this, &TabStrip::currentChanged);
    retranslateWith(this, [this] { retranslate(); });
}

int TabStrip::currentIndex() const { return m_tabBar->currentIndex(); }

void TabStrip::setCurrentIndex(int index) { m_tabBar->setCurrentIndex(index); }

int TabStrip::count() const { return m_tabBar->count(); }

// A linear search that returns the first tab with this key.
int TabStrip::indexOf(const QString &key) const {
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs[i].key == key)
            return i;
    }
    return -1;
}

void TabStrip::retranslate() {
    for (int i = 0; i < m_tabs.size(); ++i) {
        const QString label = navLabel(m_tabs[i].key);
        // A single '&' would mark a shortcut letter ("Termine & Aufgaben").
        m_tabBar->setTabText(i, QString(label).replace(u'&', QStringLiteral("&&")));
        m_tabBar->setAccessibleTabName(i, label);
    }
    // QTabBar names its scroll buttons once, in the language of that moment; their names come
    // from Qt's own translations (held in variables, so that they stay out of the app's).
    static const char *const scrollLeft = "Scroll Left";
    static const char *const scrollRight = "Scroll Right";
    // Found by the object names QTabBar gives its scroll buttons; a button that is not found is
    // left as it is.
    if (auto *button = m_tabBar->findChild<QToolButton *>(QStringLiteral("ScrollLeftButton")))
        button->setAccessibleName(QTabBar::tr(scrollLeft));
    if (auto *button = m_tabBar->findChild<QToolButton *>(QStringLiteral("ScrollRightButton")))
        button->setAccessibleName(QTabBar::tr(scrollRight));
    DebugName::set(m_tabBar, QStringLiteral("TabBar"));
}

void TabStrip::applyWidthClass(bool narrow) {
    // Acts only when the width class changes, so resizes within one class cost nothing.
    if (m_narrow == narrow)
        return;
    m_narrow = narrow;
    // Horizontal label padding of 6 (narrow) or 16 (wide); the gap between icon and label is 8.
    setTabPadding(m_tabBar, narrow ? 6 : regularTabPadding);
    m_layout->setAlignment(m_tabBar, narrow ? Qt::AlignLeft : Qt::AlignHCenter);
}
