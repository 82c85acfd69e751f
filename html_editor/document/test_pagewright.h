#pragma once
// Tests only: VH_Pagewright's main window with its host and its document
// windows in a temporary program folder.

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "common/core/file_helpers.h"
#include "common/core/altered_files_window.h"
#include "common/core/host.h"
#include "common/core/load_list_window.h"
#include "common/core/saved_files_report.h"
#include "common/file_dialogs/templates_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/exit_confirmation.h"
#include "html_editor/document/doc_form.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright_host.h"

namespace vh::pagewright::test {

// Before the application object: the browser view's needs.
inline const bool kPreviewEngineReady = [] {
  preparePreviewEngine();
  return true;
}();

class PagewrightTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    frame = std::make_unique<frmMDIParent>();
    host = std::make_unique<PagewrightHost>(*frame);
    Host::install(host.get());
    installDocumentWindows(frame->GLOBAL);
    // No file window ever waits for a user: unless a test says otherwise,
    // the picker is closed at once and the system's dialog cancelled.
    frmMyGetFile::setRunner([](frmMyGetFile &d) {
      d.show();
      d.Cancel();
    });
    setFileDialogHook([](const FileDialogRequest &) -> std::optional<QString> { return std::nullopt; });
    frmLoadList::setRunner([](frmLoadList &) {});
    // The report after "Save A&ll", the altered-files window and the
    // windows of the user's programs and templates close unanswered.
    frmSavedAlteredFiles::setRunner([](frmSavedAlteredFiles &) {});
    frmAlteredFiles::setRunner([](frmAlteredFiles &) {});
    frmSetYourProg::setRunner([](frmSetYourProg &) {});
    frmTemplates::setRunner([](frmTemplates &) {});
  }
  void TearDown() override {
    frmMyMsgBox::setRunner({});
    frmDoExit::setRunner({});
    frmMyGetFile::setRunner({});
    setFileDialogHook({});
    frmLoadList::setRunner({});
    frmSavedAlteredFiles::setRunner({});
    frmAlteredFiles::setRunner({});
    frmSetYourProg::setRunner({});
    frmTemplates::setRunner({});
    frame.reset();
    Host::install(nullptr);
    host.reset();
    ProgramFolderTest::TearDown();
  }
  // A settings file of the program's own making, so no start says it is missing.
  void writeSettings() {
    PositionalSettings s = pagewrightSettingsLayout();
    ASSERT_TRUE(s.writeFile(path(QStringLiteral("VH_Pagewright.ini"))));
  }
  void start(const QStringList &arguments = {}) {
    // The preview copy goes into the current folder: the test's own.
    QDir::setCurrent(folder());
    frame->MDIForm_Load(arguments);
    frame->show();
    QApplication::processEvents();
  }
  Pagewright &G() { return frame->GLOBAL; }
  mdiDocForm *active() { return dynamic_cast<mdiDocForm *>(frame->activeDocument()); }
  int openWindows() const { return int(frame->mdiArea->subWindowList().size()); }
  // Types into the active source box as the user does.
  void type(const QString &text) {
    QWidget *editor = active()->rtfText->editor();
    editor->setFocus();
    for (const QChar c : text) {
      if (c.unicode() < 128) {
        QTest::keyClick(editor, char(c.unicode()));
        continue;
      }
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(editor, &press);
    }
  }
  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, k, mods);
    QApplication::sendEvent(active()->rtfText->editor(), &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods);
    QApplication::sendEvent(active()->rtfText->editor(), &release);
  }

  std::unique_ptr<frmMDIParent> frame;
  std::unique_ptr<PagewrightHost> host;
};

}  // namespace vh::pagewright::test
