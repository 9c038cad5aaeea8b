#pragma once

// Views are built by their constructors; when one throws, the user gets AppErrorWidget in its
// place instead of a crash or an empty window, and the failure goes to the error reporter with
// the hint "build:" and the view's name.

#include <QString>

#include <functional>

class Page;
class QWidget;

// The built view, or an AppErrorWidget when `build` throws.
QWidget *buildViewOrError(const QString &name, const std::function<QWidget *()> &build);

// A page factory (for a router location) whose page shows AppErrorWidget when the real page's
// construction throws.
std::function<Page *()> pageOrError(QString name, std::function<Page *()> create);
