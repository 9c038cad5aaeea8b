// The engine entry that hosts call (see host/common/engine.h), implemented with Qt.

#include "engine.h"

#include "app/app_config.h"
#include "app/brantel_app.h"
#include "app/diagnostics_start.h"
#include "app/host_embedding.h"
#include "infrastructure/files/document_folders.h"
#include "infrastructure/storage/windows_app_storage.h"
#include "observability/sentry_options.h"
#include "observability/sentry_service.h"
#include "platform/async/start_detached.h"
#include "platform/desktop/single_instance.h"
#include "platform/startup/start_gate.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Hears the view's paint events and calls the host back once the next one has been painted.
class FrameWatcher : public QObject {
public:
    // Pending one-shot callback. It is cleared on use, so each BrantelEngineSetNextFrameCallback
    // call fires at most once.
    BrantelFrameCallback callback = nullptr;
    void *userData = nullptr;

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && callback) {
            const auto call = callback;
            void *data = userData;
            // Cleared before posting, so further paints before the posted call cannot schedule it
            // again.
            callback = nullptr;
            // Posted so that it runs after the paint event has been handled.
            QTimer::singleShot(0, this, [call, data] { call(data); });
        }
        // Never consumes the event; the paint still reaches the view.
        return QObject::eventFilter(watched, event);
    }
};

// Turns a stored exception into text for the start-failure message. Exceptions not derived from
// std::exception get a fixed phrase.
std::string describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &known) {
        return known.what();
    } catch (...) {
        return "unknown error";
    }
}

// Old opened documents are cleared away once the first frame is shown; the disk is not needed
// before it.
QCoro::Task<> removeOldDocumentsAfterStart(std::shared_ptr<StartGate> gate) {
    // Waits until the start gate opens, then removes old documents. A failure goes to the
    // DetachedErrorHandler it was started with.
    co_await gate->opened();
    co_await removeOldDocumentsInBackground();
}

// No co_await comes before the assignment, so *created is set as soon as the task starts running.
QCoro::Task<> createView(QPointer<BrantelApp> *created, QStringList arguments, QWidget *parent) {
    *created = new BrantelApp(std::move(arguments), parent);
    co_return;
}

// The QApplication the engine makes when the host made none, with the arguments it keeps
// referring to.
struct OwnedApplication {
    // Owns the argument strings; argv points into them. QApplication keeps referring to argc and
    // argv, so both live here beside it for as long as it does.
    std::vector<std::string> argumentStorage;
    std::vector<char *> argv;
    int argc = 0;
    std::unique_ptr<QApplication> application;
};

std::unique_ptr<OwnedApplication> makeApplicationIfMissing(const BrantelEngineProject *project) {
    // An application made by the host is used as it is, and nothing is owned.
    if (QCoreApplication::instance())
        return nullptr;
    auto owned = std::make_unique<OwnedApplication>();
    // argv[0] is a fixed program name; null project arguments become empty strings.
    owned->argumentStorage.emplace_back("brantel_mobile");
    if (project) {
        for (int i = 0; i < project->argumentCount; ++i)
            owned->argumentStorage.emplace_back(project->arguments[i] ? project->arguments[i] : "");
    }
    for (auto &argument : owned->argumentStorage)
        owned->argv.push_back(argument.data());
    owned->argc = static_cast<int>(owned->argv.size());
    owned->application = std::make_unique<QApplication>(owned->argc, owned->argv.data());
    return owned;
}

// What the instance check leaves for the engine that is created next: the application it had to
// make and the listening instance.
struct EngineStartState {
    std::unique_ptr<OwnedApplication> application;
    std::unique_ptr<SingleInstance> instance;
};

// Function-local static that carries what BrantelEngineActivateRunningInstance made over to the
// next BrantelEngineCreate.
EngineStartState &engineStartState() {
    static EngineStartState state;
    return state;
}

// Runs the app inside the error reporter. The view exists when this returns, unless its creation
// failed; only the report of such a failure may still be under way.
BrantelApp *startApp(SentryService &reporter, const QStringList &arguments, QWidget *parent) {
    QPointer<BrantelApp> created;
    // The reporter calls this runner to get the task; the arguments and parent are copied into it.
    std::function<QCoro::Task<>()> runner = [&created, arguments, parent] {
        return createView(&created, arguments, parent);
    };
    // A start failure is only printed to standard error; the caller then sees a null view.
    startDetached(reporter.run(runner), [](std::exception_ptr error) {
        std::cerr << "The app failed to start: " << describe(error) << std::endl;
    });
    // The QPointer gives null when creation failed or the view is already gone.
    return created;
}

} // namespace

struct BrantelPluginRegistrar {
    std::string name;
    std::vector<std::string> plugins;
};

// Everything one engine handle owns. BrantelEngineDestroy deletes the view first, then this.
struct BrantelEngine {
    std::unique_ptr<OwnedApplication> ownedApplication;
    std::unique_ptr<SingleInstance> instance;
    std::shared_ptr<SentryService> reporter;
    QPointer<BrantelApp> view;
    FrameWatcher frameWatcher;
    std::vector<std::unique_ptr<BrantelPluginRegistrar>> registrars;
};

extern "C" {

// Returns 0 when this process claims the single-instance name; the application and instance are
// then kept for BrantelEngineCreate. Returns 1 when another instance already holds the name; both
// are then dropped.
int BrantelEngineActivateRunningInstance(const BrantelEngineProject *project) {
    EngineStartState &state = engineStartState();
    if (!state.application)
        state.application = makeApplicationIfMissing(project);
    // Must come first, since the instance name is derived from the app-data folder.
    WindowsAppStorage::install();
    auto instance =
        std::make_unique<SingleInstance>(SingleInstance::nameFor(WindowsAppStorage::instance().appDataFolder()));
    if (instance->claim() == SingleInstance::Role::first) {
        state.instance = std::move(instance);
        return 0;
    }
    if (project && project->argumentCount > 0)
        std::cerr << "Brantel Mobile Vavuvizud is already running; the command-line options of this start "
                     "are ignored."
                  << std::endl;
    instance.reset();
    state.application.reset();
    return 1;
}

BrantelEngine *BrantelEngineCreate(const BrantelEngineProject *project, void *parentWindow,
                                   int width, int height) {
    auto engine = std::make_unique<BrantelEngine>();
    EngineStartState &state = engineStartState();
    // Reuses the application made by the instance check; otherwise makes one only if the host has
    // none.
    engine->ownedApplication =
        state.application ? std::move(state.application) : makeApplicationIfMissing(project);
    // Null when the instance check was not run. Other starts then have no way to bring this window
    // forward.
    engine->instance = std::move(state.instance);
    QStringList arguments;
    if (project) {
        for (int i = 0; i < project->argumentCount; ++i)
            arguments << QString::fromUtf8(project->arguments[i] ? project->arguments[i] : "");
    }

    // Start-up order: the app-data folder before anything asks for a path, the version, the log,
    // then the app inside the error reporter.
    WindowsAppStorage::install();
    AppConfig::init();
    startDiagnosticsLog(WindowsAppStorage::instance().appDataFolder());
    engine->reporter = std::make_shared<SentryService>(SentryOptions::fromBuild());
    QPointer<BrantelApp> created =
        startApp(*engine->reporter, arguments, hostParentWidget(parentWindow));
    engine->view = created;
    // On failure the unique_ptr frees the engine and any owned application, and the host gets
    // null.
    if (!engine->view) {
        std::cerr << "Failed to create view controller." << std::endl;
        return nullptr;
    }
    embedInHost(*engine->view, parentWindow, width, height);
    engine->view->enableDesktopTray(QSystemTrayIcon::isSystemTrayAvailable());
    engine->view->installEventFilter(&engine->frameWatcher);
    if (engine->instance) {
        // The view is the connection's context, so the connection ends with the view. Each
        // activation request brings the host window to the front.
        QObject::connect(engine->instance.get(), &SingleInstance::activationRequested, engine->view,
                         [view = engine->view] { bringHostWindowToFront(*view); });
    }
    // The gate comes from this view's container, so the cleanup waits for this view's first frame
    // or its timeout.
    startDetached(removeOldDocumentsAfterStart(engine->view->container().read(startGateProvider)),
                  DetachedErrorHandler());
    // Ownership passes to the host, which hands it back through BrantelEngineDestroy.
    return engine.release();
}

void BrantelEngineDestroy(BrantelEngine *engine) {
    if (!engine)
        return;
    // The view is deleted before the engine. If it is already gone, the QPointer gives null and
    // the delete does nothing.
    delete engine->view.data();
    delete engine;
}

void *BrantelEngineGetView(BrantelEngine *engine) {
    return engine && engine->view ? hostViewHandle(*engine->view) : nullptr;
}

void BrantelEngineSetNextFrameCallback(BrantelEngine *engine, BrantelFrameCallback callback,
                                       void *userData) {
    if (!engine)
        return;
    // Replaces any pending callback; a null callback cancels it.
    engine->frameWatcher.callback = callback;
    engine->frameWatcher.userData = userData;
}

void BrantelEngineForceRedraw(BrantelEngine *engine) {
    if (engine && engine->view)
        drawFrame(*engine->view);
}

int BrantelEngineHandleMessage(BrantelEngine *engine, void *window, uint32_t message, uintptr_t wparam,
                               intptr_t lparam, intptr_t *result) {
    if (!engine || !engine->view)
        return 0;
    // 1 means the view consumed the message and *result holds the window procedure's result.
    return handleHostMessage(*engine->view, window, message, wparam, lparam, result) ? 1 : 0;
}

void BrantelEngineReloadSystemFonts(BrantelEngine *engine) {
    if (engine && engine->view)
        reloadSystemFonts(*engine->view);
}

void BrantelEngineSetWindowMinimized(BrantelEngine *engine, int minimized) {
    if (engine && engine->view)
        engine->view->setHostWindowMinimized(minimized != 0);
}

// Each call adds a new registrar, even for a repeated name. The engine owns them, so the pointers
// stay valid until the engine is destroyed.
BrantelPluginRegistrar *BrantelEngineGetPluginRegistrar(BrantelEngine *engine, const char *registrarName) {
    if (!engine || !engine->view) {
        std::cerr << "Cannot get plugin registrar on an engine that isn't running; call Run first."
                  << std::endl;
        return nullptr;
    }
    auto registrar = std::make_unique<BrantelPluginRegistrar>();
    registrar->name = registrarName ? registrarName : "";
    engine->registrars.push_back(std::move(registrar));
    return engine->registrars.back().get();
}

void BrantelPluginRegistrarRegister(BrantelPluginRegistrar *registrar, const char *pluginName) {
    // Plugin names are only recorded; null names are ignored.
    if (registrar && pluginName)
        registrar->plugins.emplace_back(pluginName);
}

void BrantelEngineResyncOutputStreams(void) {
    // Turns synchronisation of the C++ standard streams with C stdio back on.
    std::ios::sync_with_stdio(true);
}

} // extern "C"
