#pragma once
// A VH_Scribe main window with its host in a fresh program folder, for the
// tests that drive the program through its own menus.

#include <QAction>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/load_list_window.h"
#include "common/core/quick_undelete.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/save_untitled_window.h"
#include "common/text_windows/storage_area.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/lists_and_settings/saving_options_window.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/main_window/scribe_host.h"
#include "word_processor/main_window/scribe_main_window.h"

namespace vh::scribe::test {

class ScribeTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The program's pauses (after a save) are taken, not slept out.
    setWaitSecondsHook([this](float seconds) { waits << seconds; });
    ResetGlobal(folder());
    quickUndeleteStore() = QuickUndeleteStore();  // kept for a run, like the program's globals
    findState() = FindState();                    // so is the held word list of the find windows
    main = std::make_unique<ScribeMainWindow>();
    host = std::make_unique<ScribeHost>(main.get());
    Host::install(host.get());
    frmMyMsgBox::setRunner({});
    frmDoExit::setRunner({});
    // The list of open texts comes up without a choice.
    frmLoadList::setRunner([this](frmLoadList &) { ++loadListShown; });
    // The clipboard viewer that follows the copy commands, and the storage
    // area, close again unless a test drives them.
    ClipboardViewerWindow::setRunner([this](ClipboardViewerWindow &) { ++clipboardViewerShown; });
    frmClipTmp::setRunner([](frmClipTmp &) {});
    // The saving options that follow a failed save close again unless a
    // test drives them.
    frmSavingOptions::setRunner([this](frmSavingOptions &) { ++savingOptionsShown; });
    // Saving an untitled text offers the bucket file first; unless a test
    // drives that window, the text is saved under a name of its own.
    frmSaveUntitled::setRunner([this](frmSaveUntitled &w) {
      ++saveUntitledShown;
      w.optSaveText[untitledsave::Custom]->click();
      w.cmdSave->click();
    });
  }
  void TearDown() override {
    G().RedundantCopy = 1;  // nothing asks while the windows go
    main.reset();
    Host::install(nullptr);
    host.reset();
    frmMyMsgBox::setRunner({});
    frmDoExit::setRunner({});
    frmLoadList::setRunner({});
    ClipboardViewerWindow::setRunner({});
    frmClipTmp::setRunner({});
    frmSavingOptions::setRunner({});
    frmSaveUntitled::setRunner({});
    setWaitSecondsHook({});
    ProgramFolderTest::TearDown();
  }
  // The start-up, with a settings file of empty lines so nothing is said.
  void start(const QString &commandLine = QString()) {
    QByteArray empty;
    for (int i = 0; i < 1245; ++i) empty += "\r\n";
    if (!QFile::exists(path(kSettingsFileName))) writeFile(kSettingsFileName, empty);
    ResetGlobal(folder());
    G().frame = main.get();
    // Offscreen no window is ever in front; the program counts as in front.
    G().IsForeground = [] { return true; };
    bindScribeSettings(*host);
    main->startUp(commandLine);
  }
  DocumentWindow *active() const { return main->activeWindow(); }
  // The file written into the test's folder and opened as a text; null
  // when no window took it.
  DocumentWindow *openWritten(const char *name, const QByteArray &bytes) {
    const QString file = writeFile(QLatin1String(name), bytes);
    LoadTextFiles(file);
    DocumentWindow *w = active();
    return w && w->caption() == file ? w : nullptr;
  }
  int openWindows() const {
    int n = 0;
    for (const DocumentSlot &s : G().DocumentSlots) n += s.Free != -1;
    return n;
  }
  // The save question answers with the decision.
  static void answerSaveQuestion(int decision) {
    frmMyMsgBox::setRunner([decision](frmMyMsgBox &) { Host::current().setValue(QStringLiteral("CloseFileDecision"), decision); });
  }

  std::unique_ptr<ScribeMainWindow> main;
  std::unique_ptr<ScribeHost> host;
  int loadListShown = 0;
  int clipboardViewerShown = 0;
  int savingOptionsShown = 0;
  int saveUntitledShown = 0;
  QList<float> waits;  // the program's pauses, in seconds
};

// The Alt keys of a window's menu bar and buttons that more than one of
// them claims ("&View, &View"), and all keys claimed, lower case.  A key
// two of them share runs neither.
struct AltKeys {
  QStringList shared;
  QString claimed;
};
inline AltKeys altKeysOf(QWidget &w) {
  QMap<QChar, QStringList> owners;
  auto keyOf = [](const QString &caption) {
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
  };
  if (auto *bar = w.findChild<QMenuBar *>())
    for (QAction *a : bar->actions())
      if (const QChar k = keyOf(a->text()); !k.isNull()) owners[k] << a->text();
  for (QPushButton *b : w.findChildren<QPushButton *>())
    if (const QChar k = keyOf(b->text()); !k.isNull()) owners[k] << b->text();
  AltKeys out;
  for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
    out.claimed += it.key();
    if (it.value().size() > 1) out.shared << it.value().join(QStringLiteral(", "));
  }
  return out;
}

}  // namespace vh::scribe::test
