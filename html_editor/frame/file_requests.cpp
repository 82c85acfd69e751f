// File dialog requests: the standard dialog on the request fields, the
// directory lister, the choice between the two dialogs and the choosers
// of the list files; and the colouring the frame asks of its windows.

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "html_editor/frame/html_colour.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"

namespace vh::pagewright {

int &Pagewright::DialogResult() { return Host::current().DialogResult; }

int Pagewright::UseWindowsDialogs() const { return int(settings.number(line::UseWindowsDialogs)); }

bool Pagewright::IsFormLoaded(const QString &name) { return vh::IsFormLoaded(name); }

void Pagewright::ShowFileDialog() {
  if (UseWindowsDialogs() == 1)
    ShowStandardFileDialog();
  else
    ShowOwnFileDialog();
  PickerPattern.clear();
}

namespace {

// The standard dialog's filter for a kind; kinds without one keep the
// filter of the last use.
QString standardFilter(int kind, QString &lastFilter) {
  static const QString all = QStringLiteral("All files (*.*)|*.*");
  QString front;
  switch (kind) {
    case 0: front = QStringLiteral("HTM(L)/XML files (*.htm[l];*xml)|*.htm;*.html;*.xhtml;*.xml|"); break;
    case 1: front = QStringLiteral("History file (*.hst)|*.hst|"); break;
    case 2: front = QStringLiteral("Image file (*.jpg)|*.jpg;*.jpeg|"); break;
    case 3: front = QStringLiteral("Text array file (*.tar)|*.tar|"); break;
    case 4: front = QStringLiteral("List file (*.lst)|*.lst|"); break;
    case 5: front = QStringLiteral("Programs (*.exe)|*.exe|"); break;
    case 6: front = QStringLiteral("Image file (*.jpg)|*.jpg|"); break;
    case 7: front = QStringLiteral("Databases (*.dbf)|*.dbf|"); break;
    case 8: break;
    case 20: front = QStringLiteral("Rich Text Format files (*.rtf)|*.rtf|"); break;
    default: return lastFilter.isEmpty() ? all : lastFilter;
  }
  lastFilter = front + all;
  return lastFilter;
}

}  // namespace

void Pagewright::ShowStandardFileDialog() {
  if (UseWindowsDialogs() != 1) return;
  Host &h = Host::current();
  FileToOpen.clear();
  FileDialogRequest request;
  request.filters = dialogFilters(standardFilter(FileDialogKind, standardFilter_));
  request.initialFolder = QDir::currentPath();
  if (FileDialogSaveMode == 1) {
    request.kind = FileDialogRequest::Save;
    request.title = QStringLiteral("Specify a name for the file to be saved");
    // The suggestion may be a bare name (in the current folder), a full
    // path or a name in Windows form: the dialog opens in its folder with
    // its name, never in the current folder under a path made of both.
    const QString suggested = hasWindowsDriveForm(FileDialogName) ? nativeFormPath(FileDialogName) : FileDialogName;
    request.fileName = QFileInfo(suggested).fileName();
    request.initialFolder = QFileInfo(QDir::current(), suggested).absolutePath();
  } else if (FileDialogKind == 8) {
    request.kind = FileDialogRequest::Open;
    request.title = QStringLiteral("Directory lister");
  } else {
    request.kind = FileDialogRequest::OpenMany;
    request.title = QStringLiteral("Select file(s) to load");
  }
  std::optional<QString> answer = RunFileDialog(request);
  // The dialog asks about replacing a file; a link whose target is gone
  // is none, yet the save would make a file wherever it points.
  if (FileDialogSaveMode == 1 && answer && !answer->isEmpty() && !mayWriteThroughDanglingLink(*answer, &main_))
    answer.reset();
  if (!answer || answer->isEmpty()) {
    h.DialogResult = 0;
    if (ChosenFiles.size() > 1) ChosenFiles[1].clear();
    ChosenFileCount = 0;
  } else {
    FileDialogName = *answer;
    const QStringList parts = answer->split(QChar(u'\0'), Qt::SkipEmptyParts);
    ChosenFiles = QStringList{QString()};
    if (parts.size() > 1) {
      // The folder, then each name in it.
      QString folder = parts.first();
      if (QFileInfo(folder).isDir()) QDir::setCurrent(folder);
      if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\'))) folder += QDir::separator();
      for (qsizetype i = 1; i < parts.size(); ++i) ChosenFiles.append(QDir::toNativeSeparators(folder + parts.at(i)));
      FileToOpen = ChosenFiles.value(1);
    } else {
      FileToOpen = QDir::toNativeSeparators(*answer);
      FileDialogName = FileToOpen;
      ChosenFiles.append(FileToOpen);
    }
    ChosenFileCount = int(ChosenFiles.size()) - 1;
    h.DialogResult = 1;
  }
  FileDialogSaveMode = 0;
}

void Pagewright::ShowDirectoryLister() {
  FileDialogKind = 8;
  FileDialogPattern = QStringLiteral("*.*");
  SavedFolder = QDir::currentPath();
  if (UseWindowsDialogs() == 1) {
    ShowStandardFileDialog();
    if (QFileInfo(SavedFolder).isDir()) QDir::setCurrent(SavedFolder);
  } else {
    ShowOwnFileDialog();
  }
}

void Pagewright::AskFileInterface() {
  QApplication::beep();
  const QString present = UseWindowsDialogs() != 0 ? QStringLiteral("NO") : QStringLiteral("YES");
  const int answer = msgBox(QStringLiteral("Use extended file interface ?\r\n\r\nPresent setting   ") + present +
                                QStringLiteral("\r\n\r\n\"No\" = Use the standard Windows interface.\r\n"),
                            mb::YesNo | mb::Question);
  settings.setValue(line::UseWindowsDialogs, answer == mb::Yes ? 0 : 1);
}

void Pagewright::chooseListFile(int kind, const QString &pattern, int kindAfter, int settingsLine) {
  SavedFolder = QDir::currentPath();
  // A path left from an earlier choice must never pass for this one.
  FileToOpen.clear();
  FileDialogKind = kind;
  FileDialogPattern = pattern;
  FileDialogSaveMode = 0;
  DialogResult() = 1;
  ShowFileDialog();
  if (QFileInfo(SavedFolder).isDir()) QDir::setCurrent(SavedFolder);
  FileDialogKind = kindAfter;
  if (DialogResult() == 1 && !FileToOpen.isEmpty()) settings.setValue(settingsLine, FileToOpen);
}

void Pagewright::ChooseTextArrayFile() {
  chooseListFile(3, QStringLiteral("*.lst;*.txt;*.asc;*.tar"), 3, line::TextArray);
}

void Pagewright::ChooseEmailListFile() { chooseListFile(4, QStringLiteral("*.*"), 0, line::EmailList); }

void Pagewright::ChooseWebListFile() {
  chooseListFile(4, QStringLiteral("*.lst;*.txt;*.asc;*.tar"), 0, line::WebList);
}

// --- Colouring -----------------------------------------------------------------------------

void Pagewright::RecolourActiveDocument() {
  if (DocumentWindowBase *w = activeDocument()) w->RecolourSource();
}

QByteArray Pagewright::ColourHtmlAsRtf(const QString &text) const {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QByteArray rtf = colourHtmlAsRtf(text, settings.text(line::DocumentFont), int(settings.number(line::DocumentFontSize)),
                                         settings.number(line::SyntaxColouringOn) != 0);
  QApplication::restoreOverrideCursor();
  return rtf;
}

}  // namespace vh::pagewright
