#include "navigation/page.h"

#include "navigation/navigator.h"

Page::Page(QWidget *parent) : QWidget(parent) {
}

QCoro::Task<bool> Page::mayLeave() {
    co_return true;
}

QString Page::pageName() const {
    return objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName();
}

void Page::requestClose(std::optional<std::any> result, bool askFirst) {
    if (m_navigator)
        m_navigator->leave(this, std::move(result), askFirst);
}

// Out of line: reading the QPointer needs the complete Navigator, which the header only declares.
Navigator *Page::navigator() const { return m_navigator; }
