// The Qt host used on Linux for development, demos and end-to-end tests: one window whose only
// content is the app's root view.

#include "engine.h"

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

    std::vector<std::string> arguments;
    for (const QString &argument : application.arguments().mid(1))
        arguments.push_back(argument.toStdString());
    std::vector<const char *> argumentPointers;
    for (const auto &argument : arguments)
        argumentPointers.push_back(argument.c_str());

    const std::string dataFolder = (QCoreApplication::applicationDirPath() + "/data").toStdString();
    const std::string assets = dataFolder + "/assets";
    const std::string icuData = dataFolder + "/icudtl.dat";
    const std::string appLibrary = dataFolder + "/app.so";
    const BrantelEngineProject project{assets.c_str(), icuData.c_str(), appLibrary.c_str(),
                                       static_cast<int>(argumentPointers.size()),
                                       argumentPointers.data()};

    BrantelEngine *engine = nullptr;
    HostWindow window(engine);
    window.setWindowTitle(QStringLiteral("Brantel Mobile Vavuvizud"));
    window.move(10, 10);
    window.resize(1280, 720);
    window.setMinimumSize(808, 736);

    engine = BrantelEngineCreate(&project, &window, window.width(), window.height());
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
