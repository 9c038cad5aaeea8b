/*
 * Wraps view construction in a catch-all. The exception is reported with the hint "build:" and the
 * view's name. An AppErrorWidget takes the view's place, either directly from buildViewOrError or
 * inside an ErrorPage for router pages.
 */
#include "navigation/view_guard.h"

#include "ui_kit/components/app_error_widget.h"
#include "platform/error_reporter.h"
#include "navigation/navigator.h"
#include "navigation/page.h"

#include <QVBoxLayout>

namespace {

void reportBuildFailure(const QString &name, std::exception_ptr error) {
    // Reporting runs on by itself; the view does not wait for it.
    errorReporter()->reportError(std::move(error), QStringLiteral("build:") + name, QString());
}

class ErrorPage final : public Page {
    Q_OBJECT
public:
    explicit ErrorPage(QString name) : m_name(std::move(name)) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new AppErrorWidget);
    }

    // Keeps the failed page's name, so navigation observers hear the location that failed.
    QString pageName() const override { return m_name; }

private:
    QString m_name;
};

} // namespace

QWidget *buildViewOrError(const QString &name, const std::function<QWidget *()> &build) {
    try {
        return build();
    } catch (...) {
        reportBuildFailure(name, std::current_exception());
        return new AppErrorWidget;
    }
}

std::function<Page *()> pageOrError(QString name, std::function<Page *()> create) {
    // The try sits inside the returned factory, so every page it creates is guarded, not only the
    // first.
    return [name = std::move(name), create = std::move(create)]() -> Page * {
        try {
            return create();
        } catch (...) {
            reportBuildFailure(name, std::current_exception());
            return new ErrorPage(name);
        }
    };
}

#include "view_guard.moc"
