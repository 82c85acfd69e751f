#pragma once
// Tests only: VH_Workbench's main window with its host and its document
// windows in a temporary program folder; every modal window and file
// dialog is answered by the test.

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "common/core/backup_window.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/load_list_window.h"
#include "common/core/saved_files_report.h"
#include "common/file_dialogs/file_dialog_runner.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/save_untitled_window.h"
#include "text_tool/document/doc_form.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench_host.h"

namespace vh::workbench::test {

// What the suite's own file dialog answers: the files chosen (open), the
// name chosen (save), nothing (cancel).
struct DialogAnswer {
  QStringList files;
};

class WorkbenchTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    frame = std::make_unique<frmMDIParent>();
    host = std::make_unique<WorkbenchHost>(*frame);
    Host::install(host.get());
    installDocumentWindows(frame->GLOBAL);
    frame->GLOBAL.SavingNoticeMs = 0;
    frame->GLOBAL.IsForeground = [this] { return foreground; };
    setOwnFileDialogRunner([this] {
      Host &h = Host::current();
      requests.push_back({h.FileDialogMode, h.FileDialogSaveMode, h.value(QStringLiteral("FileDialogSaveName")).toString(),
                          h.TargetFolder});
      h.DialogResult = 0;
      h.ChosenFiles.clear();
      h.ChosenFile.clear();
      if (answers.empty()) return;
      const std::optional<DialogAnswer> a = answers.front();
      answers.pop_front();
      if (!a || a->files.isEmpty()) return;
      if (h.FileDialogMode == 11) {
        h.ChosenFolder = a->files.front();
      } else {
        h.ChosenFiles = a->files;
        h.ChosenFile = a->files.front();
        h.MarkedFileCount = int(a->files.size());
      }
      h.DialogResult = 1;
    });
    frmMyMsgBox::setRunner([this](frmMyMsgBox &box) {
      ++closingQuestions;
      switch (closingAnswer) {
        case 1: box.cmdYes->click(); break;
        case 100: box.cmdAutosave->click(); break;
        case 0: box.cmdNo->click(); break;
        default: box.cmdCancel->click(); break;
      }
    });
    frmDoExit::setRunner([this](frmDoExit &box) {
      ++exitQuestions;
      (exitAnswer ? box.cmdYes : box.cmdNo)->click();
    });
    frmLoadList::setRunner([this](frmLoadList &w) {
      ++loadLists;
      if (loadListAction) loadListAction(w);
    });
    frmBackup::setRunner([this](frmBackup &w) {
      ++backupWindows;
      if (backupAction) backupAction(w);
    });
    // A text never saved asks how it is kept; unless a test says otherwise
    // it is saved as a file of its own.
    frmSaveUntitled::setRunner([this](frmSaveUntitled &w) {
      ++untitledPrompts;
      if (untitledAction) return untitledAction(w);
      w.optSaveText[untitledsave::Custom]->click();
      w.cmdSave->click();
    });
    frmSavedAlteredFiles::setRunner([this](frmSavedAlteredFiles &w) {
      ++reports;
      lastReport = w.ListView1->topLevelItemCount();
      lastUnaltered = w.ListView2->topLevelItemCount();
    });
  }

  void TearDown() override {
    frmSavedAlteredFiles::setRunner(nullptr);
    frmSaveUntitled::setRunner(nullptr);
    frmBackup::setRunner(nullptr);
    frmLoadList::setRunner(nullptr);
    frmDoExit::setRunner(nullptr);
    frmMyMsgBox::setRunner(nullptr);
    setOwnFileDialogRunner(nullptr);
    // Whatever a test left open goes without questions.
    Host::current().HandOverFlag = 1;
    frame->close();
    frame.reset();
    Host::install(nullptr);
    host.reset();
    ProgramFolderTest::TearDown();
  }

  void start(const QStringList &arguments = {}) {
    // The program reads its settings file as it starts: what a test set
    // beforehand goes into it, as a run before would have left it.
    if (laySettings && (settingsLaidHere || !QFile::exists(WorkbenchSettings::defaultPath()))) {
      frame->GLOBAL.settings.lines().writeFile(WorkbenchSettings::defaultPath());
      settingsLaidHere = true;
    }
    frame->MDIForm_Load(arguments);
    frame->show();
    QApplication::processEvents();
  }
  // Leaves the program from its File menu and starts it anew, which reads
  // the settings file the exit wrote.
  void restart() {
    exitAnswer = true;
    ASSERT_TRUE(trigger(QStringLiteral("MenuFile_Exit")));
    settingsLaidHere = false;
    frame.reset();
    frame = std::make_unique<frmMDIParent>();
    host = std::make_unique<WorkbenchHost>(*frame);
    Host::install(host.get());
    installDocumentWindows(frame->GLOBAL);
    start();
  }
  // Opens files one after the other, as the hand-over and drops do.
  void openEach(const QStringList &files) {
    for (const QString &f : files) {
      frame->GLOBAL.FileToOpen = f;
      frame->GLOBAL.LoadTextFiles(0);
    }
  }
  bool trigger(const QString &name) {
    const bool found = frame->runCommand(name);
    QApplication::processEvents();
    return found;
  }
  mdiDocForm *active() const { return qobject_cast<mdiDocForm *>(frame->GLOBAL.activeDocument()); }
  mdiDocForm *inSlot(int slot) const { return qobject_cast<mdiDocForm *>(frame->GLOBAL.windowOfSlot(slot)); }
  int openTexts() const {
    int n = 0;
    for (int s = 1; s < frame->GLOBAL.DocSlots.size(); ++s)
      if (frame->GLOBAL.DocSlots[s].Free == 0) ++n;
    return n;
  }
  // Types into the active text as the user does.
  void type(const QString &text) {
    mdiDocForm *w = active();
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w->rtfRichTextBox1->editor(), text);
    QApplication::processEvents();
  }
  QStringList messageTexts() const {
    QStringList l;
    for (const MessageRequest &m : prompts().messages) l << m.text;
    return l;
  }
  QString statusText(const QString &key) const { return frame->panel(key)->text(); }

  struct Request {
    int mode, saveMode;
    QString saveName, targetFolder;
  };

  std::unique_ptr<frmMDIParent> frame;
  std::unique_ptr<WorkbenchHost> host;
  // Whether start() lays the settings the test set into the file (not when
  // the test or the program wrote it).
  bool laySettings = true;
  bool settingsLaidHere = false;
  std::deque<std::optional<DialogAnswer>> answers;
  QList<Request> requests;
  bool foreground = true;
  int closingAnswer = -1;
  int closingQuestions = 0;
  bool exitAnswer = true;
  int exitQuestions = 0;
  int loadLists = 0;
  std::function<void(frmLoadList &)> loadListAction;
  int backupWindows = 0;
  std::function<void(frmBackup &)> backupAction;
  int untitledPrompts = 0;
  std::function<void(frmSaveUntitled &)> untitledAction;
  int reports = 0, lastReport = 0, lastUnaltered = 0;
};

}  // namespace vh::workbench::test
