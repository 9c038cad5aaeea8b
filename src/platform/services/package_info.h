#pragma once

#include <QString>

// What the installed program says about itself.
class PackageInfo {
public:
    virtual ~PackageInfo() = default;

    virtual QString versionName() const = 0;
    virtual QString buildNumber() const = 0;
};

// The version this program was built as, from the build's own configuration.
class BuildPackageInfo final : public PackageInfo {
public:
    QString versionName() const override;
    QString buildNumber() const override;
};
