/*
 * Wraps one engine instance created through EngineLibrary: create loads the library, starts the
 * engine and requires it to have a view, and the controller then forwards each call to the library
 * with its engine pointer until the destructor destroys it. Next-frame callbacks reach the stored
 * std::function through a static trampoline that gets the controller as its context.
 */
#include "view_controller.h"

#include "plugin_registrations.h"

#include <cstdio>
#include <string>
#include <utility>

std::unique_ptr<ViewController> ViewController::create(HWND parent, int width, int height,
                                                       const host::EngineProject &project) {
    const std::optional<EngineLibrary> library = EngineLibrary::load(project.appLibraryPath);
    BrantelEngine *engine = nullptr;
    if (library) {
        const host::EngineProjectRef projectRef(project);
        engine = library->create(projectRef.get(), parent, width, height);
        // An engine without a view is destroyed at once, so create gives nothing rather than a
        // half-made controller.
        if (engine && !library->getView(engine)) {
            library->destroy(engine);
            engine = nullptr;
        }
    }
    if (!engine) {
        std::fputs("Failed to create view controller.\n", stderr);
        return nullptr;
    }
    // Reached only when library holds a value, since engine stays null otherwise.
    return std::unique_ptr<ViewController>(new ViewController(*library, engine));
}

ViewController::ViewController(EngineLibrary library, BrantelEngine *engine)
    : m_library(library), m_engine(engine) {}

ViewController::~ViewController() { m_library.destroy(m_engine); }

HWND ViewController::view() const { return static_cast<HWND>(m_library.getView(m_engine)); }

std::optional<LRESULT> ViewController::handleTopLevelWindowMessage(HWND window, UINT message, WPARAM wparam,
                                                                   LPARAM lparam) {
    intptr_t result = 0;
    if (m_library.handleMessage(m_engine, window, message, wparam, lparam, &result))
        return static_cast<LRESULT>(result);
    return std::nullopt;
}

void ViewController::setNextFrameCallback(std::function<void()> callback) {
    m_nextFrame = std::move(callback);
    // Passes this as the context, so the controller must outlive the request.
    m_library.setNextFrameCallback(m_engine, &ViewController::onNextFrame, this);
}

void ViewController::onNextFrame(void *self) {
    auto *controller = static_cast<ViewController *>(self);
    // Once only; the callback may ask for the next frame again.
    if (std::function<void()> callback = std::exchange(controller->m_nextFrame, nullptr))
        callback();
}

void ViewController::forceRedraw() { m_library.forceRedraw(m_engine); }

void ViewController::reloadSystemFonts() { m_library.reloadSystemFonts(m_engine); }

void ViewController::setWindowMinimized(bool minimized) { m_library.setWindowMinimized(m_engine, minimized ? 1 : 0); }

void ViewController::registerPlugins() {
    for (const host::PluginRegistration &plugin : host::kPluginRegistrations) {
        // Copies the name so c_str gives a null-terminated text; a missing registrar skips the
        // entry, and the plug-in is registered under the registrar's name only when
        // registersPlugin is set.
        const std::string name(plugin.registrarName);
        BrantelPluginRegistrar *registrar = m_library.getPluginRegistrar(m_engine, name.c_str());
        if (registrar && plugin.registersPlugin)
            m_library.registerPlugin(registrar, name.c_str());
    }
}
