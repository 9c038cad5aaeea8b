#pragma once

// Names a control for the support overlay (F1): while the mouse pointer is over a named widget,
// its name is in DebugInspector::chain(), innermost first. Naming does not change how the widget
// handles events.

#include <QString>
#include <QStringList>

class QWidget;

class DebugInspector {
public:
    // The names of the named controls under the pointer, innermost first. Lives for the process.
    static const QStringList &chain();

    // The pointer entered a named control: its name goes to the front.
    static void entered(const QString &name);
    // The pointer left it: the first occurrence of the name goes.
    static void left(const QString &name);
};

class DebugName {
public:
    // Names the widget; naming it again replaces the name, also in the chain while the pointer is
    // over it.
    static void set(QWidget *widget, const QString &name);
    // The widget's name, or empty when it has none.
    static QString of(const QWidget *widget);
};

// A component's support name: its class name, a blank and the label in double quotes.
QString debugLabel(const char *className, const QString &label);
