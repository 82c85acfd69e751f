#include <QApplication>
#include <QFileInfo>
#include <QMdiSubWindow>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "word_processor/core/file_insert.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/main_window/document_window.h"

namespace vh::scribe {

namespace {

// The tree picker asks for the bucket file, unless a picker is open
// already (the untitled save can come from inside one): then the system's.
QString chooseBucketFileInPicker(QWidget *owner, const QString &current) {
  const QString title = QStringLiteral("Get a Bucket File"), pattern = QStringLiteral("*.rtf;*.doc;*.docx");
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("frmGetFileFromTree") && w->isVisible()) {
      QString folder = QFileInfo(current).absolutePath();
      return ShowWindowsFileDialog(pattern, title, current, folder, 0).file;
    }
  return PickFileFromTree(owner, title, pattern, current, false);
}

}  // namespace

void DocumentWindow::addFileInsertCommands() {
  auto &c = commands_;
  c[QStringLiteral("InsertFile")] = [] { InsertFile(); };
  c[QStringLiteral("mnuInsert_Text_Clack")] = [] { InsertFile(); };
  c[QStringLiteral("mnuFile_Append_Clack")] = [this] {
    AppendToFile(this, [this] {
      // The window's own close, with its save question.
      if (QMdiSubWindow *sub = subWindow()) sub->close();
      else close();
    });
  };
  c[QStringLiteral("AppendToBucketFile")] = [this] {
    BucketFileHooks hooks;
    hooks.chooseBucketFile = [this](const QString &current) { return chooseBucketFileInPicker(window(), current); };
    hooks.viewFile = [](const QString &path) { RunTextEditor(path); };
    hooks.exploreFolder = [](const QString &folder) { OpenSmallExplorer(folder); };
    hooks.saveAs = [this] { saveAsCommand(); };
    AppendToBucketFile(this, hooks);
    TXTextControl1->setFocus();
  };
}

}  // namespace vh::scribe
