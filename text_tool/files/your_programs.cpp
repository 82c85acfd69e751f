#include "text_tool/files/your_programs.h"

#include <QFileInfo>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/current_files.h"
#include "common/file_dialogs/tile_preview.h"
#include "common/quick_view/quick_view_box.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"

namespace vh::workbench {

void ShowCurrentTextFiles(Workbench &wb) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("CurrentFileChosen"), QString());
  frmYourPrograms::showModal(CurrentFilesForm{true}, &wb.main());
  const QString chosen = h.value(QStringLiteral("CurrentFileChosen")).toString();
  h.setValue(QStringLiteral("CurrentFileChosen"), QString());
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) {
    wb.FocusActiveText();
    return;
  }
  wb.FileToOpen = QFileInfo(chosen).absoluteFilePath();
  wb.LoadTextFiles(0);
}

void ShowEmailProgram(Workbench &wb) {
  frmSetYourProg::Options o;
  o.caption = QStringLiteral("Your email program");
  o.label = QString();
  o.storedPath = wb.settings.text(line::EmailProgram);
  o.store = [&wb](const QString &path) { wb.settings.set(line::EmailProgram, path); };
  o.browseTitle = QStringLiteral("Specify your email program");
  o.accepted = [&wb](frmSetYourProg &dialog) {
    QString path = wb.settings.text(line::EmailProgram);
    // A program of another drive's copy of the folders is looked for there.
    if (!path.isEmpty() && !QFileInfo(path).isFile()) {
      path = LocateFileOnAnyDrive(path);
      wb.settings.set(line::EmailProgram, path);
    }
    StartStoredProgram(path, &dialog);
    dialog.accept();
  };
  frmSetYourProg::showModal(o, &wb.main());
  wb.FocusActiveText();
}

void ShowTileLargeView(QWidget *parent) {
  TileShowForm form;
  form.textTool = true;
  form.pageViewer = [](QWidget *owner, const QString &path) -> QWidget * {
    auto *box = new QuickViewBox(owner);
    box->showFile(path);
    return box;
  };
  frmTileShow::showModal(form, parent);
}

}  // namespace vh::workbench
