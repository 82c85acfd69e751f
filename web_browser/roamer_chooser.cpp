#include "web_browser/roamer_chooser.h"

#include "common/core/host.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/file_dialogs/file_dialog_runner.h"
#include "common/platform/system/vb_format.h"

namespace vh::roamer {

namespace {
const QString kKind = QStringLiteral("ChooserKind");
int chooserKind() { return Host::current().value(kKind, chooserkind::Open).toInt(); }
}  // namespace

QStringList chooserPatterns() {
  // The suite's fourteen, without the suite's own list and table files.
  QStringList patterns = standardPatterns();
  patterns.replace(4, QStringLiteral("*.lst;*.txt;*.asc"));
  patterns.replace(11, QStringLiteral("*.dbf;*.mdb;*.accdb"));
  return patterns;
}

QString chooserTitle(int kind, int fileCount, double totalBytes) {
  const QString count = QString::number(fileCount);
  QString title;
  switch (kind) {
    case chooserkind::SaveCurrent: title = QStringLiteral("Save current file  ( ") + count; break;
    case chooserkind::SaveScreen: title = QStringLiteral("Save screen to image file  ( ") + count; break;
    case chooserkind::Lister: title = QStringLiteral("Directory lister  ( ") + count; break;
    default: title = QStringLiteral("Retrieve a file  ( ") + count; break;
  }
  return title + QStringLiteral(" files matching *.*") + QStringLiteral("  |  Total size: ") +
         formatNumber(totalBytes, QStringLiteral("###,###,###"));
}

void installRoamerChooser() {
  FileDialogForm form;
  form.patterns = [](int) { return chooserPatterns(); };
  form.listingTitle = [](int, int, int fileCount, double totalBytes) {
    return chooserTitle(chooserKind(), fileCount, totalBytes);
  };
  form.acceptCaption = [](int mode, int saveMode) {
    if (mode == fdmode::Lister) return QStringLiteral("Exit");
    return saveMode == fdsave::Save ? QStringLiteral("&Save") : QStringLiteral("&Load");
  };
  // The browser shows every file it is given; other programs' files open
  // in a tab as the page engine shows them.
  form.opensForeignFiles = false;
  form.keepsPattern = true;
  form.typeColumn = true;
  form.focusListAtStart = false;
  form.nameShare = 21.0 / 48;
  form.sizeShare = 1.0 / 9;
  form.modifiedShare = 1.0 / 5;
  setFileDialogForm(form);
}

QStringList chooseFilesToOpen(QWidget *parent) {
  Host &h = Host::current();
  h.setValue(kKind, chooserkind::Open);
  h.FileDialogMode = fdmode::Ordinary;
  h.FileDialogSaveMode = fdsave::Load;
  h.DialogResult = 0;
  h.ChosenFiles.clear();
  runOwnFileDialog(parent);
  return h.DialogResult == 1 ? h.ChosenFiles : QStringList();
}

void showDirectoryLister(QWidget *parent) {
  Host &h = Host::current();
  h.setValue(kKind, chooserkind::Lister);
  h.FileDialogMode = fdmode::Lister;
  h.FileDialogSaveMode = fdsave::Load;
  runOwnFileDialog(parent);
  h.setValue(kKind, chooserkind::SaveCurrent);
}

}  // namespace vh::roamer
