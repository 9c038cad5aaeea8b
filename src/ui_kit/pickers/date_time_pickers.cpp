/*
 * Both pickers build an AppDialogFrame with their content and a Cancel/OK row, open it as a modal
 * overlay through openDialogFrame and await its result. Accepting writes the value into a shared
 * slot and ends the overlay with the chosen code; every other outcome returns nullopt. The date
 * picker restyles a QCalendarWidget to the theme. The time picker uses two wrapping two-digit spin
 * boxes.
 */
#include "ui_kit/pickers/date_time_pickers.h"

#include "l10n/l10n.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/dialogs/app_dialog_frame.h"
#include "ui_kit/dialogs/open_dialog.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"
#include "ui_kit/theme/text_look.h"
#include "ui_kit/theme/tool_button_look.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QToolButton>

#include <memory>

namespace {

// Result code for an accepted dialog. The overlay's other results, including dismissal, count as
// cancelled.
constexpr int chosen = 1;
constexpr int timePickerPixelSize = 40;
// Beside and above the digits inside the field's fill.
constexpr int timePickerPaddingSide = 8;
constexpr int timePickerPaddingTop = 4;
constexpr int timePickerRadius = 8;

// A field of large digits on the light field fill, outlined in orange while it has the keyboard.
class TwoDigitSpinBox final : public QSpinBox {
public:
    TwoDigitSpinBox(int maximum, const QString &accessibleName) {
        setObjectName(QStringLiteral("timePickerField"));
        setRange(0, maximum);
        // Wrapping lets stepping past the maximum return to 0, e.g. hour 23 up gives 00.
        setWrapping(true);
        setButtonSymbols(QAbstractSpinBox::NoButtons);
        setAlignment(Qt::AlignCenter);
        setAccessibleName(accessibleName);
        setTextLook(this, timePickerPixelSize, QFont::Normal, BrantelColors::darkText);
        // At least 88 wide even when sizeHint is smaller.
        setMinimumWidth(88);
    }

    QSize sizeHint() const override {
        // Width is the advance of "00" plus 2, height is the line edit's, then the padding is
        // added. With 8 per side and 4 above and below, that adds 16 to the width and 8 to the
        // height.
        const QSize text(fontMetrics().horizontalAdvance(QStringLiteral("00")) + 2, lineEdit()->sizeHint().height());
        return text + QSize(2 * timePickerPaddingSide, 2 * timePickerPaddingTop);
    }

    // The minimum equals the hint, so layouts never squeeze the digits.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Always two digits: 7 shows as "07".
    QString textFromValue(int value) const override { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

    // The base class isn't called, so no spin box frame is drawn. Only the rounded fill and, with
    // focus, a 2-pixel outline are painted, inset by 1 so the stroke stays inside. The inner line
    // edit draws the digits.
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(rect());
        painter.setPen(Qt::NoPen);
        painter.setBrush(BrantelColors::fieldFill);
        painter.drawRoundedRect(box, timePickerRadius, timePickerRadius);
        if (hasFocus()) {
            painter.setPen(QPen(BrantelColors::primary, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), timePickerRadius - 1, timePickerRadius - 1);
        }
    }

    void resizeEvent(QResizeEvent *event) override {
        // The base handling places the line edit, so it is placed again afterwards to keep the
        // padding.
        QSpinBox::resizeEvent(event);
        placeEditor();
    }

    void showEvent(QShowEvent *event) override {
        QSpinBox::showEvent(event);
        placeEditor();
    }

private:
    void placeEditor() {
        // Insets the editor by the padding so the digits sit inside the painted fill.
        lineEdit()->setGeometry(rect().adjusted(timePickerPaddingSide, timePickerPaddingTop, -timePickerPaddingSide,
                                                -timePickerPaddingTop));
    }
};

} // namespace

QCoro::Task<std::optional<QDate>> pickDate(QWidget *context, QDate initial, QDate first, QDate last) {
    auto *frame = new AppDialogFrame(QCoreApplication::translate("DateTimePickers", "Select date"),
                                     MaterialIcons::calendar_today);
    auto *calendar = new QCalendarWidget;
    // Month and weekday names and the first day of the week follow the default locale.
    calendar->setLocale(QLocale());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setGridVisible(false);
    calendar->setMinimumHeight(280);
    // Weekends look like every other day, and the month arrows match the app's icons.
    QTextCharFormat weekend = calendar->weekdayTextFormat(Qt::Monday);
    calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
    // The navigation bar and month arrows are found by Qt's internal object names. Any that aren't
    // found simply keep the default look.
    if (auto *navigation = calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar"))) {
        QPalette bar = navigation->palette();
        bar.setColor(QPalette::Window, BrantelColors::primary);
        navigation->setPalette(bar);
        navigation->setAutoFillBackground(true);
    }
    for (QToolButton *button : calendar->findChildren<QToolButton *>())
        setToolButtonLook(button, ToolButtonLook::lightText);
    for (const auto &[name, icon] : {std::pair{"qt_calendar_prevmonth", MaterialIcons::chevron_left},
                                     std::pair{"qt_calendar_nextmonth", MaterialIcons::chevron_right}}) {
        if (auto *arrow = calendar->findChild<QToolButton *>(QLatin1String(name))) {
            arrow->setIcon(icon.icon(BrantelColors::onPrimary));
            arrow->setIconSize(QSize(24, 24));
        }
    }
    // An invalid bound leaves that side of the range open.
    if (first.isValid())
        calendar->setMinimumDate(first);
    if (last.isValid())
        calendar->setMaximumDate(last);
    // An invalid initial date opens on today.
    calendar->setSelectedDate(initial.isValid() ? initial : QDate::currentDate());
    // The calendar carries the dialog's title as its accessible name.
    calendar->setAccessibleName(frame->accessibleName());
    frame->addContent(calendar);
    auto *cancelButton = new AppSecondaryButton(QCoreApplication::translate("DateTimePickers", "Cancel"));
    auto *okButton = new AppPrimaryButton(QCoreApplication::translate("DateTimePickers", "OK"));
    frame->setButtonRow({cancelButton, okButton});

    ModalOverlay *overlay =
        openDialogFrame(context, frame, okButton, calendar, dialogWidths::minimum, dialogWidths::maximum);
    // Shared, so both connections of accept write to the same slot that the coroutine reads after
    // the await.
    auto result = std::make_shared<QDate>();
    const auto accept = [overlay, calendar, result] {
        *result = calendar->selectedDate();
        overlay->done(chosen);
    };
    // The overlay is the context object, so these connections end with it.
    QObject::connect(okButton, &QAbstractButton::clicked, overlay, accept);
    // Enter or a double click on a day chooses it at once.
    QObject::connect(calendar, &QCalendarWidget::activated, overlay, accept);
    QObject::connect(cancelButton, &QAbstractButton::clicked, overlay, [overlay] { overlay->dismiss(); });
    // A dismissal or any code other than chosen gives nullopt; otherwise the stored value is
    // returned.
    if (co_await overlay->result() != chosen)
        co_return std::nullopt;
    co_return *result;
}

QCoro::Task<std::optional<QTime>> pickTime(QWidget *context, QTime initial) {
    auto *frame = new AppDialogFrame(QCoreApplication::translate("DateTimePickers", "Select time"),
                                     MaterialIcons::access_time);
    // An invalid initial time starts at the current time.
    const QTime start = initial.isValid() ? initial : QTime::currentTime();
    auto *hours = new TwoDigitSpinBox(23, QCoreApplication::translate("DateTimePickers", "Hour"));
    auto *minutes = new TwoDigitSpinBox(59, QCoreApplication::translate("DateTimePickers", "Minute"));
    hours->setValue(start.hour());
    minutes->setValue(start.minute());
    auto *fields = new QWidget;
    auto *row = new QHBoxLayout(fields);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // Stretches on both sides centre the "hours : minutes" group.
    row->addStretch(1);
    row->addWidget(hours);
    auto *colon = new QLabel(QStringLiteral(":"));
    colon->setObjectName(QStringLiteral("timePickerColon"));
    setTextLook(colon, timePickerPixelSize, QFont::Normal, BrantelColors::darkText);
    row->addWidget(colon);
    row->addWidget(minutes);
    row->addStretch(1);
    frame->addContent(fields);
    auto *cancelButton = new AppSecondaryButton(QCoreApplication::translate("DateTimePickers", "Cancel"));
    auto *okButton = new AppPrimaryButton(QCoreApplication::translate("DateTimePickers", "OK"));
    frame->setButtonRow({cancelButton, okButton});

    ModalOverlay *overlay =
        openDialogFrame(context, frame, okButton, hours, dialogWidths::minimum, dialogWidths::maximum);
    auto result = std::make_shared<QTime>();
    QObject::connect(okButton, &QAbstractButton::clicked, overlay, [overlay, hours, minutes, result] {
        // Commits digits that were typed but not yet applied. For example, typing 9 into the hours
        // and pressing OK at once yields 09 and not the old value.
        hours->interpretText();
        minutes->interpretText();
        *result = QTime(hours->value(), minutes->value());
        overlay->done(chosen);
    });
    QObject::connect(cancelButton, &QAbstractButton::clicked, overlay, [overlay] { overlay->dismiss(); });
    if (co_await overlay->result() != chosen)
        co_return std::nullopt;
    co_return *result;
}
