#include "task_launcher/launcher_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/core/custom_program_list.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/text_windows/wallpaper_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "task_launcher/launcher_routines.h"

namespace vh::chore {

PasswordRecordShape launcherPasswordShape() { return {QStringLiteral("$pbkdf2-sha256"), 100000, 7}; }

LauncherSettings::LauncherSettings() : store_(kSettingsLines) {
  using T = SettingType;
  const T types[kSettingsLines] = {
      T::Int32, T::Int32, T::Text,  T::Text,  T::Text,  T::Text,  T::Int16, T::Int16, T::Int16, T::Int32,
      T::Int32, T::Int32, T::Int16, T::Text,  T::Text,  T::Text,  T::Text,  T::Text,  T::Text,  T::Text,
      T::Text,  T::Int32, T::Int32, T::Int32, T::Int32, T::Int16, T::Int16, T::Text,  T::Text,  T::Text,
      T::Int16, T::Text,  T::Text,  T::Text,  T::Text,  T::Text,  T::Int16, T::Int16, T::Int32};
  for (int i = 0; i < kSettingsLines; ++i)
    store_.declare(i + 1, types[i], types[i] == T::Text ? QVariant(QString()) : QVariant(0));
  // A text holding a line break would move every later line.
  store_.setLineBreaksDroppedOnWrite(true);
  // The file is read line by line: a last line whose end an editor dropped
  // is a setting all the same, not one the exit writes back empty.
  store_.setLoneCrKeepsNextByte(true);
}

QString LauncherSettings::defaultPath() {
  return QDir(programFolder()).filePath(QString::fromLatin1(kSettingsFileName));
}

LauncherSettings::ReadOutcome LauncherSettings::ReadParameterFile() {
  unreadableAtStart_ = false;
  if (SettingsPath.isEmpty() || !QFileInfo(SettingsPath).isFile()) {
    ShowCannotLocate(SettingsPath, QString());
    return ReadOutcome::Missing;
  }
  const PositionalSettings::ReadReport report = store_.readFile(SettingsPath);
  if (!report.opened) {
    unreadableAtStart_ = true;
    msgBox(joinLines({QStringLiteral("The settings file cannot be read:"), QString(),
                      QDir::toNativeSeparators(SettingsPath), QString(),
                      QStringLiteral("The launcher starts with its first-start settings and leaves the file "
                                     "as it is.")}),
           mb::OkOnly | mb::Exclamation);
    return ReadOutcome::Unreadable;
  }
  const QString stored = text(line::ReturnPassword);
  if (!stored.isEmpty() && !isPasswordHash(stored, launcherPasswordShape())) {
    SetReturnPassword(stored);
    SaveParameterFile();
  }
  return ReadOutcome::Read;
}

bool LauncherSettings::SaveParameterFile() {
  if (unreadableAtStart_) return false;
  QString error;
  if (store_.writeFile(SettingsPath, &error)) return true;
  ReportSaveDeleteFailure(SettingsPath, false, error, FailureWording::ReasonSentence);
  return false;
}

void LauncherSettings::SetReturnPassword(const QString &plain) {
  set(line::ReturnPassword, hashPassword(plain, launcherPasswordShape()));
}

bool LauncherSettings::CheckReturnPassword(const QString &typed) const {
  return verifyPassword(typed, text(line::ReturnPassword), launcherPasswordShape());
}

void bindLauncherSettings() {
  Host &host = Host::current();
  host.setSettingsStore(&settings().store());
  host.bindSetting(QStringLiteral("OfficeWordProcessor"), line::WordPath);
  host.bindSetting(QStringLiteral("OfficeSpreadsheet"), line::ExcelPath);
  host.bindSetting(QStringLiteral("OfficePresentation"), line::PowerPointPath);
  host.bindSetting(QStringLiteral("OfficePublisher"), line::PublisherPath);
  host.bindSetting(QStringLiteral("OfficeDatabase"), line::AccessPath);
  host.bindSetting(customlistrole::File, line::CustomListFile);
  host.bindSetting(customlistrole::PanelPlace + QStringLiteral(".Top"), line::ProgramsTop);
  host.bindSetting(customlistrole::PanelPlace + QStringLiteral(".Left"), line::ProgramsLeft);
  host.bindSetting(customlistrole::PanelPlace + QStringLiteral(".Height"), line::ProgramsHeight);
  host.bindSetting(customlistrole::PanelPlace + QStringLiteral(".Width"), line::ProgramsWidth);
  host.bindSetting(customlistrole::Grid1Row, line::ProgramsGrid1Row);
  host.bindSetting(customlistrole::Grid2Row, line::ProgramsGrid2Row);
  host.bindSetting(weblistrole::File, line::WebListFile);
  host.bindSetting(weblistrole::Browser1, line::Browser1Path);
  host.bindSetting(weblistrole::Browser2, line::Browser2Path);
  host.bindSetting(weblistrole::Browser3, line::Browser3Path);
  host.bindSetting(weblistrole::BrowserChoice, line::BrowserChoice);
  host.bindSetting(wallpaperrole::File, line::WallpaperFile);
  host.bindSetting(wallpaperrole::Stretch, line::WallpaperStretch);
}

QByteArray shippedLauncherSettings() {
  LauncherSettings s;
  s.set(line::MenuFontName, QStringLiteral("Tahoma"));
  s.set(line::MenuFontSize, 9);
  s.set(line::MainWidth, 18000);
  s.set(line::MainHeight, 1680);
  s.set(line::MainBackColor, 16252927);
  s.set(line::LinkImageSize, 560);
  s.set(line::BrowserChoice, 1);
  s.set(line::ShowLinkBar, 1);
  s.set(line::LinkBarWidth, 18000);
  return s.serialize();
}

LauncherSettings &settings() {
  static LauncherSettings record;
  return record;
}

}  // namespace vh::chore
