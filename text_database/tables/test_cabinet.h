#pragma once
// Tests only: a VH_Cabinet frame in a temporary program folder, wired and
// with its host installed, the sample table copied in, and the file
// chooser, the loaded-tables list and the table information window
// answered by the test.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>
#include <memory>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/load_list_window.h"
#include "common/core/tree_file_picker.h"
#include "common/core/window_placement.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "common/platform/widgets/grid.h"
#include "common/testing/program_folder_fixture.h"
#include "text_database/frame/cabinet_frame.h"
#include "text_database/frame/cabinet_host.h"
#include "text_database/tables/table_info_window.h"
#include "text_database/tables/table_opening.h"
#include "text_database/tables/table_window.h"

namespace vh::cabinet::test {

// The colours window for selected text from its own entry in the text edit
// window: a double click on a text field opens the field editor, whose
// "&Hyperlink colours" shows it.  `w` must be shown; a field goes in at
// the end of its text.
inline void coloursWindowFromFieldEditor(frm_RTF_HTM &w) {
  TextControl &t = *w.ThisTextCtrl;
  t.setSelStart(t.textLength());
  const int id = t.fieldInsert(QStringLiteral("field"));
  if (id == 0) return;
  frmViewEditField::setRunner([](frmViewEditField &e) {
    for (QAction *m : e.menuBar->actions())
      if (m->menu())
        for (QAction *a : m->menu()->actions())
          if (a->text() == QLatin1String("&Hyperlink colours")) a->trigger();
  });
  t.setFieldCurrent(id);
  QTextCursor at(t.editor()->document());
  at.setPosition(t.fieldStart());
  QTest::mouseDClick(t.editor()->viewport(), Qt::LeftButton, {}, t.editor()->cursorRect(at).center());
  frmViewEditField::setRunner(nullptr);
}

// A settings file of 215 lines, the given ones set.
inline QByteArray settingsFile(const QHash<int, QByteArray> &set) {
  QByteArray out;
  for (int n = 1; n <= kSettingsLines; ++n) out += set.value(n) + "\r\n";
  return out;
}

class CabinetTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // A frame shown by an earlier test would size this test's frame, never
    // shown, by the margins of its title bar and borders.
    forgetSeenFrameMargins();
    // The program's pauses (half a second after a save) are taken, not
    // slept out.
    setWaitSecondsHook([this](float seconds) { waits << seconds; });
    copyFolder(QStringLiteral(VH_PROJECT_DIR "/text_database/sample"), QStringLiteral("Sample"));
    writeFile("VH_Cabinet.ini", settingsFile({}));
    frame = std::make_unique<CabinetFrame>();
    host = std::make_unique<CabinetHost>(*frame);
    Host::install(host.get());
    installTableWiring(*frame);
    frmGetFileFromTree::setRunner([this](frmGetFileFromTree &w) {
      ++choosers;
      chooserTitles << w.windowTitle();
      if (chooser) chooser(w);
      else w.Cancel();
    });
    frmLoadList::setRunner([this](frmLoadList &) { ++loadLists; });
    frmTxtDbInfo::setRunner([this](frmTxtDbInfo &w) {
      ++infoWindows;
      infoTitles << w.windowTitle();
      if (info) info(w);
    });
  }
  void TearDown() override {
    frmTxtDbInfo::setRunner(nullptr);
    frmLoadList::setRunner(nullptr);
    frmGetFileFromTree::setRunner(nullptr);
    // Nothing may ask any more: the windows go without their questions.
    for (QMdiSubWindow *w : frame->mdiArea->subWindowList())
      if (auto *t = qobject_cast<TableWindow *>(w->widget())) t->TableAltered = 0;
    frame.reset();
    Host::install(nullptr);
    host.reset();
    setWaitSecondsHook({});
    ProgramFolderTest::TearDown();
  }
  void start(const QStringList &arguments = {}) { frame->startUp(arguments); }
  void startWith(const QHash<int, QByteArray> &lines, const QStringList &arguments = {}) {
    writeFile("VH_Cabinet.ini", settingsFile(lines));
    frame->startUp(arguments);
  }
  QString sample() const { return path("Sample/Glossary.tbx"); }
  // An entry of the text edit window's menus by its caption.
  static QAction *menuItem(frm_RTF_HTM &w, const QString &caption) {
    for (QAction *m : w.menuBar->actions())
      for (QAction *a : m->menu()->actions())
        if (a->text() == caption) return a;
    return nullptr;
  }
  // The window from "Text &edit window" on `text`, the caret at its start
  // and nothing altered, `act` run in it; what `act` altered asks nothing
  // on closing.  `shown` shows the window and gives its text the focus
  // first, so that keys reach its key table.
  void inEditWindow(const QString &text, const std::function<void(frm_RTF_HTM &)> &act, bool shown = false) {
    frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
      w.ThisTextCtrl->setText(text);
      w.ThisTextCtrl->setSelStart(0);
      w.clearAltered();
      if (shown) {
        w.show();
        QApplication::setActiveWindow(&w);
        w.ThisTextCtrl->editor()->setFocus();
      }
      act(w);
      w.clearAltered();
      if (shown) w.hide();
    });
    QAction *command = frame->findChild<QAction *>("mnuView_TextEdit");
    ASSERT_TRUE(command);
    command->trigger();
  }
  // A copy of the sample table under another name.
  QString copyOfSample(const QString &name) {
    QFile::copy(sample(), path(name));
    return path(name);
  }
  TableWindow *active() const { return activeTable(*frame); }
  int openWindows() const { return int(frame->mdiArea->subWindowList().size()); }
  QStringList messageTexts() const {
    QStringList l;
    for (const MessageRequest &m : prompts().messages) l << m.text;
    return l;
  }
  // The chooser goes to the path's folder and accepts its name, typed into
  // the name line; `writeOver` answers Yes to writing over a name taken.
  void chooseAnswer(const QString &chosenPath, bool writeOver = false) {
    chooser = [this, chosenPath, writeOver](frmGetFileFromTree &w) {
      const QFileInfo file(chosenPath);
      w.SetTreePath(file.absolutePath());
      w.ListView1->clearSelection();
      w.txtFileName->setText(file.fileName());
      if (writeOver) prompts().queueAnswer(mb::Yes);
      w.Accept();
    };
  }

  // "&Directory lister" from its menu item on `folder` (a full path), `act`
  // run in the lister before it is cancelled.
  void listerOn(const QString &folder, const std::function<void(frmGetFileFromTree &)> &act) {
    Host::current().keepValue("PickerFolder", folder);
    chooser = [act](frmGetFileFromTree &w) {
      act(w);
      w.Cancel();
    };
    QAction *item = frame->findChild<QAction *>("mnuFile_DirLister");
    ASSERT_TRUE(item);
    item->trigger();
  }

  std::unique_ptr<CabinetFrame> frame;
  std::unique_ptr<CabinetHost> host;
  std::function<void(frmGetFileFromTree &)> chooser;
  std::function<void(frmTxtDbInfo &)> info;
  int choosers = 0, loadLists = 0, infoWindows = 0;
  QStringList chooserTitles, infoTitles;
  QList<float> waits;  // the program's pauses, in seconds
};

}  // namespace vh::cabinet::test
