// Pictures of VH_Vault's record windows the documentation shows: the row
// buffer, the record card, the selection through a list, the word list,
// find and replace, the delimited-text settings, the cell size and the
// program's own file dialog, the scratchpad and its smart quotes, the
// user settings and the quick font chooser.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "common/database_windows/cell_size_dialog.h"
#include "common/database_windows/record_dialogs.h"
#include "common/database_windows/select_window.h"
#include "common/database_windows/word_list.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_runner.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/testing/screenshot.h"
#include "database_editor/delimited_text.h"
#include "common/text_windows/macros_window.h"
#include "database_editor/cell_options.h"
#include "database_editor/locate_replace.h"
#include "database_editor/contents_search_window.h"
#include "database_editor/locate_window.h"
#include "database_editor/quick_view.h"
#include "database_editor/scratchpad_window.h"
#include "database_editor/smart_quotes_window.h"
#include "database_editor/user_settings_window.h"
#include "common/platform/widgets/text_control.h"
#include <QTest>
#include <QTextEdit>
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

class VaultWindowsPicture : public VaultTest {
 public:
  bool runCommand(const QString &name) { return trigger(name); }
};

// Opens the window a command shows, keeps its picture and closes it.
template <class Window>
void pictureOf(VaultWindowsPicture &test, const char *command, const char *file) {
  Window::setRunner([file](Window &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QString::fromLatin1(file));
    w.reject();
  });
  EXPECT_TRUE(test.runCommand(QString::fromLatin1(command)));
  Window::setRunner(nullptr);
}

TEST_F(VaultWindowsPicture, PicturesOfTheRecordWindows) {
  start({sample()});
  frame->resize(1200, 720);
  frame->show();
  pictureOf<frmRowBuffer>(*this, "MnuEdit_CopyRow", "vault-row-buffer.png");
  pictureOf<frmCardEdit>(*this, "mnuEdit_AsCard", "vault-card.png");
  pictureOf<frmSelect>(*this, "MnuDisplay_Select", "vault-select-list.png");
  pictureOf<frmGlobalReplace>(*this, "mnuSearch_Replace", "vault-replace.png");
  pictureOf<frmDelimDb>(*this, "mnuCopy_DelimitedText", "vault-delimited-text.png");
  pictureOf<frmResize>(*this, "mnuDisplay_Cell", "vault-cell-size.png");
  pictureOf<frmEdOptions>(*this, "mnuEdit_Options", "vault-cell-options.png");
  pictureOf<frmMacros>(*this, "mnuEdit_Macros", "vault-cell-macros.png");
  pictureOf<frmLocate>(*this, "mnuSearch_Locate", "vault-locate.png");
  setOwnFileDialogRunner(nullptr);
  frame->settings.set(line::FileDialogFolder, path("Sample"));
  copyOfSample("Garden");
  copyOfSample("Orders");
  pictureOf<frmMyGetFile>(*this, "mnuFile_Open", "vault-file-dialog.png");
  ASSERT_TRUE(trigger("MnuEdit_OpenClip"));
  if (auto *list = frame->findChild<frmClipList *>()) {
    QApplication::processEvents();
    vh::test::keepPicture(*list, QStringLiteral("vault-word-list.png"));
    list->close();
  }
}

// The contents search from the file dialog's F3, after a search of the
// sample folder, and the quick view of its find.
TEST_F(VaultWindowsPicture, PictureOfTheContentsSearch) {
  start();
  frame->show();
  setOwnFileDialogRunner(nullptr);
  frame->settings.set(line::FileDialogFolder, path("Sample"));
  copyOfSample("Garden");
  frmQuickViewDb::setRunner([](frmQuickViewDb &v) {
    v.show();
    QApplication::processEvents();
    vh::test::keepPicture(v, QStringLiteral("vault-quick-view.png"));
    v.accept();
  });
  frmFindDbContents::setRunner([](frmFindDbContents &w) {
    w.show();
    w.txtContents->setText(QStringLiteral("pole"));
    w.cmdSearch->click();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vault-contents-search.png"));
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.cmdView->click();
    w.cmdFinish->click();
  });
  frmMyGetFile::setRunner([](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    d.findChild<QAction *>("mnuFile_FindString")->trigger();
    d.reject();
  });
  EXPECT_TRUE(trigger("mnuFile_Open"));
  frmMyGetFile::setRunner(nullptr);
  frmFindDbContents::setRunner(nullptr);
  frmQuickViewDb::setRunner(nullptr);
}

// The scratchpad from Ctrl+E with a note typed in (its quotes curled as
// they are typed), and its smart-quotes window.
TEST_F(VaultWindowsPicture, PictureOfTheScratchpad) {
  start();
  frame->show();
  ASSERT_TRUE(trigger("mnuMisc_Editor"));
  frmScratchpad *pad = frame->scratchpad();
  ASSERT_NE(pad, nullptr);
  QTest::keyClicks(pad->TXTextControl1->editor(), "Field notes: the \"Eider\" seen at the pole, don't forget the memo.");
  QApplication::processEvents();
  vh::test::keepPicture(*pad, QStringLiteral("vault-scratchpad.png"));
  frmSmartQuotes::setRunner([](frmSmartQuotes &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vault-smart-quotes.png"));
    w.cmdOk->click();
  });
  pad->action(QStringLiteral("mnuMisc_SmartQuotes"))->trigger();
  frmSmartQuotes::setRunner(nullptr);
  pad->TXTextControl1->setDataChanged(false);
  pad->close();
}

TEST_F(VaultWindowsPicture, PictureOfTheUserSettings) {
  start();
  frame->show();
  frmClickOptions::setRunner([](frmClickOptions &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vault-user-settings.png"));
    w.reject();
  });
  EXPECT_TRUE(trigger("mnuMisc_UserSettings"));
  frmClickOptions::setRunner(nullptr);
}

// The quick font chooser as "&Font for cell" shows it.
TEST_F(VaultWindowsPicture, PictureOfTheQuickFontChooser) {
  start({sample()});
  frame->show();
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vault-quick-font.png"));
    w.reject();
  });
  EXPECT_TRUE(trigger("mnuDisplay_Font"));
  frmQuickNameSize::setRunner(nullptr);
}

}  // namespace
}  // namespace vh::vault::test
