#pragma once

// A fresh folder per test, below the build tree's test folder when ctest names one, removed
// when the test ends.

#include <QDir>
#include <QTemporaryDir>

namespace testing_support {

class TempFolder {
public:
    TempFolder()
        : m_dir(baseFolder() + QStringLiteral("/brantel-XXXXXX")) {}

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    static QString baseFolder() {
        const QString base = qEnvironmentVariable("BRANTEL_TEST_TMP", QStringLiteral(BRANTEL_TEST_TMP_DEFAULT));
        QDir().mkpath(base);
        return base;
    }

    QTemporaryDir m_dir;
};

} // namespace testing_support
