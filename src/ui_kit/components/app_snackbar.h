#pragma once

// The transient message at the bottom of the window: dark, full width, white text, gone after
// its duration. Messages shown while one is visible wait for their turn.
//
//     AppSnackbar::show(this, tr("Save failed."));
//     AppSnackbar::show(this, message, AppSnackbar::longDuration);

#include "ui_kit/theme/themed_frame.h"


#include <chrono>

class QLabel;

class AppSnackbar {
public:
    static constexpr std::chrono::milliseconds defaultDuration{4000};
    static constexpr std::chrono::milliseconds longDuration{10000};

    // Shows the message at the bottom of the window of `context`.
    static void show(QWidget *context, const QString &message, std::chrono::milliseconds duration = defaultDuration);
};

// The bar that shows one message.
class SnackbarView : public ThemedFrame {
    Q_OBJECT
public:
    explicit SnackbarView(const QString &message, QWidget *parent = nullptr);

    QString message() const;

private:
    QLabel *m_text;
};
