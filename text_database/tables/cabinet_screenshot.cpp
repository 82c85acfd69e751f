// The pictures of VH_Cabinet's windows that the documentation shows, each
// opened from its command over the sample table: the row colour, the
// design of a new table, find and replace, the fields and delimiter of a
// copy, the text table's format, the range of rows and the row height;
// the text edit window, the settings, your program and the about window;
// the file information, the lister's name window, favourite locations and
// copy and move window, today's folders; the text edit window's find
// string window and symbol tables; the main window with its side list bar.

#include <QApplication>
#include <QDateTime>
#include <QListWidget>

#include "common/table_files/table_grid_dialogs.h"
#include "common/testing/layout_check.h"
#include "common/testing/screenshot.h"
#include "common/core/about_box.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/text_windows/format_table_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "text_database/frame/cabinet_settings_window.h"
#include "text_database/edit_window/find_string_window.h"
#include "common/text_windows/text_colours_dialog.h"
#include "text_database/edit_window/symbol_tables_window.h"
#include "text_database/tables/table_dialogs.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

TEST_F(CabinetTest, RowColourWindowPicture) {
  start({sample()});
  frame->resize(1200, 760);
  frame->show();
  frmRowColour::setRunner([](frmRowColour &w) {
    w.lstColourOptions->setCurrentRow(5);
    w.adjustSize();
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("cabinet-row-colour.png"));
    w.reject();
  });
  active()->mnuFormat_RowColour_Clack();
  frmRowColour::setRunner(nullptr);
}

// Shows the window as it opens, keeps its picture and closes it.
template <class Window>
void pictureOf(const QString &name) {
  Window::setRunner([name](Window &w) {
    w.QDialog::show();
    QApplication::processEvents();
    vh::test::keepPicture(w, name);
    w.reject();
  });
}

TEST_F(CabinetTest, TheNewWindowsPictures) {
  start({sample()});
  frame->resize(1200, 760);
  frame->show();
  pictureOf<frmTableFindReplace>(QStringLiteral("cabinet-find-replace.png"));
  vh::test::runCommand(frame.get(), QStringLiteral("mnuEdit_Replace"));
  frmTableFindReplace::setRunner(nullptr);
  pictureOf<frmDelimiterType>(QStringLiteral("cabinet-copy-fields.png"));
  vh::test::runCommand(frame.get(), QStringLiteral("mnuCopyTableToClipboard"));
  frmDelimiterType::setRunner(nullptr);
  frmChooseRange::setRunner([](frmChooseRange &w) { w.cmdProceed_Click(); });
  pictureOf<frmFormatTable>(QStringLiteral("cabinet-text-table.png"));
  vh::test::runCommand(frame.get(), QStringLiteral("mnuEdit_MakeTable"));
  frmFormatTable::setRunner(nullptr);
  frmChooseRange::setRunner(nullptr);
  pictureOf<frmChooseRange>(QStringLiteral("cabinet-range.png"));
  vh::test::runCommand(frame.get(), QStringLiteral("mnuCalc_Add"));
  frmChooseRange::setRunner(nullptr);
  pictureOf<frmSetRowHeight>(QStringLiteral("cabinet-row-height.png"));
  vh::test::runCommand(frame.get(), QStringLiteral("mnuEdit_SetRowHeight"));
  frmSetRowHeight::setRunner(nullptr);
  pictureOf<frmDesignTable>(QStringLiteral("cabinet-design-table.png"));
  vh::test::runCommand(frame.get(), QStringLiteral("mnuEdit_DesignDb"));
  frmDesignTable::setRunner(nullptr);
}

// The main window with its side list bar, shown by "&Dockstrip".
TEST_F(CabinetTest, TheSideListBarPicture) {
  start({sample()});
  frame->resize(1200, 760);
  frame->show();
  vh::test::runCommand(frame.get(), QStringLiteral("mnuDockstrip"));
  QApplication::processEvents();
  vh::test::keepPicture(*frame, QStringLiteral("cabinet-side-list-bar.png"));
  vh::test::runCommand(frame.get(), QStringLiteral("mnuDockstrip"));
}

TEST_F(CabinetTest, TheFrameWindowsPictures) {
  start({sample()});
  frame->resize(1200, 760);
  frame->show();
  frm_RTF_HTM::setRunner([](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelText(QStringLiteral("A cell copied from the glossary, to be edited and saved."));
    w.clearAltered();
    w.resize(900, 560);
    w.QDialog::show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("cabinet-text-edit-window.png"));
    w.close();
  });
  vh::test::runCommand(frame.get(), QStringLiteral("mnuView_TextEdit"));
  frm_RTF_HTM::setRunner(nullptr);
  pictureOf<frmSettings>(QStringLiteral("cabinet-settings.png"));
  vh::test::runCommand(frame.get(), QStringLiteral("mnuMisc_Settings"));
  frmSettings::setRunner(nullptr);
  pictureOf<frmSetYourProg>(QStringLiteral("cabinet-your-program.png"));
  vh::test::runCommand(frame.get(), QStringLiteral("mnuMisc_YourProgram"));
  frmSetYourProg::setRunner(nullptr);
  pictureOf<frmAbout>(QStringLiteral("cabinet-about.png"));
  vh::test::runCommand(frame.get(), QStringLiteral("mnuMisc_About"));
  frmAbout::setRunner(nullptr);
  // The file information as every window of the program shows it.
  pictureOf<frmTxtInfo>(QStringLiteral("cabinet-file-information.png"));
  Host::current().setValue(QStringLiteral("FileInfoTexts"), fileInformationTexts(sample(), QDateTime::currentDateTime()));
  Host::current().showFileInformation();
  frmTxtInfo::setRunner(nullptr);
  // The lister's name window (F1 when saving).
  pictureOf<frmEnterFileName>(QStringLiteral("cabinet-enter-file-name.png"));
  Host::current().setValue(QStringLiteral("EnterFileNameText"), QStringLiteral("Glossary of terms.tbx"));
  Host::current().setValue(QStringLiteral("EnterFileNamePattern"), QStringLiteral("*.tbx"));
  Host::current().showSharedWindow(QStringLiteral("EnterFileName"));
  frmEnterFileName::setRunner(nullptr);
  // The lister's forms of the favourite locations and of the copy and move
  // window.
  writeFile("Favourites.lst", (path("Sample") + "\r\n------\r\n" + folder() + "\r\n").toUtf8());
  Host::current().setSetting(QStringLiteral("Favourites.ListFile"), path("Favourites.lst"));
  pictureOf<frmFavouriteLocations>(QStringLiteral("cabinet-favourites.png"));
  Host::current().setValue(QStringLiteral("FavouritesPathBox"), path("Sample"));
  Host::current().showSharedWindow(QStringLiteral("FavouriteFolders"));
  frmFavouriteLocations::setRunner(nullptr);
  // The tree opens on the folder the lister shows.
  QDir::setCurrent(path("Sample"));
  writeFile("Today.lst", (path("Sample") + "\r\n" + folder() + "\r\n").toUtf8());
  Host::current().setSetting(QStringLiteral("FoldersListPath"), path("Today.lst"));
  frmFoldersToday::setRunner([](frmFoldersToday &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("cabinet-todays-folders.png"));
    w.reject();
  });
  Host::current().setValue(QStringLiteral("TodaysFoldersPathBox"), path("Sample"));
  Host::current().showSharedWindow(QStringLiteral("TodaysFolders"));
  frmFoldersToday::setRunner(nullptr);
  pictureOf<frmCopyMove>(QStringLiteral("cabinet-copy-move.png"));
  Host::current().setValue(QStringLiteral("CopyMoveMode"), 1);
  Host::current().setValue(QStringLiteral("MarkedFileNames"), QStringList{QStringLiteral("Glossary.tbx")});
  Host::current().MarkedFileCount = 1;
  Host::current().setValue(QStringLiteral("CopyMoveSourceFolder"), path("Sample"));
  Host::current().showSharedWindow(QStringLiteral("CopyMove"));
  frmCopyMove::setRunner(nullptr);
}

// The edit window's menu items by their captions.
void triggerCaption(QWidget &w, const QString &caption) {
  for (QAction *a : w.findChildren<QAction *>())
    if (a->text() == caption) return a->trigger();
}

TEST_F(CabinetTest, TheEditWindowsToolsPictures) {
  writeFile("Symbols.rtf",
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\fs32"
            "\\trowd\\cellx900\\cellx1800\\cellx2700\\cellx3600 \\intbl \\u945?\\cell \\intbl \\u946?\\cell "
            "\\intbl \\u947?\\cell \\intbl \\u948?\\cell \\row"
            "\\trowd\\cellx900\\cellx1800\\cellx2700\\cellx3600 \\intbl \\u8364?\\cell \\intbl \\u169?\\cell "
            "\\intbl \\u174?\\cell \\intbl \\u8482?\\cell \\row}");
  start({sample()});
  Host::current().setSetting(QStringLiteral("SymbolTableFile"), path("Symbols.rtf"));
  Host::current().setSetting(QStringLiteral("WordDelimiters"), QStringLiteral("'\",.;:#/()[]{}"));
  frame->resize(1200, 760);
  frame->show();
  frm_RTF_HTM::setRunner([](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelText(QStringLiteral("The cat sat on the concatenated mat, and the cat slept."));
    w.ThisTextCtrl->setSelStart(0);
    w.resize(900, 560);
    w.QDialog::show();
    frmFindString::setRunner([](frmFindString &f) {
      f.txtFindString->setText(QStringLiteral("cat"));
      f.chkWholeWord->setChecked(true);
      f.show();
      QApplication::processEvents();
      vh::test::keepPicture(f, QStringLiteral("cabinet-find-string.png"));
      f.reject();
    });
    triggerCaption(w, QStringLiteral("&Find string"));
    frmSymbolTables::setRunner([](frmSymbolTables &s) {
      s.show();
      QApplication::processEvents();
      vh::test::keepPicture(s, QStringLiteral("cabinet-symbol-tables.png"));
      s.reject();
    });
    triggerCaption(w, QStringLiteral("&Unicode characters"));
    frmSetForegroundColour::setRunner([](frmSetForegroundColour &c) {
      c.show();
      QApplication::processEvents();
      vh::test::keepPicture(c, QStringLiteral("cabinet-colours.png"));
      c.close();
    });
    coloursWindowFromFieldEditor(w);
    w.clearAltered();
    w.close();
  });
  vh::test::runCommand(frame.get(), QStringLiteral("mnuView_TextEdit"));
  frm_RTF_HTM::setRunner(nullptr);
  frmFindString::setRunner(nullptr);
  frmSymbolTables::setRunner(nullptr);
  frmSetForegroundColour::setRunner(nullptr);
}

}  // namespace
}  // namespace vh::cabinet::test
