/*
 * Keeps one process-wide list of the names of named widgets under the mouse pointer.
 * DebugName::set attaches a NameTracker child to a widget, or renames the one already there, which
 * it finds by object name. The tracker filters the widget's Enter, Leave and Hide events and
 * reports them to DebugInspector. DebugInspector prepends a name on entry and removes its first
 * occurrence on exit, so names entered later stand in front.
 */
#include "ui_kit/support/debug_name.h"

#include <QEvent>
#include <QWidget>

namespace {

// A function-local static, built on first use and shared by the inspector and every tracker.
QStringList &names() {
    static QStringList chain;
    return chain;
}

// Follows the pointer over one widget; a child of the widget, so it ends with it.
class NameTracker final : public QObject {
    Q_OBJECT
public:
    NameTracker(QWidget *widget, QString name) : QObject(widget), m_name(std::move(name)) {
        setObjectName(QStringLiteral("debugNameTracker"));
        widget->installEventFilter(this);
        // A widget named while the pointer is already over it gets no Enter event for that moment,
        // so it is entered here at once.
        if (widget->underMouse())
            enter();
    }
    // Takes the name out of the chain when the widget, and with it this child, is destroyed under
    // the pointer.
    ~NameTracker() override { leave(); }

    const QString &name() const { return m_name; }

    void rename(const QString &name) {
        if (m_inside) {
            QStringList &chain = names();
            // The name is in the chain only while inside; the first entry equal to the old name is
            // replaced where it stands, keeping its place.
            const qsizetype at = chain.indexOf(m_name);
            if (at >= 0)
                chain[at] = name;
        }
        m_name = name;
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Enter)
            enter();
        else if (event->type() == QEvent::Leave || event->type() == QEvent::Hide)
            leave();
        // Returns the base result, false, so the widget still receives every event.
        return QObject::eventFilter(watched, event);
    }

private:
    void enter() {
        // The m_inside guard makes enter and leave idempotent: a repeated Enter, or a Leave after
        // Hide, adds or removes the name only once.
        if (m_inside)
            return;
        m_inside = true;
        DebugInspector::entered(m_name);
    }
    void leave() {
        if (!m_inside)
            return;
        m_inside = false;
        DebugInspector::left(m_name);
    }

    QString m_name;
    bool m_inside = false;
};

NameTracker *trackerOf(const QWidget *widget) {
    // Looks only at direct children with the object name the constructor sets, so a second set()
    // renames instead of adding a tracker.
    return widget->findChild<NameTracker *>(QStringLiteral("debugNameTracker"), Qt::FindDirectChildrenOnly);
}

} // namespace

const QStringList &DebugInspector::chain() { return names(); }

void DebugInspector::entered(const QString &name) { names().prepend(name); }

void DebugInspector::left(const QString &name) { names().removeOne(name); }

void DebugName::set(QWidget *widget, const QString &name) {
    if (NameTracker *tracker = trackerOf(widget))
        tracker->rename(name);
    else
        new NameTracker(widget, name);
}

QString DebugName::of(const QWidget *widget) {
    const NameTracker *tracker = trackerOf(widget);
    return tracker ? tracker->name() : QString();
}

QString debugLabel(const char *className, const QString &label) {
    // For example, debugLabel("AppCard", "Save") gives AppCard "Save".
    return QLatin1String(className) + QStringLiteral(" \"") + label + QLatin1Char('"');
}

#include "debug_name.moc"
