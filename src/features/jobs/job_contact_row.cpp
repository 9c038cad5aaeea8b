/*
 * Implements the job contact row, which shows a role over a name. With a non-blank contact GUID,
 * it opens the contact through the injected opener. activate is the shared entry for mouse and
 * keyboard. open runs detached and keeps m_opening set while the opener runs, so activations in
 * that time are dropped.
 */
#include "features/jobs/job_contact_row.h"

#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

JobContactRow::JobContactRow(QString contactGuid, ContactOpener opener, QWidget *parent)
    : QWidget(parent), m_contactGuid(std::move(contactGuid)), m_opener(std::move(opener)),
      m_role(new AppText(QString(), AppTextVariant::light)), m_name(new AppText) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(m_role);
    texts->addWidget(m_name);
    layout->addLayout(texts, 1);
    // Whether the row is linked is decided once here from the GUID, which also fixes the chevron,
    // focus policy and cursor.
    if (isLinked()) {
        m_chevron = new QLabel(QStringLiteral("›"));
        QFont font = m_chevron->font();
        font.setPointSizeF(font.pointSizeF() * 1.6);
        m_chevron->setFont(font);
        layout->addWidget(m_chevron);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    } else {
        setFocusPolicy(Qt::NoFocus);
    }
}

void JobContactRow::setTexts(const QString &role, const QString &name) {
    m_role->setText(role);
    m_name->setText(name);
    // The accessible name joins both texts, for example "Contact person: " followed by the name.
    setAccessibleName(role + QStringLiteral(": ") + name);
}

QString JobContactRow::name() const { return m_name->text(); }

void JobContactRow::activate() {
    if (!isLinked() || m_opening)
        return;
    startDetached(open(), QStringLiteral("JobContactRow"));
}

QCoro::Task<> JobContactRow::open() {
    if (!m_opener)
        co_return;
    // The opener may show pages while it is awaited. The guard tells whether the row still exists
    // before m_opening is reset.
    const ObjectGuard guard(this);
    m_opening = true;
    // The local copy lives in this coroutine's frame, so the callable stays alive even if the row
    // is destroyed during the await.
    ContactOpener opener = m_opener;
    QCoro::Task<> opening = opener(this, m_contactGuid);
    try {
        co_await opening;
    } catch (...) {
        // On an exception the flag is reset as well, and the exception is then passed on.
        if (guard)
            m_opening = false;
        throw;
    }
    if (guard)
        m_opening = false;
}

void JobContactRow::mouseReleaseEvent(QMouseEvent *event) {
    // Opens only when the release lands inside the row, so pressing and dragging off does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        activate();
    QWidget::mouseReleaseEvent(event);
}

void JobContactRow::keyPressEvent(QKeyEvent *event) {
    if (isLinked() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                       event->key() == Qt::Key_Space)) {
        activate();
        return;
    }
    QWidget::keyPressEvent(event);
}

void JobContactRow::paintEvent(QPaintEvent *) {
    // Draws only a focus frame; without focus the row paints nothing of its own.
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(BrantelColors::primary);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}
