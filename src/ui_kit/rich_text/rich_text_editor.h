#pragma once

// A text input with a formatting toolbar over a RichTextEditingController: bold, italic,
// underline; colour, font and size menus; left, centred and right alignment; bullets and
// numbering. The toolbar acts on the input's selection, which survives a click on the toolbar;
// after a menu choice the input takes the focus back with its selection. Ctrl+B, Ctrl+I and
// Ctrl+U toggle the flags. The tooltips are German in every language, as the users know them from
// their office programs.
//
//     auto *controller = new RichTextEditingController(page);
//     controller->fromRuns(mimeToRuns(activity.text));
//     auto *editor = new RichTextEditor(controller);   // delete it before the controller

#include <QFrame>
#include <QList>

class QMenu;
class QToolButton;
class RichTextEditingController;
class RichTextInput;

class RichTextEditor : public QFrame {
    Q_OBJECT
public:
    explicit RichTextEditor(RichTextEditingController *controller, QWidget *parent = nullptr);

    RichTextEditingController *controller() const { return m_controller; }
    RichTextInput *input() const { return m_input; }
    // The toolbar's buttons in their order (tests, the page's tab order).
    QList<QToolButton *> toolButtons() const { return m_buttons; }
    QToolButton *toolButton(const QString &tooltip) const;

    // The menus a button opens; shown at `globalPoint`. Built anew each time.
    QMenu *colorMenu();
    QMenu *fontMenu();
    QMenu *sizeMenu();

private:
    void openMenu(QToolButton *button, QMenu *menu);
    // Applies a menu choice to the selection the input had when the menu opened.
    void afterMenuChoice();
    void syncSelectionFromInput();
    void showControllerSelection();
    void retranslate();
    void refresh();

    RichTextEditingController *m_controller;
    RichTextInput *m_input;
    QList<QToolButton *> m_buttons;
    QToolButton *m_bold;
    QToolButton *m_italic;
    QToolButton *m_underline;
    QToolButton *m_color;
    QToolButton *m_font;
    QToolButton *m_size;
    QToolButton *m_left;
    QToolButton *m_center;
    QToolButton *m_right;
    QToolButton *m_bullets;
    QToolButton *m_numbers;
    bool m_syncing = false;
};
