#include "file_manager/main_window/shelver_templates.h"

#include <QFileInfo>

#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/name_endings.h"
#include "common/file_dialogs/templates_window.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {
constexpr int kTemplatesButtonColour = 498, kTemplatesButtonsInColour = 705, kTemplatesWindows10Style = 706;
}  // namespace

bool templateViewedByType(const QString &path) {
  return endsWithAnyOf(path, {".ppt", ".pps", ".pptx", ".xls", ".xlsx", ".htm", ".html", ".xhtml", ".dbf", ".pub"});
}

TemplatesForm shelverTemplatesForm(frmFileManager &main) {
  frmFileManager *m = &main;
  TemplatesForm form;
  form.fileManager = true;
  form.pickFile = [m](const QString &title, const QString &pattern, const QString &proposed, bool save) {
    return pickShelverFile(*m, title, pattern, proposed, save);
  };
  form.viewFile = [m](const QString &path) {
    const QFileInfo info(path);
    m->ops.FileOpName = info.filePath();
    m->ops.FileOpFolder = info.absolutePath() + QLatin1Char('/');
    if (templateViewedByType(path)) {
      LoadFileByType(1, 0, 2);
      return;
    }
    // One internal editor at a time: while it holds a text the template
    // goes to the text editor program.
    if (InternalEditorLoaded()) {
      EditInTextEditor(path);
      return;
    }
    Host &host = Host::current();
    host.SelectedFileName = path;
    host.setValue(QStringLiteral("TextWindowFile"), path);
    host.setValue(QStringLiteral("TextWindowMode"), 0);
    host.showTextWindow();
  };
  form.openedWithProgram = [](const QString &path) {
    if (dispatchContext().recordOpened) dispatchContext().recordOpened(path);
  };
  const ShelverSettings &s = main.settings;
  const qint64 colour = s.number(kTemplatesButtonColour);
  // -1 is no colour, and so is 0, the value of a line never written.
  if (colour > 0 && s.number(kTemplatesWindows10Style) != 1 && s.number(kTemplatesButtonsInColour) == 1)
    form.buttonColour = colour;
  return form;
}

}  // namespace vh::shelver
