/*
 * Test doubles for navigation. TestPage is a page whose object name is its route and whose leave
 * check the test sets. RecordingNavigationObserver writes each push, pop and replace as one line
 * of text, in call order.
 */
#pragma once

#include "platform/navigation_observer.h"
#include "navigation/page.h"

#include <QStringList>

#include <functional>

// A page that answers mayLeave as the test says.
class TestPage : public Page {
public:
    explicit TestPage(
        const QString &name, std::function<bool()> allowLeave = [] { return true; })
        : m_allowLeave(std::move(allowLeave)) {
        setObjectName(name);
    }

    // Counts each call in questions before answering, so a test can check whether the router
    // asked.
    QCoro::Task<bool> mayLeave() override {
        ++questions;
        co_return m_allowLeave();
    }

    int questions = 0;

private:
    std::function<bool()> m_allowLeave;
};

class RecordingNavigationObserver : public NavigationObserver {
public:
    void didPush(const QString &page, const QString &previousPage) override {
        events << "push " + page + " over " + previousPage;
    }
    void didPop(const QString &page, const QString &previousPage) override {
        events << "pop " + page + " to " + previousPage;
    }
    void didReplace(const QString &newPage, const QString &oldPage) override {
        // The old page comes before the new one in the text, the reverse of the parameter order.
        events << "replace " + oldPage + " by " + newPage;
    }

    QStringList events;
};
