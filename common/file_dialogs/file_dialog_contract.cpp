#include "common/file_dialogs/file_dialog_contract.h"

#include <QDir>
#include <QFileInfo>

#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/text_helpers.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"

namespace vh {

QString fileDialogTitle(int mode, int saveMode) {
  switch (mode) {
    case fdmode::ListFile:
    case fdmode::TableFile: return QStringLiteral("Select a list file");
    case fdmode::YourProgram: return QStringLiteral("Select your program");
    case fdmode::InsertFile: return QStringLiteral("Select a file to insert into the current one");
    case fdmode::GraphicsProgram: return QStringLiteral("Select a graphics program");
    case fdmode::WordList: return QStringLiteral("Select a word list");
    case fdmode::StopWordList: return QStringLiteral("Select a stop-word list");
    case fdmode::ViewOnly: return QStringLiteral("View files");
    case fdmode::SetFolder: return QStringLiteral("Set folder for backup files");
    case fdmode::SavePdf: return QStringLiteral("Save PDF to disk");
    case fdmode::Lister: return QStringLiteral("Directory lister");
    default: break;
  }
  if (saveMode == fdsave::Save) return QStringLiteral("Specify a name for the file to save");
  if (saveMode == fdsave::Append) return QStringLiteral("Choose file to append data to");
  return QStringLiteral("Select a file to load");
}

QString acceptCaption(int mode, int saveMode) {
  if (mode == fdmode::SetFolder) return QStringLiteral("&Set folder");
  if (mode == fdmode::SavePdf) return QStringLiteral("&Save file");
  const bool bySaveMode = mode == fdmode::Ordinary || mode == fdmode::InsertFile || mode == fdmode::GraphicsProgram ||
                          mode == fdmode::WordList || mode == fdmode::StopWordList || mode == fdmode::CustomPattern;
  if (bySaveMode) {
    switch (saveMode) {
      case fdsave::Save: return QStringLiteral("&Save file");
      case fdsave::Append: return QStringLiteral("&Append");
      case fdsave::Return: return QStringLiteral("&Return");
      default: break;
    }
  }
  return QStringLiteral("&Load file(s)");
}

QString proceedTooltip(int saveMode) {
  switch (saveMode) {
    case fdsave::Save: return QStringLiteral("Save file to disk");
    case fdsave::Append: return QStringLiteral("Append text to file");
    case fdsave::Return: return QStringLiteral("Return to text");
    default: return QStringLiteral("Proceed with operation");
  }
}

bool acceptHidden(int mode) { return mode == fdmode::Lister; }
bool acceptEnabled(int mode) { return mode != fdmode::ViewOnly && mode != fdmode::Lister; }

QString listingTitleSuffix(int fileCount, double totalBytes) {
  return QStringLiteral("  ( %1 files, size: %2 )").arg(fileCount).arg(formatNumber(totalBytes, QStringLiteral("###,###,###")));
}

QStringList standardPatterns() {
  return {QStringLiteral("*.*"),
          QStringLiteral("*.rtf"),
          QStringLiteral("*.doc;*.docx"),
          QStringLiteral("*.rtf;*.doc;*.docx"),
          QStringLiteral("*.lst;*.cfl;*.txt;*.asc"),
          QStringLiteral("*.pdf"),
          QStringLiteral("*.htm;*.html;*.xhtml"),
          QStringLiteral("*.exe"),
          QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"),
          QStringLiteral("*.xls;*.xlsx"),
          QStringLiteral("*.ppt;*.pptx"),
          QStringLiteral("*.dbf;*.tbx;*.mdb;*.accdb"),
          QStringLiteral("*.wav;*.mp3"),
          QStringLiteral("*.mp4;*.flv;*.mpg;*.mpeg")};
}

QStringList standardPatternsWithoutSuiteFiles() {
  QStringList patterns = standardPatterns();
  patterns.replace(4, QStringLiteral("*.lst;*.txt;*.asc"));
  patterns.replace(11, QStringLiteral("*.dbf;*.mdb;*.accdb"));
  return patterns;
}

static bool isFolder(const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

QString chooseStartFolder(const QString &defaultFolder, int saveMode, const QString &targetFolder,
                          const QString &lastFolder, const QString &currentFolder) {
  if (isFolder(defaultFolder)) return QDir::cleanPath(defaultFolder);
  const bool saving = saveMode == fdsave::Save || saveMode == fdsave::Append || saveMode == fdsave::Return;
  // A target that no longer exists falls through like every other candidate.
  if (saving && isFolder(targetFolder)) return QDir::cleanPath(targetFolder);
  if (isFolder(lastFolder)) return QDir::cleanPath(lastFolder);
  return currentFolder;
}

QString bareSaveName(const QString &proposed) {
  const qsizetype cut = qMax(proposed.lastIndexOf(QLatin1Char('\\')), proposed.lastIndexOf(QLatin1Char('/')));
  return proposed.mid(cut + 1);
}

bool checkSaveName(const QString &name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty() || trimmed == QLatin1String(".") || trimmed == QLatin1String("..")) {
    msgBox(QStringLiteral("You must enter at least one character as a name."), mb::OkOnly | mb::Exclamation);
    return false;
  }
  // The forbidden characters include both separators, so a checked name
  // cannot climb out of the listed folder.
  return CheckFileNameCharacters(name);
}

QString joinFolderName(const QString &folder, const QString &name) {
  if (folder.endsWith(QLatin1Char('/'))) return folder + name;
  return folder + QLatin1Char('/') + name;
}

bool isForeignType(const QString &path) {
  QString p = path;
  p.remove(QLatin1Char('"'));
  p = p.toUpper();
  // The calling program's own types (the database editor's tables) are
  // handed back to it, not sent to another program.
  const QStringList native = Host::current().value(QStringLiteral("NativeExtensions")).toString().toUpper().split(
      QLatin1Char(';'), Qt::SkipEmptyParts);
  for (const QString &ext : native)
    if (p.endsWith(QLatin1Char('.') + ext.trimmed())) return false;
  static const char *const endings[] = {".ASP", ".CGI", ".PHP", ".DBF", ".MDB", ".ACCDB", ".DOX",
                                        ".XLS", ".PPT", ".PPTX", ".PUB", ".JPG", ".BMP", ".GIF",
                                        ".TIF", ".PNG", ".ICO", ".WAV", ".MP3", ".PDF",
                                        // Other pictures, videos and sounds are no texts either: loaded
                                        // as text, a save would write text over them.
                                        ".JPEG", ".TIFF", ".WEBP", ".MP4", ".M4V", ".MPG", ".MPEG", ".AVI",
                                        ".MOV", ".WMV", ".FLV", ".MKV", ".OGG", ".FLAC", ".WMA", ".M4A"};
  for (const char *e : endings)
    if (p.endsWith(QLatin1String(e))) return true;
  const QString own = Host::current().setting(QStringLiteral("OwnExtension")).toString().trimmed().toUpper();
  return !own.isEmpty() && p.endsWith(QLatin1Char('.') + own);
}

static std::function<void(const QString &)> &foreignOpener() {
  static std::function<void(const QString &)> opener;
  return opener;
}

void setForeignFileOpener(std::function<void(const QString &path)> opener) { foreignOpener() = std::move(opener); }

void openForeignFile(const QString &path) {
  if (foreignOpener()) {
    foreignOpener()(path);
    return;
  }
  // Mode 1: a chosen file is opened even where the user views files with
  // a program of their own.
  OpenByExtension(path, 1);
}

void FileDialogContract::begin() { cancel(); }

void FileDialogContract::acceptSave(const QString &path) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("FileDialogSaveName"), path);
  h.ChosenFile = path;
  h.DialogResult = 1;
}

void FileDialogContract::acceptAppend(const QString &path) {
  Host &h = Host::current();
  h.ChosenFile = path;
  h.DialogResult = 1;
}

void FileDialogContract::acceptFolder(const QString &folder) {
  Host &h = Host::current();
  h.ChosenFolder = folder;
  h.MarkedFileCount = 0;
  h.DialogResult = 1;
}

bool FileDialogContract::takeFiles(const QString &folder, const QStringList &names, int mode,
                                   const QString &pattern) {
  Host &h = Host::current();
  h.MarkedFileCount = 0;
  h.ChosenFiles.clear();
  h.DialogResult = 0;
  const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
  for (const QString &name : names) {
    QString trimmed = name;
    while (!trimmed.isEmpty() && trimmed.back().isSpace()) trimmed.chop(1);
    if (trimmed.isEmpty()) continue;
    const QString path = prefix + name;
    h.ChosenFolder = prefix;
    h.setValue(QStringLiteral("ChosenFileName"), name);
    const FileDialogForm *form = fileDialogForm();
    const bool foreign = form && form->foreignType ? form->foreignType(path) : isForeignType(path);
    if ((!form || form->opensForeignFiles) && foreign) {
      // The file goes to its own program and nothing is handed back: a
      // later cancel must not return it, so no result keeps it.
      h.MarkedFileCount = 0;
      h.ChosenFiles.clear();
      h.ChosenFile.clear();
      h.ChosenFolder.clear();
      h.SelectedFileFolder = prefix;
      h.SelectedFileName = path;
      h.DialogResult = 0;
      openForeignFile(path);
      return false;
    }
    h.ChosenFile = path;
    h.ChosenFiles.append(path);
    ++h.MarkedFileCount;
    h.DialogResult = 1;
  }
  if (h.MarkedFileCount == 0) {
    h.ChosenFile.clear();
    h.ChosenFolder.clear();
  }
  if (mode == fdmode::Ordinary) h.setValue(QStringLiteral("LastLoadPattern"), pattern);
  return true;
}

void FileDialogContract::cancel() {
  Host &h = Host::current();
  h.DialogResult = 0;
  h.ChosenFile.clear();
  h.ChosenFolder.clear();
  h.ChosenFiles.clear();
  h.MarkedFileCount = 0;
}

}  // namespace vh
