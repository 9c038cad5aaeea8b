#pragma once

// Screenshots for a look by eye, written only when BRANTEL_SCREENS_DIR names a folder
// (scripts/screens.sh sets it and runs every test whose name contains "Screenshot"). Each call
// writes the widget's window in both forms the app switches between:
// "<name>_<language>_wide.png" (1280x800) and "<name>_<language>_narrow.png" (480x820), in the
// active language. The window keeps its size afterwards, so a test goes on as before.
//
//     saveScreen(&screen, QStringLiteral("login"));

#include "l10n/l10n.h"

#include <QDir>
#include <QSize>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>

namespace testing_support {

// Whether screenshots are wanted in this run.
inline bool screensWanted() {
    return !qEnvironmentVariableIsEmpty("BRANTEL_SCREENS_DIR");
}

inline void saveScreen(QWidget *widget, const QString &name) {
    if (!screensWanted())
        return;
    const QDir folder(qEnvironmentVariable("BRANTEL_SCREENS_DIR"));
    if (!folder.mkpath(QStringLiteral("."))) {
        ADD_FAILURE() << "cannot create " << folder.path().toStdString();
        return;
    }
    QWidget *window = widget->window();
    const QSize previous = window->size();
    window->show();
    const std::pair<const char *, QSize> forms[] = {{"wide", QSize(1280, 800)}, {"narrow", QSize(480, 820)}};
    for (const auto &[form, size] : forms) {
        window->resize(size);
        // Entry animations, delayed starts and the width-dependent layouts come to rest.
        QTest::qWait(900);
        const QString file = folder.filePath(QStringLiteral("%1_%2_%3.png")
                                                 .arg(name, ActiveLanguage::instance().code(),
                                                      QString::fromLatin1(form)));
        if (!window->grab().save(file))
            ADD_FAILURE() << "cannot write " << file.toStdString();
    }
    window->resize(previous);
}

} // namespace testing_support
