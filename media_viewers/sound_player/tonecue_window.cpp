#include "media_viewers/sound_player/tonecue_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"

namespace vh::tonecue {

QString settingsPath() { return QDir(programFolder()).filePath(QStringLiteral("ToneCue.ini")); }

void declareToneCueSettings(PositionalSettings &settings) {
  settings.setLoneCrKeepsNextByte(true);
  settings.declare(line::PlayerTop, SettingType::Int32);
  settings.declare(line::PlayerLeft, SettingType::Int32);
  settings.declare(line::AutoReplay, SettingType::Int16);
  settings.declare(line::SoundFolder, SettingType::Text);
  settings.declare(line::Kept5, SettingType::Int16);
  settings.declare(line::WidthMode, SettingType::Int32);
}

ToneCueWindow::ToneCueWindow() : frmToneCue(nullptr, Menus::Program), settings(kSettingsLines) {
  declareToneCueSettings(settings);
  setWindowTitle(QStringLiteral("ToneCue"));
  resize(twipsToPixels(kWindowWidthTwips), twipsToPixels(kWindowHeightTwips));
}

void ToneCueWindow::ReadParameterFile() {
  const QString path = settingsPath();
  if (!QFileInfo(path).isFile()) {
    // The corpus program's form of the box, which this program compiles in.
    ShowSettingsFileMissing(path, CannotLocateForm::Short);
    return;
  }
  settings.readFile(path);
  // A shipped file names the program folder as "." so that a copied
  // program finds its own.
  settings.setValue(line::SoundFolder, pathInProgramFolder(settings.text(line::SoundFolder)));
}

bool ToneCueWindow::SaveParameterFile() {
  const TwipsRect place = placementOf(this);
  settings.setValue(line::PlayerTop, place.top);
  settings.setValue(line::PlayerLeft, place.left);
  QString error;
  // Whole or not at all: the old file stays until the new one is complete.
  if (settings.writeFile(settingsPath(), &error)) return true;
  ReportSaveDeleteFailure(settingsPath(), false, error, FailureWording::ReasonSentence);
  return false;
}

void ToneCueWindow::setAutoReplay(int on) {
  settings.setValue(line::AutoReplay, on);
  ReplayOnEnd = on == 1;
  player()->setLoop(on == 1);
}

void ToneCueWindow::startUp(const QString &commandLine) {
  SoundFile.clear();
  settings.setValue(line::SoundFolder, programFolder());
  settings.setValue(line::AutoReplay, 0);
  ReadParameterFile();
  QString file;
  if (!commandLine.isEmpty()) {
    file = QDir::current().absoluteFilePath(commandLine);
  } else if (const QString folder = settings.text(line::SoundFolder); !folder.isEmpty() && QFileInfo(folder).isDir()) {
    QDir::setCurrent(folder);
  }
  restoreWindowPlacement(this,
                         TwipsRect{int(settings.number(line::PlayerLeft)), int(settings.number(line::PlayerTop)),
                                   kWindowWidthTwips, kWindowHeightTwips},
                         this);
  setAutoReplay(int(settings.number(line::AutoReplay)));
  SoundFile = file;
  // A file named that is not there is said; the window stays for "&Open file".
  if (!file.isEmpty() && !QFileInfo(file).isFile()) {
    ShowCannotLocate(file, CannotLocateForm::Brief);
    return;
  }
  PlayFile(file);
}

void ToneCueWindow::OpenFile() {
  if (!SoundFile.isEmpty() && SoundFile.contains(QLatin1Char('/'))) {
    const QString folder = SoundFile.left(SoundFile.lastIndexOf(QLatin1Char('/')));
    if (QFileInfo(folder).isDir()) QDir::setCurrent(folder.isEmpty() ? QStringLiteral("/") : folder);
  }
  FileDialogRequest request;
  request.title = QStringLiteral("Load a sound file to play");
  request.initialFolder = QDir::currentPath();
  request.filters = dialogFilters(QStringLiteral("Wave files (*.wav)|*.wav|MP3 files (*.mp3)|*.mp3"));
  const std::optional<QString> chosen = RunFileDialog(request);
  if (!chosen || chosen->isEmpty()) return;
  SoundFile = *chosen;
  PlayFile(*chosen);
}

void ToneCueWindow::PlayMode() {
  const bool on = settings.number(line::AutoReplay) == 1;
  const int answer = msgBox(QStringLiteral("Automatically replay sound files ?\r\n\r\nCurrent setting :     ") +
                                (on ? QStringLiteral("YES") : QStringLiteral("NO")) + QStringLiteral("\r\n"),
                            mb::YesNo | mb::Question, QString(), this);
  setAutoReplay(answer == mb::Yes ? 1 : 0);
}

void ToneCueWindow::ApplyWidthMode() {
  settings.setValue(line::WidthMode, settings.number(line::WidthMode) != 1 ? 1 : 0);
  const std::optional<TwipsRect> area = workAreaOf(this);
  if (!area) return;
  TwipsRect place = placementOf(this);
  if (settings.number(line::WidthMode) == 1) {
    settings.setValue(line::PlayerTop, place.top);
    settings.setValue(line::PlayerLeft, place.left);
    // At the bottom of the work area, wherever the work area begins.
    place = {area->left, area->top + area->height - place.height, area->width, place.height};
  } else {
    place.width = kNormalWidthTwips;
    if (settings.number(line::PlayerTop) != 0 || settings.number(line::PlayerLeft) != 0) {
      place.top = int(settings.number(line::PlayerTop));
      place.left = int(settings.number(line::PlayerLeft));
    } else {
      place.top = area->top + area->height - place.height - 400;
      place.left = (area->width - place.width) / 2 + area->left;
    }
  }
  applyPlacement(this, place);
  MediaPlayer1->show();
}

void ToneCueWindow::closeEvent(QCloseEvent *event) {
  settings.setValue(line::SoundFolder, QDir::currentPath());
  SaveParameterFile();
  event->accept();
}

}  // namespace vh::tonecue
