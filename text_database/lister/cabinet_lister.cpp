#include "text_database/lister/cabinet_lister.h"

#include <QDir>

#include "common/core/host.h"

namespace vh::cabinet {

namespace {
QString &recentFilesListPath() {
  static QString path;
  return path;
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
  return o;
}

void ShowCabinetLister(QWidget *owner) {
  const QString current = QDir::currentPath();
  frmGetFileFromTree::showModal(owner, cabinetListerOptions());
  QDir::setCurrent(current);
}

void ShowDirectoryLister(QWidget *owner) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("PickerPattern"), QStringLiteral("*.*"));
  h.setValue(QStringLiteral("PickerCaption"), QStringLiteral("Directory lister"));
  h.setValue(QStringLiteral("PickerMode"), 0);
  h.setValue(QStringLiteral("ChosenPath"), QString());
  ShowCabinetLister(owner);
}

QString RecentFilesListPath() { return recentFilesListPath(); }
void setRecentFilesListPath(const QString &path) { recentFilesListPath() = path; }

}  // namespace vh::cabinet
