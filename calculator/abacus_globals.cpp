#include "calculator/abacus_globals.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <memory>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"

namespace vh::abacus {

namespace {
std::unique_ptr<Globals> &globalsSlot() {
  static std::unique_ptr<Globals> g;
  return g;
}
}  // namespace

Globals::Globals() { declareAbacusSettings(settings, programFolder()); }

Globals &G() {
  auto &g = globalsSlot();
  if (!g) g = std::make_unique<Globals>();
  return *g;
}

void resetGlobals() { globalsSlot() = std::make_unique<Globals>(); }

int Globals::decimals() const {
  // The stored 0 is also the value of a precision never chosen: results
  // then show two decimals, as they do before the precision is first set,
  // rather than losing their fraction.
  const qint64 d = number(line::Precision);
  return d >= 1 && d <= 8 ? int(d) : 2;
}

void Globals::ReadSettings() {
  const QString path = settingsPath();
  if (!QFileInfo(path).isFile()) {
    ShowSettingsFileMissing(path);
    return;
  }
  settings.readFile(path);
  // The shipped file names the program's own files without a folder; one
  // kept on Windows names them "C:\...": read and written where the drive
  // table puts them, not under a name of that form in the current folder.
  for (int l : {line::TextBoxFile, line::GridFile}) settings.setValue(l, pathInProgramFolder(settings.text(l)));
  for (int l : {line::TextBoxFile, line::GridFile, line::RunListFile})
    if (hasWindowsDriveForm(settings.text(l))) settings.setValue(l, nativeFormPath(settings.text(l)));
}

bool Globals::WriteSettings() {
  QString error;
  if (settings.writeFile(settingsPath(), &error)) return true;
  ReportSaveFailure(settingsPath(), error);
  return false;
}

FileDialogRequest requestOnPath(bool save, const QString &title, const QString &filter, const QString &current) {
  FileDialogRequest r;
  r.kind = save ? FileDialogRequest::Save : FileDialogRequest::Open;
  r.title = title;
  r.filters = dialogFilters(filter);
  r.fileName = QFileInfo(current).fileName();
  r.initialFolder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
  return r;
}

QString readDataFile(const QString &path, const QString &into, QByteArray *bytes) {
  bytes->clear();
  const QString tooLarge =
      QStringLiteral("It is larger than the %1 takes (%2 MB).").arg(into).arg(kMaxDataFileBytes >> 20);
  if (QFileInfo(path).isFile() && QFileInfo(path).size() > kMaxDataFileBytes) return tooLarge;
  QString error;
  // A file that grows while it is read is held to the same limit.
  const ListPartCheck withinLimit = [&tooLarge](QByteArrayView part, qint64 offset) {
    return offset + part.size() > kMaxDataFileBytes ? tooLarge : QString();
  };
  switch (readListFileBytes(path, bytes, &error, withinLimit)) {
    case ListFileStatus::Ok: return QString();
    case ListFileStatus::Missing: return QStringLiteral("It does not exist.");
    case ListFileStatus::ReadError: break;
  }
  // A folder, a device or a pipe: the reason says it whole.
  if (!QFileInfo(path).isFile() || error == tooLarge) return error;
  return QStringLiteral("It cannot be read: ") + error;
}

void ReportSaveFailure(const QString &path, const QString &reason) { ReportFileError(path, false, reason); }

QString pasteHintText() {
  return QStringLiteral("You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.");
}

void ShowPasteHint() {
  QApplication::beep();
  msgBox(pasteHintText(), mb::OkOnly | mb::Information);
}

void clipWithHint(const QString &text) {
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  ShowPasteHint();
}

}  // namespace vh::abacus
