/*
 * Builds the tabbed page of one section from its table entry, starting on tab 0, and keeps the
 * entry for section(). The debug name carries the section key.
 */
#include "features/shell/section_screen.h"

#include "ui_kit/support/debug_name.h"

SectionScreen::SectionScreen(ProviderContainer &container, AppSection section, QWidget *parent)
    : TabbedShellPage(container, section.key, section.tabs, section.path, 0, parent), m_section(std::move(section)) {
    setObjectName(QStringLiteral("SectionScreen"));
    DebugName::set(this, QStringLiteral("SectionScreen(%1)").arg(m_section.key));
}
