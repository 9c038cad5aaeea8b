#pragma once

#include "ui_kit/theme/themed_frame.h"

#include <QList>

#include <optional>

// A white bar with a top hairline at the bottom of a page: the actions side by side, of equal
// width, 12 apart, padded 16 horizontally and 12 vertically, aligned left. The row is as wide
// as rowWidth() says.
class AppBottomActionBar : public ThemedFrame {
    Q_OBJECT
public:
    explicit AppBottomActionBar(const QList<QWidget *> &actions, qreal widthFactor = 1.0,
                                std::optional<int> maxWidth = std::nullopt, QWidget *parent = nullptr);

    // The available width, times `widthFactor` once it exceeds 1400, capped at `maxWidth`.
    static int rowWidth(int available, qreal widthFactor, std::optional<int> maxWidth);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_row;
    qreal m_widthFactor;
    std::optional<int> m_maxWidth;
};
