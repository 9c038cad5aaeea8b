/*
 * Implements the navigation drawer that covers its parent: this widget paints a dimmed full-size
 * barrier and holds a panel at the left with a header, one entry per reachable place and a logout
 * entry. Entries are rebuilt from the section table whenever the user or the language changes, and
 * each entry stores its router path in a dynamic property. open sizes the drawer to the parent,
 * focuses the current entry and remembers the previous focus, which close restores. While the
 * drawer is open, the keyboard handling keeps focus cycling among its entries.
 */
#include "features/shell/app_drawer.h"

#include "features/shell/app_section.h"
#include "features/shell/drawer_entry.h"
#include "features/shell/drawer_header.h"
#include "l10n/l10n.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The name of the dynamic property that holds an entry's router path; pathOf reads it back.
constexpr const char *pathProperty = "drawerPath";
// The barrier stays tappable beside a drawer on a narrow window.
constexpr int minimumBarrier = 56;

} // namespace

// The parent must not be null: it is filtered for resize events and its rect gives the drawer's
// geometry.
AppDrawer::AppDrawer(QWidget *parent)
    : QWidget(parent), m_panel(new QFrame(this)), m_header(new DrawerHeader), m_entries(new QWidget),
      m_entriesLayout(new QVBoxLayout(m_entries)), m_logout(new DrawerEntry(MaterialIcons::power_settings_new, {})) {
    setObjectName(QStringLiteral("appDrawer"));
    // Starts hidden until open is called.
    hide();
    // The filter lets the drawer follow the parent's resizes while it is open.
    parent->installEventFilter(this);

    m_panel->setObjectName(QStringLiteral("drawerPanel"));
    m_panel->setAutoFillBackground(true);
    QPalette panelPalette = m_panel->palette();
    panelPalette.setColor(QPalette::Window, BrantelColors::surface);
    m_panel->setPalette(panelPalette);
    DebugName::set(m_panel, QStringLiteral("AppDrawer"));

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    // Neither the content nor the viewport fills its background, so the panel's surface colour
    // shows through.
    scroll->viewport()->setAutoFillBackground(false);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 8);
    contentLayout->setSpacing(0);
    contentLayout->addWidget(m_header);
    m_entriesLayout->setContentsMargins(0, 8, 0, 0);
    m_entriesLayout->setSpacing(0);
    contentLayout->addWidget(m_entries);
    auto *divider = new QFrame;
    divider->setObjectName(QStringLiteral("drawerDivider"));
    divider->setFrameShape(QFrame::HLine);
    // The fixed height gives the divider room above and below its line.
    divider->setFixedHeight(17);
    QPalette dividerPalette = divider->palette();
    dividerPalette.setColor(QPalette::WindowText, BrantelColors::hairline);
    divider->setPalette(dividerPalette);
    contentLayout->addWidget(divider);
    contentLayout->addWidget(m_logout);
    // The stretch keeps the entries packed at the top of a tall panel.
    contentLayout->addStretch(1);
    scroll->setWidget(content);

    auto *panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(scroll);

    // close runs first, so the earlier focus is already restored when listeners react to the
    // logout request.
    connect(m_logout, &DrawerEntry::clicked, this, [this] {
        close();
        emit logoutRequested();
    });
    retranslateWith(this, [this] {
        m_logout->setText(tr("Log out"));
        m_logout->setAccessibleName(tr("Log out"));
        DebugName::set(m_logout, debugLabel("DrawerEntry", tr("Log out")));
        // Entry labels are translated when the entries are created, so a language change has to
        // rebuild them.
        rebuildEntries();
    });
}

void AppDrawer::open() {
    // Stored as a QPointer, so a widget deleted while the drawer is open is simply not refocused.
    m_focusBeforeOpening = QApplication::focusWidget();
    layOut();
    show();
    // Raised so the drawer paints above its sibling widgets in the parent.
    raise();
    // The entries are rebuilt while the drawer is hidden (another user, another language); laid
    // out only by the next turn of the event loop, they would have no size yet when focused or
    // chosen at once.
    m_entries->parentWidget()->layout()->activate();
    m_entriesLayout->activate();
    const QList<DrawerEntry *> entries = placeEntries();
    // Focus goes to the current page's entry if there is one, else to the first entry, else to
    // logout. For example, with entries for home, /business and /service and the current path
    // /service, focus lands on /service.
    DrawerEntry *first = entries.isEmpty() ? m_logout : entries.first();
    for (DrawerEntry *entry : entries) {
        if (entry->isCurrent())
            first = entry;
    }
    first->setFocus(Qt::PopupFocusReason);
}

void AppDrawer::close() {
    // Closing a hidden drawer does nothing, so the earlier focus is never restored twice.
    if (!isVisible())
        return;
    hide();
    if (m_focusBeforeOpening)
        m_focusBeforeOpening->setFocus(Qt::PopupFocusReason);
}

void AppDrawer::setUser(const std::optional<CurrentUser> &user) {
    m_user = user;
    // Without a user, the header gets empty texts.
    m_header->setUser(user ? user->fullName : QString(), user ? user->clientCompanyName : QString());
    rebuildEntries();
}

void AppDrawer::setCurrentPath(const QString &path) {
    m_currentPath = path;
    // Only place entries are marked; the logout entry is never current.
    for (DrawerEntry *entry : placeEntries())
        entry->setCurrent(pathOf(entry) == path);
}

QList<DrawerEntry *> AppDrawer::placeEntries() const {
    return m_entries->findChildren<DrawerEntry *>(QString(), Qt::FindDirectChildrenOnly);
}

QString AppDrawer::pathOf(const DrawerEntry *entry) {
    return entry->property(pathProperty).toString();
}

// placeEntries finds only the direct children of m_entries, so this deletes the place entries
// alone and leaves the header and the logout entry in place.
void AppDrawer::rebuildEntries() {
    for (DrawerEntry *entry : placeEntries())
        delete entry;
    auto add = [this](MaterialIcon icon, const QString &key, const QString &path) {
        auto *entry = new DrawerEntry(icon, navLabel(key));
        entry->setProperty(pathProperty, path);
        // The highlight comes from m_currentPath, so it survives rebuilds.
        entry->setCurrent(path == m_currentPath);
        // path is captured by value, so each entry keeps its own target.
        connect(entry, &DrawerEntry::clicked, this, [this, path] { choose(path); });
        m_entriesLayout->addWidget(entry);
    };
    // Home is always added first and needs no right.
    add(MaterialIcons::home, QString::fromLatin1(homeKey), QString::fromLatin1(homePath));
    for (const AppSection &section : appSections()) {
        if (sectionVisible(m_user, section.right))
            add(section.icon, section.key, section.path);
    }
    // Because home is always added, the list is not empty here, and Tab from the last place entry
    // leads to logout.
    setTabOrder(placeEntries().isEmpty() ? m_logout : placeEntries().last(), m_logout);
}

void AppDrawer::choose(const QString &path) {
    // Choosing the entry of the current page only closes the drawer.
    close();
    if (path != m_currentPath)
        emit navigateRequested(path);
}

void AppDrawer::layOut() {
    const QWidget *host = parentWidget();
    setGeometry(host->rect());
    // The panel is panelWidth wide but always leaves at least minimumBarrier of barrier. For
    // example, a 300-pixel-wide parent gives min(304, 244) = 244, and one narrower than 56 pixels
    // gives 0.
    m_panel->setGeometry(0, 0, std::min(panelWidth, std::max(0, width() - minimumBarrier)), height());
}

bool AppDrawer::eventFilter(QObject *watched, QEvent *event) {
    // The drawer follows the parent's size only while visible; open lays it out again anyway.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        layOut();
    return QWidget::eventFilter(watched, event);
}

void AppDrawer::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The whole widget is dimmed; the panel then draws its own surface background on top.
    painter.fillRect(rect(), BrantelColors::dialogBarrier);
}

void AppDrawer::mousePressEvent(QMouseEvent *event) {
    // The event is accepted in every case, so presses on the barrier never reach the widgets
    // beneath it.
    if (!m_panel->geometry().contains(event->position().toPoint()))
        close();
    event->accept();
}

void AppDrawer::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
        const QList<DrawerEntry *> entries = placeEntries();
        // End always goes to logout; Home goes to the first place entry, or to logout when there
        // is none.
        DrawerEntry *target = event->key() == Qt::Key_End || entries.isEmpty() ? m_logout : entries.first();
        target->setFocus(Qt::TabFocusReason);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
        // The arrow keys reuse the same cycling as Tab.
        focusNextPrevChild(event->key() == Qt::Key_Down);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool AppDrawer::focusNextPrevChild(bool next) {
    QList<DrawerEntry *> order = placeEntries();
    order.append(m_logout);
    // If focus is outside the entries, the index is -1 and the move goes to the first entry in
    // either direction.
    const qsizetype current = order.indexOf(qobject_cast<DrawerEntry *>(QApplication::focusWidget()));
    const qsizetype count = order.size();
    // Moving back adds count-1 instead of subtracting 1, so the modulo never sees a negative
    // value. For example, with three places plus logout (count 4) and focus on home (0), Up gives
    // (0+3)%4 = 3, the logout entry, and Down from logout gives (3+1)%4 = 0.
    const qsizetype target = current < 0 ? 0 : (current + (next ? 1 : count - 1)) % count;
    order[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Returning true tells Qt the move has been handled, so Tab never leaves the drawer.
    return true;
}
