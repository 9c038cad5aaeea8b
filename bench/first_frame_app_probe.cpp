// The app as the Linux host starts it: a window whose only content is the engine's root view,
// shown once the engine was created; reports when the engine has painted its first frame.

#include "first_frame_report.h"

#include "engine.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1280, 800);
    const BrantelEngineProject project{"", "", "", 0, nullptr};
    BrantelEngine *engine = BrantelEngineCreate(&project, &window, window.width(), window.height());
    if (!engine)
        return 1;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(static_cast<QWidget *>(BrantelEngineGetView(engine)));
    BrantelEngineSetNextFrameCallback(engine, [](void *) { first_frame::reportAndExit(); }, nullptr);
    window.show();
    return QApplication::exec();
}
