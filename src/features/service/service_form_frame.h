#pragma once

// The frame of a service editor pushed on the stack: the form scrolls under a title bar whose
// back button leaves the page as Escape does; the primary button and Cancel share the bottom
// bar. Cancel leaves as back does, Ctrl+S does what the primary button does.
//
//     m_scaffold = buildServiceFormFrame(this, form, m_save, m_cancel, [this] { save(); });
//     m_scaffold->titleBar()->setTitle(title());

#include <functional>

class AppPrimaryButton;
class AppScaffold;
class AppSecondaryButton;
class Page;
class QWidget;

AppScaffold *buildServiceFormFrame(Page *page, QWidget *form, AppPrimaryButton *primary, AppSecondaryButton *cancel,
                                   std::function<void()> onPrimary);
