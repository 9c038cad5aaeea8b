// The Qt host used on Linux for development, demos and end-to-end tests: one window whose only
// content is the app's root view.

#include "argument_conversion.h"
#include "engine.h"
#include "engine_project.h"
#include "window_geometry.h"
#include "window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>
#include <QWidget>

#include <optional>

#include <string>
#include <vector>

namespace {

// Per user, beside the desktop's other program settings.
QSettings hostSettings() {
    // A fresh QSettings is opened for each read and write; the same organisation and application
    // names reach the same store, so the value written on close is read at the next start.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Halvorn IT-Solutions"),
                     QStringLiteral("Brantel Mobile Vavuvizud"));
}

const QString windowPlacementKey = QStringLiteral("window/placement");

std::optional<host::WindowPlacement> savedPlacement() {
    // A missing or malformed value gives text that placementFromText rejects, which leads to the
    // default placement.
    return host::placementFromText(hostSettings().value(windowPlacementKey).toString().toStdString());
}

// The connected screens' usable areas, the primary one first.
std::vector<host::Rect> screenAreas() {
    std::vector<host::Rect> areas;
    const QScreen *primary = QGuiApplication::primaryScreen();
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const host::Rect rect{area.x(), area.y(), area.width(), area.height()};
        // Putting the primary screen first keeps restoredPlacement's rule that the first area is
        // the primary; the other screens keep Qt's order.
        if (screen == primary)
            areas.insert(areas.begin(), rect);
        else
            areas.push_back(rect);
    }
    return areas;
}

class HostWindow : public QWidget {
public:
    // Holds a reference to main's engine pointer rather than a copy, because the window exists and
    // receives events before the engine is created.
    explicit HostWindow(BrantelEngine *&engine) : m_engine(engine) {}

protected:
    void closeEvent(QCloseEvent *event) override {
        // normalGeometry gives the unmaximised frame, so a maximised window reopens maximised with
        // its earlier normal size kept.
        const QRect frame = normalGeometry();
        hostSettings().setValue(windowPlacementKey,
                                QString::fromStdString(host::placementText(
                                    {{frame.x(), frame.y(), frame.width(), frame.height()}, isMaximized()})));
        QWidget::closeEvent(event);
    }

    void changeEvent(QEvent *event) override {
        // The null check covers state changes that arrive before BrantelEngineCreate has returned.
        if (event->type() == QEvent::WindowStateChange && m_engine)
            BrantelEngineSetWindowMinimized(m_engine, isMinimized() ? 1 : 0);
        QWidget::changeEvent(event);
    }

private:
    BrantelEngine *&m_engine;
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);

    std::vector<std::u16string> commandLine;
    for (const QString &argument : application.arguments())
        commandLine.push_back(argument.toStdU16String());
    const host::EngineProject project = host::engineProjectBeside(
        QCoreApplication::applicationFilePath().toStdString(), host::engineArguments(commandLine));
    // projectRef points into project, which is declared first and therefore outlives it.
    const host::EngineProjectRef projectRef(project);
    // A second start hands over to the running program and ends; its window never appears.
    if (BrantelEngineActivateRunningInstance(projectRef.get()))
        return 0;

    // Qt places and sizes in logical pixels, so the rules apply at the base DPI.
    const host::Point origin = host::scaleToDpi(host::kInitialOrigin, host::kBaseDpi);
    // At the base DPI the factor is 1, so the values stay 10,10, 1280×720 and 808×736.
    const host::Size size = host::scaleToDpi(host::kInitialSize, host::kBaseDpi);
    const host::Size minimum = host::minimumTrackingSize(host::kBaseDpi);

    const host::WindowPlacement placement =
        host::restoredPlacement(savedPlacement(), screenAreas(), origin, size, minimum);

    BrantelEngine *engine = nullptr;
    HostWindow window(engine);
    window.setWindowTitle(QStringLiteral("Brantel Mobile Vavuvizud"));
    window.setGeometry(placement.frame.x, placement.frame.y, placement.frame.width, placement.frame.height);
    // Qt enlarges a widget that is smaller than its minimum at once, so the default height of 720
    // becomes 736 here.
    window.setMinimumSize(minimum.width, minimum.height);

    // The view is created as a child of the window, with the window's current size.
    engine = BrantelEngineCreate(projectRef.get(), &window, window.width(), window.height());
    // The window is never shown; the engine has already printed why it failed.
    if (!engine)
        return 1;
    auto *layout = new QVBoxLayout(&window);
    // With zero margins the view fills the window and follows its resizes.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(static_cast<QWidget *>(BrantelEngineGetView(engine)));

    // The frame set earlier stays the normal geometry that is restored when the window is
    // unmaximised.
    if (placement.maximized)
        window.showMaximized();
    else
        window.show();
    const int exitCode = QApplication::exec();
    // The engine is destroyed once the event loop ends, before the window and the project go out
    // of scope.
    BrantelEngineDestroy(engine);
    return exitCode;
}
