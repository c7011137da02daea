#pragma once
// The About box: title, version, description, copyright line, the legal
// notice, and buttons for the copyright notices, the home page and system
// information.

#include <QDialog>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

#include "ui/help/sys_info.h"

namespace korvane::ui {

// The product home page the About box opens.
inline constexpr const char* kHomePage = "https://korvane.org/";

// "Version " + major.minor.patch of the build.
QString VersionText();

class frmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* parent = nullptr);

    // What "&Korvane Homepage..." uses to open a web address; true when the
    // desktop opened it. QDesktopServices::openUrl unless replaced.
    void setUrlOpener(std::function<bool(const QUrl&)> opener) { urlOpener_ = std::move(opener); }
    // The viewers "&System Info..." looks for and the path it searches; the
    // default list and $PATH unless replaced.
    void setSystemInfoSearch(QList<SystemInfoProgram> candidates, QString searchPath) {
        sysInfoCandidates_ = std::move(candidates);
        sysInfoPath_ = std::move(searchPath);
    }

  private:
    void showCopyrights();
    void openHomePage();
    void StartSysInfo();

    std::function<bool(const QUrl&)> urlOpener_;
    QList<SystemInfoProgram> sysInfoCandidates_;
    QString sysInfoPath_;
};

}  // namespace korvane::ui
