#include "corpus/corpus_file_dialog.h"

#include <QApplication>
#include <QFileDialog>

namespace vh::corpus {

namespace {
FileDialogRunner &runner() {
  static FileDialogRunner r;
  return r;
}
QString &lastFilter() {
  static QString f;
  return f;
}

// "Name (*.x)|*.x|All files (*.*)|*.*" -> "Name (*.x);;All files (*)".
QString qtFilter(const QString &filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    name.replace(QLatin1String("(*.*)"), QLatin1String("(*)"));
    out << name;
  }
  return out.join(QLatin1String(";;"));
}

QStringList realDialog(const FileDialogAsk &ask) {
  QWidget *parent = QApplication::activeWindow();
  const QString filter = qtFilter(ask.filter);
  if (ask.saving) {
    const QString f = QFileDialog::getSaveFileName(parent, ask.title, ask.proposedName, filter);
    return f.isEmpty() ? QStringList() : QStringList{f};
  }
  if (ask.multiple) return QFileDialog::getOpenFileNames(parent, ask.title, ask.proposedName, filter);
  const QString f = QFileDialog::getOpenFileName(parent, ask.title, ask.proposedName, filter);
  return f.isEmpty() ? QStringList() : QStringList{f};
}
}  // namespace

void setFileDialogRunner(FileDialogRunner r) { runner() = std::move(r); }

QString fileDialogFilter(int mode) {
  const QString all = QStringLiteral("All files (*.*)|*.*");
  switch (mode) {
    case 0: return QStringLiteral("Dataset files (*.vhx)|*.vhx|") + all;
    case 1: return QStringLiteral("Databases (*.dbf)|*.dbf|") + all;
    case 2: case 3: return QStringLiteral("Image file (*.jpg)|*.jpg|") + all;
    case 4: return QStringLiteral("History file, list of forms (*.lst)|*.lst|") + all;
    case 5: case 14: return QStringLiteral("Search profile file (*.spr)|*.spr|") + all;
    case 6: case 66: return QStringLiteral("List files (*.lst)|*.lst|") + all;
    case 7: case 12: return QStringLiteral("Reloadable Table Editor file (*.tbx)|*.tbx|") + all;
    case 8: case 13: case 15: case 16: case 99: return all;
    case 9: return QStringLiteral("Programs (*.exe)|*.exe|") + all;
    case 10: case 19: return QStringLiteral("Hypertext (internet) files (*.htm)|*.htm|") + all;
    case 17: case 18:
      return QStringLiteral("RTF text files (*.rtf)|*.rtf|Text files (*.txt)|*.txt|List files (*.lst)|*.lst|") + all;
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
  ask.title = fileDialogTitle(s.FileDialogMode, ask.saving);
  ask.proposedName = s.FileDialogFileName;
  const QStringList chosen = runner() ? runner()(ask) : realDialog(ask);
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

}  // namespace vh::corpus
