#pragma once

// The support overlay around the whole app: F1 shows a panel with the names of the controls
// under the mouse pointer (DebugName), innermost first, a button that copies them, and the app's
// keyboard shortcuts; Escape or a click beside the panel hides it. While the panel is hidden
// every key passes on untouched.

#include "ui_kit/theme/themed_frame.h"

#include <QPointer>
#include <QStringList>

class ModalOverlay;
class QLabel;
class QToolButton;
class QWidget;

class DebugInspectorPanel : public ThemedFrame {
    Q_OBJECT
public:
    explicit DebugInspectorPanel(QWidget *parent = nullptr);

    // Shows these names and resets the copy button.
    void setNames(const QStringList &names);

private:
    void copy();
    void showCopyState(bool copied);
    QWidget *shortcutList();

    QStringList m_names;
    QToolButton *m_copy;
    QLabel *m_empty;
    QWidget *m_found;
    QLabel *m_id;
    QWidget *m_containers;
    QLabel *m_containerNames;
};

class DebugInspectorHost : public QWidget {
    Q_OBJECT
public:
    explicit DebugInspectorHost(QWidget *child, QWidget *parent = nullptr);
    ~DebugInspectorHost() override;

    bool isPanelShown() const;
    // The panel while it is shown.
    DebugInspectorPanel *panel() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPanel();

    QPointer<ModalOverlay> m_overlay;
    QPointer<DebugInspectorPanel> m_panel;
};
