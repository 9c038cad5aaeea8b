/*
 * Paints the drawer header in paintEvent alone: a primary-colour fill, the logo scaled to at most
 * 56 px high, then the bold name and, if there is one, the company, each elided to the width less
 * padding. sizeHint stacks the same heights at a fixed width of 304, and minimumSizeHint returns
 * it, so the header never shrinks below its content. setUser changes whether a company line
 * exists, so it has to update the geometry as well as repaint.
 */
#include "features/shell/drawer_header.h"

#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/app_logo.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int padding = 16;
constexpr int logoMaximumHeight = 56;
constexpr int nameSize = 16;
constexpr int companySize = 12;

QFont textFont(const QFont &base, int pixelSize, bool bold) {
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

DrawerHeader::DrawerHeader(QWidget *parent)
    : QWidget(parent), m_logo(appLogoTinted(logoMaximumHeight, BrantelColors::onPrimary, 2.0)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    DebugName::set(this, QStringLiteral("DrawerHeader"));
}

void DrawerHeader::setUser(const QString &fullName, const QString &companyName) {
    m_fullName = fullName;
    m_companyName = companyName;
    // The accessible name joins name and company with a comma only when there is a company.
    setAccessibleName(companyName.isEmpty() ? fullName : fullName + QStringLiteral(", ") + companyName);
    // The company line adds or removes height, so the layout must query sizeHint again.
    updateGeometry();
    update();
}

QSizeF DrawerHeader::logoSize(qreal width) const {
    // Without a logo the size is empty, and paintEvent then skips drawing it.
    if (m_logo.isNull())
        return {};
    QSizeF size = m_logo.deviceIndependentSize();
    // Fits the logo into width minus 32 by 56, keeping its aspect ratio: a 200x100 logo at width
    // 304 becomes 112x56.
    size.scale(width - 2 * padding, logoMaximumHeight, Qt::KeepAspectRatio);
    return size;
}

QSize DrawerHeader::sizeHint() const {
    const int width = 304;
    // The same stack that paintEvent draws: 16 on top, the logo height rounded up, a 12 px gap,
    // the name line, then 2 px plus the company line if there is one, and 16 at the bottom.
    int height = padding + int(std::ceil(logoSize(width).height())) + 12;
    height += QFontMetrics(textFont(font(), nameSize, true)).height();
    if (!m_companyName.isEmpty())
        height += 2 + QFontMetrics(textFont(font(), companySize, false)).height();
    return {width, height + padding};
}

void DrawerHeader::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), BrantelColors::primary);
    qreal y = padding;
    const QSizeF logo = logoSize(width());
    if (!logo.isEmpty()) {
        painter.drawPixmap(QRectF(QPointF(padding, y), logo), m_logo, QRectF(m_logo.rect()));
        y += logo.height();
    }
    y += 12;
    const int textWidth = width() - 2 * padding;
    painter.setPen(BrantelColors::onPrimary);
    const QFont nameFont = textFont(font(), nameSize, true);
    painter.setFont(nameFont);
    const QFontMetrics nameMetrics(nameFont);
    painter.drawText(QRectF(padding, y, textWidth, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     nameMetrics.elidedText(m_fullName, Qt::ElideRight, textWidth));
    // This 2 px gap before the company line matches the one counted in sizeHint.
    y += nameMetrics.height() + 2;
    if (m_companyName.isEmpty())
        return;
    const QFont companyFont = textFont(font(), companySize, false);
    painter.setFont(companyFont);
    const QFontMetrics companyMetrics(companyFont);
    painter.drawText(QRectF(padding, y, textWidth, companyMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     companyMetrics.elidedText(m_companyName, Qt::ElideRight, textWidth));
}
