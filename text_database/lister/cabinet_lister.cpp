#include "text_database/lister/cabinet_lister.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>

#include "common/browser_window/browser_window.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"

namespace vh::cabinet {

namespace {
QString &recentFilesListPath() {
  static QString path;
  return path;
}
// The program's "Internet browser"; its "Load file from disk" takes an HTML
// file from the lister, or from the system's dialog when the lister itself
// is open (one lister at a time), and the current folder stays.
BrowserState &cabinetBrowser() {
  static BrowserState state = [] {
    BrowserState s;
    s.finderForm = true;
    s.chooseFile = [] {
      const QString pattern = QStringLiteral("*.htm;*.html;*.xhtml");
      QWidget *owner = QApplication::activeModalWidget();
      const QWidgetList windows = QApplication::topLevelWidgets();
      const bool listerOpen = std::any_of(windows.cbegin(), windows.cend(),
                                          [](QWidget *w) { return dynamic_cast<frmGetFileFromTree *>(w) != nullptr; });
      if (!listerOpen) return AskListerForFile(owner, pattern, QString()).value_or(QString());
      const QString kept = QDir::currentPath();
      FileDialogRequest r;
      r.filters = {QStringLiteral("HTML files (*.htm *.html *.xhtml)")};
      const std::optional<QString> chosen = RunFileDialog(r);
      QDir::setCurrent(kept);
      return chosen.value_or(QString());
    };
    return s;
  }();
  return state;
}

// "View file" of the lister: a shortcut by the desktop's opener, an HTML
// file in the program's browser window, any other by its type or in the
// text window, a large one only when the user wants it.
void viewListedFile(const QString &path) {
  // A file gone since the listing is named, not opened.
  if (!QFileInfo(path).isFile()) {
    ShowCannotLocate(QFileInfo(path).fileName());
    return;
  }
  const QString upper = path.toUpper();
  if (upper.endsWith(QLatin1String(".LNK")) || upper.endsWith(QLatin1String(".URL")) ||
      upper.endsWith(QLatin1String(".PBK"))) {
    openWithDesktop(QUrl::fromLocalFile(path));
    return;
  }
  if (upper.endsWith(QLatin1String(".HTM")) || upper.endsWith(QLatin1String(".HTML")) ||
      upper.endsWith(QLatin1String(".XHTML"))) {
    frmBrowser::showModal(cabinetBrowser(), path, 0, QApplication::activeModalWidget());
    return;
  }
  if (OpenByExtension(path, 1) != 0) return;
  if (!ConfirmLargeFileView(path)) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("TextWindowFile"), path);
  h.setValue(QStringLiteral("TextWindowMode"), 0);
  h.showTextWindow();
}

TreePickerOptions::ListerPrograms &listerPrograms() {
  static TreePickerOptions::ListerPrograms programs;
  return programs;
}
}  // namespace

QStringList cabinetListerPatterns() {
  return {QStringLiteral("*.*"),
          QStringLiteral("*.tbx"),
          QStringLiteral("*.rtf"),
          QStringLiteral("*.doc;*.docx"),
          QStringLiteral("*.rtf;*.doc;*.docx"),
          QStringLiteral("*.lst;*.txt;*.asc"),
          QStringLiteral("*.pdf"),
          QStringLiteral("*.htm;*.html;*.xhtml"),
          QStringLiteral("*.exe"),
          QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"),
          QStringLiteral("*.xls;*.xlsx"),
          QStringLiteral("*.ppt;*.pptx"),
          QStringLiteral("*.dbf")};
}

TreePickerOptions cabinetListerOptions() {
  TreePickerOptions o;
  o.directoryLister = true;
  o.modeValue = QStringLiteral("PickerMode");
  o.patternValue = QStringLiteral("PickerPattern");
  o.titleValue = QStringLiteral("PickerCaption");
  o.proposedValue = QStringLiteral("ProposedFileName");
  o.pathValue = QStringLiteral("ChosenPath");
  o.chosenPathsValue = QStringLiteral("ChosenPaths");
  o.chosenCountValue = QStringLiteral("ChosenCount");
  o.chosenFolderValue = QStringLiteral("ChosenFolder");
  // An empty caption stays empty.
  o.defaultTitle = QString();
  o.patterns = cabinetListerPatterns();
  // The desktop's icon per file type, and programs and launchers their own.
  o.individualIcons = true;
  o.programs = listerPrograms();
  o.viewer = viewListedFile;
  return o;
}

void SetListerPattern(const QString &pattern) {
  Host &h = Host::current();
  h.setSetting(QLatin1String(kPatternRole), pattern);
  h.setValue(QStringLiteral("PickerPattern"), pattern);
}

void ShowCabinetLister(QWidget *owner, std::function<QString(const QString &)> saveNameRule,
                       bool proposedFolderStarts) {
  Host &h = Host::current();
  // The settings line is the pattern the lister shows; where the program
  // binds none, the value the caller set stands.
  if (h.hasSetting(QLatin1String(kPatternRole)))
    h.setValue(QStringLiteral("PickerPattern"), h.setting(QLatin1String(kPatternRole)));
  const QString current = QDir::currentPath();
  TreePickerOptions options = cabinetListerOptions();
  options.saveNameRule = std::move(saveNameRule);
  options.proposedFolderStarts = proposedFolderStarts;
  frmGetFileFromTree::showModal(owner, options);
  QDir::setCurrent(current);
  // What the lister leaves in its pattern ("0") goes back to the line.
  h.setSetting(QLatin1String(kPatternRole), h.value(QStringLiteral("PickerPattern")));
}

void ShowDirectoryLister(QWidget *owner) {
  Host &h = Host::current();
  SetListerPattern(QStringLiteral("*.*"));
  h.setValue(QStringLiteral("PickerCaption"), QStringLiteral("Directory lister"));
  h.setValue(QStringLiteral("PickerMode"), 0);
  h.setValue(QStringLiteral("ChosenPath"), QString());
  ShowCabinetLister(owner);
}

void setListerPrograms(TreePickerOptions::ListerPrograms programs) { listerPrograms() = std::move(programs); }

QString RecentFilesListPath() { return recentFilesListPath(); }
void setRecentFilesListPath(const QString &path) { recentFilesListPath() = path; }

std::optional<QString> AskListerForFile(QWidget *owner, const QString &pattern, const QString &caption, bool save,
                                        const QString &proposed) {
  Host &h = Host::current();
  const QString kept = QDir::currentPath();
  SetListerPattern(pattern);
  h.setValue(QStringLiteral("PickerCaption"), caption);
  h.setValue(QStringLiteral("PickerMode"), save ? 1 : 0);
  h.setValue(QStringLiteral("ProposedFileName"), save ? proposed : QString());
  h.setValue(QStringLiteral("ChosenPath"), QString());
  h.DialogResult = 0;
  ShowCabinetLister(owner);
  h.setValue(QStringLiteral("PickerMode"), 0);
  QDir::setCurrent(kept);
  const QString path = h.DialogResult == 1 ? h.value(QStringLiteral("ChosenPath")).toString() : QString();
  if (path.isEmpty()) return std::nullopt;
  return path;
}

}  // namespace vh::cabinet
