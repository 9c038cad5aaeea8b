#pragma once

// A list row with a bottom hairline: an icon (22, dark orange unless a colour is given), the
// title in bold 14 with each subtitle line below it in grey 12, and an optional trailing text in
// grey 12. Every text stays on one line and is cut with an ellipsis.
//
//     auto *row = new AppListRow({MaterialIcons::event, {}, appointment.subject, {when, where}});
//     row->setOnTap([=] { open(appointment); });
//
// In a LazyListView, refill a row that scrolled out of view with setContent.

#include "ui_kit/lists/tap_area.h"
#include "ui_kit/theme/material_icon.h"

#include <QColor>
#include <QStringList>

#include <optional>

// What a list row shows (AppListRow::Content); no icon colour means dark orange.
struct AppListRowContent {
    AppListRowContent(MaterialIcon icon = {}, std::optional<QColor> iconColor = std::nullopt,
                      QString title = {}, QStringList subtitleLines = {}, QString trailing = {})
        : icon(icon), iconColor(std::move(iconColor)), title(std::move(title)),
          subtitleLines(std::move(subtitleLines)), trailing(std::move(trailing)) {}

    MaterialIcon icon;
    std::optional<QColor> iconColor;
    QString title;
    QStringList subtitleLines;
    QString trailing;
};

class AppListRow : public TapArea {
    Q_OBJECT
public:
    using Content = AppListRowContent;

    explicit AppListRow(Content content = {}, QWidget *parent = nullptr);

    const Content &content() const { return m_content; }
    void setContent(Content content);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Content m_content;
};
