/*
 * Shows short messages at the bottom of a window, one at a time. AppSnackbar::show finds the
 * window's SnackbarQueue by its object name, or makes one, and queues the message. The first
 * message shows at once, and a single-shot timer for each message's duration replaces it with the
 * next. The queue follows window resizes so the message spans the full width at the bottom.
 */
#include "ui_kit/components/app_snackbar.h"

#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/text_look.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QQueue>
#include <QTimer>

#include <utility>

namespace {

// One per window: shows the window's messages one after the other.
class SnackbarQueue final : public QObject {
    Q_OBJECT
public:
    explicit SnackbarQueue(QWidget *window) : QObject(window), m_window(window) {
        setObjectName(QStringLiteral("snackbarQueue"));
        window->installEventFilter(this);
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &SnackbarQueue::next);
    }

    static SnackbarQueue *of(QWidget *window) {
        // Only a direct child with that name counts; the first call creates it, owned by the
        // window.
        auto *queue = window->findChild<SnackbarQueue *>(QStringLiteral("snackbarQueue"), Qt::FindDirectChildrenOnly);
        return queue ? queue : new SnackbarQueue(window);
    }

    void add(QString message, std::chrono::milliseconds duration) {
        m_waiting.enqueue({std::move(message), duration});
        // A message waits while another is shown; the timer brings it on.
        if (!m_current)
            next();
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_window && event->type() == QEvent::Resize)
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    struct Waiting {
        QString message;
        std::chrono::milliseconds duration;
    };

    void next() {
        // The QPointer becomes null once the view is deleted, so with an empty queue nothing is
        // current and the next add starts at once.
        delete m_current;
        if (m_waiting.isEmpty())
            return;
        const Waiting waiting = m_waiting.dequeue();
        m_current = new SnackbarView(waiting.message, m_window);
        place();
        m_current->show();
        m_current->raise();
        m_timer.start(waiting.duration);
    }

    void place() {
        if (!m_current)
            return;
        const int width = m_window->width();
        // A word-wrapped label gives a height for the width; without one the size hint's height is
        // used.
        const int height = m_current->heightForWidth(width) > 0 ? m_current->heightForWidth(width)
                                                                 : m_current->sizeHint().height();
        m_current->setGeometry(0, m_window->height() - height, width, height);
    }

    QWidget *m_window;
    QQueue<Waiting> m_waiting;
    QPointer<SnackbarView> m_current;
    QTimer m_timer;
};

} // namespace

void AppSnackbar::show(QWidget *context, const QString &message, std::chrono::milliseconds duration) {
    SnackbarQueue::of(context->window())->add(message, duration);
}

SnackbarView::SnackbarView(const QString &message, QWidget *parent)
    : ThemedFrame(PanelLooks::fill(BrantelColors::snackbarBackground), parent), m_text(new QLabel(message)) {
    setTextLook(m_text, 14, QFont::Normal, BrantelColors::onPrimary);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addWidget(m_text);
    setAccessibleName(message);
    setAccessibleDescription(message);
}

QString SnackbarView::message() const { return m_text->text(); }

#include "app_snackbar.moc"
