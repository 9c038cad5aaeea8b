// The Qt host used on Linux for development, demos and end-to-end tests: one window whose only
// content is the app's root view.

#include "argument_conversion.h"
#include "engine.h"
#include "engine_project.h"
#include "window_geometry.h"

#include <QApplication>
#include <QEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <string>
#include <vector>

namespace {

class HostWindow : public QWidget {
public:
    explicit HostWindow(BrantelEngine *&engine) : m_engine(engine) {}

protected:
    void changeEvent(QEvent *event) override {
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
    const host::EngineProjectRef projectRef(project);

    // Qt places and sizes in logical pixels, so the rules apply at the base DPI.
    const host::Point origin = host::scaleToDpi(host::kInitialOrigin, host::kBaseDpi);
    const host::Size size = host::scaleToDpi(host::kInitialSize, host::kBaseDpi);
    const host::Size minimum = host::minimumTrackingSize(host::kBaseDpi);

    BrantelEngine *engine = nullptr;
    HostWindow window(engine);
    window.setWindowTitle(QStringLiteral("Brantel Mobile Vavuvizud"));
    window.move(origin.x, origin.y);
    window.resize(size.width, size.height);
    window.setMinimumSize(minimum.width, minimum.height);

    engine = BrantelEngineCreate(projectRef.get(), &window, window.width(), window.height());
    if (!engine)
        return 1;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(static_cast<QWidget *>(BrantelEngineGetView(engine)));

    window.show();
    const int exitCode = QApplication::exec();
    BrantelEngineDestroy(engine);
    return exitCode;
}
