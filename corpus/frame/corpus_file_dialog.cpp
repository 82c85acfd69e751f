#include "corpus/frame/corpus_file_dialog.h"

#include <QDir>

#include "common/core/file_helpers.h"
#include "corpus/frame/corpus_settings.h"

namespace vh::corpus {

namespace {
FileDialogRunner &fileDialogRunner() {
  static FileDialogRunner r;
  return r;
}
OwnFileInterface &ownInterface() {
  static OwnFileInterface f;
  return f;
}
QString &lastFilter() {
  static QString f;
  return f;
}
const QString kAllFiles = QStringLiteral("All files (*.*)|*.*");

QStringList systemDialog(const FileDialogAsk &ask) {
  FileDialogRequest r;
  r.kind = ask.folder    ? FileDialogRequest::Folder
           : ask.saving  ? FileDialogRequest::Save
           : ask.multiple ? FileDialogRequest::OpenMany
                          : FileDialogRequest::Open;
  r.title = ask.title;
  r.fileName = ask.proposedName;
  r.filters = dialogFilters(ask.filter);
  r.defaultSuffix = ask.defaultSuffix;
  const std::optional<QString> chosen = RunFileDialog(r);
  if (!chosen || chosen->isEmpty()) return {};
  return ask.multiple ? splitMultipleChoice(*chosen) : QStringList{*chosen};
}
}  // namespace

void setFileDialogRunner(FileDialogRunner r) { fileDialogRunner() = std::move(r); }

QStringList askStandardFileDialog(const FileDialogAsk &ask) {
  return fileDialogRunner() ? fileDialogRunner()(ask) : systemDialog(ask);
}

QString listFileFilter() { return QStringLiteral("List files (*.lst)|*.lst|") + kAllFiles; }

QString textFileFilter() {
  return QStringLiteral("RTF text files (*.rtf)|*.rtf|Text files (*.txt)|*.txt|List files (*.lst)|*.lst|") + kAllFiles;
}

QString fileDialogFilter(int mode) {
  const QString &all = kAllFiles;
  switch (mode) {
    case 0: return QStringLiteral("Dataset files (*.vhx)|*.vhx|") + all;
    case 1: return QStringLiteral("Databases (*.dbf)|*.dbf|") + all;
    case 2: case 3: return QStringLiteral("Image file (*.jpg)|*.jpg|") + all;
    case 4: return QStringLiteral("History file, list of forms (*.lst)|*.lst|") + all;
    case 5: case 14: return QStringLiteral("Search profile file (*.spr)|*.spr|") + all;
    case 6: case 66: return listFileFilter();
    case 7: case 12: return QStringLiteral("Reloadable Table Editor file (*.tbx)|*.tbx|") + all;
    case 8: case 13: case 15: case 16: case 99: return all;
    case 9: return QStringLiteral("Programs (*.exe)|*.exe|") + all;
    case 10: case 19: return QStringLiteral("Hypertext (internet) files (*.htm)|*.htm|") + all;
    case 17: case 18: return textFileFilter();
    case 68: return QStringLiteral("List of selections (*.sel)|*.sel|") + all;
    default: return QString();
  }
}

QString fileDialogTitle(int mode, bool saving) {
  if (saving) return QStringLiteral("Specify a name for the file to be saved");
  switch (mode) {
    case 8: return QStringLiteral("Select file(s) to load");
    case 99: return QStringLiteral("Directory lister");
    case 18: return QStringLiteral("Get text file to associate with corpus");
    case kFileModeOutputFolder: return QStringLiteral("Select folder to use as output target");
    default: return QStringLiteral("Select a file to load");
  }
}

void showWindowsFileDialog(FileDialogState &s) {
  s.ChosenFile.clear();
  FileDialogAsk ask;
  const QString filter = fileDialogFilter(s.FileDialogMode);
  if (!filter.isEmpty()) lastFilter() = filter;
  ask.filter = lastFilter();
  ask.saving = s.FileDialogSaving == 1;
  ask.multiple = !ask.saving && s.FileDialogMode == 8;
  ask.folder = !ask.saving && s.FileDialogMode == kFileModeOutputFolder;
  ask.title = fileDialogTitle(s.FileDialogMode, ask.saving);
  ask.proposedName = s.FileDialogFileName;
  const QStringList chosen = askStandardFileDialog(ask);
  s.FileDialogSaving = 0;
  if (chosen.isEmpty()) {
    s.DialogResult = 0;
    s.ChosenFiles.clear();
    s.ChosenFileCount = 0;
    return;
  }
  s.ChosenFiles = chosen;
  s.ChosenFileCount = int(chosen.size());
  s.ChosenFile = chosen.first();
  if (s.FileDialogMode != 8 || ask.saving) s.FileDialogFileName = s.ChosenFile;
  s.DirectLoadMode = s.ChosenFile.toUpper().contains(QLatin1String(".VHX")) ? 0 : 1;
  s.DialogResult = 1;
}

QStringList splitMultipleChoice(const QString &answer) {
  const QStringList parts = answer.split(QChar(0), Qt::SkipEmptyParts);
  if (parts.size() < 2) return parts;
  QString folder = parts.first();
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  QStringList paths;
  for (qsizetype i = 1; i < parts.size(); ++i) paths << folder + parts[i];
  return paths;
}

void setOwnFileInterface(OwnFileInterface f) { ownInterface() = std::move(f); }

void runFileDialogRequest(FileDialogState &state, CorpusSettings &settings, QWidget *owner) {
  const QString before = QDir::currentPath();
  if (settings.number(line::NoOwnFileInterface) == 1 || !ownInterface()) {
    showWindowsFileDialog(state);
    if (state.FileDialogMode == kFileModeOutputFolder && state.DialogResult == 1)
      settings.set(line::OutputFolder, state.ChosenFile);
  } else {
    ownInterface()(state, settings, owner);
  }
  QDir::setCurrent(before);
}

QString requestedFile(const FileDialogState &state, bool saving) {
  if (state.DialogResult != 1) return QString();
  return saving ? state.FileDialogFileName : state.ChosenFile;
}

void showDirectoryLister(FileDialogState &state, CorpusSettings &settings, QWidget *owner) {
  state.FileDialogMode = 99;
  runFileDialogRequest(state, settings, owner);
}

}  // namespace vh::corpus
