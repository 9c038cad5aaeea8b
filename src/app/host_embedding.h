#pragma once

#include <QWidget>

#include <cstdint>

// How the app's root view meets the host's window. The Qt host hands over a QWidget and takes
// the view back as one; the Win32 host hands over an HWND and takes a native child window back.
// The view must also draw a frame while the host's window is still hidden, since the host shows
// its window only after that frame.

// The widget parent of the root view: the host's widget, or none when the parent is native.
QWidget *hostParentWidget(void *parentWindow);

// Places the created view into the host's window at the given size in physical pixels.
void embedInHost(QWidget &view, void *parentWindow, int width, int height);

// What the host receives as the engine's view.
void *hostViewHandle(QWidget &view);

// Produces a frame now, even while the host's window is hidden.
void drawFrame(QWidget &view);

// A message of the host's top-level window, offered before the host handles it. Returns true
// when the view consumed it, with the window procedure's result in *result. The user's close that
// the app declines (it went to the notification area, or asks first) is consumed; a close sent by
// another program is not the user's and always ends the program.
bool handleHostMessage(QWidget &view, void *window, std::uint32_t message, std::uintptr_t wparam,
                       std::intptr_t lparam, std::intptr_t *result);

// The system's set of fonts changed.
void reloadSystemFonts(QWidget &view);

// Another start of the program (or the notification area) asked for the window: the host's
// top-level window comes to the front, shown when hidden and restored when minimised.
void bringHostWindowToFront(QWidget &view);

// The program keeps running in the notification area without its window.
void hideHostWindow(QWidget &view);

// Closes the host's top-level window as the user would, which ends the program. The app's root
// view is asked first (BrantelApp::hostWindowCloseRequested) whenever the user closes it.
void closeHostWindow(QWidget &view);
