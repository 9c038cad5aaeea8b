#pragma once

#include "features/shell/tabbed_shell_page.h"

// The page of one section: its tabs, starting on the first.
class SectionScreen : public TabbedShellPage {
    Q_OBJECT
public:
    SectionScreen(ProviderContainer &container, AppSection section, QWidget *parent = nullptr);

    const AppSection &section() const { return m_section; }

private:
    AppSection m_section;
};
