#include "file_manager/main_window/shelver_window.h"
#include "file_manager/two_drive/branch_info_window.h"
#include "common/core/click_options.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QGroupBox>
#include <QLabel>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QScreen>
#include <QRadioButton>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QMenuBar>
#include <QPointer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/file_helpers.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/core/directory_lister.h"
#include "common/core/dispatcher.h"
#include "common/core/find_string_in_list.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/core/dispatcher.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/document_properties_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/sound_window/sound_window.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/sound_window/test_sound_backend.h"
#include "common/core/pdf_pages.h"
#include "common/platform/system/suite_module.h"
#include "common/quick_view/local_page_module.h"
#include "common/platform/system/units.h"
#include "common/testing/shipped_settings_layer.h"
#include "common/testing/layout_check.h"
#include "common/testing/qt_print.h"
#include "common/sound_window/sound_window.h"
#include "common/sound_window/test_sound_backend.h"
#include "common/testing/program_folder_fixture.h"
#include "common/core/custom_programs_panel.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/core/name_dialogs.h"
#include "common/core/rename_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/file_date_window.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/testing/environment_override.h"
#include "common/text_windows/show_text_window.h"
#include "file_manager/main_window/file_listing.h"
#include "file_manager/main_window/drive_tree.h"
#include "file_manager/main_window/folder_op_windows.h"
#include "file_manager/two_drive/dir_dest_window.h"
#include "file_manager/main_window/shelver_host.h"
#include "file_manager/main_window/quick_view.h"
#include "file_manager/core/test_settings_lines.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/main_window/toc_marker_window.h"
#include "common/core/tree_file_picker.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/current_files.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/format_dialogs/help_editor_window.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/storage_area.h"
#include "common/platform/widgets/image_view.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/web_view/page_view.h"
#include "common/web_view/web_engine_start.h"
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QWebEngineSettings>
#include <QWebEnginePage>
#include "file_manager/core/startup_options_window.h"

namespace vh::shelver {
namespace {

// Both tool bars shown, as the settings lines of a user who keeps them keep
// them (a start without a settings file has them hidden).
QByteArray barsShown() { return settingsFileWith({{line::ToolBar, "1"}, {line::FileTypeBar, "1"}}); }

const char kUnavailable[] = "This option is not available in the Varnholt suite.";

// A file of `size` bytes (sparse beyond a few bytes) last changed at `when`.
bool makeFile(const QString &path, qint64 size, const QDateTime &when) { return makeDatedFile(path, size, when); }

class ShelverWindowTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    const QDateTime newYear(QDate(2024, 1, 1), QTime(9, 0));
    const QDateTime oldYear(QDate(2023, 12, 31), QTime(23, 0));
    ASSERT_TRUE(makeFile(root + "/Report.rtf", 900, newYear));
    ASSERT_TRUE(makeFile(root + "/old_report.txt", 12000, oldYear));
    ASSERT_TRUE(makeFile(root + "/big.pdf", 3LL * 1024 * 1024 * 1024, newYear.addDays(3)));
    ASSERT_TRUE(makeFile(root + "/letter.doc", 10, newYear.addDays(1)));
    ASSERT_TRUE(makeFile(root + "/table.docx", 10, newYear.addDays(2)));
    ASSERT_TRUE(makeFile(root + "/sheet.xlsx", 0, newYear.addDays(4)));
    ASSERT_TRUE(makeFile(root + "/site.url", 20, newYear.addDays(5)));
    ASSERT_TRUE(makeFile(root + "/notes.txt", 5, newYear.addDays(6)));
    ASSERT_TRUE(makeFile(root + "/Sub/Deeper/x.txt", 1, newYear));
    ASSERT_TRUE(makeFile(root + "/Empty/.keep", 0, newYear));
    // A link back up the tree: a branch expansion must not walk into it.
    ASSERT_EQ(::symlink(QFile::encodeName(root).constData(), QFile::encodeName(root + "/Sub/loop").constData()), 0);
  }
  void SetUp() override {
    ShelverFixture::SetUp();
    setOfficeSuiteLookup([] { return QStringLiteral("/usr/bin/soffice"); });
  }
  void TearDown() override {
    setOfficeSuiteLookup({});
    frmDoExit::setRunner({});
    ShelverFixture::TearDown();
  }
  QString cell(int row, int column) const {
    return window->listModel->data(window->listModel->index(row, column), Qt::DisplayRole).toString();
  }
  void choosePattern(const QString &pattern) {
    window->txtSearchSpec->setEditText(pattern);
    QTest::keyClick(window->txtSearchSpec->lineEdit(), Qt::Key_Return);
  }
  void clickHeader(int column) {
    QHeaderView *h = window->dirListView->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 4, h->height() / 2));
  }
  void selectName(const QString &name) {
    window->dirListView->setFocus();
    window->selectNames({name});
  }
  void keyOnList(int key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(window->dirListView, Qt::Key(key), mods); }
  QByteArray settingsWith(std::initializer_list<std::pair<int, QByteArray>> values) {
    return settingsFileWith(values);
  }
  // The window on the program folder's files as they lie, what its start
  // said left in prompts().
  void startAsItLies() {
    window = std::make_unique<frmFileManager>();
    host = std::make_unique<ShelverHost>(*window);
    Host::install(host.get());
    window->startUp({root}, {path("VH_Shelver.ini"), false});
    window->show();
  }
};

// F12 opens the topical list; Shift+Ins adds the selected file to it, and
// a file chosen there is shown selected in its folder.
TEST_F(ShelverWindowTest, TheTopicalListOpensAndTakesTheSelectedFile) {
  start({root});
  const QString file = QDir(root).filePath(names().value(0));
  ASSERT_FALSE(names().isEmpty());
  QStringList added;
  int shown = 0;
  frmTopicalList::setRunner([&](frmTopicalList &) {
    ++shown;
    added = Host::current().value("TopicalAddPaths").toStringList();
    Host::current().setValue("SharedFileName", file);
    Host::current().DialogResult = 99;
  });
  // F12 stands beside the main window (no modal run); closing it with a
  // file chosen shows that file.
  window->action("&Topical list of files")->trigger();
  ASSERT_NE(frmTopicalList::loaded(), nullptr);
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(frmTopicalList::loaded()->isModal());
  Host::current().setValue("SharedFileName", file);
  Host::current().DialogResult = 99;
  frmTopicalList::loaded()->accept();
  QApplication::processEvents();
  EXPECT_EQ(window->selectedNames(), QStringList{QFileInfo(file).fileName()});
  selectName(names().value(0));
  window->action("Add file/folder to topical &list")->trigger();
  frmTopicalList::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(added, QStringList{file});
  EXPECT_EQ(window->selectedNames(), QStringList{QFileInfo(file).fileName()});
  EXPECT_EQ(window->action("&Topical list of files")->shortcut(), QKeySequence(Qt::Key_F12));
  // The list and the picker keep their place on the program's lines.
  for (const char *role : {"TopicalList.Top", "TopicalList.SplitH", "Picker.Width", "Picker.SplitterLeft"})
    EXPECT_TRUE(Host::current().hasSetting(QLatin1String(role))) << role;
}

// The start-up option 2 opens the topical list once the window stands.
TEST_F(ShelverWindowTest, TheTopicalListCanBeTheStartUpWindow) {
  int shown = 0;
  frmTopicalList::setRunner([&](frmTopicalList &) { ++shown; });
  start({root}, settingsWith({{735, "2"}}));
  QApplication::processEvents();
  frmTopicalList::setRunner({});
  EXPECT_NE(frmTopicalList::loaded(), nullptr);
  EXPECT_EQ(shown, 0) << "it stands beside the main window, not modal";
}

// F12 gives the file manager's form beside the main window: while it is
// open adding to it is refused; its own commands enter a folder, refuse
// the recent-files commands and go to an entry's folder, closing the list.
TEST_F(ShelverWindowTest, TheTopicalListOfF12IsTheFileManagersFormAndRefusesAddingWhileOpen) {
  start({root});
  Host::current().setSetting("TopicalList.Path", path("Topics.lst"));
  keyOnList(Qt::Key_F12);
  QApplication::processEvents();
  frmTopicalList *w = frmTopicalList::loaded();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(TopicalListIsOpen());
  QStringList captions;
  for (QAction *m : w->menuBar->actions())
    if (m->menu())
      for (QAction *a : m->menu()->actions()) captions << a->text();
  for (const char *c : {"&Open list", "&Save list as ...", "Exit to &path of current file", "Enter folder &into list",
                        "Clean &up recent files list", "Remove chec&ked items", "Separa&tor", "&View current file",
                        "&Choose program", "Item(s) to clip&board", "&Remove item(s)", "Remove one item, no con&firm",
                        "Rec&ycle Bin    ( Alt-R )", "Ti&me and date", "&Show sets of files", "Wor&d", "&Excel",
                        "Powerpoin&t"})
    EXPECT_TRUE(captions.contains(QLatin1String(c))) << c;
  EXPECT_EQ(w->mnuExitToPath->shortcut(), QKeySequence(Qt::Key_F3));
  EXPECT_EQ(w->mnuSeparator->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));

  // Adding while the list is open is refused and adds nothing.
  int modal = 0;
  frmTopicalList::setRunner([&](frmTopicalList &) { ++modal; });
  selectName("Report.rtf");
  window->action("Add file/folder to topical &list")->trigger();
  EXPECT_EQ(modal, 0);
  EXPECT_EQ(messages(), QStringList{"Please close the Topical List / Recent Files window before adding new information "
                                    "to it."});
  prompts().messages.clear();

  w->mnuRemoveChecked->trigger();
  EXPECT_EQ(messages(), QStringList{"Option not available with \"Topical List\"."});
  prompts().messages.clear();

  // Two folders entered one after the other give two rows.
  QStringList answers{root + "/Sub", root + "/Empty"};
  QStringList titles;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    titles << r.title;
    return answers.isEmpty() ? std::nullopt : std::optional<QString>(answers.takeFirst());
  });
  w->mnuEnterFolder->trigger();
  w->mnuEnterFolder->trigger();
  setFileDialogHook({});
  EXPECT_EQ(titles, QStringList(2, "Select a folder to enter into list"));
  ASSERT_EQ(w->entries().size(), 2);
  EXPECT_EQ(w->entries()[0].name, "Sub");
  EXPECT_EQ(w->entries()[1].name, "Empty");
  EXPECT_EQ(w->selectedRow(), 1);

  w->mnuSeparator->trigger();
  ASSERT_EQ(w->entries().size(), 3);
  EXPECT_TRUE(w->entries()[2].isSeparator()) << w->entries()[2].name.toStdString();
  EXPECT_EQ(w->entries()[2].name, "-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-");
  EXPECT_TRUE(w->entries()[2].folder.isEmpty());
  // The separator names no folder: a heading, said so, and the list stays.
  w->selectRow(2);
  w->mnuExitToPath->trigger();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("Cannot locate this directory:")) << messages()[0].toStdString();
  EXPECT_TRUE(messages()[0].endsWith("Is it just a heading?"));
  prompts().messages.clear();

  // Exit to path goes to the entry's folder and closes the list, which
  // keeps its rows in the list file.
  w->selectRow(0);
  w->mnuExitToPath->trigger();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmTopicalList::loaded(), nullptr);
  EXPECT_FALSE(TopicalListIsOpen());
  EXPECT_EQ(QDir::cleanPath(window->CurrentFolder), QDir::cleanPath(root + "/Sub"));
  EXPECT_TRUE(QFileInfo::exists(path("Topics.lst")));

  // Closed, it takes additions again.
  QString back = root;
  window->GoToFolder(back);
  selectName("Report.rtf");
  window->action("Add file/folder to topical &list")->trigger();
  frmTopicalList::setRunner({});
  EXPECT_EQ(modal, 1);
}

// The current files and the favourite locations open at the start where
// the start-up option chooses them; a value outside the options opens none.
TEST_F(ShelverWindowTest, CurrentFilesAndFavouritesCanBeTheStartUpWindow) {
  int current = 0, favourites = 0, topical = 0, recent = 0;
  frmYourPrograms::setRunner([&](frmYourPrograms &) { ++current; });
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &) { ++favourites; });
  frmTopicalList::setRunner([&](frmTopicalList &) { ++topical; });
  frmFileList::setRunner([&](frmFileList &) { ++recent; });
  for (const QByteArray option : {"1", "3", "7"}) {
    start({root}, settingsWith({{735, option}}));
    QApplication::processEvents();
    // (The current files may name their missing list; neither says it is not available.)
    for (const auto &m : prompts().messages) EXPECT_NE(m.text, kUnavailable) << option.constData();
    window.reset();
    Host::install(nullptr);
    host.reset();
  }
  frmYourPrograms::setRunner({});
  frmFavouriteLocations::setRunner({});
  frmTopicalList::setRunner({});
  frmFileList::setRunner({});
  EXPECT_EQ(current, 1);
  EXPECT_EQ(favourites, 1);
  EXPECT_EQ(topical, 0);
  EXPECT_EQ(recent, 0);
}

TEST_F(ShelverWindowTest, AltSFindsTheNextNameHoldingTheTextAndKeepsTheMarksBelowIt) {
  start({root});
  // The find window in its file-list mode: only the string is asked for.
  QString caption, proposed;
  QList<bool> optionsEnabled;
  frmFindString::setRunner([&](frmFindString &f) {
    caption = f.windowTitle();
    proposed = f.cboFindString->currentText();
    optionsEnabled = {f.chkCase->isEnabled(), f.cmdTop->isEnabled(), f.optUp->isEnabled(), f.optDown->isEnabled()};
    f.cboFindString->setEditText("REPORT");
    f.cmdFind->click();
  });
  window->selectNames({"letter.doc", "Report.rtf", "table.docx"});
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_S, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(caption, "Find file containing string");
  EXPECT_EQ(optionsEnabled, (QList<bool>{false, false, false, false}));
  // The next list search opens on the string of this one, and a window
  // closed without "&Find" searches nothing.
  const QString current = window->listModel->row(window->dirListView->currentIndex().row()).name;
  frmFindString::setRunner([&](frmFindString &f) {
    proposed = f.cboFindString->currentText();
    f.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_S, Qt::AltModifier);
  QApplication::processEvents();
  frmFindString::setRunner({});
  EXPECT_EQ(proposed, "REPORT");
  EXPECT_EQ(window->listModel->row(window->dirListView->currentIndex().row()).name, current);
  // From the entry after the current one: old_report.txt.  The mark above
  // it goes; those below it stay.
  QStringList marked = window->selectedNames();
  marked.sort(Qt::CaseInsensitive);
  EXPECT_EQ(marked, (QStringList{"old_report.txt", "Report.rtf", "table.docx"}));
  EXPECT_EQ(window->listModel->row(window->dirListView->currentIndex().row()).name, "old_report.txt");
}

// The names Alt+S finds: an umlaut stored as a letter and its combining
// mark, letter case aside; none, and nothing past the last, is asked about.
class FindInMainListTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    const QDateTime day(QDate(2024, 1, 1), QTime(9, 0));
    for (const QString &name : {QStringLiteral("anfang.txt"), QString::fromUtf8("Mu\u0308ller.txt"),
                                QString::fromUtf8("M\u00dcNZE.TXT"), QStringLiteral("zeta.txt")})
      ASSERT_TRUE(makeDatedFile(root + "/" + name, 1, day));
  }
  QString current() const { return window->listModel->row(window->dirListView->currentIndex().row()).name; }
  void find(const QStringList &strings) {
    qsizetype asked = 0;
    frmFindString::setRunner([&](frmFindString &f) {
      f.cboFindString->setEditText(strings.value(asked++));
      f.cmdFind->click();
    });
    window->dirListView->setFocus();
    QTest::keyClick(window->dirListView, Qt::Key_S, Qt::AltModifier);
    QApplication::processEvents();
    frmFindString::setRunner({});
    EXPECT_EQ(asked, strings.size());
  }
};

TEST_F(FindInMainListTest, AltSFindsUmlautsInEitherFormAndAsksWhenNoneOrNoMoreHoldsTheText) {
  start({root});
  const QStringList listed = names();
  ASSERT_EQ(listed.size(), 4);
  window->selectNames({"anfang.txt"});
  // Typed composed, stored as "u" and its mark: found, and after it the
  // capital one.
  QStringList found;
  for (int i = 0; i < 2; ++i) {
    find({QString::fromUtf8("m\u00fc")});
    found << current();
  }
  QStringList meant{QString::fromUtf8("M\u00dcNZE.TXT"), QString::fromUtf8("Mu\u0308ller.txt")};
  found.sort();
  meant.sort();
  EXPECT_EQ(found, meant);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  // A text no name holds: the question, and No leaves the list as it was.
  window->selectNames({"anfang.txt"});
  prompts().queueAnswer(mb::No);
  find({QStringLiteral("nowhere")});
  EXPECT_EQ(messages(), QStringList{"No find for this string: \"nowhere\"\r\n\r\nSearch again from top of list?"});
  EXPECT_EQ(current(), "anfang.txt");
  // From the last name nothing follows: Yes asks again and searches from
  // the first.
  prompts().messages.clear();
  window->selectNames({listed.last()});
  prompts().queueAnswer(mb::Yes);
  find({QStringLiteral("TXT"), QStringLiteral("TXT")});
  EXPECT_EQ(messages().size(), 1);
  EXPECT_EQ(current(), listed.first());
}

TEST_F(ShelverWindowTest, TheListOfSelectedNamesFindsOnAndKeepsItsPlace) {
  start({root});
  window->selectNames({"old_report.txt", "Report.rtf"});
  QStringList captions, found;
  bool writeBackEnabled = true;
  int stands = 0;
  frmShowText::setRunner([&](frmShowText &w) {
    QAction *find = nullptr;
    for (QAction *a : w.menuBar->actions()) {
      captions << a->text();
      if (a->text() == "&Find") find = a;
      if (a->text() == "&Write text back") writeBackEnabled = a->isEnabled();
    }
    ASSERT_NE(find, nullptr);
    // Each Find goes on after the one before, until none is left.
    stands = int(w.rtfText->toPlainText().count("report", Qt::CaseInsensitive));
    for (int i = 0; i <= stands; ++i) {
      prompts().queueInput(QString("REPORT"));
      find->trigger();
      found << w.rtfText->textCursor().selectedText().toLower();
    }
    w.resize(700, 450);
    w.accept();
  });
  prompts().messages.clear();
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
  QApplication::processEvents();
  frmShowText::setRunner({});
  EXPECT_EQ(captions, (QStringList{"&Find", "&Write text back", "E&xit"}));
  EXPECT_FALSE(writeBackEnabled) << "a list to view only";
  ASSERT_GE(stands, 2) << "both names hold it";
  QStringList expected(stands, "report");
  expected << "";
  EXPECT_EQ(found, expected);
  EXPECT_EQ(messages(), QStringList{"No (further) find for \r\n\r\n\"REPORT\"\r\n"});
  EXPECT_GT(window->settings.number(855), 0) << "its width kept";
}

TEST_F(ShelverWindowTest, StartsOnTheCommandLineFolderWithTheTreeOpenedToIt) {
  start({root});
  EXPECT_EQ(window->windowTitle(), "VH Shelver");
  EXPECT_EQ(window->txtFullPath->text(), root);
  EXPECT_EQ(names(), (QStringList{"big.pdf", "letter.doc", "notes.txt", "old_report.txt", "Report.rtf", "sheet.xlsx",
                                  "site.url", "table.docx"}));
  QTreeWidgetItem *node = window->treeAllDrives->currentItem();
  ASSERT_TRUE(node);
  EXPECT_EQ(FolderTree::keyOf(node), root);
  EXPECT_EQ(window->txtSearchSpec->count(), 17);
  EXPECT_EQ(window->txtSearchSpec->currentText(), "*.*");
}

TEST_F(ShelverWindowTest, APathInQuotesAndAStoredPatternNotInTheList) {
  start({"\"" + root + "/Sub\""}, settingsWith({{3, "*.txt"}}));
  EXPECT_EQ(window->txtFullPath->text(), root + "/Sub");
  EXPECT_EQ(window->txtSearchSpec->count(), 18);
  EXPECT_EQ(window->txtSearchSpec->currentText(), "*.txt");
}

TEST_F(ShelverWindowTest, ThePatternBoxOffersItsWholeTextWhenClickedInto) {
  start({root});
  window->show();
  QApplication::setActiveWindow(window.get());
  window->txtSearchSpec->setEditText("*.txt;*.rtf");
  window->dirListView->setFocus();
  QApplication::processEvents();
  window->txtSearchSpec->lineEdit()->deselect();
  // A click gives the focus to the box, which hands it to its line.
  QTest::mouseClick(window->txtSearchSpec->lineEdit(), Qt::LeftButton, {}, QPoint(4, 4));
  QApplication::processEvents();
  ASSERT_TRUE(window->txtSearchSpec->hasFocus());
  EXPECT_EQ(window->txtSearchSpec->lineEdit()->selectedText(), "*.txt;*.rtf");
}

TEST_F(ShelverWindowTest, BatchSwitchWithAMissingListIsToldAtTheFirstActivation) {
  window = std::make_unique<frmFileManager>();
  host = std::make_unique<ShelverHost>(*window);
  Host::install(host.get());
  window->startUp({"/b-Nightly.bks"}, {path("VH_Shelver.ini"), false});
  prompts().messages.clear();
  window->finishStart();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("Nightly.bks")));
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  EXPECT_EQ(window->BatchMode, 0);
}

TEST_F(ShelverWindowTest, TwoDrivesSwitchSaysTheWindowIsNotHere) {
  window = std::make_unique<frmFileManager>();
  host = std::make_unique<ShelverHost>(*window);
  Host::install(host.get());
  writeFile("VH_Shelver.ini", "\r\n");
  window->startUp({"/2"}, {path("VH_Shelver.ini"), false});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, kUnavailable);
}

TEST_F(ShelverWindowTest, ClickingATreeNodeListsItsFolder) {
  start({root});
  QTreeWidgetItem *rootNode = window->treeAllDrives->itemForKey(root);
  ASSERT_TRUE(rootNode);
  rootNode->setExpanded(true);
  QTreeWidgetItem *sub = window->treeAllDrives->itemForKey(root + "/Sub");
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->childCount(), 1) << "a folder with subfolders shows an expand sign before it is opened";
  EXPECT_EQ(window->treeAllDrives->itemForKey(root + "/Empty")->childCount(), 0);
  window->treeAllDrives->scrollToItem(sub);
  const QRect r = window->treeAllDrives->visualItemRect(sub);
  QTest::mouseClick(window->treeAllDrives->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 8, r.center().y()));
  EXPECT_EQ(window->txtFullPath->text(), root + "/Sub");
  EXPECT_TRUE(names().isEmpty());
  // Backspace goes up again and lists the folder.
  QTest::keyClick(window->treeAllDrives, Qt::Key_Backspace);
  EXPECT_EQ(window->txtFullPath->text(), root);
  EXPECT_EQ(names().size(), 8);
}

TEST_F(ShelverWindowTest, ArrowKeysWalkTheTreeWithoutListingUnlessAsked) {
  start({root});
  QTreeWidgetItem *rootNode = window->treeAllDrives->itemForKey(root);
  rootNode->setExpanded(true);
  window->treeAllDrives->setFocus();
  window->treeAllDrives->setCurrentItem(rootNode);
  QTest::keyClick(window->treeAllDrives, Qt::Key_Down);
  EXPECT_EQ(window->txtFullPath->text(), root + "/Empty");
  EXPECT_EQ(names().size(), 8) << "the list still shows the folder listed last";
  QTest::keyClick(window->treeAllDrives, Qt::Key_Space);
  EXPECT_TRUE(names().isEmpty());
  EXPECT_EQ(window->dirList, root + "/Empty");
}

// After a walk in the tree the path box names a folder that is not listed:
// the keys on the list's selected file still act on that file.
TEST_F(ShelverWindowTest, OpenWithAndTheTopicalListTakeTheListedFileAfterAWalkInTheTree) {
  writeFile("bin/viewer", "#!/bin/sh\n");
  QFile::setPermissions(path("bin/viewer"), QFile::ReadOwner | QFile::ExeOwner);
  writeFile("OpenFilePrograms.lst", "viewer\r\n" + path("bin").toUtf8() + "/\r\n;\r\n");
  start({root});
  walkTreeToFirstSubfolder();
  selectName("notes.txt");
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    o.ListView1->setCurrentItem(o.ListView1->topLevelItem(0));
    o.mnuLoadFile->trigger();
  });
  keyOnList(Qt::Key_Backspace, Qt::AltModifier);
  frmOpenFileWith::setRunner({});
  EXPECT_EQ(started, QStringList({"viewer " + root + "/notes.txt"}));

  QStringList added;
  frmTopicalList::setRunner([&](frmTopicalList &) { added = Host::current().value("TopicalAddPaths").toStringList(); });
  keyOnList(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
  frmTopicalList::setRunner({});
  EXPECT_EQ(added, QStringList{root + "/notes.txt"});
}

// S in the tree, and Ctrl+Shift+Alt+S anywhere, are taken and do nothing:
// the tree does not jump to a folder whose name begins with it.
TEST_F(ShelverWindowTest, TheLetterSMovesNothingInTheTree) {
  start({root});
  QTreeWidgetItem *rootNode = window->treeAllDrives->itemForKey(root);
  rootNode->setExpanded(true);
  window->treeAllDrives->setFocus();
  window->treeAllDrives->setCurrentItem(rootNode);
  QApplication::processEvents();
  for (const Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                        Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)}) {
    QTest::keyClick(window->treeAllDrives, Qt::Key_S, m);
    EXPECT_EQ(window->treeAllDrives->currentItem(), rootNode) << int(m);
    EXPECT_TRUE(window->treeAllDrives->hasFocus());
  }
  EXPECT_EQ(window->txtFullPath->text(), root);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ShelverWindowTest, BranchExpansionOpensFourLevelsAndNeverEntersALink) {
  ASSERT_TRUE(makeFile(root + "/Sub/Deeper/L3/L4/L5/y.txt", 1, QDateTime::currentDateTime()));
  start({root});
  window->treeAllDrives->setFocus();
  QTest::keyClick(window->treeAllDrives, Qt::Key_Right, Qt::ControlModifier);
  DriveTree *t = window->treeAllDrives;
  ASSERT_TRUE(t->itemForKey(root + "/Sub/Deeper/L3"));
  EXPECT_TRUE(t->itemForKey(root + "/Sub/Deeper/L3")->isExpanded()) << "level four is opened";
  EXPECT_FALSE(t->itemForKey(root + "/Sub/Deeper/L3/L4")->isExpanded()) << "and no deeper";
  QTreeWidgetItem *loop = t->itemForKey(root + "/Sub/loop");
  ASSERT_TRUE(loop);
  EXPECT_FALSE(loop->isExpanded());
  EXPECT_EQ(window->TreeBusy, 0);
}

TEST_F(ShelverWindowTest, SizesAndDatesSortByValueAndTheSelectionSurvives) {
  start({root});
  selectName("old_report.txt");
  clickHeader(1);  // Size: the stored order was ascending by name, so the click turns it descending
  EXPECT_EQ(names().first(), "big.pdf");
  clickHeader(1);
  EXPECT_EQ(names().mid(names().size() - 3), (QStringList{"Report.rtf", "old_report.txt", "big.pdf"}));
  EXPECT_EQ(cell(names().indexOf("Report.rtf"), 1), "900");
  EXPECT_EQ(cell(names().indexOf("old_report.txt"), 1), "12,000");
  EXPECT_EQ(cell(names().indexOf("big.pdf"), 1), "3,221,225,472");
  EXPECT_EQ(cell(names().indexOf("sheet.xlsx"), 1), "");
  EXPECT_EQ(window->selectedNames(), QStringList{"old_report.txt"});
  clickHeader(3);
  EXPECT_EQ(window->settings.number(line::SortColumn), 3);
  const QStringList byDate = names();
  const int newer = byDate.indexOf("Report.rtf"), older = byDate.indexOf("old_report.txt");
  EXPECT_EQ(window->settings.number(line::SortOrder) == 1, newer < older);
  EXPECT_EQ(cell(older, 3), "12/31/2023  11:00 PM");
}

// Ctrl+Alt+Z, N and M sort the list by size, name and time, each press
// turning the order round, and the header shows the sort they set.
TEST_F(ShelverWindowTest, TheSortKeysShowTheirSortInTheHeader) {
  start({root});
  QHeaderView *header = window->dirListView->horizontalHeader();
  const struct {
    Qt::Key key;
    int column;
    Qt::SortOrder order;
  } presses[] = {{Qt::Key_Z, 1, Qt::DescendingOrder},
                 {Qt::Key_N, 0, Qt::AscendingOrder},
                 {Qt::Key_M, 3, Qt::DescendingOrder},
                 {Qt::Key_M, 3, Qt::AscendingOrder}};
  for (const auto &p : presses) {
    window->dirListView->setFocus();
    keyOnList(p.key, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(header->sortIndicatorSection(), p.column) << p.column;
    EXPECT_EQ(header->sortIndicatorOrder(), p.order) << p.column;
    EXPECT_EQ(window->settings.number(line::SortColumn), p.column);
  }
}

TEST_F(ShelverWindowTest, PatternBoxListsEveryPatternOfTheEntry) {
  start({root});
  choosePattern("*.rtf;*.doc;*.docx");
  EXPECT_EQ(names(), (QStringList{"letter.doc", "Report.rtf", "table.docx"}));
}

TEST_F(ShelverWindowTest, DateFilterInBothDirections) {
  start({root});
  window->FilterDate = 20240101;
  window->action("Re-read file listing    ( Insert )")->trigger();
  EXPECT_FALSE(names().contains("old_report.txt"));
  EXPECT_TRUE(names().contains("Report.rtf"));
  window->settings.set(line::DateFilterBefore, 1);
  QTest::keyClick(window->dirListView, Qt::Key_Insert);
  EXPECT_EQ(names(), QStringList{"old_report.txt"});
}

TEST_F(ShelverWindowTest, SelectAllSelectsEveryListedRowUnderADateFilter) {
  start({root});
  window->FilterDate = 20240102;
  QTest::keyClick(window->dirListView, Qt::Key_Insert);
  ASSERT_EQ(names().size(), 6);
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(window->selectedNames().size(), 6);
  window->dirListView->clearSelection();
  std::unique_ptr<QMenu> popup = window->listPopup();
  QAction *selectAll = frmClickOptions::findItem(*popup, "Select &all");
  ASSERT_NE(selectAll, nullptr);
  selectAll->trigger();
  EXPECT_EQ(frmClickOptions::ClickChoice, 7);
  EXPECT_EQ(window->selectedNames().size(), 6);
}

TEST_F(ShelverWindowTest, SearchingNamesSelectsEveryMatch) {
  start({root});
  QTest::keyClicks(window->txtSearchString, "report");
  QTest::keyClick(window->txtSearchString, Qt::Key_Return);
  QStringList got = window->selectedNames();
  got.sort();
  EXPECT_EQ(got, (QStringList{"Report.rtf", "old_report.txt"}));
  EXPECT_EQ(window->settings.text(line::SearchText), "report");
  window->txtSearchString->setText("zzz");
  window->cmdSearchString->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No find for:  \"zzz\"");
  got = window->selectedNames();
  got.sort();
  EXPECT_EQ(got, (QStringList{"Report.rtf", "old_report.txt"})) << "the selection before stays";
}

TEST_F(ShelverWindowTest, TicksAreAskedAboutBeforeTheyGo) {
  start({root});
  window->action("Check bo&xes in list of files")->trigger();
  EXPECT_EQ(window->settings.number(line::CheckBoxes), 1);
  for (int i : {0, 2, 4}) window->listModel->setData(window->listModel->index(i, 0), Qt::Checked, Qt::CheckStateRole);
  prompts().queueAnswer(mb::No);
  window->action("&Remove ticks in check boxes")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Remove  [  3  ]  ticks from check boxes?");
  EXPECT_TRUE(window->listModel->isChecked(2));
  window->action("Select all chec&ked items")->trigger();
  EXPECT_EQ(window->selectedNames(), (QStringList{names()[0], names()[2], names()[4]}));
  prompts().queueAnswer(mb::Yes);
  window->action("&Remove ticks in check boxes")->trigger();
  EXPECT_FALSE(window->listModel->isChecked(0));
}

TEST_F(ShelverWindowTest, GroupLoadAndTickSelectionAreGreyedWithNothingToActOn) {
  QDir().mkpath(root + "/Nothing");
  start({root + "/Nothing"});
  ASSERT_EQ(window->listModel->rowCount(), 0);
  QAction *group = window->action("Load group of selected files    ( Alt-F12 )");
  QAction *ticked = window->action("Select all chec&ked items");
  const auto menusOpen = [&] {
    for (QMenu *m : window->menuBar()->findChildren<QMenu *>()) QMetaObject::invokeMethod(m, "aboutToShow");
  };
  menusOpen();
  EXPECT_FALSE(group->isEnabled());
  EXPECT_FALSE(ticked->isEnabled());
  // Commands that need no file stay.
  EXPECT_TRUE(window->action("Re-read file listing    ( Insert )")->isEnabled());

  window.reset();
  start({root});
  window->dirListView->setFocus();
  window->selectNames({"notes.txt"});
  menusOpen();
  group = window->action("Load group of selected files    ( Alt-F12 )");
  ticked = window->action("Select all chec&ked items");
  EXPECT_TRUE(group->isEnabled());
  EXPECT_FALSE(ticked->isEnabled()) << "no check boxes";
  window->action("Check bo&xes in list of files")->trigger();
  menusOpen();
  EXPECT_FALSE(ticked->isEnabled()) << "nothing ticked";
  window->listModel->setData(window->listModel->index(1, 0), Qt::Checked, Qt::CheckStateRole);
  menusOpen();
  EXPECT_TRUE(ticked->isEnabled());
}

TEST_F(ShelverWindowTest, EnterOpensEachFileWithWhatItsTypeCallsFor) {
  start({root});
  selectName("sheet.xlsx");
  keyOnList(Qt::Key_Return);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0], "soffice --calc " + root + "/sheet.xlsx");
  selectName("notes.txt");
  keyOnList(Qt::Key_Return);
  EXPECT_EQ(viewed, QStringList{root + "/notes.txt"});
  selectName("site.url");
  keyOnList(Qt::Key_Return);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(root + "/site.url"));
  // The user's extension list comes first.
  const QString editor = writeFile("pdfreader", "#!/bin/sh\n");
  writeFile("EXT_PROG.LST", ("PDF\r\n" + editor + "\r\n").toUtf8());
  window->settings.set(line::ExtProgList, path("EXT_PROG.LST"));
  selectName("big.pdf");
  window->dirListView->scrollTo(window->listModel->index(names().indexOf("big.pdf"), 0));
  const QRect r = window->dirListView->visualRect(window->listModel->index(names().indexOf("big.pdf"), 0));
  QTest::mouseClick(window->dirListView->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(window->dirListView->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(started.last(), "pdfreader " + root + "/big.pdf");
  EXPECT_EQ(window->selectedNames(), QStringList{"big.pdf"});
}

TEST_F(ShelverWindowTest, ViewFileOfTheMenuShowsTextInTheTextWindow) {
  start({root});
  selectName("Report.rtf");
  window->action("&View file    ( SpaceBar )")->trigger();
  EXPECT_EQ(viewed, QStringList{root + "/Report.rtf"}) << "viewing an RTF file uses the internal window";
  // Opening it starts the word processor, which this test's suite lacks.
  keyOnList(Qt::Key_Return);
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("VH_Scribe")) << prompts().messages[0].text.toStdString();
}

// A program the settings name by its bare name ("VH_Scribe.exe" as the RTF
// editor) is the suite's program of that name, in its folder below the
// suite's root.
TEST_F(ShelverWindowTest, ABareProgramNameIsTheSuitesProgramOfThatName) {
  writeFile("VH_Scribe/VH_Scribe", "#!/bin/sh\n");
  start({root}, settingsWith({{line::RtfEditor, "VH_Scribe.exe"}}));
  selectName("Report.rtf");
  keyOnList(Qt::Key_Return);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(started, QStringList{"VH_Scribe " + root + "/Report.rtf"});
}

TEST_F(ShelverWindowTest, CtrlShiftDHandsTheSelectedFilesToTheFileDeleter) {
  writeFile("VH_Shelver/VH_Eraser/VH_Eraser", "");
  start({root});
  window->dirListView->setFocus();
  window->selectNames({"notes.txt", "Report.rtf"});
  const QStringList order = names();
  keyOnList(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(started, QStringList{"VH_Eraser "});
  // One full path a line, in the list's order.
  QStringList expected = {root + "/notes.txt", root + "/Report.rtf"};
  if (order.indexOf("Report.rtf") < order.indexOf("notes.txt")) std::swap(expected[0], expected[1]);
  EXPECT_EQ(QApplication::clipboard()->text(), expected.join("\r\n") + "\r\n");
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Nothing selected: nothing handed over.
  started.clear();
  window->dirListView->clearSelection();
  keyOnList(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(started.isEmpty());
}

// The internal rich-text editors on show.
QList<frm_RTF_HTM *> visibleRichTextEditors() {
  QList<frm_RTF_HTM *> found;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *e = dynamic_cast<frm_RTF_HTM *>(w); e && e->isVisible()) found << e;
  return found;
}

// Ctrl+Alt+K in the list and the tree: a new text in the internal editor,
// or the open editor brought to the front, never refused.
TEST_F(ShelverWindowTest, CtrlAltKOpensTheNewTextOrBringsTheOpenEditorBack) {
  start({root});
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
  QList<frm_RTF_HTM *> editors = visibleRichTextEditors();
  ASSERT_EQ(editors.size(), 1);
  QPointer<frm_RTF_HTM> editor = editors[0];
  EXPECT_EQ(editor->FilePath, "Untitled.rtf");
  window->activateWindow();
  window->treeAllDrives->setFocus();
  QTest::keyClick(window->treeAllDrives, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(prompts().messages.isEmpty()) << messages().join("|").toStdString();
  editors = visibleRichTextEditors();
  ASSERT_EQ(editors.size(), 1);
  EXPECT_EQ(editors[0], editor.data());
  editor->close();
  QApplication::processEvents();
}

TEST_F(ShelverWindowTest, CtrlShiftEOpensOneNewTextInTheInternalEditor) {
  start({root});
  QTest::keyClick(window->treeAllDrives, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  const QList<frm_RTF_HTM *> editors = visibleRichTextEditors();
  ASSERT_EQ(editors.size(), 1);
  QPointer<frm_RTF_HTM> editor = editors[0];
  EXPECT_EQ(editor->FilePath, "Untitled.rtf");
  EXPECT_TRUE(editor->ThisTextCtrl->text().isEmpty());
  EXPECT_FALSE(editor->isModal()) << "the main window stays usable beside it";
  EXPECT_TRUE(prompts().messages.isEmpty());
  // A second one is refused while it is open, from any control.
  window->activateWindow();
  QTest::keyClick(window->dirListView, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Close the internal editor to start a new file.");
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
  EXPECT_EQ(visibleRichTextEditors().size(), 1);
  // A text file viewed meanwhile may go to the text tool instead.
  prompts().clear();
  prompts().queueAnswer(mb::No);
  selectName("notes.txt");
  window->action("&View file    ( SpaceBar )")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Internal editor already loaded with a text."));
  EXPECT_TRUE(viewed.isEmpty());
  // The file is selected again, as after any opening from the list.
  EXPECT_EQ(window->selectedNames(), QStringList{"notes.txt"});
  editor->close();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_TRUE(visibleRichTextEditors().isEmpty());
  window->action("&View file    ( SpaceBar )")->trigger();
  EXPECT_EQ(viewed, QStringList{root + "/notes.txt"});
}

TEST_F(ShelverWindowTest, TheTextWindowsButtonsShowTheirCommandsCaptionsWholeOnBothScreens) {
  start({root});
  selectName("Report.rtf");
  QStringList faces, tips, faults;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    viewed << w.FilePath;
    for (QPushButton *b : w.picToolbar->findChildren<QPushButton *>()) {
      faces << b->text();
      tips << b->toolTip();
    }
    w.show();
    for (const QSize size : {vh::test::kLargeScreenWindow, vh::test::kSmallScreenWindow})
      faults << vh::test::layoutProblemsAt(&w, size);
  });
  keyOnList(Qt::Key_Space);
  ASSERT_EQ(viewed, QStringList{root + "/Report.rtf"});
  EXPECT_EQ(faults, QStringList());
  ASSERT_EQ(faces.size(), 23);
  EXPECT_EQ(faces.mid(0, 4), QStringList({"Open text file", "Edit file", "New text", "Save"}));
  EXPECT_EQ(faces[6], "Exit");
  EXPECT_EQ(tips[6], "Exit ( Alt--F4 )");
  EXPECT_EQ(faces[16], "Zoom in");
  for (int i = 0; i < faces.size(); ++i) {
    EXPECT_FALSE(tips[i].isEmpty()) << i;
    EXPECT_FALSE(tips[i].contains('&')) << tips[i].toStdString();
    if (i < 22) {
      EXPECT_GT(faces[i].size(), 2) << faces[i].toStdString();
    }
  }
}

TEST_F(ShelverWindowTest, LongListingStopsAtOnceAndSaysHowMuchWasRead) {
  const QString big = path("many");
  QDir().mkpath(big);
  for (int i = 0; i < 2000; ++i) {
    QFile f(big + QStringLiteral("/f%1.txt").arg(i, 4, 10, QLatin1Char('0')));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  start({root}, barsShown());
  bool stopShown = false;
  QTimer::singleShot(0, window.get(), [&] {
    stopShown = window->cmdEscape->isVisible() && window->ProgressBar1->isVisible();
    window->cmdEscape->click();
  });
  QString chosen = big;
  window->GoToFolder(chosen);
  EXPECT_TRUE(stopShown);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Only "));
  EXPECT_TRUE(prompts().messages[0].text.endsWith(" of the 2,000 files in this directory were read."));
  EXPECT_LT(names().size(), 2000);
  EXPECT_FALSE(window->cmdEscape->isVisible());
  EXPECT_TRUE(window->txtSearchString->isVisible());
}

TEST_F(ShelverWindowTest, AFolderOfMoreThan32767FilesIsListedWhole) {
  const QString big = path("huge");
  QDir().mkpath(big);
  const QByteArray base = QFile::encodeName(big) + "/n";
  for (int i = 0; i < 32800; ++i) {
    const QByteArray name = base + QByteArray::number(i);
    const int fd = ::creat(name.constData(), 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  start({root});
  QString chosen = big;
  window->GoToFolder(chosen);
  EXPECT_EQ(window->listModel->rowCount(), 32800);
  EXPECT_TRUE(prompts().messages.isEmpty()) << "nothing was held back";
}

TEST_F(ShelverWindowTest, ClosingDuringAListingStopsItThenSaves) {
  const QString big = path("many");
  QDir().mkpath(big);
  for (int i = 0; i < 1500; ++i) QFile(big + QStringLiteral("/g%1").arg(i)).open(QIODevice::WriteOnly);
  start({root});
  QTimer::singleShot(0, window.get(), [&] { window->close(); });
  QString chosen = big;
  window->GoToFolder(chosen);
  EXPECT_TRUE(prompts().messages.isEmpty()) << "a close is no stop the user asked for";
  QApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  const QByteArray saved = readFile("VH_Shelver.ini");
  ASSERT_FALSE(saved.isEmpty());
  EXPECT_TRUE(saved.contains(("\r\n" + big + "\r\n").toUtf8()));
}

TEST_F(ShelverWindowTest, ExitConfirmationAnsweredNoKeepsTheWindow) {
  start({root}, settingsWith({{101, "1"}}));
  frmDoExit::setRunner([](frmDoExit &) { Host::current().DialogResult = 0; });
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(readFile("VH_Shelver.ini").startsWith("\r\n")) << "nothing was saved";
}

TEST_F(ShelverWindowTest, TheShippedSettingsStartWithoutAWordAndTakeTheProgramsFilesInItsFolder) {
  ASSERT_TRUE(vh::test::layShippedSettings(QStringLiteral("VH_Shelver"), folder()));
  EXPECT_FALSE(readFile("VH_Shelver.ini").contains(QFile::encodeName(folder())));
  window = std::make_unique<frmFileManager>();
  host = std::make_unique<ShelverHost>(*window);
  Host::install(host.get());
  window->startUp({root}, {path("VH_Shelver.ini"), false});
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(window->settings.text(line::HelpFile), path("VH_Shelver_Help.rtf"));
  EXPECT_EQ(window->settings.text(line::ExtProgList), path("EXT_PROG.LST"));
  EXPECT_EQ(window->settings.text(line::BackupTemplate), "*.*");
}

// A file opened from the list is noted in VH_Shelver.rec, which is written
// whole at exit; a record longer than it may be is said at the start.
TEST_F(ShelverWindowTest, OpenedFilesAreKeptInTheRecentFilesRecord) {
  QByteArray longRecord;
  for (int i = 0; i < 730; ++i) longRecord += "/old/file" + QByteArray::number(i) + "\r\n";
  writeFile("VH_Shelver.rec", longRecord);
  writeFile("VH_Shelver.ini", settingsWith({}));
  startAsItLies();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("730 lines")) << prompts().messages[0].text.toStdString();
  window->recentFiles = RecentFiles();
  selectName("notes.txt");
  keyOnList(Qt::Key_Return);
  ASSERT_EQ(viewed, QStringList{root + "/notes.txt"});
  window->close();
  const QList<QByteArray> lines = readFile("VH_Shelver.rec").split('\n');
  EXPECT_EQ(lines.size(), 721);
  EXPECT_EQ(lines[0], (root + "/notes.txt\r").toUtf8());
  EXPECT_EQ(lines[1].size(), QByteArray("yyyy.mm.dd hh:mm\r").size());
}

// Ctrl+Alt+F5 proposes the webmail address the last run kept, and the one
// given now is kept for the next run; the website list's browser opens it.
TEST_F(ShelverWindowTest, TheWebmailAddressIsKeptFromRunToRun) {
  writeFile("browser", "#!/bin/sh\n");
  ASSERT_TRUE(QFile::setPermissions(path("browser"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  start({root}, settingsWith({{110, "https://old.example/m\xe4il"}, {537, path("browser").toUtf8()}}));
  prompts().queueInput(QStringLiteral("https://new.example/mail"));
  keyOnList(Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(prompts().inputs[0].prompt, "Enter URL for webmail interface.");
  EXPECT_EQ(prompts().inputs[0].defaultText, QString::fromUtf8("https://old.example/m\xc3\xa4il"));
  EXPECT_EQ(started, QStringList{"browser https://new.example/mail"});
  window->close();
  const QList<QByteArray> lines = readFile("VH_Shelver.ini").split('\n');
  ASSERT_GE(lines.size(), kSettingsLines);
  EXPECT_EQ(lines[110 - 1], "https://new.example/mail\r");
}

// The fractional lines (the plain-text editor's 626, the page margins from
// 817 on) are numbers: written back in the program's own form, whatever
// form the file gave them in.
TEST_F(ShelverWindowTest, FractionalSettingsAreWrittenBackAsNumbers) {
  start({root}, settingsWith({{626, "0.250"}, {817, "0.50"}, {818, "2.5cm"}}));
  window->close();
  const QList<QByteArray> lines = readFile("VH_Shelver.ini").split('\n');
  ASSERT_GE(lines.size(), kSettingsLines);
  EXPECT_EQ(lines[626 - 1], ".25\r");
  EXPECT_EQ(lines[817 - 1], ".5\r");
  EXPECT_EQ(lines[818 - 1], "2.5\r");
}

// The plain-text editor opens where the last run left it (lines 744-747:
// top, left, width, height) and the place it is left at now is the next
// run's.
TEST_F(ShelverWindowTest, ThePlainTextEditorKeepsItsPlaceFromRunToRun) {
  start({root}, settingsWith({{744, "1200"}, {745, "1500"}, {746, "9000"}, {747, "6000"}}));
  TwipsRect opened, left;
  text_editor::frm_RTF_ASC::setOpenedHook([&](text_editor::frm_RTF_ASC &w) {
    viewed << w.FilePath;
    opened = placementOf(&w);
    w.setGeometry(QRect(w.geometry().topLeft() + QPoint(20, 10), QSize(620, 420)));
    left = placementOf(&w);
    w.close();
  });
  selectName("notes.txt");
  keyOnList(Qt::Key_Space);
  ASSERT_EQ(viewed, QStringList{root + "/notes.txt"});
  EXPECT_EQ(opened, (TwipsRect{1500, 1200, 9000, 6000}));
  window->close();
  const QList<QByteArray> lines = readFile("VH_Shelver.ini").split('\n');
  ASSERT_GE(lines.size(), kSettingsLines);
  EXPECT_NE(left, opened);
  EXPECT_EQ(lines[744 - 1], QByteArray::number(left.top) + "\r");
  EXPECT_EQ(lines[745 - 1], QByteArray::number(left.left) + "\r");
  EXPECT_EQ(lines[746 - 1], QByteArray::number(left.width) + "\r");
  EXPECT_EQ(lines[747 - 1], QByteArray::number(left.height) + "\r");
}

TEST_F(ShelverWindowTest, SettingsAreWrittenAtExit) {
  start({root});
  choosePattern("*.txt");
  window->close();
  const QList<QByteArray> lines = readFile("VH_Shelver.ini").split('\n');
  ASSERT_GE(lines.size(), kSettingsLines);
  EXPECT_EQ(lines[line::Pattern - 1], "*.txt\r");
  EXPECT_EQ(lines[line::StartFolder - 1], (root + "\r").toUtf8());
  EXPECT_GT(lines[line::MainWidth - 1].trimmed().toInt(), 0);
}

// Settings and a record of recent files that are there but cannot be read
// are not replaced at exit by what this run knew: the close says so for
// each and leaves both as they lie.
TEST_F(ShelverWindowTest, SettingsAndRecentFilesThatCouldNotBeReadAreLeftAsTheyAreAtExit) {
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path("VH_Shelver.ini")));
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path("VH_Shelver.rec")));
  startAsItLies();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The list of recent files cannot be read:"));
  prompts().messages.clear();
  selectName("notes.txt");
  keyOnList(Qt::Key_Return);
  // "Show error messages for file operations", as the settings dialog sets it.
  window->settings.set(line::ShowErrorMessages, 1);
  window->close();
  QStringList told;
  for (const auto &m : prompts().messages)
    if (m.text.startsWith("Cannot save this file :")) told << m.text;
  ASSERT_EQ(told.size(), 2) << qPrintable(messages().join("\n--\n"));
  EXPECT_TRUE(told[0].contains("VH_Shelver.rec"));
  EXPECT_TRUE(told[1].contains("VH_Shelver.ini"));
  for (const QString &t : told) EXPECT_TRUE(t.contains("could not be read when the program started")) << qPrintable(t);
  EXPECT_EQ(QFileInfo(path("VH_Shelver.ini")).symLinkTarget(), "/proc/self/mem");
  EXPECT_EQ(QFileInfo(path("VH_Shelver.rec")).symLinkTarget(), "/proc/self/mem");
}

// A settings file left unread holds the user's choice of error messages
// too: with this run's start value (none shown, kept in the error log) the
// changes of the run would be lost unseen, so the exit says so.
TEST_F(ShelverWindowTest, ASettingsFileLeftUnreadIsSaidAtExitWhateverTheErrorMessageSwitch) {
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path("VH_Shelver.ini")));
  startAsItLies();
  EXPECT_EQ(window->settings.number(line::ShowErrorMessages), 0);
  prompts().messages.clear();
  window->close();
  QStringList told;
  for (const auto &m : prompts().messages)
    if (m.text.startsWith("Cannot save this file :")) told << m.text;
  ASSERT_EQ(told.size(), 1) << qPrintable(messages().join("\n--\n"));
  EXPECT_TRUE(told[0].contains("VH_Shelver.ini"));
  EXPECT_TRUE(told[0].contains("could not be read when the program started"));
  EXPECT_EQ(QFileInfo(path("VH_Shelver.ini")).symLinkTarget(), "/proc/self/mem");
}

TEST_F(ShelverWindowTest, TheShippedSettingsAreReadWithoutAWordAndNameTheFilesBesideTheProgram) {
  const QByteArray shipped = ShelverSettings::shippedDefaults();
  EXPECT_FALSE(shipped.contains(folder().toUtf8())) << "the file of one machine names none of its folders";
  writeFile("VH_Shelver.ini", shipped);
  window = std::make_unique<frmFileManager>();
  host = std::make_unique<ShelverHost>(*window);
  Host::install(host.get());
  window->startUp({root}, {path("VH_Shelver.ini"), false});
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(window->settings.text(line::ExtProgList), path("EXT_PROG.LST"));
  EXPECT_EQ(window->settings.text(line::BackupLog), path("VH_Shelver.log"));
  EXPECT_EQ(window->settings.text(line::HelpFile), path("VH_Shelver_Help.rtf"));
  EXPECT_EQ(window->settings.text(line::BackupTemplate), "*.*");
  // A path of the user's own stays as it is.
  ShelverSettings own;
  own.parse("x\r\n");
  own.set(line::ExtProgList, "/elsewhere/EXT_PROG.LST");
  own.parse(own.serialize());
  EXPECT_EQ(own.text(line::ExtProgList), "/elsewhere/EXT_PROG.LST");
}

TEST_F(ShelverWindowTest, OddFoldersGiveAMessageAndNoCrash) {
  const QString odd = path("odd");
  QDir().mkpath(odd);
  // A name that is not valid UTF-8, a broken link and an unreadable folder.
  QFile(odd + "/" + QFile::decodeName("bad\xff\xfename.txt")).open(QIODevice::WriteOnly);
  ASSERT_EQ(::symlink("/nowhere/at/all", QFile::encodeName(odd + "/broken.txt").constData()), 0);
  QFile(odd + "/fine.txt").open(QIODevice::WriteOnly);
  QFile(odd + QString::fromUtf8("/naïve café.txt")).open(QIODevice::WriteOnly);
  const QString locked = path("locked");
  QDir().mkpath(locked);
  QFile(locked + "/hidden.txt").open(QIODevice::WriteOnly);
  start({odd});
  EXPECT_TRUE(names().contains("fine.txt"));
  // The broken link is one of the folder's names, listed as it is.
  EXPECT_TRUE(names().contains("broken.txt"));
  EXPECT_EQ(names().size(), 4);
  // The name that is not UTF-8 holds characters Windows-1252 cannot hold;
  // "naïve café" is spelt in it.
  EXPECT_EQ(window->UnicodeSuspects, 1);
  // A folder whose reading the system refuses, as it does one the user may
  // not read.
  setFolderOpenAnswer([locked](const QString &f) { return QDir::cleanPath(f) == QDir::cleanPath(locked) ? EACCES : 0; });
  struct Restore {
    ~Restore() { setFolderOpenAnswer({}); }
  } restore;
  QString chosen = locked;
  window->GoToFolder(chosen);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This folder cannot be read:\r\n\r\n" + locked);
  EXPECT_TRUE(names().isEmpty());
}

TEST_F(ShelverWindowTest, DisplayFiltersForHiddenAndReadOnlyFiles) {
  const QString f = path("filters");
  ASSERT_TRUE(makeFile(f + "/.hidden.txt", 1, QDateTime::currentDateTime()));
  ASSERT_TRUE(makeFile(f + "/locked.txt", 1, QDateTime::currentDateTime()));
  ASSERT_TRUE(makeFile(f + "/plain.txt", 1, QDateTime::currentDateTime()));
  ::chmod(QFile::encodeName(f + "/locked.txt").constData(), 0444);
  start({f});
  EXPECT_EQ(names(), QStringList{"plain.txt"}) << "start values: hidden and read-only files not shown";
  window->settings.setFlag(line::ShowHidden, true);
  window->settings.setFlag(line::ShowReadOnly, true);
  QTest::keyClick(window->dirListView, Qt::Key_Insert);
  EXPECT_EQ(names(), (QStringList{".hidden.txt", "locked.txt", "plain.txt"}));
}

TEST_F(ShelverWindowTest, SelectedFilesAreDraggedOutAsFileUrlsToCopy) {
  start({root});
  window->selectNames({"notes.txt", "Report.rtf"});
  const QModelIndexList rows = window->dirListView->selectionModel()->selectedRows();
  std::unique_ptr<QMimeData> data(window->listModel->mimeData(rows));
  ASSERT_TRUE(data);
  QList<QUrl> urls = data->urls();
  std::sort(urls.begin(), urls.end());
  EXPECT_EQ(urls, (QList<QUrl>{QUrl::fromLocalFile(root + "/Report.rtf"), QUrl::fromLocalFile(root + "/notes.txt")}));
  EXPECT_EQ(window->listModel->supportedDragActions(), Qt::CopyAction);
  EXPECT_TRUE(window->dirListView->dragEnabled());
}

TEST_F(ShelverWindowTest, PathBoxDoubleClickCopiesThePath) {
  start({root});
  QTest::mouseDClick(window->txtFullPath, Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), root);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("You can retrieve these contents"));
}

TEST_F(ShelverWindowTest, CommandsOfWindowsNotHereSayNotAvailable) {
  start({root});
  std::unique_ptr<QMenu> popup = window->listPopup();
  // "File previe&w" stands in the "View/edit files" submenu.
  for (QAction *a : popup->findChildren<QAction *>())
    if (a->text() == "File previe&w") a->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, kUnavailable);
}

TEST_F(ShelverWindowTest, NewFileOfTheListsMenuOpensTheInternalEditorOnANewText) {
  start({root});
  std::unique_ptr<QMenu> popup = window->listPopup();
  // "&New file" stands in the "View/edit files" submenu.
  for (QAction *a : popup->findChildren<QAction *>())
    if (a->text() == "&New file") a->trigger();
  frm_RTF_HTM *editor = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *e = qobject_cast<frm_RTF_HTM *>(w); e && e->isVisible()) editor = e;
  for (const auto &m : prompts().messages) EXPECT_NE(m.text, kUnavailable);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->FilePath, "Untitled.rtf");
  EXPECT_TRUE(editor->ThisTextCtrl->text().isEmpty());
  editor->close();
}

TEST_F(ShelverWindowTest, OpenFileWithOfTheListsMenuHandsTheFileToTheChosenProgram) {
  writeFile("bin/viewer", "#!/bin/sh\n");
  QFile::setPermissions(path("bin/viewer"), QFile::ReadOwner | QFile::ExeOwner);
  writeFile("OpenFilePrograms.lst", "viewer\r\n" + path("bin").toUtf8() + "/\r\n;\r\n");
  start({root});
  selectName("notes.txt");
  window->dirListView->setCurrentIndex(window->dirListView->selectionModel()->selectedRows().value(0));
  QString shown;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    shown = o.lblFiletoLoad->text();
    o.ListView1->setCurrentItem(o.ListView1->topLevelItem(0));
    o.mnuLoadFile->trigger();
  });
  std::unique_ptr<QMenu> popup = window->listPopup();
  for (QAction *a : popup->actions())
    if (a->text() == "&Open file with ...") a->trigger();
  frmOpenFileWith::setRunner({});
  EXPECT_EQ(shown, "notes.txt");
  EXPECT_EQ(started, QStringList({"viewer " + root + "/notes.txt"}));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ShelverWindowTest, TheViewMenuShowsTheWebsiteListAndTheCustomProgramsOfItsLines) {
  start({root});
  writeFile("sites.lst", "News\r\nhttps://news.example\r\n1\r\n***\r\n");
  window->settings.lines().setValue(line::WebListFile, path("sites.lst"));
  QString caption;
  frmWebList::setRunner([&caption](frmWebList &w) {
    caption = w.windowTitle();
    w.close();
  });
  window->action(QStringLiteral("Websites with your browser"))->trigger();
  frmWebList::setRunner(nullptr);
  EXPECT_EQ(caption, "Website list :  " + path("sites.lst") + "  ( 1 entries )");
  window->settings.lines().setValue(line::CustomListFile, path("progs.lst"));
  writeFile("progs.lst", "One\r\n");
  QString list;
  frmCustomPrograms::setRunner([&list](frmCustomPrograms &p) {
    p.show();
    list = p.windowTitle();
    p.close();
  });
  window->action(QStringLiteral("Set of custom programs"))->trigger();
  frmCustomPrograms::setRunner(nullptr);
  EXPECT_EQ(list, path("progs.lst"));
}

TEST_F(ShelverWindowTest, CtrlEnterLoadsTheSelectedGroupAfterAskingOnce) {
  start({root});
  window->dirListView->setFocus();
  window->selectNames({"sheet.xlsx", "letter.doc", "notes.txt"});
  prompts().queueAnswer(mb::No);
  keyOnList(Qt::Key_Return, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(
      "Load [ 3 ] selected files ?\r\n\r\nletter.doc\r\nnotes.txt\r\nsheet.xlsx\r\n\r\n[ RTF editor:  ]"));
  EXPECT_TRUE(started.isEmpty());
  window->action("Load group of selected files    ( Alt-F12 )")->trigger();
  EXPECT_EQ(started.size(), 2) << "the office files; the text editor is not in this test's suite";
  EXPECT_TRUE(started.contains("soffice --writer " + root + "/letter.doc"));
  EXPECT_TRUE(started.contains("soffice --calc " + root + "/sheet.xlsx"));
}

// An empty backup target (line 69) becomes the root of the drive the
// program starts on: the folder of line 70, once it is current.
TEST_F(ShelverWindowTest, AnEmptyBackupTargetBecomesTheRootOfTheStartFoldersDrive) {
  QList<Drive> drives = fakeDrives("CD", "drive");
  setDriveTableOverride(drives);
  const QString work = drives[1].root + "/Work";
  QDir().mkpath(work);
  QDir::setCurrent(drives[0].root);
  start({}, settingsFileWith({{line::StartFolder, work.toUtf8()}}));
  EXPECT_EQ(window->txtFullPath->text(), work);
  EXPECT_EQ(window->settings.text(line::SavedFolder), drives[1].root);
}

// A settings file of an older version stops before line 70: the folder
// of line 2, made current as the file is read, is the one the window
// opens on.  A folder in Windows form goes through the drive table.
TEST_F(ShelverWindowTest, AnOlderFileWithoutLine70OpensOnTheFolderOfLine2) {
  QList<Drive> drives = fakeDrives("CD", "drive");
  setDriveTableOverride(drives);
  const QString work = drives[1].root + "/Alte Ordner \u00e4";
  ASSERT_TRUE(QDir().mkpath(work));
  QDir::setCurrent(drives[0].root);
  QByteArray older;
  for (int n = 1; n <= 60; ++n)
    older += (n == 1 ? QByteArray("D") : n == 2 ? QString("D:\\Alte Ordner \u00e4").toUtf8() : QByteArray()) + "\r\n";
  start({}, older);
  EXPECT_EQ(window->txtFullPath->text(), work);
  EXPECT_EQ(window->dirList, work);
}

// Column widths of 0 beside the QuickView box are laid out afresh from the
// list's width, the further column (line 49) a twelfth of it.
TEST_F(ShelverWindowTest, ColumnsLaidOutAfreshSetTheFurtherColumnToATwelfthOfTheList) {
  start({root}, settingsFileWith({{line::QuickViewShown, "1"}, {line::Column1Width, " 0"}}));
  window->finishStart();
  const int w = pixelsToTwips(std::max(window->dirListView->viewport()->width(), 200));
  EXPECT_EQ(window->settings.number(line::Column1Width), std::lround(w * 21.0 / 48));
  EXPECT_EQ(window->settings.number(line::FurtherColumnWidth), std::lround(w / 12.0));
}

// The help text opened beside the window from the Help menu keeps its
// place (lines 682 to 685: height, width, top, left) and its splitter
// (686) in the settings file written at the end, open or closed.
TEST_F(ShelverWindowTest, TheHelpWindowsPlaceAndSplitterAreInTheSettingsFile) {
  writeFile("VH_Shelver_Help.rtf", "{\\rtf1\\ansi Help text\\par}");
  start({root});
  window->action("&Help text")->trigger();
  QApplication::processEvents();
  help_editor::frmTreeHelp *help = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *h = dynamic_cast<help_editor::frmTreeHelp *>(w); h && h->isVisible()) help = h;
  ASSERT_NE(help, nullptr);
  help->resize(700, 500);
  QApplication::processEvents();
  const TwipsRect place = placementOf(help);
  const int split = help->imgSplitV->sizes().value(0);
  ASSERT_GT(split, 0);
  window->close();
  QApplication::processEvents();
  ShelverSettings written;
  ASSERT_TRUE(written.read(path("VH_Shelver.ini")));
  EXPECT_EQ(written.number(682), place.height);
  EXPECT_EQ(written.number(683), place.width);
  EXPECT_EQ(written.number(684), place.top);
  EXPECT_EQ(written.number(685), place.left);
  EXPECT_EQ(written.number(686), split);
}

TEST_F(ShelverWindowTest, DrivesComingAndGoingRebuildTheTree) {
  QList<Drive> drives = fakeDrives("CD", "drive");
  setDriveTableOverride({drives[0]});
  const QString work = drives[1].root + "/Work";
  QDir().mkpath(work);
  start({drives[0].root});
  EXPECT_EQ(window->treeAllDrives->topLevelItemCount(), 1);
  setDriveTableOverride(drives);
  window->driveListChanged();
  EXPECT_EQ(window->treeAllDrives->topLevelItemCount(), 2);
  EXPECT_EQ(window->txtFullPath->text(), drives[0].root) << "back on the folder shown before";
  QString chosen = work;
  window->GoToFolder(chosen);
  EXPECT_EQ(window->txtFullPath->text(), work);
  // The drive of the folder shown goes: the first drive's root is shown.
  QDir(drives[1].root).removeRecursively();
  setDriveTableOverride({drives[0]});
  window->driveListChanged();
  EXPECT_EQ(window->treeAllDrives->topLevelItemCount(), 1);
  EXPECT_EQ(window->txtFullPath->text(), drives[0].root);
  // The drive list goes to a drive's root; a drive that is not there is
  // told and the list goes back.
  QDir().mkpath(drives[1].root);
  setDriveTableOverride(drives);
  window->action("Refresh drive list")->trigger();
  window->drvList->setCurrentIndex(1);
  Q_EMIT window->drvList->activated(1);
  EXPECT_EQ(window->txtFullPath->text(), drives[1].root);
  QDir(drives[1].root).removeRecursively();
  window->drvList->setCurrentIndex(0);
  Q_EMIT window->drvList->activated(0);
  EXPECT_EQ(window->txtFullPath->text(), drives[0].root);
  prompts().messages.clear();
  window->drvList->setCurrentIndex(1);
  Q_EMIT window->drvList->activated(1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("D: is not available."));
  EXPECT_EQ(window->drvList->currentIndex(), 0);
  setDriveTableOverride({drives[0]});
  // The same through the menu.
  setDriveTableOverride(drives);
  window->action("Refresh drive list")->trigger();
  EXPECT_EQ(window->treeAllDrives->topLevelItemCount(), 2);
}

TEST_F(ShelverWindowTest, RightClickInTheTreeOpensTheFolderMenuWithoutListing) {
  start({root});
  const QStringList listed = names();
  QTreeWidgetItem *rootNode = window->treeAllDrives->itemForKey(root);
  ASSERT_NE(rootNode, nullptr);
  rootNode->setExpanded(true);
  QTreeWidgetItem *sub = window->treeAllDrives->itemForKey(root + "/Sub");
  ASSERT_NE(sub, nullptr);
  window->treeAllDrives->scrollToItem(sub);
  QWidget *viewport = window->treeAllDrives->viewport();
  auto rightClick = [&] {
    const QRect r = window->treeAllDrives->visualItemRect(sub);
    const QPoint at(r.left() + 8, r.center().y());
    QTest::mouseClick(viewport, Qt::RightButton, {}, at);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &menuEvent);
    QApplication::processEvents();
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    EXPECT_TRUE(menu && menu->objectName() == "mnuDirs");
    return menu;
  };
  // A window the entry opens closes the popup menu, which then goes.
  auto choose = [](QMenu *menu, const QString &caption) {
    const QPointer<QMenu> guard(menu);
    for (QAction *a : menu->actions()) {
      if (a->text() == caption) {
        a->trigger();
        if (guard) guard->close();
        return true;
      }
      if (a->menu())
        for (QAction *b : a->menu()->actions())
          if (b->text() == caption) {
            b->trigger();
            if (guard) guard->close();
            return true;
          }
    }
    return false;
  };
  QMenu *menu = rightClick();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(window->txtFullPath->text(), root + "/Sub") << "the node is shown";
  EXPECT_EQ(names(), listed) << "a right click does not list the node";
  ASSERT_TRUE(choose(menu, "&Open explorer"));
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(root + "/Sub"));
  // The submenu's branch report is on the node clicked (the folder alone).
  QString reported;
  frmBranchInfo::setRunner([&reported](frmBranchInfo &w) { reported = w.folder() + " " + QString::number(w.mode()); });
  menu = rightClick();
  ASSERT_NE(menu, nullptr);
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(choose(menu, "Si&ze of tree branch"));
  frmBranchInfo::setRunner({});
  EXPECT_EQ(reported, root + "/Sub 1");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Show information on branch of tree?"));
  prompts().messages.clear();
  // Its folder commands work on the node clicked.
  QString renaming;
  frmRenDir::setRunner([&renaming](frmRenDir &) { renaming = Host::current().value("RenameFolderPath").toString(); });
  menu = rightClick();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(choose(menu, "Rena&me directory"));
  frmRenDir::setRunner({});
  EXPECT_EQ(renaming, root + "/Sub");
  EXPECT_TRUE(prompts().messages.isEmpty());
  // The text finder is started on the folder; this test's suite lacks it.
  menu = rightClick();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(choose(menu, "Fi&nd text"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("VH_Seeker")) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(window->dirListView->hasFocus() || !QApplication::focusWidget());
}

TEST_F(ShelverWindowTest, FileTypeColumnNamesThisProgramsOwnTextFiles) {
  ASSERT_TRUE(makeFile(root + "/words.lst", 3, QDateTime::currentDateTime()));
  ASSERT_TRUE(makeFile(root + "/plain.asc", 3, QDateTime::currentDateTime()));
  start({root}, settingsWith({{line::IndividualIcons, "1"}}));
  EXPECT_EQ(window->listModel->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "File type");
  const QStringList n = names();
  EXPECT_EQ(cell(n.indexOf("Report.rtf"), 2), "RTF file");
  EXPECT_EQ(cell(n.indexOf("words.lst"), 2), "List file");
  EXPECT_EQ(cell(n.indexOf("plain.asc"), 2), "Text file");
  EXPECT_EQ(cell(n.indexOf("notes.txt"), 2), "Text file");
  EXPECT_NE(cell(n.indexOf("big.pdf"), 2), "") << "other files keep the desktop's type";
  EXPECT_NE(cell(n.indexOf("big.pdf"), 2), "Text file");
}

TEST_F(ShelverWindowTest, ItsControlsAndColumnsShowWholeOnBothScreens) {
  // The longest date form: month first with AM/PM.
  start({root}, settingsWith({{line::DayFirst, "0"}, {line::TwentyFourHour, "0"}}));
  for (const QSize size : {vh::test::kLargeScreenWindow, vh::test::kSmallScreenWindow}) {
    EXPECT_EQ(vh::test::layoutProblemsAt(window.get(), size), QStringList()) << size.width();
    // Ctrl+Alt+W fits the columns to the list; every value reads whole.
    QTest::keyClick(window->dirListView, Qt::Key_W, Qt::ControlModifier | Qt::AltModifier);
    window->FitColumnsToList();
    for (int row = 0; row < window->listModel->rowCount(); ++row)
      for (int column = 1; column < 4; ++column) {
        const QString text = cell(row, column);
        EXPECT_LE(window->dirListView->fontMetrics().horizontalAdvance(text) + 4, window->dirListView->columnWidth(column))
            << text.toStdString() << " at " << size.width();
      }
    const QHeaderView *header = window->dirListView->horizontalHeader();
    for (int column = 0; column < 4; ++column)
      EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column) - 1) << column;
    const int used = header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2) + header->sectionSize(3);
    EXPECT_LE(used, window->dirListView->viewport()->width()) << "no column runs out of the list";
  }
}

TEST_F(ShelverWindowTest, ColumnsFitTheListUnlessTheQuickViewBoxHoldsThem) {
  start({root}, settingsWith({{45, "3000"}, {46, "1500"}, {47, "1500"}, {48, "1500"}}));
  const int w = pixelsToTwips(std::max(window->dirListView->viewport()->width(), 200));
  EXPECT_NEAR(window->dirListView->columnWidth(0), twipsToPixels(w / 2), 2) << "fitted, not the held widths";
  window.reset();
  start({root}, settingsWith({{45, "3000"}, {46, "1500"}, {47, "1500"}, {48, "1500"}, {line::QuickViewShown, "1"}}));
  EXPECT_EQ(window->dirListView->columnWidth(0), twipsToPixels(3000));
  EXPECT_EQ(window->dirListView->columnWidth(1), twipsToPixels(1500));
}

TEST_F(ShelverWindowTest, ALongDriveEntryLeavesThePathBoxItsRoom) {
  QList<Drive> drives = fakeDrives("CD", "drive");
  drives[1].label = QString(200, QLatin1Char('x'));
  setDriveTableOverride(drives);
  start({drives[0].root}, barsShown());
  EXPECT_EQ(window->drvList->count(), 2);
  window->resize(1100, 600);
  QApplication::processEvents();
  EXPECT_LT(window->drvList->width(), 250);
  EXPECT_GE(window->txtFullPath->width(), 200) << "the path box keeps what the bar leaves";
}

TEST_F(ShelverWindowTest, MenuFontOfTheSettingsDrawsTheMenus) {
  start({root}, settingsWith({{line::MenuFontName, "Liberation Serif"}, {line::MenuFontSize, "15"}, {line::MenuFontBold, "1"}}));
  const QFont f = window->menuBar()->font();
  EXPECT_EQ(f.family(), "Liberation Serif");
  EXPECT_EQ(f.pointSize(), 15);
  EXPECT_TRUE(f.bold());
  // Out of range: the desktop's size stays, no crash.
  window.reset();
  start({root}, settingsWith({{line::MenuFontName, "Liberation Serif"}, {line::MenuFontSize, "-4"}}));
  EXPECT_GT(window->menuBar()->font().pointSize(), 0);
}

TEST_F(ShelverWindowTest, ClosingTheWindowClosesTheSoundWindowItOpened) {
  ASSERT_TRUE(makeFile(root + "/tone.wav", 0, QDateTime::currentDateTime()));
  {
    QFile f(root + "/tone.wav");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("RIFF") + QByteArray(40, '\0'));
  }
  test::FakeSoundBackend::install();
  start({root}, settingsWith({{line::MenuFontName, "Liberation Serif"}, {line::MenuFontSize, "13"}}));
  selectName("tone.wav");
  keyOnList(Qt::Key_Return);
  frmToneCue *player = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *p = qobject_cast<frmToneCue *>(w); p && p->isVisible()) player = p;
  ASSERT_NE(player, nullptr);
  // The shared window's menu, and "&Width" along the bottom of this window.
  QStringList captions;
  for (const QAction *a : player->menuBar()->actions()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{"E&xit", "&Width", "&Cancel  list"}));
  EXPECT_EQ(player->menuBar()->font().family(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(player->menuBar()->font().pointSize(), 13);
  EXPECT_NEAR(placementOf(player).width, 5892, 15);
  player->AL_MAXIMISE->trigger();
  EXPECT_NEAR(placementOf(player).width, placementOf(window.get()).width - 60, 15);
  EXPECT_EQ(window->settings.number(131), 1);
  QPointer<frmToneCue> guard(player);
  EXPECT_TRUE(window->close());
  QApplication::processEvents();
  EXPECT_TRUE(!guard || !guard->isVisible()) << "the program ends with its main window";
  setSoundBackendFactory(nullptr);
}


TEST_F(ShelverWindowTest, TheTextWindowsUnicodeTableInsertsASymbolFromTheTablesAndKeepsTheChoices) {
  // Two cells: U+0251 and U+0283.
  const QString table = root + "/IPA.rtf";
  {
    QFile f(table);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi\\trowd\\cellx1000\\cellx2000\\pard\\intbl \\u593?\\cell\\pard\\intbl \\u643?\\cell"
            "\\row\\pard\\par}");
  }
  {
    // Rich text: the secondary text window shows it.
    QFile f(root + "/notes.rtf");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 abc}");
  }
  start({root}, settingsWith({{556, table.toUtf8()}}));
  int symbolsShown = 0;
  QString textAfter;
  bool infoShown = false;
  QStringList infoTexts;
  frmSymbolTables::setRunner([&](frmSymbolTables &d) {
    ++symbolsShown;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("IPA.rtf"));
    // Small strings and help are the word processor's.
    EXPECT_TRUE(d.cmdSmallStrings->isHidden());
    EXPECT_TRUE(d.cmdHelp->isHidden());
    QTextCursor c(d.ThisTextCtrl->document());
    for (int pos = 0; pos < d.ThisTextCtrl->document()->characterCount() && !c.currentTable(); ++pos) c.setPosition(pos);
    ASSERT_TRUE(c.currentTable());
    d.ThisTextCtrl->editor()->setTextCursor(c.currentTable()->cellAt(0, 1).firstCursorPosition());
    d.findChild<QAction *>(QStringLiteral("mnuInsertSymbol"))->trigger();
    // "I&nfo" shows the table file in the file information window.
    frmTxtInfo::setRunner([&](frmTxtInfo &info) {
      infoShown = info.form() == frmTxtInfo::ShortForm;
      infoTexts = Host::current().value(QStringLiteral("FileInfoTexts")).toStringList();
    });
    d.findChild<QAction *>(QStringLiteral("mnuInfo"))->trigger();
    frmTxtInfo::setRunner({});
    d.chkMakeTranscription->setChecked(true);
    d.close();
  });
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(1);
    QAction *unicode = nullptr;
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QStringLiteral("&Unicode table")) unicode = a;
    ASSERT_NE(unicode, nullptr);
    EXPECT_EQ(unicode->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
    unicode->trigger();
    textAfter = w.ThisTextCtrl->text();
  });
  selectName("notes.rtf");
  keyOnList(Qt::Key_Space);
  frmSymbolTables::setRunner({});
  EXPECT_EQ(symbolsShown, 1);
  EXPECT_EQ(textAfter, QStringLiteral("a") + QChar(0x283) + QStringLiteral("bc"));
  EXPECT_EQ(window->settings.number(666), 1);
  EXPECT_TRUE(infoShown);
  ASSERT_EQ(infoTexts.size(), 6);
  EXPECT_EQ(infoTexts[0], QStringLiteral("IPA.rtf"));
}

// The table is only read: the cell the caret reaches by a click or a key is
// the one Enter inserts, Right steps to the next cell, the right button
// inserts, and typing or the edit menu never change the table.  A table
// kept in a Word file is read as one.
TEST_F(ShelverWindowTest, TheSymbolTablesChooseACellByClickOrKeyAndNeverChangeTheTable) {
  // Two rows of three cells: U+0251, U+0283, U+03B8 and b, c, d.
  const QByteArray rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
      "\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl \\u593?\\cell\\pard\\intbl \\u643?\\cell\\pard\\intbl "
      "\\u952?\\cell\\row"
      "\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl b\\cell\\pard\\intbl c\\cell\\pard\\intbl d\\cell\\row"
      "\\pard\\par}";
  const QString rtfTable = root + "/IPA.rtf", docxTable = root + "/IPA.docx";
  {
    QFile f(rtfTable);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rtf);
  }
  {
    TextControl word;
    ASSERT_TRUE(word.load(rtfTable, textformat::Rtf));
    ASSERT_TRUE(word.save(docxTable, textformat::Docx)) << "LibreOffice writes the Word file";
  }
  {
    QFile f(root + "/notes.rtf");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 abc}");
  }
  auto cellText = [](frmSymbolTables &d) { return d.ThisTextCtrl->editor()->textCursor().selectedText(); };
  auto cellAt = [](frmSymbolTables &d, int row, int column) {
    QTextCursor c(d.ThisTextCtrl->document());
    for (int pos = 0; pos < d.ThisTextCtrl->document()->characterCount() && !c.currentTable(); ++pos) c.setPosition(pos);
    return c.currentTable() ? c.currentTable()->cellAt(row, column).firstCursorPosition() : QTextCursor();
  };
  auto pointOf = [](frmSymbolTables &d, const QTextCursor &c) {
    return d.ThisTextCtrl->editor()->cursorRect(c).center() + QPoint(3, 0);
  };
  struct Seen {
    QString first, clicked, stepped, rowsOn, tableAfterTyping;
  } seen;
  int shown = 0;
  QString textAfter;
  frmSymbolTables::setRunner([&](frmSymbolTables &d) {
    ++shown;
    d.show();
    QApplication::processEvents();
    QTextEdit *table = d.ThisTextCtrl->editor();
    seen.first = cellText(d);
    // Enter inserts the cell chosen at the opening.
    QTest::keyClick(table, Qt::Key_Return);
    // A click puts the caret in a cell and chooses it.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(d, cellAt(d, 1, 1)));
    QApplication::processEvents();
    seen.clicked = cellText(d);
    QTest::keyClick(table, Qt::Key_Right);
    seen.stepped = cellText(d);
    QTest::keyClick(table, Qt::Key_Return);
    // At the row's end the caret goes on into the next row.
    QTest::keyClick(table, Qt::Key_Up);
    seen.rowsOn = cellText(d);
    // Typing, Delete, Ctrl+X and Ctrl+V leave the table as it was.
    const QString before = d.ThisTextCtrl->text();
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(table, QStringLiteral("zz"));
    QTest::keyClick(table, Qt::Key_Delete);
    QTest::keyClick(table, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    seen.tableAfterTyping = d.ThisTextCtrl->text() == before ? QStringLiteral("unchanged") : d.ThisTextCtrl->text();
    // The right button inserts the chosen cell; it pops up no edit menu.
    EXPECT_EQ(table->contextMenuPolicy(), Qt::PreventContextMenu);
    QTest::mouseClick(table->viewport(), Qt::RightButton, Qt::NoModifier, pointOf(d, cellAt(d, 0, 0)));
    d.close();
  });
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(3);
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QStringLiteral("&Unicode table")) a->trigger();
    textAfter = w.ThisTextCtrl->text();
  });
  start({root});
  for (const QString &file : {rtfTable, docxTable}) {
    SCOPED_TRACE(file.toStdString());
    seen = {};
    shown = 0;
    window->settings.set(556, file);
    selectName("notes.rtf");
    keyOnList(Qt::Key_Space);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(seen.first, QString(QChar(0x251)));
    EXPECT_EQ(seen.clicked, QStringLiteral("c"));
    EXPECT_EQ(seen.stepped, QStringLiteral("d"));
    EXPECT_EQ(seen.rowsOn, QString(QChar(0x3B8)));
    EXPECT_EQ(seen.tableAfterTyping, QStringLiteral("unchanged"));
    // The first cell, "d", and the cell the right button chose (the one
    // under the caret, U+03B8).
    EXPECT_EQ(textAfter, QStringLiteral("abc") + QChar(0x251) + QStringLiteral("d") + QChar(0x3B8));
  }
  frm_RTF_HTM::setRunner({});
  frmSymbolTables::setRunner({});
}

// Esc in a transcription box closes the window as Esc in the table does,
// keeping its place and "Make transcription, then copy" (lines 552 to 555
// and 666).
// A one-cell symbol table kept in the settings, and a text to open it from.
class ShelverSymbolTablesTest : public ShelverWindowTest {
 protected:
  void startWithSymbolTable() {
    const QString table = root + "/IPA.rtf";
    writeBytes(table, "{\\rtf1\\ansi\\trowd\\cellx1000\\pard\\intbl b\\cell\\row\\pard\\par}");
    writeBytes(root + "/notes.rtf", "{\\rtf1 abc}");
    start({root}, settingsWith({{556, table.toUtf8()}}));
  }
  // The text window's "&Unicode table" on notes.rtf, viewed from the list.
  void openSymbolTablesFromNotes() {
    frm_RTF_HTM::setRunner([](frm_RTF_HTM &w) {
      for (QAction *a : w.findChildren<QAction *>())
        if (a->text() == QStringLiteral("&Unicode table")) a->trigger();
    });
    selectName("notes.rtf");
    keyOnList(Qt::Key_Space);
    frm_RTF_HTM::setRunner({});
  }
  static void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
};

TEST_F(ShelverSymbolTablesTest, TheSymbolTablesKeepTheirChoicesWhenEscClosesThemFromABox) {
  startWithSymbolTable();
  bool closed = false;
  TwipsRect place;
  frmSymbolTables::setRunner([&](frmSymbolTables &d) {
    d.show();
    QApplication::processEvents();
    place = TwipsRect{1200, 900, 9300, 7200};
    applyPlacement(&d, place);
    place = placementOf(&d);
    d.MakeTranscription = 1;  // ticked while the box was checked
    d.txtBoxPhonetic->editor()->setFocus();
    QTest::keyClick(d.txtBoxPhonetic->editor(), Qt::Key_Escape);
    closed = !d.isVisible();
  });
  openSymbolTablesFromNotes();
  frmSymbolTables::setRunner({});
  EXPECT_TRUE(closed);
  EXPECT_EQ(window->settings.number(666), 1);
  EXPECT_EQ(window->settings.number(552), place.top);
  EXPECT_EQ(window->settings.number(553), place.left);
  EXPECT_EQ(window->settings.number(554), place.width);
  EXPECT_EQ(window->settings.number(555), place.height);
}

TEST_F(ShelverSymbolTablesTest, TheSymbolTablesButtonsRunTheirMenuCommands) {
  startWithSymbolTable();
  QStringList missing;
  int zoomBefore = 0, zoomAfterIn = 0, zoomAfterOut = 0;
  bool closed = false;
  frmSymbolTables::setRunner([&](frmSymbolTables &d) {
    d.show();
    QApplication::processEvents();
    for (const char *name : {"cmdInsert", "cmdGetAscii", "cmdGetFile", "cmdInfo", "cmdZoomIn", "cmdZoomOut",
                             "cmdExitProg"})
      if (!d.findChild<QPushButton *>(QLatin1String(name))) missing << QLatin1String(name);
    if (!missing.isEmpty()) return d.close(), void();
    zoomBefore = d.ThisTextCtrl->zoomFactor();
    d.findChild<QPushButton *>("cmdZoomIn")->click();
    zoomAfterIn = d.ThisTextCtrl->zoomFactor();
    d.findChild<QPushButton *>("cmdZoomOut")->click();
    d.findChild<QPushButton *>("cmdZoomOut")->click();
    zoomAfterOut = d.ThisTextCtrl->zoomFactor();
    d.findChild<QPushButton *>("cmdExitProg")->click();
    QApplication::processEvents();
    closed = !d.isVisible();
  });
  openSymbolTablesFromNotes();
  frmSymbolTables::setRunner({});
  EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
  EXPECT_EQ(zoomAfterIn, zoomBefore + 25);
  EXPECT_EQ(zoomAfterOut, zoomBefore - 25);
  EXPECT_TRUE(closed);
}

TEST_F(ShelverWindowTest, ProgramWindowSizeHasItsEighthPlacementAndKeepsThePercentage) {
  start({root});
  QStringList placements;
  QString caption;
  frmWindowSize::setRunner([&](frmWindowSize &d) {
    caption = d.windowTitle();
    EXPECT_EQ(d.lblChoose->text(), QStringLiteral("Choose size or percent of screen"));
    for (int i = 0; i < d.lstPosition->count(); ++i) placements << d.lstPosition->item(i)->text();
    d.lstSize->setCurrentRow(8);
    d.cmdSize->click();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(caption, "Window size");
  ASSERT_EQ(placements.size(), 8);
  EXPECT_EQ(placements.last(), " Standard program size");
  EXPECT_EQ(window->settings.number(line::WindowPercentChoice), 8);
  const QRect area = window->screen()->availableGeometry();
  // The sizes are those of the frame, title bar included.
  EXPECT_NEAR(window->frameGeometry().height(), area.height() * 0.95, 3);
  // " Standard program size": the work area's height.
  frmWindowSize::setRunner([&](frmWindowSize &d) {
    d.lstPosition->setCurrentRow(7);
    d.cmdPosition->click();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
  frmWindowSize::setRunner({});
  EXPECT_NEAR(window->frameGeometry().height(), area.height(), 3);
  // Shift+Alt+G: back to the place of the settings.
  window->settings.set(line::MainLeft, 150);
  window->settings.set(line::MainTop, 150);
  window->settings.set(line::MainWidth, 9000);
  window->settings.set(line::MainHeight, 6000);
  QTest::keyClick(window->dirListView, Qt::Key_G, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(window->frameGeometry().height(), 400);
}

// Ctrl+E starts the text tool without a file from each of the five
// controls, the path box and the pattern box too, whose line edits would
// otherwise take it as "to the end of the line".
TEST_F(ShelverWindowTest, CtrlEStartsTheTextToolFromEveryControl) {
  writeFile("VH_Workbench/VH_Workbench", "");
  start({root});
  if (!window->filToolbar1->isVisible()) run("_ToolBar [Alt-T]");
  QWidget *controls[] = {window->dirListView, window->treeAllDrives, window->txtFullPath, window->txtSearchSpec,
                         window->drvList};
  for (QWidget *control : controls) {
    started.clear();
    control->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(control->hasFocus()) << control->metaObject()->className();
    QTest::keyClick(control, Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(started.size(), 1) << control->metaObject()->className();
    EXPECT_TRUE(started.first().startsWith("VH_Workbench")) << qPrintable(started.first());
    EXPECT_EQ(started.first().trimmed(), QStringLiteral("VH_Workbench"));
  }
  // Where the platform's key bindings make Ctrl+E a line edit's own key
  // (X11: "to the end of the line"), the box claims it ahead of the
  // window's shortcut, as this stand-in for those bindings does, and gets it
  // as a key press: it starts the text tool all the same.
  struct ClaimsCtrlE : QObject {
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() != QEvent::ShortcutOverride) return false;
      const auto *k = static_cast<QKeyEvent *>(e);
      if (k->key() == Qt::Key_E && k->modifiers() == Qt::ControlModifier) e->accept();
      return false;
    }
  } claims;
  // The pattern box's line edit hands its focus to the box, which gets the
  // keys and passes them on to the line edit.
  const struct {
    QWidget *focus;
    QLineEdit *edit;
  } boxes[] = {{window->txtFullPath, window->txtFullPath}, {window->txtSearchSpec, window->txtSearchSpec->lineEdit()}};
  for (const auto &box : boxes) {
    started.clear();
    box.edit->installEventFilter(&claims);
    box.focus->installEventFilter(&claims);
    box.focus->setFocus();
    box.edit->setCursorPosition(0);
    QTest::keyClick(box.focus, Qt::Key_E, Qt::ControlModifier);
    box.edit->removeEventFilter(&claims);
    box.focus->removeEventFilter(&claims);
    ASSERT_EQ(started.size(), 1) << qPrintable(box.edit->text());
    EXPECT_EQ(started.first().trimmed(), QStringLiteral("VH_Workbench"));
    EXPECT_EQ(box.edit->cursorPosition(), 0);
  }
  // The boxes keep their other editing keys: the path is not changed.
  EXPECT_EQ(window->txtFullPath->text(), root);
}

// A place kept on a larger screen (or on a second screen no longer there):
// Shift+Alt+G brings the window back on this screen's work area, never
// beyond its edges.
TEST_F(ShelverWindowTest, ShiftAltGNeverPutsTheWindowOffTheScreen) {
  start({root});
  const QRect area = window->screen()->availableGeometry();
  const struct {
    int left, top, width, height;
  } kept[] = {
      {pixelsToTwips(area.width() + 700), pixelsToTwips(area.height() + 400), 28800, 16200},  // beyond, larger
      {pixelsToTwips(area.width() + 50), pixelsToTwips(area.height() + 50), 6000, 4500},      // beyond, smaller
      {-30000, -20000, 6000, 4500},                                                           // before the edges
  };
  for (const auto &k : kept) {
    window->settings.set(line::MainLeft, k.left);
    window->settings.set(line::MainTop, k.top);
    window->settings.set(line::MainWidth, k.width);
    window->settings.set(line::MainHeight, k.height);
    QTest::keyClick(window->dirListView, Qt::Key_G, Qt::ShiftModifier | Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << k.left << "," << k.top << " -> " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
  }
}


// The trash of the tests below lies in the test's own home; a regular file
// where the trash folder would be makes every move to it fail.
class TrashHome {
 public:
  explicit TrashHome(const QString &home) : home_(home) {
    QDir().mkpath(home + "/data");
    environment_.set("HOME", home.toUtf8());
    environment_.set("XDG_DATA_HOME", (home + "/data").toUtf8());
  }
  bool block() {
    QDir(home_ + "/data/Trash").removeRecursively();
    QFile blocker(home_ + "/data/Trash");
    return blocker.open(QIODevice::WriteOnly);
  }
  QString trashed(const QString &name) const { return home_ + "/data/Trash/files/" + name; }

 private:
  QString home_;
  test::EnvironmentOverride environment_;
};

class ShelverFileOpsTest : public ShelverWindowTest {
 protected:
  void TearDown() override {
    frmDirOps::setRunner({});
    frmDirDest::setRunner({});
    frmFolderOpNotify::setRunner({});
    frmRenFile::setRunner({});
    frmFileDate::setRunner({});
    frmCopyMove::setRunner({});
    setListFileChooser({});
    ShelverWindowTest::TearDown();
  }
  // The chooser answers with its entry, the target window with `target`,
  // and the notice is recorded.
  void answerFolderOp(int entry, const QString &target) {
    frmDirOps::setRunner([entry](frmDirOps &w) {
      w.lstTopics->setCurrentRow(entry - 1);
      QTest::keyClick(w.lstTopics, Qt::Key_Return);
    });
    frmDirDest::setRunner([this, target](frmDirDest &w) {
      destModes << w.mode;
      w.proceed(target);
    });
    frmFolderOpNotify::setRunner([this](frmFolderOpNotify &w) {
      notices << w.Frame1->title() + " " + w.lblSource->text() + " -> " + (w.lblTarget->isHidden() ? "" : w.lblTarget->text());
      // The progress window of a copy or move is gone by now.
      for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->objectName() == QLatin1String("frmFolderOps")) progressWithNotice << t->windowTitle();
    });
  }
  void goTo(const QString &folder) {
    QString f = folder;
    window->GoToFolder(f);
    QApplication::processEvents();
  }
  QStringList messageTexts() const {
    QStringList t;
    for (const auto &m : prompts().messages) t << m.text;
    return t;
  }
  QList<int> destModes;
  QStringList notices, progressWithNotice;
};

// "Folder operations" (F8) copies the current folder's whole branch below
// the chosen target, the link in it as a link, and names both in the notice.
TEST_F(ShelverFileOpsTest, FolderOperationsCopyTheCurrentFolderWhole) {
  start({root});
  goTo(root + "/Sub");
  const QString target = path("backup");
  QDir().mkpath(target);
  answerFolderOp(3, target);
  EXPECT_EQ(window->action("Folder operations")->shortcut(), QKeySequence(Qt::Key_F8));
  window->action("Folder operations")->trigger();
  EXPECT_EQ(destModes, QList<int>{1});
  EXPECT_TRUE(QFileInfo(target + "/Sub/Deeper/x.txt").isFile());
  EXPECT_TRUE(QFileInfo(target + "/Sub/loop").isSymLink());
  EXPECT_TRUE(QFileInfo(root + "/Sub/Deeper/x.txt").isFile());
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices[0].startsWith(">  COPY  < ")) << notices[0].toStdString();
  EXPECT_EQ(progressWithNotice, QStringList());
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
  EXPECT_EQ(window->CurrentFolder, target);
}

// A target inside the folder is refused before anything is written.
TEST_F(ShelverFileOpsTest, AFolderIsNeverCopiedIntoItself) {
  start({root});
  goTo(root);
  answerFolderOp(3, root + "/Sub/Deeper");
  window->action("Folder operations")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The target folder lies inside")) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(QDir(root + "/Sub/Deeper").entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"x.txt"});
  EXPECT_TRUE(notices.isEmpty());
}

// "Move the current folder" onto a target that holds a link of the folder's
// name leading elsewhere is refused: nothing is written where the link
// leads, and the folder stays.
TEST_F(ShelverFileOpsTest, AFolderIsNeverMovedThroughALinkOfItsNameInTheTarget) {
  start({root});
  const QString target = path("linked"), elsewhere = path("elsewhere");
  ASSERT_TRUE(makeFile(elsewhere + "/Deeper/x.txt", 7, QDateTime::currentDateTime()));
  QDir().mkpath(target);
  ASSERT_TRUE(QFile::link(elsewhere, target + "/Sub"));
  goTo(root + "/Sub");
  answerFolderOp(4, target);
  // Were the overwrite question asked, Yes would be the answer.
  prompts().queueAnswer(mb::Yes);
  window->action("Folder operations")->trigger();
  ASSERT_GE(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("A link of the folder's name is in the way"))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(QFileInfo(elsewhere + "/Deeper/x.txt").size(), 7);
  EXPECT_EQ(QFileInfo(root + "/Sub/Deeper/x.txt").size(), 1);
  EXPECT_TRUE(notices.isEmpty());
}

// Ctrl+X in the tree moves the folder: the source goes to the trash once
// every file arrived; a file that could not be written keeps the source and
// is named.
TEST_F(ShelverFileOpsTest, AMovedFolderIsTrashedOnlyWhenEveryFileArrived) {
  TrashHome trash(path("home"));
  start({root});
  const QString target = path("moved");
  QDir().mkpath(target + "/Sub/Deeper/x.txt/blocker");  // a folder where a file should go
  goTo(root + "/Sub");
  answerFolderOp(0, target);
  window->treeAllDrives->setFocus();
  prompts().queueAnswer(mb::Yes);  // the target folder exists: overwrite
  QTest::keyClick(window->treeAllDrives, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(destModes, QList<int>{2});
  EXPECT_TRUE(QFileInfo(root + "/Sub/Deeper/x.txt").isFile());
  const QStringList texts = messageTexts();
  ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
  EXPECT_TRUE(texts[0].startsWith("The following folder already exists. Overwrite it ?"));
  EXPECT_TRUE(texts[1].contains(root + "/Sub/Deeper/x.txt: ")) << texts[1].toStdString();
  EXPECT_TRUE(texts[1].contains("stays where it is")) << texts[1].toStdString();

  // Once nothing is in the way the move completes and the source is in the trash.
  QDir(target + "/Sub/Deeper/x.txt").removeRecursively();
  prompts().clear();
  goTo(root + "/Sub");
  prompts().queueAnswer(mb::Yes);
  window->treeAllDrives->setFocus();
  QTest::keyClick(window->treeAllDrives, Qt::Key_F11, Qt::ShiftModifier);
  EXPECT_FALSE(QFileInfo::exists(root + "/Sub"));
  EXPECT_TRUE(QFileInfo(target + "/Sub/Deeper/x.txt").isFile());
  EXPECT_TRUE(QFileInfo(trash.trashed("Sub/Deeper/x.txt")).isFile());
  EXPECT_EQ(prompts().messages.size(), 1);
}

// Delete in the list moves the selected files to the trash after the
// question; files the trash would not take stay and are named.
TEST_F(ShelverFileOpsTest, DeletedFilesGoToTheTrashAndThoseThatStayAreNamed) {
  TrashHome trash(path("home"));
  start({root});
  selectName("notes.txt");
  prompts().queueAnswer(mb::Yes);
  keyOnList(Qt::Key_Delete);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Delete this file ?\r\n\r\nnotes.txt"));
  EXPECT_EQ(prompts().messages[0].title, "Please confirm...");
  EXPECT_FALSE(QFileInfo::exists(root + "/notes.txt"));
  EXPECT_TRUE(QFileInfo(trash.trashed("notes.txt")).isFile());
  EXPECT_FALSE(names().contains("notes.txt"));

  ASSERT_TRUE(trash.block());
  prompts().clear();
  window->selectNames({"letter.doc", "site.url"});
  prompts().queueAnswer(mb::Yes);
  window->action("De&lete file(s)")->trigger();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Delete   >   2   <   files ?"));
  const QString report = prompts().messages[1].text;
  EXPECT_TRUE(report.startsWith("These files were not deleted:")) << report.toStdString();
  EXPECT_TRUE(report.contains("letter.doc: ") && report.contains("site.url: ")) << report.toStdString();
  EXPECT_TRUE(QFileInfo(root + "/letter.doc").isFile());
}

// A file another program removed since the listing, and one whose name's
// bytes are no text (no path reaches it), stay out of the trash run; both
// are named, where the delete had ended without a word.
TEST_F(ShelverFileOpsTest, AFileGoneMeanwhileAndANameThatIsNoTextAreNamedAfterTheDelete) {
  TrashHome trash(path("home"));
  const QByteArray raw = QFile::encodeName(root) + "/raw\xe9.txt";
  const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  ::close(fd);
  start({root});
  QString shown;
  for (const QString &n : names())
    if (n.startsWith("raw")) shown = n;
  ASSERT_FALSE(shown.isEmpty());
  window->selectNames({shown, "notes.txt", "Report.rtf"});
  ASSERT_TRUE(QFile::remove(root + "/notes.txt"));
  prompts().queueAnswer(mb::Yes);
  window->action("De&lete file(s)")->trigger();
  ASSERT_EQ(prompts().messages.size(), 2) << messageTexts().join("\n---\n").toStdString();
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Delete   >   3   <   files ?"));
  const QString report = prompts().messages[1].text;
  EXPECT_TRUE(report.startsWith("These files were not deleted:")) << report.toStdString();
  EXPECT_TRUE(report.contains(shown) && report.contains("notes.txt")) << report.toStdString();
  EXPECT_FALSE(report.contains("Report.rtf")) << report.toStdString();
  EXPECT_TRUE(QFileInfo(trash.trashed("Report.rtf")).isFile());
  struct stat st {};
  EXPECT_EQ(::stat(raw.constData(), &st), 0);
}

// A name that is no text beside its namesake of valid bytes (the name its
// stand-in characters spell): deleting it sends neither to the trash.
TEST_F(ShelverFileOpsTest, ANameThatIsNoTextNeverSendsItsNamesakeToTheTrash) {
  TrashHome trash(path("home"));
  const QByteArray raw = QFile::encodeName(root) + "/raw\xe9.txt";
  const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  ::close(fd);
  const QString shown = QFile::decodeName(raw).section(QLatin1Char('/'), -1);
  writeFile("texts/" + shown, "the namesake");
  start({root});
  int rawRow = -1;
  for (int r = 0; r < window->listModel->rowCount(); ++r)
    if (!window->listModel->row(r).nameReachable()) rawRow = r;
  ASSERT_GE(rawRow, 0);
  window->dirListView->setFocus();
  window->dirListView->selectionModel()->select(window->listModel->index(rawRow, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  prompts().queueAnswer(mb::Yes);
  window->action("De&lete file(s)")->trigger();
  ASSERT_EQ(prompts().messages.size(), 2) << messageTexts().join("\n---\n").toStdString();
  EXPECT_TRUE(prompts().messages[1].text.contains(shown)) << prompts().messages[1].text.toStdString();
  EXPECT_EQ(readFile("texts/" + shown), "the namesake");
  EXPECT_FALSE(QFileInfo::exists(trash.trashed(shown)));
  struct stat st {};
  EXPECT_EQ(::stat(raw.constData(), &st), 0);
}

// Many selected files go to the trash with the progress shown; Esc stops
// the run between two files, and those not reached stay in the folder.
TEST_F(ShelverFileOpsTest, DeletingManyFilesShowsProgressAndEscLeavesTheRestInPlace) {
  TrashHome trash(path("home"));
  constexpr int kFiles = 120;
  QStringList many;
  for (int i = 0; i < kFiles; ++i) {
    many << QStringLiteral("many%1.txt").arg(i, 3, 10, QChar('0'));
    ASSERT_TRUE(makeFile(root + "/" + many.last(), 3, QDateTime::currentDateTime()));
  }
  start({root});
  window->selectNames(many);
  QString shownText;
  bool finished = false;
  std::function<void()> stopWhenUnderWay = [&] {
    if (finished) return;
    for (QWidget *top : QApplication::topLevelWidgets()) {
      auto *progress = qobject_cast<QProgressDialog *>(top);
      if (!progress || !progress->isVisible() || progress->value() < 16) continue;
      shownText = progress->labelText();
      QTest::keyClick(progress, Qt::Key_Escape);
      return;
    }
    QTimer::singleShot(0, stopWhenUnderWay);
  };
  prompts().queueAnswer(mb::Yes);
  QTimer::singleShot(0, stopWhenUnderWay);
  window->action("De&lete file(s)")->trigger();
  finished = true;
  EXPECT_EQ(shownText, "Moving the files to the Recycle Bin (Esc stops) ...");
  int stayed = 0, trashed = 0;
  for (const QString &n : many) {
    const bool here = QFileInfo(root + "/" + n).isFile(), inTrash = QFileInfo(trash.trashed(n)).isFile();
    EXPECT_NE(here, inTrash) << n.toStdString();
    stayed += here;
    trashed += inTrash;
  }
  EXPECT_GE(trashed, 16);
  EXPECT_GT(stayed, 0);
  EXPECT_EQ(prompts().messages.size(), 1) << messageTexts().join("\n---\n").toStdString();
  // The list shows the files that stayed.
  EXPECT_EQ(int(names().filter(QRegularExpression("^many")).size()), stayed);
}

// "Make list of selected files" writes the paths whole and leaves out a
// name with a line break, which would read back as two other paths.
TEST_F(ShelverFileOpsTest, TheListOfSelectedFilesIsWrittenWholeWithoutBrokenNames) {
  ASSERT_TRUE(makeFile(root + "/two\nlines.txt", 1, QDateTime::currentDateTime()));
  start({root});
  const QString list = path("chosen.lst");
  setListFileChooser([list](QWidget *, const QString &, const QString &, const QString &, bool save) {
    return save ? list : QString();
  });
  window->selectNames({"notes.txt", "two\nlines.txt", "Report.rtf"});
  window->action("Make &list of selected files    ( Ctrl+Shift-L )")->trigger();
  QFile f(list);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  QStringList lines = QString::fromUtf8(bytes).split("\r\n", Qt::SkipEmptyParts);
  lines.sort();
  EXPECT_EQ(lines, (QStringList{root + "/Report.rtf", root + "/notes.txt"}));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("left out of the list"));

  // A list that cannot be written leaves nothing half-made: a folder stands where the file should be.
  prompts().clear();
  const QString blocked = path("blocked.lst");
  QDir().mkpath(blocked);
  setListFileChooser([blocked](QWidget *, const QString &, const QString &, const QString &, bool) { return blocked; });
  window->selectNames({"notes.txt"});
  window->action("Make &list of selected files    ( Ctrl+Shift-L )")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The list file was not written:"));
  EXPECT_TRUE(QFileInfo(blocked).isDir());
}

// The commands that start nothing say the file manager's own words; the
// deleter for several drives names itself where it is not installed.
TEST_F(ShelverFileOpsTest, CommandsWithoutAProgramSaySo) {
  start({root});
  for (const char *caption : {"Ma&ke file email &attachment", "&Programs to open files with    ( Alt-P )",
                              "Rename file(s) on several drives"}) {
    prompts().clear();
    ASSERT_NE(window->action(caption), nullptr) << caption;
    window->action(caption)->trigger();
    ASSERT_EQ(prompts().messages.size(), 1) << caption;
    EXPECT_EQ(prompts().messages[0].text, "This option in not available in the Varnholt suite.") << caption;
  }
  prompts().clear();
  window->action("Delete file(s) on several drives")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("VH_Eraser")) << prompts().messages[0].text.toStdString();
}

// F2 in the list renames the selected file through the rename window and
// the list shows the new name selected.
TEST_F(ShelverFileOpsTest, F2RenamesTheSelectedFile) {
  start({root});
  selectName("notes.txt");
  frmRenFile::setRunner([](frmRenFile &) {
    Host &h = Host::current();
    const QString folder = h.value("RenameFolder").toString();
    ASSERT_TRUE(QFile::rename(folder + "/" + h.value("RenameOldName").toString(), folder + "/memo.txt"));
    h.setValue("RenameNewName", "memo.txt");
    h.DialogResult = 1;
  });
  keyOnList(Qt::Key_F2);
  EXPECT_TRUE(names().contains("memo.txt"));
  EXPECT_EQ(window->selectedNames(), QStringList{"memo.txt"});
}


// F2's "Spaces to underscores + Caps" capitalises every script's letters,
// those beyond the basic plane (two units of a string each) too, and the
// file takes that name.
TEST_F(ShelverFileOpsTest, F2CapitalisesTheNameInEveryScriptAndRenamesToIt) {
  const QString deseretSmall = QString::fromUcs4(U"\U00010428"), deseretCapital = QString::fromUcs4(U"\U00010400");
  const QString old = deseretSmall + "x " + QString::fromUtf8("\u00fcber \u0436\u0438\u0437\u043d\u044c.txt");
  const QString wanted = deseretCapital + "x_" + QString::fromUtf8("\u00dcber_\u0416\u0438\u0437\u043d\u044c.txt");
  ASSERT_TRUE(makeFile(root + "/" + old, 3, QDateTime::currentDateTime()));
  start({root});
  selectName(old);
  QString proposed;
  frmRenFile::setRunner([&](frmRenFile &r) {
    r.cmdUnderscoreAndCaps->click();
    proposed = r.Text2->text();
    r.cmdAccept->click();
  });
  keyOnList(Qt::Key_F2);
  frmRenFile::setRunner({});
  EXPECT_EQ(proposed, wanted);
  EXPECT_TRUE(QFileInfo::exists(root + "/" + wanted));
  EXPECT_FALSE(QFileInfo::exists(root + "/" + old));
  EXPECT_TRUE(names().contains(wanted));
}

// The list's rename (F2) and duplicate (Ctrl+Insert) windows are the file
// manager's own: the rename shows the file's folder and refuses the
// unchanged name, the duplicate's frames are " Current file " and
// " Duplicate ".
TEST_F(ShelverFileOpsTest, F2AndCtrlInsertOpenTheFileManagersNameWindows) {
  start({root});
  selectName("notes.txt");
  QString folderShown;
  QStringList said;
  frmRenFile::setRunner([&](frmRenFile &r) {
    if (r.Text3) folderShown = r.Text3->text();
    r.Text2->setText("notes.txt");
    r.cmdAccept->click();
    for (const auto &m : prompts().messages) said << m.text;
    r.reject();
  });
  keyOnList(Qt::Key_F2);
  frmRenFile::setRunner({});
  EXPECT_EQ(folderShown, root);
  EXPECT_EQ(said, QStringList{"A file with this name exists in the current directory!\t\r\n\r\nnotes.txt\r\n"});
  QStringList frames;
  frmDupFile::setRunner([&](frmDupFile &d) {
    for (const QGroupBox *box : d.findChildren<QGroupBox *>()) frames << box->title();
    d.reject();
  });
  selectName("notes.txt");
  QTest::keyClick(window->dirListView, Qt::Key_Insert, Qt::ControlModifier);
  frmDupFile::setRunner({});
  EXPECT_TRUE(frames.contains(QStringLiteral(" Current file ")) && frames.contains(QStringLiteral(" Duplicate ")))
      << frames.join('|').toStdString();
}

// "&Date stamp for files" (Ctrl+Shift+F6) dates the selected files and
// says how many of them took the date; a file gone meanwhile is named.
// The chooser's "&Today's folders" and "&Favourite locations" run the menu
// entries of those windows: the folder chosen there is gone to.
TEST_F(ShelverFileOpsTest, TheChoosersFolderButtonsGoWhereTheirWindowsChoose) {
  start({root});
  goTo(root + "/Sub");
  frmDirOps::setRunner([](frmDirOps &w) { w.cmdTodayFolders->click(); });
  int shown = 0;
  frmFoldersToday::setRunner([&](frmFoldersToday &) {
    ++shown;
    Host::current().setValue("ChosenTodaysFolder", QString(root + "/Empty"));
    Host::current().DialogResult = 1;
  });
  window->action("Folder operations")->trigger();
  frmFoldersToday::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(window->txtFullPath->text(), root + "/Empty");
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('|').toStdString();

  frmDirOps::setRunner([](frmDirOps &w) { w.cmdFavouriteLocations->click(); });
  frmFavouriteLocations::setRunner([this](frmFavouriteLocations &w) {
    EXPECT_TRUE(w.ReturnChosenFolder(root + "/Sub/Deeper"));
  });
  window->action("Folder operations")->trigger();
  frmFavouriteLocations::setRunner({});
  EXPECT_EQ(window->txtFullPath->text(), root + "/Sub/Deeper");
}

TEST_F(ShelverFileOpsTest, TheDateStampCountsTheFilesThatTookIt) {
  start({root});
  EXPECT_EQ(window->action("&Date stamp for files")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6));
  window->selectNames({"notes.txt", "letter.doc", "site.url"});
  ASSERT_TRUE(QFile::remove(root + "/site.url"));
  int shownWith = -1;
  frmFileDate::setRunner([&shownWith](frmFileDate &) {
    shownWith = Host::current().value("FileStampCount").toInt();
    Host::current().setValue("FileStampDate", "03/15/2021");
    Host::current().DialogResult = 1;
  });
  window->action("&Date stamp for files")->trigger();
  EXPECT_EQ(shownWith, 3);
  EXPECT_EQ(QFileInfo(root + "/notes.txt").lastModified().date(), QDate(2021, 3, 15));
  EXPECT_EQ(QFileInfo(root + "/letter.doc").lastModified().date(), QDate(2021, 3, 15));
  ASSERT_EQ(prompts().messages.size(), 1);
  const QString text = prompts().messages[0].text;
  EXPECT_TRUE(text.startsWith("Date changed for 2 of 3 selected files.\t\r\n\r\nDate stamp used: 03/15/2021\r\n"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("site.url: ")) << text.toStdString();
}


// Ctrl+Alt+F in the tree shows the list's selected names as in the list.
TEST_F(ShelverFileOpsTest, CtrlAltFInTheTreeListsTheSelectedNamesToo) {
  start({root});
  window->selectNames({"Report.rtf"});
  QString shown;
  frmShowText::setRunner([&shown](frmShowText &w) { shown = w.rtfText->toPlainText(); });
  window->treeAllDrives->setFocus();
  QTest::keyClick(window->treeAllDrives, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
  QApplication::processEvents();
  frmShowText::setRunner({});
  EXPECT_TRUE(shown.contains("Names of [ 1 ] files:")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(root + "/Report.rtf  | 900 | ")) << shown.toStdString();
}

// Ctrl+Alt+F in the list shows the selected names, paths and details (an
// empty file with the size 0); "Quick copy file names" puts the names alone
// on the clipboard.
TEST_F(ShelverFileOpsTest, TheSelectedNamesAreListedWithTheirSizes) {
  start({root});
  window->selectNames({"sheet.xlsx", "Report.rtf"});
  QString shown;
  frmShowText::setRunner([&shown](frmShowText &w) { shown = w.rtfText->toPlainText(); });
  keyOnList(Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
  frmShowText::setRunner({});
  EXPECT_TRUE(shown.contains("Names of [ 2 ] files:")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(root + "/sheet.xlsx  | 0 | ")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(root + "/Report.rtf  | 900 | ")) << shown.toStdString();
  QApplication::clipboard()->clear();
  window->action("&Quick copy file names    ( Ctrl+Shift-F )")->trigger();
  QStringList copied = QApplication::clipboard()->text().split("\r\n", Qt::SkipEmptyParts);
  copied.sort();
  EXPECT_EQ(copied, (QStringList{"Report.rtf", "sheet.xlsx"}));
  EXPECT_TRUE(prompts().messages.isEmpty());
}


// With "Ask for further copies after copying files" ticked a copy is
// offered again for the same files until the answer is No; with "Relocate
// to target after copy/move" the window goes to the target. A move is
// never offered again.
TEST_F(ShelverFileOpsTest, ACopyIsOfferedAgainAndRelocatesWhereTheSettingsSaySo) {
  const QString target = path("copies");
  QDir().mkpath(target);
  start({root}, settingsWith({{line::AskFurtherCopies, "1"}, {line::RelocateAfterCopy, "1"}}));
  QList<QStringList> runs;
  frmCopyMove::setRunner([&runs, target](frmCopyMove &) {
    Host &h = Host::current();
    runs << h.value("MarkedFileNames").toStringList();
    h.setValue("CopyMoveRan", 1);
    h.setValue("CopyMoveTargetFolder", target);
    h.setValue("CopyMoveStopped", 0);
  });
  window->selectNames({"notes.txt", "letter.doc", "site.url"});
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::No);
  keyOnList(Qt::Key_F10);
  EXPECT_EQ(runs.size(), 2);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Make another copy of 3 file(s) ?");
  EXPECT_EQ(window->CurrentFolder, target);

  prompts().clear();
  runs.clear();
  start({root}, settingsWith({{line::AskFurtherCopies, "1"}}));
  window->selectNames({"notes.txt"});
  keyOnList(Qt::Key_F10, Qt::ShiftModifier);
  frmCopyMove::setRunner({});
  EXPECT_EQ(runs.size(), 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(window->CurrentFolder, root);
}


// Delete in the tree moves the current folder to the trash after the
// question and names it in the notice; a drive's root is never deleted.
TEST_F(ShelverFileOpsTest, DeleteInTheTreeTrashesTheFolderButNeverARoot) {
  TrashHome trash(path("home"));
  start({root});
  goTo(root + "/Sub");
  answerFolderOp(0, QString());
  prompts().queueAnswer(mb::Yes);
  window->treeAllDrives->setFocus();
  QTest::keyClick(window->treeAllDrives, Qt::Key_Delete);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(root + "/Sub")) << prompts().messages[0].text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(root + "/Sub"));
  EXPECT_TRUE(QFileInfo(trash.trashed("Sub/Deeper/x.txt")).isFile());
  EXPECT_EQ(notices, QStringList{">  DELETE  < " + root + "/Sub -> "});
  EXPECT_EQ(window->CurrentFolder, root);

  prompts().clear();
  window->CurrentFolder = "/";
  window->DeleteCurrentFolder(1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "You cannot delete the root directory!");
}


// "File information" (Ctrl+I) shows the short form on the selected file.
// The notice after a folder operation: "&Explorer" opens the desktop's file
// manager on the shown folder, "&Recycle Bin" the trash, "E&xit" closes it.
TEST_F(ShelverFileOpsTest, TheNoticesButtonsOpenTheFolderAndTheTrash) {
  TrashHome trash(path("home"));
  start({root});
  goTo(root + "/Sub");
  answerFolderOp(5, QString());
  bool closedByExit = false;
  frmFolderOpNotify::setRunner([&](frmFolderOpNotify &w) {
    w.cmdExplorer->click();
    w.cmdRecycle->click();
    w.show();
    w.cmdExit->click();
    closedByExit = !w.isVisible() && w.result() == QDialog::Accepted;
  });
  prompts().queueAnswer(mb::Yes);
  window->action("Folder operations")->trigger();
  EXPECT_FALSE(QFileInfo::exists(root + "/Sub"));
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(root));
  EXPECT_EQ(opened[1], QUrl::fromLocalFile(path("home") + "/data/Trash/files"));
  EXPECT_TRUE(closedByExit);
}

TEST_F(ShelverFileOpsTest, FileInformationShowsTheSelectedFile) {
  start({root});
  EXPECT_EQ(window->action("File information")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
  selectName("Report.rtf");
  QStringList texts;
  frmTxtInfo::setRunner([&texts](frmTxtInfo &) { texts = Host::current().value("FileInfoTexts").toStringList(); });
  window->action("File information")->trigger();
  frmTxtInfo::setRunner({});
  ASSERT_FALSE(texts.isEmpty());
  EXPECT_EQ(texts[0], "Report.rtf");
  EXPECT_TRUE(texts.contains("900")) << texts.join("|").toStdString();
}

// A name whose bytes are no text is refused with its reason: the window
// would show its namesake, or no file, and start what it shows.
TEST_F(ShelverFileOpsTest, FileInformationRefusesANameThatIsNoText) {
  const QByteArray raw = QFile::encodeName(root) + "/odd\xff.txt";
  const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  ::close(fd);
  start({root});
  int rawRow = -1;
  for (int r = 0; r < window->listModel->rowCount(); ++r)
    if (!window->listModel->row(r).nameReachable()) rawRow = r;
  ASSERT_GE(rawRow, 0);
  window->dirListView->setFocus();
  window->dirListView->setCurrentIndex(window->listModel->index(rawRow, 0));
  bool shown = false;
  frmTxtInfo::setRunner([&shown](frmTxtInfo &) { shown = true; });
  QTest::keyClick(window->dirListView, Qt::Key_I, Qt::ControlModifier);
  frmTxtInfo::setRunner({});
  EXPECT_FALSE(shown);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, unreachableNameText(window->listModel->row(rawRow).name));
}

// The window reads the file's date with its weekday and the month's name,
// the time now to the minute and today's date as the "&Update" button does.
TEST_F(ShelverFileOpsTest, FileInformationShowsItsDatesInTheFileManagersForms) {
  ASSERT_TRUE(makeFile(root + "/dated.txt", 1234, QDateTime(QDate(2024, 3, 5), QTime(9, 7))));
  start({root});
  selectName("dated.txt");
  QStringList texts;
  QString updated;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    texts = Host::current().value("FileInfoTexts").toStringList();
    auto *update = w.findChild<QPushButton *>("cmdUpdate");
    update->setEnabled(true);
    update->click();
    updated = w.Label2->text();
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_I, Qt::ControlModifier);
  frmTxtInfo::setRunner({});
  ASSERT_EQ(texts.size(), 6);
  EXPECT_EQ(texts[0], "dated.txt");
  EXPECT_EQ(texts[1], "Tuesday, 5 March 2024   --   09:07");
  EXPECT_EQ(texts[1], updated);
  EXPECT_EQ(texts[2], "1,234");
  EXPECT_EQ(texts[3], root);
  EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d$").match(texts[4]).hasMatch()) << texts[4].toStdString();
  const QDate today = QDate::currentDate();
  EXPECT_EQ(texts[5], QLocale(QLocale::English).toString(today, "dddd, d MMMM yyyy"));
}

TEST_F(ShelverFileOpsTest, FilePropertiesShowAFilesPropertiesAndSaveThemOnlyIntoARichTextThatReadsBackWhole) {
  // A rich text as the suite writes it, with a title.
  const QString letter = root + "/Letter.rtf";
  {
    TextControl tx;
    tx.setText(QStringLiteral("Dear friend,"));
    tx.setDocumentInfo(6, QStringLiteral("Old title"));
    tx.setDocumentInfo(41, QStringLiteral("Ann"));
    ASSERT_TRUE(tx.save(letter, 5));
  }
  ASSERT_TRUE(makeFile(root + "/plain.txt", 20, QDateTime(QDate(2024, 3, 5), QTime(9, 7))));
  QFile plainFile(root + "/plain.txt");
  ASSERT_TRUE(plainFile.open(QIODevice::ReadOnly));
  const QByteArray plainBefore = plainFile.readAll();
  plainFile.close();
  start({root});
  struct Shown {
    QString title, author;
    bool saveEnabled = false;
  };
  QList<Shown> shown;
  QString newTitle;
  const auto properties = [&](const char *name) {
    selectName(name);
    frmTxtInfo::setRunner([&](frmTxtInfo &w) {
      w.findChild<QPushButton *>("cmdProperties")->click();
      w.cmdOk->click();
    });
    window->dirListView->setFocus();
    QTest::keyClick(window->dirListView, Qt::Key_I, Qt::ControlModifier);
    QApplication::processEvents();
    frmTxtInfo::setRunner({});
  };
  frmTextProperties::setRunner([&](frmTextProperties &p) {
    shown.append({p.Text_Title->text(), p.Text_Author->text(), p.cmdSave->isEnabled()});
    if (!newTitle.isEmpty()) {
      p.Text_Title->setText(newTitle);
      p.cmdSave->click();
    }
    if (p.isVisible() || p.result() != QDialog::Accepted) p.cmdCancel->click();
  });
  newTitle = QStringLiteral("New title");
  properties("Letter.rtf");
  newTitle.clear();
  properties("Letter.rtf");
  properties("plain.txt");
  frmTextProperties::setRunner({});
  ASSERT_EQ(shown.size(), 3);
  EXPECT_EQ(shown[0].title, "Old title");
  EXPECT_EQ(shown[0].author, "Ann");
  EXPECT_TRUE(shown[0].saveEnabled);
  EXPECT_EQ(shown[1].title, "New title") << "saved into the file";
  EXPECT_EQ(shown[1].author, "Ann");
  EXPECT_FALSE(shown[2].saveEnabled) << "a plain text is shown, never written";
  ASSERT_TRUE(plainFile.open(QIODevice::ReadOnly));
  EXPECT_EQ(plainFile.readAll(), plainBefore);
  TextControl back;
  ASSERT_TRUE(back.load(letter, 5));
  EXPECT_EQ(back.text().trimmed(), "Dear friend,");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  // A file gone since the list was read is said, and no window opens.
  selectName("plain.txt");
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    QFile::remove(root + "/plain.txt");
    w.findChild<QPushButton *>("cmdProperties")->click();
    w.cmdOk->click();
  });
  QTest::keyClick(window->dirListView, Qt::Key_I, Qt::ControlModifier);
  QApplication::processEvents();
  frmTxtInfo::setRunner({});
  EXPECT_EQ(shown.size(), 3);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("Cannot read the document properties of this file :"));
}

TEST_F(ShelverFileOpsTest, CtrlIShowsAnEmptyFileAsZeroBytesAlsoAfterUpdate) {
  ASSERT_TRUE(makeFile(root + "/empty.txt", 0, QDateTime(QDate(2024, 3, 5), QTime(9, 7))));
  start({root});
  selectName("empty.txt");
  QStringList sizes;
  int height = 0;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    w.show();
    QApplication::processEvents();
    height = w.height();
    sizes << w.Label3->text();
    w.findChild<QPushButton *>("cmdAutoView")->click();
    w.findChild<QPushButton *>("cmdUpdate")->click();
    sizes << w.Label3->text();
    w.cmdOk->click();
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_I, Qt::ControlModifier);
  QApplication::processEvents();
  frmTxtInfo::setRunner({});
  EXPECT_EQ(sizes, (QStringList{"0", "0"}));
  EXPECT_EQ(height, twipsToPixels(4590));
}

TEST_F(ShelverFileOpsTest, CtrlIOffersTheProgramsOwnButtonsAndUpdateReadsTheFileAgain) {
  start({root});
  selectName("notes.txt");
  QStringList captions, afterUpdate;
  bool updateAtFirst = true, updateAfterView = false;
  int properties = 0;
  frmOpenFileWith::setRunner([](frmOpenFileWith &w) { w.reject(); });
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    for (QPushButton *b : w.findChildren<QPushButton *>()) captions << b->text();
    auto *update = w.findChild<QPushButton *>("cmdUpdate");
    ASSERT_NE(update, nullptr);
    updateAtFirst = update->isEnabled();
    frmTextProperties::setRunner([&](frmTextProperties &p) {
      ++properties;
      p.cmdCancel->click();
    });
    w.findChild<QPushButton *>("cmdProperties")->click();
    frmTextProperties::setRunner({});
    // Given up in the open-with window: nothing starts, the figures may be read again.
    w.findChild<QPushButton *>("cmdViewWith")->click();
    w.findChild<QPushButton *>("cmdAutoView")->click();
    updateAfterView = update->isEnabled();
    ASSERT_TRUE(makeFile(root + "/notes.txt", 1234, QDateTime(QDate(2024, 3, 5), QTime(9, 7))));
    update->click();
    afterUpdate << w.Label2->text() << w.Label3->text();
    QFile::remove(root + "/notes.txt");
    update->click();
    afterUpdate << w.Label2->text() << w.Label3->text();
    w.cmdOk->click();
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_I, Qt::ControlModifier);
  QApplication::processEvents();
  frmTxtInfo::setRunner({});
  frmOpenFileWith::setRunner({});
  for (const char *c : {"File &properties", "&Small Explorer", "E&xplorer", "&More info", "&Update",
                        "&View file with selected program", "&Auto view file", "&Ok"})
    EXPECT_TRUE(captions.contains(c)) << c;
  EXPECT_FALSE(updateAtFirst);
  EXPECT_TRUE(updateAfterView);
  // "File &properties" shows the file's document properties.
  EXPECT_EQ(properties, 1);
  EXPECT_TRUE(messages().filter("not available").isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(viewed, QStringList{root + "/notes.txt"}) << "the auto view opens the file by its type";
  EXPECT_EQ(afterUpdate, (QStringList{"Tuesday, 5 March 2024   --   09:07", "1,234", "", ""}));
}

}  // namespace
}  // namespace vh::shelver

namespace vh::shelver {
namespace {

class ShelverQuickViewTest : public ShelverWindowTest {
 protected:
  void TearDown() override {
    frmGetFileFromTree::setRunner({});
    ShelverWindowTest::TearDown();
  }
  // Shows the box through its menu command.
  void showBox() {
    QAction *toggle = window->action("Show QuickView box");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F7));
    toggle->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(window->QuickViewFrame->isVisible());
    // The first file of the list is the sparse big.pdf, which is no PDF.
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, pdfNotOpenedText(root + "/big.pdf", false));
    prompts().messages.clear();
  }
  void type(const QString &text) {
    TextControl *t = window->QuickViewFrame->TXTextControl1;
    t->setSelStart(0);
    t->setSelText(text);
  }
  void answerSaveAsWith(const QString &file) {
    frmGetFileFromTree::setRunner([file](frmGetFileFromTree &p) {
      p.SetTreePath(QFileInfo(file).absolutePath());
      p.txtFileName->setText(QFileInfo(file).fileName());
      p.Accept();
    });
  }
  QString boxText() const { return window->QuickViewFrame->TXTextControl1->text(); }
};

TEST(QuickViewKinds, EachFileGoesToItsViewOrNotice) {
  const std::pair<const char *, const char *> notices[] = {
      {"/t/REPORT.XLS", "Microsoft Excel file"}, {"/t/report.xlsx", "Microsoft Excel file"},
      {"/t/clip.mp4", "Video file"},             {"/t/song.mp3", "Audio file"},
      {"/t/tool.exe", "Program file"},           {"/t/data.dbf", "Database file"},
      {"/t/deck.pptx", "Microsoft Powerpoint file"}, {"/t/x.zzz", "Unknown file type or folder"},
  };
  for (const auto &[path, notice] : notices) {
    const QuickViewKind k = quickViewKindOf(QString::fromLatin1(path));
    EXPECT_EQ(k.view, QuickViewKind::Notice) << path;
    EXPECT_EQ(k.notice, QString::fromLatin1(notice)) << path;
  }
  EXPECT_EQ(quickViewKindOf("/t/notes.frm").view, QuickViewKind::Text);
  EXPECT_EQ(quickViewKindOf("/t/notes.txt").format, 1);
  EXPECT_EQ(quickViewKindOf("/t/a.rtf").format, 5);
  EXPECT_EQ(quickViewKindOf("/t/photo.JPG").view, QuickViewKind::Image);
  EXPECT_NE(quickViewKindOf("/t/page.php").view, QuickViewKind::Text) << "a page is never loaded as text";
  EXPECT_NE(quickViewKindOf("/t/page.asp").view, QuickViewKind::Text);
}

TEST(QuickViewKinds, TheWidthStaysInsideTheWindowAtEveryStep) {
  EXPECT_EQ(nextQuickViewStep(48, 1), 48);
  EXPECT_EQ(nextQuickViewStep(1, 2), 1);
  EXPECT_EQ(nextQuickViewStep(3, 1), 4);
  EXPECT_EQ(quickViewWidth(2400, 3, 300), 300);
  EXPECT_EQ(quickViewWidth(2400, 24, 300), 2100) << "a whole window's step leaves the tree and list their room";
  EXPECT_EQ(quickViewWidth(2400, 48, 300), 2100) << "never wider than the window";
  EXPECT_EQ(quickViewWidth(200, 48, 300), 0);
}

TEST(QuickViewKinds, APageLoadsNothingFromANetwork) {
  EXPECT_TRUE(quickViewAllowsUrl(QUrl::fromLocalFile("/t/page.htm")));
  EXPECT_TRUE(quickViewAllowsUrl(QUrl("data:image/png;base64,AAAA")));
  EXPECT_FALSE(quickViewAllowsUrl(QUrl("http://example.org/x.png")));
  EXPECT_FALSE(quickViewAllowsUrl(QUrl("https://example.org/track.js")));
  EXPECT_FALSE(quickViewAllowsUrl(QUrl("ftp://example.org/a")));
  EXPECT_FALSE(quickViewAllowsUrl(QUrl("ws://example.org/a")));
  EXPECT_EQ(quickViewKindOf("/t/page.php").view, QuickViewKind::Page);
  EXPECT_EQ(quickViewKindOf("/t/paper.PDF").view, QuickViewKind::Pdf);
}

// A picture, a PDF and a page each in their view; a damaged PDF is said
// and the box stays.
// Alt+L in the box's text: any file through the tree file picker, the
// box's own text left as it was.
TEST_F(ShelverQuickViewTest, AltLInTheTextChoosesAnyFileWithTheTreePicker) {
  writeFile("texts/notes.txt", "box text");
  start({root});
  showBox();
  selectName("notes.txt");
  TextControl *t = window->QuickViewFrame->TXTextControl1;
  t->setFocus();
  QString pattern;
  int shown = 0;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ++shown;
    pattern = Host::current().value("PickerPattern").toString();
    p.Cancel();
  });
  QTest::keyClick(t, Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(pattern, "*.*");
  EXPECT_TRUE(prompts().messages.isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(boxText(), "box text");
}

TEST_F(ShelverQuickViewTest, PicturesPdfFilesAndPagesShowInTheirViews) {
  {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(root + "/photo.png"));
    QPdfWriter pdf(root + "/paper.pdf");
    QPainter painter(&pdf);
    painter.drawText(100, 100, "harbour");
  }
  writeFile("texts/broken.pdf", "%PDF-1.4 this is not a whole PDF file");
  writeFile("texts/page.htm",
            "<html><head><title>static</title><script>document.title='script ran'</script></head>"
            "<body><p>quay</p><img src='http://127.0.0.1:9/x.png'></body></html>");
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  prepareWebEngine();
  start({root});
  showBox();
  QuickViewBox &box = *window->QuickViewFrame;
  selectName("photo.png");
  EXPECT_EQ(box.views->currentWidget(), box.ImageKit1);
  EXPECT_EQ(box.ImageKit1->imageSize(), QSize(40, 30));
  selectName("paper.pdf");
  ASSERT_NE(box.PDFViewer1, nullptr);
  EXPECT_EQ(box.views->currentWidget(), box.PDFViewer1);
  EXPECT_EQ(box.pdfDocument->pageCount(), 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  selectName("broken.pdf");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Couldn't open this file: \r\n\r\n" + root + "/broken.pdf\r\n\r\nIt is damaged or not a PDF file.");
  selectName("page.htm");
  ASSERT_NE(box.WebBrowser1, nullptr);
  EXPECT_EQ(box.views->currentWidget(), box.WebBrowser1);
  QSignalSpy finished(box.WebBrowser1, &QWebEngineView::loadFinished);
  ASSERT_TRUE(finished.wait(10000));
  EXPECT_EQ(box.WebBrowser1->title(), "static") << "no script runs in the box";
  EXPECT_FALSE(box.WebBrowser1->page()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
}

// Without its PDF module the box says so, with the module's file and the
// reason, and goes on with its other views; with the module back the PDF
// shows.
TEST_F(ShelverQuickViewTest, APdfWhoseViewerCannotBeLoadedIsSaidAndTheBoxGoesOn) {
  {
    QPdfWriter pdf(root + "/paper.pdf");
    QPainter painter(&pdf);
    painter.drawText(100, 100, "harbour");
  }
  writeFile("texts/notes.txt", "first notes");
  const QString module = root + "/paper.pdf/vh_pdf_document.so";
  const QString name = QString::fromLatin1(pdf_document_module::kModule);
  setSuiteModuleForTests(name, module);
  start({root});
  // The box opens on the list's first file, big.pdf.
  window->action("Show QuickView box")->trigger();
  QApplication::processEvents();
  QuickViewBox &box = *window->QuickViewFrame;
  ASSERT_TRUE(box.isVisible());
  selectName("paper.pdf");
  setSuiteModuleForTests(name, QString());
  const QString missing = "\r\n\r\nThe PDF viewer cannot be loaded: The module vh_pdf_document.so is missing: " + module;
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "This PDF cannot be shown here:\r\n\r\n" + root + "/big.pdf" + missing);
  EXPECT_EQ(prompts().messages[1].text, "This PDF cannot be shown here:\r\n\r\n" + root + "/paper.pdf" + missing);
  EXPECT_EQ(box.PDFViewer1, nullptr);
  selectName("notes.txt");
  QApplication::processEvents();
  EXPECT_EQ(boxText(), "first notes");
  prompts().clear();
  selectName("paper.pdf");
  ASSERT_NE(box.PDFViewer1, nullptr);
  EXPECT_EQ(box.views->currentWidget(), box.PDFViewer1);
  EXPECT_EQ(box.pdfDocument->pageCount(), 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// A PDF or a page the box cannot show, its viewer's module missing, leaves
// no earlier file's text on view under its name, where "Save as" would
// offer it for that file.
TEST_F(ShelverQuickViewTest, AFileWhoseViewerCannotBeLoadedLeavesNoEarlierTextShown) {
  struct Case {
    const char *module, *file, *said;
  };
  const Case cases[] = {{pdf_document_module::kModule, "paper.pdf", "This PDF cannot be shown here:"},
                        {local_page_module::kModule, "page.htm", "This page cannot be shown here:"}};
  writeFile("texts/notes.txt", "first notes");
  for (const Case &c : cases) {
    writeFile(QStringLiteral("texts/") + c.file, "<html><body><p>quay</p></body></html>");
    const QString name = QString::fromLatin1(c.module);
    setSuiteModuleForTests(name, root + "/texts/notes.txt/" + name + ".so");
  }
  start({root});
  window->action("Show QuickView box")->trigger();
  QApplication::processEvents();
  QuickViewBox &box = *window->QuickViewFrame;
  ASSERT_TRUE(box.isVisible());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    selectName("notes.txt");
    QApplication::processEvents();
    ASSERT_EQ(boxText(), "first notes");
    prompts().clear();
    selectName(c.file);
    QApplication::processEvents();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(c.said)) << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(box.showsText());
    EXPECT_EQ(boxText(), "");
    EXPECT_FALSE(box.changed());
  }
  for (const Case &c : cases) setSuiteModuleForTests(QString::fromLatin1(c.module), QString());
}

TEST_F(ShelverQuickViewTest, TheSelectedFileIsShownAndFollowsTheSelection) {
  writeFile("texts/notes.txt", "first notes");
  start({root});
  showBox();
  selectName("notes.txt");
  QApplication::processEvents();
  EXPECT_EQ(boxText(), "first notes");
  EXPECT_TRUE(window->QuickViewFrame->showsText());
  selectName("sheet.xlsx");
  EXPECT_TRUE(boxText().contains("Microsoft Excel file"));
  EXPECT_TRUE(boxText().contains("sheet.xlsx"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// A link whose file is gone is listed as one of the folder's names; the
// box says what it is without a message at each step through the list,
// and opening it says so rather than starting a new file at its target.
TEST_F(ShelverQuickViewTest, ALinkToNothingIsListedAndOpensNoNewFile) {
  ASSERT_EQ(::symlink("gone.txt", QFile::encodeName(root + "/dangling.txt").constData()), 0);
  start({root});
  ASSERT_TRUE(names().contains("dangling.txt")) << names().join(", ").toStdString();
  EXPECT_EQ(cell(names().indexOf("dangling.txt"), 1), "");
  selectName("dangling.txt");
  keyOnList(Qt::Key_Return);
  window->action("&Edit file    ( Return )")->trigger();
  prompts().queueAnswer(mb::Ok);
  prompts().queueAnswer(mb::No);
  window->selectNames({"dangling.txt", "notes.txt"});
  keyOnList(Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(viewed.isEmpty()) << viewed.join(", ").toStdString();
  EXPECT_TRUE(started.isEmpty()) << started.join(", ").toStdString();
  const QString said = danglingLinkText(root + "/dangling.txt", root + "/gone.txt");
  QStringList texts;
  for (const auto &m : prompts().messages) texts << m.text;
  ASSERT_EQ(prompts().messages.size(), 4) << texts.join("\n---\n").toStdString();
  EXPECT_EQ(prompts().messages[0].text, said);
  EXPECT_EQ(prompts().messages[1].text, said);
  EXPECT_EQ(prompts().messages[2].text, said);
  EXPECT_TRUE(prompts().messages[3].text.startsWith("Load [ 1 ] selected files ?\r\n\r\nnotes.txt\r\n"));
  prompts().messages.clear();
  window->action("Show QuickView box")->trigger();
  QApplication::processEvents();
  prompts().messages.clear();
  selectName("notes.txt");
  selectName("dangling.txt");
  QApplication::processEvents();
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_TRUE(boxText().contains("Link to a file that is not there")) << boxText().toStdString();
  EXPECT_FALSE(QFileInfo::exists(root + "/gone.txt"));
}

// A name whose bytes are not valid UTF-8 shows stand-in characters, and
// those characters spell another file's name: its namesake of valid bytes
// beside it.  Opening, viewing, the group load and the box refuse the row
// and say why; none of them reaches the namesake.
TEST_F(ShelverQuickViewTest, ANameThatIsNoTextOpensNeitherItselfNorItsNamesake) {
  const QByteArray raw = QFile::encodeName(root) + "/bad\xff.txt";
  const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  ASSERT_EQ(::write(fd, "its own bytes", 13), 13);
  ::close(fd);
  const QString shown = QFile::decodeName(raw).section(QLatin1Char('/'), -1);
  writeFile("texts/" + shown, "the namesake");
  ASSERT_EQ(QFile::encodeName(root + "/" + shown), QFile::encodeName(root) + "/bad\xef\xbf\xbd.txt");
  const auto messageTexts = [this] {
    QStringList t;
    for (const auto &m : prompts().messages) t << m.text;
    return t;
  };
  start({root});
  int rawRow = -1, namesakeRow = -1;
  for (int r = 0; r < window->listModel->rowCount(); ++r) {
    if (!window->listModel->row(r).nameReachable()) rawRow = r;
    else if (window->listModel->row(r).name == shown) namesakeRow = r;
  }
  ASSERT_GE(rawRow, 0);
  ASSERT_GE(namesakeRow, 0);
  const auto selectRow = [&](int row) {
    window->dirListView->setFocus();
    QItemSelectionModel *m = window->dirListView->selectionModel();
    m->setCurrentIndex(window->listModel->index(row, 0), QItemSelectionModel::NoUpdate);
    m->select(window->listModel->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  };
  const auto selectRaw = [&] { selectRow(rawRow); };
  selectRaw();
  keyOnList(Qt::Key_Return);
  window->action("&View file    ( SpaceBar )")->trigger();
  window->action("&Edit file    ( Return )")->trigger();
  EXPECT_TRUE(viewed.isEmpty()) << viewed.join(", ").toStdString();
  EXPECT_TRUE(started.isEmpty()) << started.join(", ").toStdString();
  ASSERT_EQ(prompts().messages.size(), 3) << messageTexts().join("\n---\n").toStdString();
  for (const auto &m : prompts().messages) EXPECT_EQ(m.text, unreachableNameText(shown));
  prompts().messages.clear();
  // In a group the namesake alone is asked about, and opened.
  selectRow(namesakeRow);
  window->dirListView->selectionModel()->select(window->listModel->index(rawRow, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
  prompts().queueAnswer(mb::Ok);
  prompts().queueAnswer(mb::No);
  keyOnList(Qt::Key_Return, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 2) << messageTexts().join("\n---\n").toStdString();
  EXPECT_EQ(prompts().messages[0].text, unreachableNameText(shown));
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Load [ 1 ] selected files ?\r\n\r\n" + shown + "\r\n\r\n"));
  prompts().messages.clear();
  // The box shows neither file's text.
  window->action("Show QuickView box")->trigger();
  QApplication::processEvents();
  prompts().messages.clear();
  selectRow(namesakeRow);
  EXPECT_TRUE(boxText().contains("the namesake")) << boxText().toStdString();
  selectRaw();
  QApplication::processEvents();
  EXPECT_FALSE(boxText().contains("namesake")) << boxText().toStdString();
  EXPECT_FALSE(boxText().contains("its own bytes")) << boxText().toStdString();
  EXPECT_TRUE(boxText().contains("not valid in the system's encoding")) << boxText().toStdString();
  // "Select all checked items" takes the ticked row, not its namesake.
  window->action("Show QuickView box")->trigger();
  window->action("Check bo&xes in list of files")->trigger();
  window->listModel->setChecked(rawRow, true);
  window->action("Select all chec&ked items")->trigger();
  const QModelIndexList selected = window->dirListView->selectionModel()->selectedRows();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected[0].row(), rawRow);
  // So do a new reading (Insert) and a sort by a header.
  keyOnList(Qt::Key_Insert);
  ASSERT_EQ(window->dirListView->selectionModel()->selectedRows().size(), 1);
  EXPECT_FALSE(window->listModel->row(window->dirListView->selectionModel()->selectedRows()[0].row()).nameReachable());
  clickHeader(1);
  ASSERT_EQ(window->dirListView->selectionModel()->selectedRows().size(), 1);
  EXPECT_FALSE(window->listModel->row(window->dirListView->selectionModel()->selectedRows()[0].row()).nameReachable());
}

// Damaged and binary files in the box: each is said or shown as what it
// holds, the box never keeps the last file's text under another's name,
// and the files are left as they were.
TEST_F(ShelverQuickViewTest, DamagedAndBinaryFilesAreSaidAndLeftAlone) {
  const QByteArray brokenRtf = "{\\rtf1\\ansi {\\fonttbl {\\f0 Times;}} {{{ \\b unclosed";
  QByteArray binary("MZ\x90\0\x03\0\0\0", 8);
  binary += QByteArray(4000, '\0') + QByteArray("\xff\xfe\xfd", 3);
  writeFile("texts/broken.rtf", brokenRtf);
  writeFile("texts/program.txt", binary);
  writeFile("texts/notes.txt", "first notes");
  start({root});
  showBox();
  selectName("broken.rtf");
  QApplication::processEvents();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("broken.rtf")) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains("incomplete")) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(boxText().contains("unclosed"));
  prompts().messages.clear();

  selectName("notes.txt");
  QApplication::processEvents();
  ASSERT_EQ(boxText(), "first notes");
  selectName("program.txt");
  QApplication::processEvents();
  EXPECT_TRUE(boxText().contains("File type not a text. No edit possible."));
  EXPECT_TRUE(boxText().contains("program.txt"));
  EXPECT_FALSE(window->QuickViewFrame->changed());
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(readFile("texts/broken.rtf"), brokenRtf);
  EXPECT_EQ(readFile("texts/program.txt"), binary);
}

TEST_F(ShelverQuickViewTest, AnEditIsAskedAboutBeforeAnotherFileIsShown) {
  writeFile("texts/notes.txt", "first notes");
  start({root});
  showBox();
  selectName("notes.txt");
  type("edited ");
  ASSERT_TRUE(window->QuickViewFrame->changed());
  // No: the next file is shown and the edit forgotten.
  prompts().queueAnswer(mb::No);
  selectName("old_report.txt");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Text in box was changed.\r\n\r\n\"notes.txt\"\r\n\r\nTo save to disk choose \"YES\".");
  EXPECT_FALSE(boxText().contains("edited"));
  EXPECT_EQ(readFile("texts/notes.txt"), "first notes");
  // Yes: Save As, and the edited text stays in the box.
  selectName("notes.txt");
  type("kept ");
  answerSaveAsWith(path("saved.txt"));
  prompts().queueAnswer(mb::Yes);
  selectName("old_report.txt");
  EXPECT_EQ(readFile("saved.txt"), "kept first notes");
  EXPECT_TRUE(boxText().startsWith("kept "));
  EXPECT_FALSE(window->QuickViewFrame->changed());
}

TEST_F(ShelverQuickViewTest, AnEditIsAskedAboutWhenTheListEmptiesAndAtTheExit) {
  writeFile("texts/notes.txt", "first notes");
  start({root});
  showBox();
  selectName("notes.txt");
  type("edited ");
  // An empty folder: asked, not forgotten unasked.
  prompts().queueAnswer(mb::No);
  QString empty = path("texts/Empty");
  window->GoToFolder(empty);
  QApplication::processEvents();
  ASSERT_GE(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Text in box was changed."));
  EXPECT_FALSE(window->QuickViewFrame->changed());

  QString texts = root;
  window->GoToFolder(texts);
  selectName("notes.txt");
  type("at exit ");
  prompts().messages.clear();
  // Yes at the exit, then the save given up: the window stays with the text.
  frmGetFileFromTree::setRunner([](frmGetFileFromTree &p) { p.Cancel(); });
  prompts().queueAnswer(mb::Yes);
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(boxText().startsWith("at exit "));
  ASSERT_EQ(prompts().messages.size(), 1);
  // Yes and a name: saved whole, and the program ends.
  answerSaveAsWith(path("exit.rtf"));
  prompts().queueAnswer(mb::Yes);
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(readFile("exit.rtf").startsWith("{\\rtf"));
}

// Hiding the box after an edit asks first: Yes saves and leaves the box
// shown, so the next press hides it without a question.
TEST_F(ShelverQuickViewTest, YesToTheQuestionWhenTheBoxIsHiddenSavesAndKeepsTheBoxShown) {
  writeFile("texts/notes.txt", "first notes");
  start({root});
  showBox();
  selectName("notes.txt");
  type("edited ");
  answerSaveAsWith(path("kept.txt"));
  prompts().queueAnswer(mb::Yes);
  window->dirListView->setFocus();
  QTest::keyClick(window.get(), Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("Text in box was changed."));
  EXPECT_TRUE(readFile("kept.txt").startsWith("edited first notes"));
  EXPECT_TRUE(window->QuickViewFrame->isVisible());
  prompts().messages.clear();
  QTest::keyClick(window.get(), Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_FALSE(window->QuickViewFrame->isVisible());
}

TEST_F(ShelverQuickViewTest, TheTextInTheBoxTakesItsOwnKeys) {
  writeFile("texts/notes.txt", "first notes");
  start({root});
  showBox();
  selectName("notes.txt");
  QuickViewBox &box = *window->QuickViewFrame;
  TextControl *t = box.TXTextControl1;
  // A narrow box leaves the text's bars out; a wide one shows them.
  EXPECT_FALSE(box.TXButtonBar1->isVisible());
  window->resize(1500, 700);
  for (int i = 0; i < 20; ++i) keyOnList(Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_TRUE(box.TXButtonBar1->isVisible());
  EXPECT_TRUE(box.TXStatusBar1->isVisible());
  // The user clicks into the text: the list keeps its own keys.
  t->setFocus();
  QApplication::processEvents();
  QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(t->selLength(), t->textLength());
  QTest::keyClick(t, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->fontBold(), 1);
  EXPECT_TRUE(box.changed()) << "a format is an edit too";
  // Alt+F3: the page view with its grey strip, then the normal view (the
  // start value) with its white one again.
  EXPECT_EQ(t->viewMode(), TextControl::NormalView);
  QTest::keyClick(t, Qt::Key_F3, Qt::AltModifier);
  EXPECT_EQ(t->viewMode(), TextControl::PageView);
  EXPECT_EQ(box.lblleftMargin->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(box.viewMode, 2);
  QTest::keyClick(t, Qt::Key_F3, Qt::AltModifier);
  EXPECT_EQ(box.lblleftMargin->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(box.viewMode, 0);
  QTest::keyClick(t, Qt::Key_8, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Cursor not within a table or more than one cell is selected.");
  QTest::keyClick(t, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(t->text(), "");
  // Ctrl+Shift+Enter puts the kept string on a line of its own; Alt+X
  // moves the focus on to the path box.
  window->settings.set(line::ReturnString, "-- signed --");
  QTest::keyClick(t, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->text(), "\r\n-- signed --\r\n");
  QTest::keyClick(t, Qt::Key_X, Qt::AltModifier);
  QTest::keyClick(t, Qt::Key_X, Qt::AltModifier);
  QTest::keyClick(t, Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(window->txtFullPath->hasFocus());
}

// The keys typed where the user types (the widget with the focus inside
// the text control) run once: Alt+F3 switches the view for good, and the
// mode is kept at the exit.
TEST_F(ShelverQuickViewTest, AltF3SwitchesTheViewWhereTheUserTypesAndTheModeIsKept) {
  writeFile("texts/notes.txt", "first notes");
  start({root});
  showBox();
  selectName("notes.txt");
  QuickViewBox &box = *window->QuickViewFrame;
  box.TXTextControl1->setFocus();
  QApplication::processEvents();
  QWidget *typing = QApplication::focusWidget();
  ASSERT_NE(typing, nullptr);
  ASSERT_TRUE(box.TXTextControl1->isAncestorOf(typing) || typing == box.TXTextControl1);
  EXPECT_EQ(box.TXTextControl1->viewMode(), TextControl::NormalView);
  QTest::keyClick(typing, Qt::Key_F3, Qt::AltModifier);
  EXPECT_EQ(box.TXTextControl1->viewMode(), TextControl::PageView);
  EXPECT_EQ(box.viewMode, 2);
  // One press is one width step and one warning.
  const qint64 step = window->settings.number(line::QuickViewStep);
  QTest::keyClick(typing, Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(window->settings.number(line::QuickViewStep), step + 1);
  EXPECT_EQ(box.TXTextControl1->text(), "first notes");
  QTest::keyClick(typing, Qt::Key_8, Qt::ControlModifier);
  EXPECT_EQ(messages(), QStringList{"Cursor not within a table or more than one cell is selected."});
  window->close();
  EXPECT_EQ(window->settings.number(line::QuickViewMode), 2);
}

// A rich text whose embedded object the box does not keep: Save as over
// that file (or a link to it) is refused with the reason, the file keeps
// its object and the edit stays marked; another name takes the text.
TEST_F(ShelverQuickViewTest, SaveAsNeverWritesAFileReadInPartOverItself) {
  const QByteArray rtf = "{\\rtf1\\ansi kept text {\\object\\objemb{\\*\\objdata 01050000}}}";
  writeFile("texts/pic.rtf", rtf);
  ASSERT_EQ(::symlink("pic.rtf", QFile::encodeName(root + "/same.rtf").constData()), 0);
  start({root});
  showBox();
  selectName("pic.rtf");
  ASSERT_TRUE(window->QuickViewFrame->TXTextControl1->loadDroppedContent()) << boxText().toStdString();
  prompts().messages.clear();
  type("edited ");
  for (const QString &target : QStringList{root + "/pic.rtf", root + "/same.rtf"}) {
    answerSaveAsWith(target);
    prompts().queueAnswer(mb::Yes);  // the picker's question whether to overwrite
    QTest::keyClick(window->QuickViewFrame->TXTextControl1, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 2) << target.toStdString();
    EXPECT_TRUE(prompts().messages[1].text.startsWith("The box holds this file only in part"))
        << prompts().messages[1].text.toStdString();
    prompts().messages.clear();
    EXPECT_EQ(readFile("texts/pic.rtf"), rtf);
    EXPECT_TRUE(window->QuickViewFrame->changed());
  }
  answerSaveAsWith(path("copy.rtf"));
  QTest::keyClick(window->QuickViewFrame->TXTextControl1, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(readFile("copy.rtf").contains("edited"));
  EXPECT_FALSE(window->QuickViewFrame->changed());
}

// A picture shown after a text: the text left in the control is no longer
// the file on the screen, so the box's Save as writes nothing under a name.
TEST_F(ShelverQuickViewTest, SaveAsWritesNoTextWhileAPictureIsShown) {
  writeFile("texts/notes.txt", "first notes");
  QImage picture(8, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(root + "/p.png"));
  start({root});
  showBox();
  selectName("notes.txt");
  ASSERT_TRUE(window->QuickViewFrame->showsText());
  selectName("p.png");
  ASSERT_FALSE(window->QuickViewFrame->showsText());
  int picks = 0;
  frmGetFileFromTree::setRunner([&picks, this](frmGetFileFromTree &p) {
    ++picks;
    p.SetTreePath(root);
    p.txtFileName->setText("stale.txt");
    p.Accept();
  });
  prompts().messages.clear();
  window->QuickViewFrame->cmdTXSaveAs->click();
  EXPECT_EQ(picks, 0);
  EXPECT_FALSE(QFileInfo::exists(root + "/stale.txt"));
  EXPECT_EQ(messages(), QStringList{"Option only with text files."});
}

TEST_F(ShelverQuickViewTest, AFailedSaveAsKeepsTheEditMarked) {
  writeFile("texts/notes.txt", "first notes");
  QDir().mkpath(path("blocked.txt"));  // a folder where the file should go
  start({root});
  showBox();
  selectName("notes.txt");
  type("edited ");
  answerSaveAsWith(path("blocked.txt"));
  QTest::keyClick(window->QuickViewFrame->TXTextControl1, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(window->QuickViewFrame->changed()) << "never reported as saved";
  EXPECT_TRUE(QFileInfo(path("blocked.txt")).isDir());
}

TEST_F(ShelverQuickViewTest, ALargeTextIsLoadedOnlyAfterTheQuestion) {
  // The limit itself loads unasked; reading two megabytes here would only
  // slow the test.
  EXPECT_EQ(kLargeQuickViewFile, 2000000);
  ASSERT_TRUE(makeFile(root + "/over.txt", 2000001, QDateTime::currentDateTime()));
  start({root});
  showBox();
  selectName("notes.txt");
  EXPECT_TRUE(prompts().messages.isEmpty());
  prompts().queueAnswer(mb::No);
  selectName("over.txt");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This text file is over 2MB in size.  [  2,000,001 bytes  ]"));
  EXPECT_TRUE(boxText().contains("Very large text file  [  2,000,001 bytes  ]"));
}

TEST_F(ShelverQuickViewTest, MovingRenamingAndDeletingAreRefusedWhileTheBoxIsShown) {
  start({root});
  showBox();
  selectName("notes.txt");
  for (const auto &[key, mods] : std::initializer_list<std::pair<int, Qt::KeyboardModifiers>>{
           {Qt::Key_Delete, {}}, {Qt::Key_F2, {}}, {Qt::Key_F10, Qt::ShiftModifier}}) {
    prompts().messages.clear();
    keyOnList(key, mods);
    ASSERT_EQ(prompts().messages.size(), 1) << key;
    EXPECT_EQ(prompts().messages[0].text, "Files cannot be moved, renamed or deleted with QuickView active.");
  }
  EXPECT_TRUE(QFileInfo::exists(root + "/notes.txt"));
  // Hidden again, the box refuses nothing.
  window->action("Show QuickView box")->trigger();
  prompts().queueAnswer(mb::No);
  prompts().messages.clear();
  keyOnList(Qt::Key_Delete);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_NE(prompts().messages[0].text, "Files cannot be moved, renamed or deleted with QuickView active.");
}

TEST_F(ShelverQuickViewTest, CtrlAlt1And2WidenAndNarrowTheBoxWithinTheWindow) {
  start({root}, barsShown());
  showBox();
  const int before = window->QuickViewFrame->width();
  keyOnList(Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(window->settings.number(line::QuickViewStep), 4);
  EXPECT_GT(window->QuickViewFrame->width(), before);
  for (int i = 0; i < 60; ++i) keyOnList(Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(window->settings.number(line::QuickViewStep), 48);
  const QList<int> sizes = window->splitter->sizes();
  EXPECT_LE(sizes[0] + sizes[1] + sizes[2], window->splitter->width());
  EXPECT_GE(sizes[1], window->dirListView->minimumWidth()) << "the list stays in the window";
  QTest::keyClick(window->treeAllDrives, Qt::Key_2, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(window->settings.number(line::QuickViewStep), 47);
  // The caption names the box's keys where the box can hold it whole.
  QuickViewBox &box = *window->QuickViewFrame;
  QApplication::processEvents();
  EXPECT_EQ(box.lblCaption->text(), " Ctrl+Alt-1/2 = Enlarge/Reduce box; Ctrl+Shift-F7=Toggle display ");
  EXPECT_TRUE(box.lblCaption->isVisible());
  EXPECT_LE(box.lblCaption->sizeHint().width(), box.lblCaption->width());
  for (int i = 0; i < 60; ++i) keyOnList(Qt::Key_2, Qt::ControlModifier | Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(window->settings.number(line::QuickViewStep), 1);
  EXPECT_FALSE(box.lblCaption->isVisible()) << "too narrow to hold it whole";
  EXPECT_EQ(box.toolTip(), box.lblCaption->text());
}

TEST_F(ShelverQuickViewTest, TheBoxIsKeptShownWithItsFindTextAcrossARestart) {
  start({root});
  showBox();
  window->QuickViewFrame->cmdTXFindString->setText("needle");
  window->close();
  window.reset();
  start({root});
  EXPECT_TRUE(window->QuickViewFrame->isVisible());
  EXPECT_EQ(window->QuickViewFrame->cmdTXFindString->text(), "needle");
}

// Every width Ctrl+Alt+1 reaches (up to 48) is the width the next run starts
// with; only a step outside 1..48 is taken back to 3.
TEST_F(ShelverQuickViewTest, TheWidthTheKeysGaveTheBoxIsKeptAcrossARestart) {
  start({root}, settingsFileWith({{line::QuickViewShown, "1"}, {line::QuickViewStep, "29"}}));
  keyOnList(Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(window->settings.number(line::QuickViewStep), 30);
  window->close();
  window.reset();
  start({root});
  EXPECT_EQ(window->settings.number(line::QuickViewStep), 30);
  window->close();
  window.reset();
  start({root}, settingsFileWith({{line::QuickViewShown, "1"}, {line::QuickViewStep, "49"}}));
  EXPECT_EQ(window->settings.number(line::QuickViewStep), 3);
}

// "Show error messages for file operations" (line 229) off: a file that
// cannot be saved is added to VH_Shelver_Errors.log at the close, after
// what the log held; on, its box shows and the log stays as it was.
// An error log that cannot be written at the exit is said, with the
// errors it would have kept.
TEST_F(ShelverWindowTest, AnErrorLogThatCannotBeWrittenSaysWhatItWouldHaveKept) {
  QDir().mkpath(path("VH_Shelver_Errors.log"));  // a folder where the log belongs
  start({root}, settingsWith({{line::ShowErrorMessages, "0"}}));
  QFile::remove(path("VH_Shelver.ini"));
  QDir().mkpath(path("VH_Shelver.ini"));  // the settings cannot be written
  EXPECT_TRUE(window->close());
  ASSERT_EQ(prompts().messages.size(), 1);
  const QString text = prompts().messages[0].text;
  EXPECT_TRUE(text.startsWith("Cannot save this file :\r\n\r\n" + path("VH_Shelver_Errors.log"))) << text.toStdString();
  EXPECT_TRUE(text.contains("These file errors of the session are not kept:"));
  EXPECT_TRUE(text.contains(path("VH_Shelver.ini"))) << "the settings' own failure is named";
  EXPECT_TRUE(QFileInfo(path("VH_Shelver_Errors.log")).isDir());
}

TEST_F(ShelverWindowTest, FileErrorsGoToTheErrorLogWhileTheirMessagesAreOff) {
  writeFile("VH_Shelver_Errors.log", "an older entry that is longer than the new one, kept whole\r\n");
  start({root}, settingsWith({{line::ShowErrorMessages, "0"}}));
  QFile::remove(path("VH_Shelver.ini"));
  QDir().mkpath(path("VH_Shelver.ini"));  // the settings cannot be written
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(prompts().messages.isEmpty());
  const QByteArray log = readFile("VH_Shelver_Errors.log");
  EXPECT_TRUE(log.startsWith("an older entry that is longer than the new one, kept whole\r\n\r\nCannot save this file :"))
      << log.constData();
  EXPECT_TRUE(log.contains(QFile::encodeName(path("VH_Shelver.ini"))));
  EXPECT_TRUE(log.endsWith("- - - - - - - - - - - -\r\n"));

  window.reset();
  QDir(path("VH_Shelver.ini")).removeRecursively();
  start({root}, settingsWith({{line::ShowErrorMessages, "1"}}));
  QFile::remove(path("VH_Shelver.ini"));
  QDir().mkpath(path("VH_Shelver.ini"));
  EXPECT_TRUE(window->close());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
  EXPECT_EQ(readFile("VH_Shelver_Errors.log"), log);
}

class ShelverMenuTest : public ShelverWindowTest {
 protected:
  void TearDown() override {
    frmFileList::setRunner({});
    frmTopicalList::setRunner({});
    frmStartupOptions::setRunner({});
    ShelverWindowTest::TearDown();
  }
  QAction *command(const QString &caption) {
    QAction *a = window->action(caption);
    EXPECT_NE(a, nullptr) << caption.toStdString();
    return a;
  }
};

// F5 shows the record in the topical list's recent rows, sorted by name
// and with check boxes; a folder chosen there is gone to; checked rows
// removed free their slots, and every slot kept keeps its own time of last
// use, not its file's time.
TEST_F(ShelverMenuTest, F5ShowsTheRecentFilesAndGoesToTheFolderChosenThere) {
  start({root});
  window->recentFiles.add(root + "/notes.txt", QDateTime(QDate(2024, 3, 1), QTime(8, 5)));
  window->recentFiles.add(root + "/Sub/Deeper/x.txt", QDateTime(QDate(2024, 3, 2), QTime(9, 0)));
  window->recentFiles.add(root + "/gone.txt", QDateTime(QDate(2024, 3, 3), QTime(10, 0)));
  QAction *recent = command("&Recent files / folders");
  EXPECT_EQ(recent->shortcut(), QKeySequence(Qt::Key_F5));
  const auto rowNamed = [](frmTopicalList &w, const QString &name) {
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
      if (w.ListView1->topLevelItem(i)->text(0) == name) return i;
    return -1;
  };
  QStringList names;
  QString caption;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    caption = w.windowTitle();
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) {
      names << w.ListView1->topLevelItem(i)->text(0);
      EXPECT_TRUE(w.ListView1->topLevelItem(i)->flags() & Qt::ItemIsUserCheckable);
    }
    w.selectRow(rowNamed(w, "x.txt"));
    w.mnuExitToPath->trigger();
  });
  recent->trigger();
  EXPECT_EQ(caption, "Recent files/folders");
  EXPECT_EQ(names, QStringList({"gone.txt", "notes.txt", "x.txt"})) << "by name, ascending";
  EXPECT_EQ(window->txtFullPath->text(), root + "/Sub/Deeper");

  QString back = root;
  window->GoToFolder(back);
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    // Space checks; Delete asks about every checked row.
    w.selectRow(rowNamed(w, "notes.txt"));
    QTest::keyClick(w.ListView1, Qt::Key_Space);
    w.selectRow(rowNamed(w, "gone.txt"));
    QTest::keyClick(w.ListView1, Qt::Key_Space);
    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.ListView1, Qt::Key_Delete);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Remove [ 2 ] checked items from list ? ");
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 1);
    w.reject();
  });
  recent->trigger();
  EXPECT_EQ(window->txtFullPath->text(), root) << "a closed window goes nowhere";
  EXPECT_FALSE(window->recentFiles.RecentPaths.contains(root + "/notes.txt"));
  const int x = int(window->recentFiles.RecentPaths.indexOf(root + "/Sub/Deeper/x.txt"));
  ASSERT_GE(x, 0);
  EXPECT_EQ(window->recentFiles.RecentTimes[x], "2024.03.02 09:00") << "the slot's own time of last use";
  EXPECT_EQ(window->recentFiles.RecentPaths.size(), kRecentSlots);
}

// A folder chosen in the recent files that is no longer there is said as
// a folder that cannot be found, and the window stays where it was.
TEST_F(ShelverMenuTest, F5ToAFolderThatIsGoneSaysSoAndStaysWhereItWas) {
  writeFile("texts/Gone/x.txt", "x");
  start({root});
  window->recentFiles.add(root + "/Gone/x.txt", QDateTime(QDate(2024, 3, 2), QTime(9, 0)));
  ASSERT_TRUE(QDir(root + "/Gone").removeRecursively());
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.selectRow(0);
    w.mnuExitToPath->trigger();
  });
  prompts().messages.clear();
  command("&Recent files / folders")->trigger();
  EXPECT_EQ(messages(), QStringList{"Cannot locate this directory:\r\n\r\n" + QDir::toNativeSeparators(root + "/Gone")});
  EXPECT_EQ(window->txtFullPath->text(), root);
}

TEST_F(ShelverMenuTest, ShiftF5AddsTheSelectedFileToTheRecentFiles) {
  start({root});
  selectName("letter.doc");
  QAction *add = command("&Add file to this group");
  EXPECT_EQ(add->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F5));
  int shown = 0;
  QString selected;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    ++shown;
    if (QTreeWidgetItem *item = w.ListView1->currentItem()) selected = item->text(0);
    w.reject();
  });
  add->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(selected, "letter.doc") << "the added row is selected";
  EXPECT_TRUE(window->recentFiles.RecentPaths.contains(root + "/letter.doc"));
}

// A name of bytes the system's encoding cannot give back is shown with
// stand-in characters; recorded so, the record would name a file that is
// not there, so the command says why and records nothing.
TEST_F(ShelverMenuTest, ShiftF5RecordsNoNameThatIsNoText) {
  const QByteArray raw = QFile::encodeName(root) + "/raw\xe4name.txt";
  const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  ::close(fd);
  start({root});
  int rawRow = -1;
  for (int r = 0; r < window->listModel->rowCount(); ++r)
    if (!window->listModel->row(r).nameReachable()) rawRow = r;
  ASSERT_GE(rawRow, 0);
  window->dirListView->setFocus();
  window->dirListView->selectionModel()->setCurrentIndex(
      window->listModel->index(rawRow, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  int shown = 0;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    ++shown;
    w.reject();
  });
  prompts().messages.clear();
  command("&Add file to this group")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(window->listModel->row(rawRow).name));
  EXPECT_EQ(shown, 0);
  for (const QString &p : window->recentFiles.RecentPaths) EXPECT_TRUE(p.isEmpty()) << p.toStdString();
}

TEST_F(ShelverMenuTest, ShiftF5OnAFullRecentListSaysTheFileWasNotAdded) {
  start({root});
  for (int i = 0; i < kRecentSlots; ++i) window->recentFiles.add(root + QStringLiteral("/old%1.txt").arg(i));
  selectName("letter.doc");
  int shown = 0, rows = 0;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    ++shown;
    rows = w.ListView1->topLevelItemCount();
    w.reject();
  });
  prompts().messages.clear();
  command("&Add file to this group")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The list of recent files is full (360 entries)"));
  EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(root + "/letter.doc")));
  EXPECT_EQ(shown, 1) << "the list is shown all the same";
  EXPECT_EQ(rows, kRecentSlots);
  EXPECT_FALSE(window->recentFiles.RecentPaths.contains(root + "/letter.doc"));
  // A file already listed is no addition: nothing said.
  prompts().messages.clear();
  selectName("letter.doc");
  window->recentFiles.RecentPaths[5] = root + "/letter.doc";
  command("&Add file to this group")->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ShelverMenuTest, TheStartUpOptionIsChosenKeptOrPutBack) {
  start({root}, settingsWith({{line::StartupWindow, "9"}}));
  QAction *startup = command("Start&up options");
  frmStartupOptions::setRunner([](frmStartupOptions &w) {
    for (QRadioButton *b : w.Option1) EXPECT_FALSE(b->isChecked()) << "no button stands for 9";
    w.Option1[4]->click();
    w.Option1[2]->click();
    w.Cancel();
  });
  startup->trigger();
  EXPECT_EQ(window->settings.number(line::StartupWindow), 9);
  frmStartupOptions::setRunner([](frmStartupOptions &w) {
    w.Option1[4]->click();
    w.Accept();
  });
  startup->trigger();
  EXPECT_EQ(window->settings.number(line::StartupWindow), 4);
  // Kept at the exit, and the next start opens the recent files.
  window->close();
  window.reset();
  int shown = 0;
  frmTopicalList::setRunner([&](frmTopicalList &w) { shown += w.recentMode() == 1 ? 1 : 0; });
  start({root});
  QApplication::processEvents();
  frmTopicalList::setRunner({});
  EXPECT_EQ(shown, 1);
}

// Every entry of the menus runs its command; those of windows this
// installation lacks say so.
TEST_F(ShelverMenuTest, MenuEntriesOfWindowsNotBuiltSayNotAvailable) {
  start({root});
  const char *captions[] = {"Two drive display", "Manipulate folders",
                            "Show sets of files    ( Alt-F5 )", "Alter &file names",
                            "Batch back&up", "Batc&h copy", "&Brief help"
                            };
  for (const char *caption : captions) {
    prompts().messages.clear();
    QAction *a = command(QString::fromLatin1(caption));
    if (!a) continue;
    a->trigger();
    ASSERT_EQ(prompts().messages.size(), 1) << caption;
    EXPECT_EQ(prompts().messages[0].text, kUnavailable) << caption;
  }
  EXPECT_EQ(command("Two drive display")->shortcut(), QKeySequence(Qt::Key_F6));
  EXPECT_EQ(command("Settings")->shortcut(), QKeySequence(Qt::Key_F3));
  int entries = 0;
  for (QAction *top : window->menuBar()->actions())
    if (top->menu()) entries += int(top->menu()->actions().size());
  EXPECT_GE(entries, 100) << "the menus carry every command";
}

TEST_F(ShelverMenuTest, TheTextEditorOfTheSettingsStartsWithTheSelectedFile) {
  writeFile("bin/editor", "#!/bin/sh\n");
  start({root}, settingsWith({{line::TextEditor, path("bin/editor").toUtf8()}}));
  selectName("notes.txt");
  command("Edit &current file")->trigger();
  command("&Load text editor")->trigger();
  EXPECT_EQ(started, (QStringList{"editor " + root + "/notes.txt", "editor "}));
  // Without a selected file Shift+F3 says so and starts nothing.
  window->dirListView->clearSelection();
  window->dirListView->setCurrentIndex({});
  started.clear();
  prompts().messages.clear();
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_TRUE(started.isEmpty());
  EXPECT_EQ(messages().size(), 1) << messages().join("|").toStdString();
}

// Shift+F3 hands the editor the file the row stands for or nothing: a name
// whose bytes are no text would reach its namesake of stand-in characters,
// a link to nothing a new file.
TEST_F(ShelverMenuTest, EditCurrentFileRefusesARowNoProgramCanBeHanded) {
  writeFile("bin/editor", "#!/bin/sh\n");
  const QByteArray raw = QFile::encodeName(root) + "/odd\xff.txt";
  const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  ::close(fd);
  ASSERT_TRUE(QFile::link(root + "/gone.txt", root + "/dangling.txt"));
  start({root}, settingsWith({{line::TextEditor, path("bin/editor").toUtf8()}}));
  const QString shown = QFile::decodeName(raw).section(QLatin1Char('/'), -1);
  int rawRow = -1, linkRow = -1;
  for (int r = 0; r < window->listModel->rowCount(); ++r) {
    if (!window->listModel->row(r).nameReachable()) rawRow = r;
    else if (window->listModel->row(r).name == "dangling.txt") linkRow = r;
  }
  ASSERT_GE(rawRow, 0);
  ASSERT_GE(linkRow, 0);
  for (const int row : {rawRow, linkRow}) {
    started.clear();
    prompts().messages.clear();
    window->dirListView->setFocus();
    window->dirListView->setCurrentIndex(window->listModel->index(row, 0));
    command("Edit &current file")->trigger();
    EXPECT_TRUE(started.isEmpty()) << started.join(", ").toStdString();
    ASSERT_EQ(prompts().messages.size(), 1) << row;
  }
}

// The text editor of the settings is the program the line names wherever
// the list is: a bare name on PATH, a Windows-form path through the drive
// table, and never a namesake in the folder shown.
TEST_F(ShelverMenuTest, TheTextEditorIsNeverANamesakeInTheFolderShown) {
  writeFile("bin/pathed", "#!/bin/sh\n");
  QFile::setPermissions(path("bin/pathed"), QFile::ReadOwner | QFile::ExeOwner);
  writeFile("texts/pathed", "#!/bin/sh\n");
  QFile::setPermissions(path("texts/pathed"), QFile::ReadOwner | QFile::ExeOwner);
  writeFile("texts/localonly", "#!/bin/sh\n");
  QFile::setPermissions(path("texts/localonly"), QFile::ReadOwner | QFile::ExeOwner);
  const QByteArray oldPath = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(path("bin")) + ":" + oldPath);
  QString windowsForm = path("bin/pathed");
  windowsForm.replace(QLatin1Char('/'), QLatin1Char('\\'));
  windowsForm = "C:" + windowsForm;
  QStringList programs;
  const struct {
    QString line, program;  // "" = cannot locate, nothing started
  } cases[] = {
      {"pathed", path("bin/pathed")},
      {windowsForm, path("bin/pathed")},
      {"localonly", ""},
      {"./localonly", ""},
  };
  start({root});
  ASSERT_TRUE(QDir::setCurrent(root));
  setProgramStarter([&programs](const ProgramStart &s) {
    programs << s.program;
    return true;
  });
  for (const auto &c : cases) {
    window->settings.set(line::TextEditor, c.line);
    programs.clear();
    prompts().messages.clear();
    command("&Load text editor")->trigger();
    EXPECT_EQ(programs, c.program.isEmpty() ? QStringList() : QStringList{c.program}) << c.line.toStdString();
    EXPECT_EQ(prompts().messages.size(), c.program.isEmpty() ? 1 : 0) << c.line.toStdString();
  }
  qputenv("PATH", oldPath);
}

TEST_F(ShelverMenuTest, CtrlShiftF3StepsThroughSplitListOnlyAndTreeOnly) {
  start({root});
  QAction *toggle = command("Toggle full / split screen");
  EXPECT_EQ(toggle->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F3));
  selectName("notes.txt");
  toggle->trigger();
  EXPECT_FALSE(window->treeAllDrives->isVisible());
  EXPECT_TRUE(window->dirListView->isVisible());
  toggle->trigger();
  EXPECT_TRUE(window->treeAllDrives->isVisible());
  EXPECT_FALSE(window->dirListView->isVisible());
  prompts().messages.clear();
  command("&View file    ( SpaceBar )")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Option only available when a list of files is visible.");
  // The box shown now waits for the list.
  command("Show QuickView box")->trigger();
  EXPECT_FALSE(window->QuickViewFrame->isVisible());
  prompts().messages.clear();
  toggle->trigger();
  EXPECT_TRUE(window->dirListView->isVisible());
  EXPECT_TRUE(window->QuickViewFrame->isVisible());
  EXPECT_EQ(window->selectedNames(), QStringList{"notes.txt"});
}

TEST_F(ShelverMenuTest, TheToolBarsAreHiddenAndShownAgain) {
  start({root}, barsShown());
  QAction *bars = command("_ToolBar [Alt-T]");
  bars->trigger();
  EXPECT_FALSE(window->filToolbar1->isVisible());
  EXPECT_EQ(window->settings.number(line::ToolBar), 0);
  QTest::keyClick(window->dirListView, Qt::Key_T, Qt::AltModifier);
  EXPECT_TRUE(window->filToolbar1->isVisible());
  EXPECT_EQ(window->settings.number(line::ToolBar), 1);
}

// Alt+T in the pattern box hides the box with its bar: the focus goes back
// to the list or the tree, whichever had it last, so the keys go on working.
TEST_F(ShelverMenuTest, HidingTheToolBarsFromTheirBoxesGivesTheFocusBackToListOrTree) {
  start({root}, barsShown());
  QApplication::setActiveWindow(window.get());
  for (QWidget *last : {static_cast<QWidget *>(window->treeAllDrives), static_cast<QWidget *>(window->dirListView)}) {
    QApplication::setActiveWindow(window.get());
    last->setFocus();
    QApplication::processEvents();
    window->txtSearchSpec->setFocus();
    QApplication::processEvents();
    QTest::keyClick(window->txtSearchSpec->lineEdit(), Qt::Key_T, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_FALSE(window->filToolbar1->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), last) << last->objectName().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(window->filToolbar1->isVisible());
  }
}

// The keys of the list and the tree reach their commands while those have
// the focus, and the QuickView text keeps them.
TEST_F(ShelverMenuTest, TheListAndTreeKeysReachTheirCommands) {
  writeFile("VH_Hunter/VH_Hunter", "");
  start({root});
  QApplication::setActiveWindow(window.get());
  window->dirListView->setFocus();
  QApplication::processEvents();
  QTest::keyClick(window->dirListView, Qt::Key_F4);
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].endsWith(" " + root)) << started[0].toStdString();

  const qint64 order = window->settings.number(line::SortOrder);
  QTest::keyClick(window->dirListView, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(window->settings.number(line::SortColumn), 1);
  EXPECT_EQ(window->settings.number(line::SortOrder), 1 - order);

  // Alt+X: the list, the hidden QuickView text passed over, the path box.
  QTest::keyClick(window->dirListView, Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(window->dirListView->hasFocus());
  QTest::keyClick(window->dirListView, Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(window->dirListView->hasFocus());
  QTest::keyClick(window->dirListView, Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(window->txtFullPath->hasFocus());

  // A key of a window not built says so.
  window->dirListView->setFocus();
  prompts().messages.clear();
  QTest::keyClick(window->dirListView, Qt::Key_P, Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, kUnavailable);

  // Alt+Q in the tree is not the exit.
  window->treeAllDrives->setFocus();
  QApplication::processEvents();
  prompts().messages.clear();
  QTest::keyClick(window->treeAllDrives, Qt::Key_Q, Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This option in not available in the Varnholt suite.");
  EXPECT_TRUE(window->isVisible());
  // In the list it ends the program.
  window->dirListView->setFocus();
  QApplication::processEvents();
  QTest::keyClick(window->dirListView, Qt::Key_Q, Qt::AltModifier);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(ShelverMenuTest, ThePadsPlusAndMinusTickTheSelectedItemOnlyWithCheckBoxes) {
  start({root});
  selectName("notes.txt");
  const int row = window->dirListView->currentIndex().row();
  keyOnList(Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_FALSE(window->listModel->isChecked(row)) << "no check boxes shown";
  command("Check bo&xes in list of files")->trigger();
  selectName("notes.txt");
  const int shown = window->dirListView->currentIndex().row();
  keyOnList(Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_TRUE(window->listModel->isChecked(shown));
  keyOnList(Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_FALSE(window->listModel->isChecked(shown));
}

// The short-term folder is kept from the Copy menu (and the folder
// operations' chooser) and gone to with Ctrl+Shift+F11; one that is gone
// is said.
TEST_F(ShelverMenuTest, TheShortTermFolderIsKeptAndGoneTo) {
  start({root + "/Sub"});
  command("Set short term folder")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Short term folder set to:\r\n\r\n" + root + "/Sub");
  EXPECT_EQ(window->settings.text(line::ShortTermFolder), root + "/Sub");
  QString elsewhere = root;
  window->GoToFolder(elsewhere);
  QAction *go = command("Goto short term folder");
  EXPECT_EQ(go->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F11));
  go->trigger();
  EXPECT_EQ(window->txtFullPath->text(), root + "/Sub");
  window->settings.set(line::ShortTermFolder, QString(root + "/gone"));
  prompts().messages.clear();
  go->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Cannot change to: \r\n\r\n" + root + "/gone\r\n\r\nGoto Folder menu to set folder.");
  EXPECT_EQ(window->txtFullPath->text(), root + "/Sub");
}

TEST_F(ShelverMenuTest, InsertInTheTreeOpensTheFolderMenu) {
  start({root});
  window->treeAllDrives->setFocus();
  QApplication::processEvents();
  QTest::keyClick(window->treeAllDrives, Qt::Key_Insert);
  QMenu *folderMenu = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == "mnuDirs" && w->isVisible()) folderMenu = qobject_cast<QMenu *>(w);
  ASSERT_NE(folderMenu, nullptr);
  folderMenu->close();
}

// The shared windows the menus open: the favourite locations (and the
// folder chosen there), the clock, the clipboard viewer, the storage area.
TEST_F(ShelverMenuTest, TheSharedWindowsOfTheMenusOpenFromTheirEntries) {
  start({root});
  QAction *favourites = command("Favou&rite locations");
  EXPECT_EQ(favourites->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
  frmFavouriteLocations::setRunner([this](frmFavouriteLocations &w) {
    EXPECT_TRUE(w.ReturnChosenFolder(root + "/Sub/Deeper"));
  });
  favourites->trigger();
  frmFavouriteLocations::setRunner({});
  EXPECT_EQ(window->txtFullPath->text(), root + "/Sub/Deeper");

  int clocks = 0, clipboards = 0, stores = 0;
  frmShowTimer::setRunner([&](frmShowTimer &) { ++clocks; });
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &) { ++clipboards; });
  frmClipTmp::setRunner([&](frmClipTmp &) { ++stores; });
  command("Ti&me and date")->trigger();
  command("View Windows &clipboard    ( Ctrl-Alt-V )")->trigger();
  command("C&umulative clipboard")->trigger();
  frmShowTimer::setRunner({});
  ClipboardViewerWindow::setRunner({});
  frmClipTmp::setRunner({});
  EXPECT_EQ(clocks, 1);
  EXPECT_EQ(clipboards, 1);
  EXPECT_EQ(stores, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// "Hold current folder location" (Ctrl+Alt+F12) opens the favourites with
// the shown folder added; a folder already listed is said to be there.
TEST_F(ShelverMenuTest, HoldCurrentFolderLocationAddsTheShownFolderToTheFavourites) {
  start({root});
  QString sub = root + "/Sub";
  window->GoToFolder(sub);
  QStringList listed;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) { listed = w.entries(); });
  window->dirListView->setFocus();
  QApplication::processEvents();
  QTest::keyClick(window->dirListView, Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(listed, QStringList{sub});
  EXPECT_TRUE(prompts().messages.isEmpty());

  writeFile("FavouriteLocations.lst", QString(sub + "\r\n").toUtf8());
  listed.clear();
  command("Hold current folder location    ( Ctrl-Alt-F12 )")->trigger();
  frmFavouriteLocations::setRunner({});
  EXPECT_EQ(listed, QStringList{sub});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This folder is already in the list: "));
}

// The menus, keys and pop-up entries run their commands through the
// window's one table: a library's handler wins over the window's own, an
// entry nothing handles says it is not available, and taking the handler
// back leaves the window's own.
TEST_F(ShelverMenuTest, TheMenusKeysAndPopUpsRunTheCommandsALibraryProvides) {
  start({root}, barsShown());
  command("&Backup one drive")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, kUnavailable);
  EXPECT_EQ(command("&Backup one drive")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));

  prompts().messages.clear();
  int backups = 0, archives = 0;
  window->commands.provide("&Backup one drive", [&] { ++backups; });
  window->commands.provide("&Archive files", [&] { ++archives; });
  command("&Backup one drive")->trigger();
  command("&Archive files")->trigger();
  window->txtSearchSpec->setFocus();
  QApplication::processEvents();
  QTest::keyClick(window->txtSearchSpec->lineEdit(), Qt::Key_F4, Qt::ControlModifier);
  EXPECT_EQ(backups, 2);
  EXPECT_EQ(archives, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());

  int provided = 0;
  window->commands.provide("Set short term folder", [&] { ++provided; });
  command("Set short term folder")->trigger();
  EXPECT_EQ(provided, 1);
  EXPECT_TRUE(window->settings.text(698).isEmpty());
  window->commands.provide("Set short term folder", {});
  command("Set short term folder")->trigger();
  EXPECT_EQ(provided, 1);
  EXPECT_EQ(window->settings.text(698), window->txtFullPath->text());

  // The right-click menus' entries of menu commands take the same route.
  int infos = 0;
  window->commands.provide("File information", [&] { ++infos; });
  std::unique_ptr<QMenu> listMenu = window->listPopup(), folderMenu = window->folderPopup();
  for (QMenu *popup : {listMenu.get(), folderMenu.get()})
    for (QAction *a : popup->actions())
      if (a->text() == "&File info" || a->text() == "B&ackup disk") a->trigger();
  EXPECT_EQ(infos, 1);
  EXPECT_EQ(backups, 4);
}

// Ctrl+Alt+U lists the shown folder's names in the Unicode-files window; a
// text its text window hands on for editing opens by its type.
TEST_F(ShelverMenuTest, CtrlAltUShowsTheFoldersNamesAndOpensTheTextChosenThere) {
  start({root});
  QStringList names;
  frmUnicodeFiles::setRunner([&](frmUnicodeFiles &w) {
    w.ScanFolder();
    names = w.allNames();
    Host::current().setValue("EditFileRequest", 2);
    Host::current().setValue("TextWindowFile", QString(root + "/notes.txt"));
  });
  window->dirListView->setFocus();
  QApplication::processEvents();
  QTest::keyClick(window->dirListView, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
  frmUnicodeFiles::setRunner({});
  EXPECT_TRUE(names.contains("notes.txt"));
  EXPECT_TRUE(names.contains("Report.rtf"));
  EXPECT_EQ(viewed, QStringList{root + "/notes.txt"});
  EXPECT_EQ(Host::current().value("EditFileRequest").toInt(), 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The file manager takes form and project files for plain texts: "&View"
// of the Unicode-files window shows them in the text window, and still
// refuses what is no text.
TEST_F(ShelverMenuTest, TheUnicodeFilesWindowViewsFormFilesAsTexts) {
  writeFile("files/prog.frm", "Begin VB.Form Form1\r\nEnd\r\n");
  writeFile("files/Proj.VBP", "Type=Exe\r\n");
  writeFile("files/photo.png", "\x89PNG");
  const QString folder = path("files");
  start({root});
  QStringList viewedHere;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &) {
    viewedHere << Host::current().value("TextWindowFile").toString();
  });
  frmUnicodeFiles::setRunner([&](frmUnicodeFiles &w) {
    w.ScanFolder();
    if (!w.igFiles->isVisible()) w.ToggleDisplay();
    for (const char *name : {"prog.frm", "Proj.VBP", "photo.png"}) {
      const QStringList all = w.allNames();
      const int row = int(all.indexOf(QString::fromLatin1(name)));
      ASSERT_GE(row, 0) << name;
      w.igFiles->setCurrentIndex(w.igFiles->model()->index(row, 0));
      w.cmdView->click();
    }
  });
  window->txtFullPath->setText(folder);
  window->ShowUnicodeFiles();
  frmUnicodeFiles::setRunner({});
  frm_RTF_HTM::setRunner({});
  EXPECT_EQ(viewedHere, (QStringList{folder + "/prog.frm", folder + "/Proj.VBP"}));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "File type not a text. No edit possible.");
}

// "&Help text" shows the help beside the window, not modally, and once.
TEST_F(ShelverMenuTest, TheHelpMenuShowsTheHelpBesideTheWindow) {
  writeFile("VH_Shelver_Help.rtf", "{\\rtf1 \\par \\'a7 Tree\\par Help\\par}");
  start({root}, settingsWith({{681, path("VH_Shelver_Help.rtf").toUtf8()}}));
  int modal = 0;
  help_editor::frmTreeHelp::setRunner([&](help_editor::frmTreeHelp &) { ++modal; });
  command("&Help text")->trigger();
  command("&Help text")->trigger();
  help_editor::frmTreeHelp::setRunner({});
  EXPECT_EQ(modal, 0);
  int shown = 0;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (dynamic_cast<help_editor::frmTreeHelp *>(w) && w->isVisible()) {
      ++shown;
      EXPECT_FALSE(w->isModal());
    }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// In the help that "&Help text" opens, Ctrl+F looks for a text without
// offering to replace it, and Ctrl+I tells about the file in the text viewer.
TEST_F(ShelverMenuTest, TheHelpFindsWithCtrlFAndShowsItsFileInfoInTheTextViewer) {
  writeFile("VH_Shelver_Help.rtf", "{\\rtf1 \\par \\'a71Tree\\par Help words\\par}");
  start({root}, settingsWith({{681, path("VH_Shelver_Help.rtf").toUtf8()}}));
  command("&Help text")->trigger();
  QApplication::processEvents();
  help_editor::frmTreeHelp *help = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *h = dynamic_cast<help_editor::frmTreeHelp *>(w); h && h->isVisible()) help = h;
  ASSERT_NE(help, nullptr);
  QWidget *text = help->TXTextControl1->editor();
  text->setFocus();
  QString findTitle;
  bool replaceOffered = true;
  FindReplaceDialog::setRunner([&](FindReplaceDialog &d) {
    findTitle = d.windowTitle();
    replaceOffered = !d.txtReplace->isHidden() || !d.cmdReplace->isHidden();
  });
  QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
  FindReplaceDialog::setRunner({});
  EXPECT_EQ(findTitle, "Find");
  EXPECT_FALSE(replaceOffered);

  QString shown;
  frmShowText::setRunner([&](frmShowText &w) { shown = w.rtfText->toPlainText(); });
  prompts().clear();
  QTest::keyClick(text, Qt::Key_I, Qt::ControlModifier);
  frmShowText::setRunner({});
  EXPECT_TRUE(prompts().messages.isEmpty()) << "no message box of its own";
  EXPECT_TRUE(shown.contains("Name   VH_Shelver_Help.rtf")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("File size   ")) << shown.toStdString();
  help->close();
}

// Alt+Y shows the folders listed in this run and goes to the one chosen;
// Shift+F12 opens the current file chosen by its type; F1 shows the help
// file, or names it where it is missing.
TEST_F(ShelverMenuTest, VisitedFoldersCurrentFilesAndHelpOpenFromTheirKeys) {
  writeFile("VH_Shelver_Help.rtf", "{\\rtf1 \\par Help\\par}");
  start({root}, settingsWith({{681, path("VH_Shelver_Help.rtf").toUtf8()}}));
  QString sub = root + "/Sub";
  window->GoToFolder(sub);
  QStringList visited;
  frmFoldersToday::setRunner([&](frmFoldersToday &) {
    Host::current().setValue("ChosenTodaysFolder", QString(root + "/Sub"));
    Host::current().DialogResult = 1;
  });
  QString back = root;
  window->GoToFolder(back);
  visited = window->TodaysFolders;
  window->dirListView->setFocus();
  QApplication::processEvents();
  QTest::keyClick(window->dirListView, Qt::Key_Y, Qt::AltModifier);
  frmFoldersToday::setRunner({});
  EXPECT_EQ(visited, (QStringList{root, root + "/Sub"}));
  EXPECT_EQ(window->txtFullPath->text(), root + "/Sub");

  QAction *current = command("&Your current files");
  EXPECT_EQ(current->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F12));
  frmYourPrograms::setRunner([this](frmYourPrograms &) {
    Host::current().setValue("CurrentFileChosen", QString(root + "/notes.txt"));
  });
  current->trigger();
  frmYourPrograms::setRunner({});
  EXPECT_EQ(viewed, QStringList{root + "/notes.txt"});

  int helps = 0;
  help_editor::frmTreeHelp::setRunner([&](help_editor::frmTreeHelp &) { ++helps; });
  window->dirListView->setFocus();
  QApplication::processEvents();
  QTest::keyClick(window->dirListView, Qt::Key_F1);
  EXPECT_EQ(helps, 1);
  QFile::remove(path("VH_Shelver_Help.rtf"));
  prompts().messages.clear();
  command("&Help text")->trigger();
  help_editor::frmTreeHelp::setRunner({});
  EXPECT_EQ(helps, 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("VH_Shelver_Help.rtf"));
}

// The folders of today, opened by Alt+Y at their first opening, show every
// item of their menu bar, the program's "&File scanner" among them, rather
// than hiding the last behind the bar's arrow.
TEST_F(ShelverMenuTest, TodaysFoldersOpenWithTheirWholeMenuBarInSight) {
  start({root});
  QStringList hidden;
  int shown = 0;
  frmFoldersToday::setRunner([&](frmFoldersToday &w) {
    ++shown;
    w.show();
    QApplication::processEvents();
    for (QAction *a : w.menuBar->actions()) {
      const QRect place = w.menuBar->actionGeometry(a);
      if (place.isEmpty() || place.right() > w.menuBar->width()) hidden << a->text();
    }
    w.CloseWindow();
  });
  window->dirListView->setFocus();
  QApplication::processEvents();
  QTest::keyClick(window->dirListView, Qt::Key_Y, Qt::AltModifier);
  frmFoldersToday::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, QStringList());
}

}  // namespace
}  // namespace vh::shelver

namespace vh::shelver {
namespace {

// Ctrl+6 in the help window asks the marker dialog for the level: the
// selection is bracketed with the marker, the tree shows the heading, a
// changed "Marker 1" is the marker from then on, and "&Hide window" enters
// nothing.
TEST_F(ShelverMenuTest, TheHelpWindowsMarkerDialogGivesTheLevelAndTheMarkerText) {
  writeFile("VH_Shelver_Help.rtf", "{\\rtf1\\ansi Intro\\par Setup\\par}");
  start({root}, settingsWith({{681, path("VH_Shelver_Help.rtf").toUtf8()}}));
  QString afterFirst, afterSecond, afterHidden;
  QStringList offered, headings;
  QString preselected;
  help_editor::frmTreeHelp::setRunner([&](help_editor::frmTreeHelp &w) {
    w.show();
    QApplication::processEvents();
    TextControl &t = *w.TXTextControl1;
    frmEnterToC::setRunner([&](frmEnterToC &d) {
      for (int i = 0; i < d.lstLevel->count(); ++i) offered << d.lstLevel->item(i)->text();
      d.lstLevel->setCurrentRow(0);
      QTest::keyClick(d.lstLevel, Qt::Key_Return);
    });
    t.setSelStart(0);
    t.setSelLength(5);
    QTest::keyClick(t.editor(), Qt::Key_6, Qt::ControlModifier);
    afterFirst = t.text();
    frmEnterToC::setRunner([](frmEnterToC &d) {
      d.txtMarker->setText("##");
      d.lstLevel->setCurrentRow(1);
      d.cmdOk->click();
    });
    t.setSelStart(int(t.text().indexOf("Setup")));
    t.setSelLength(0);
    QTest::keyClick(t.editor(), Qt::Key_6, Qt::ControlModifier);
    afterSecond = t.text();
    frmEnterToC::setRunner([&](frmEnterToC &d) {
      preselected = d.lstLevel->currentItem() ? d.lstLevel->currentItem()->text() : QString();
      d.cmdCancel->click();
    });
    t.setSelStart(0);
    QTest::keyClick(t.editor(), Qt::Key_6, Qt::ControlModifier);
    afterHidden = t.text();
    w.BuildTree();
    for (QTreeWidgetItemIterator it(w.treeEntries); *it; ++it) headings << (*it)->text(0);
    w.altered = false;
    w.TXTextControl1->setDataChanged(false);
  });
  window->dirListView->setFocus();
  QApplication::processEvents();
  QTest::keyClick(window->dirListView, Qt::Key_F1);
  help_editor::frmTreeHelp::setRunner({});
  frmEnterToC::setRunner({});
  EXPECT_EQ(offered, (QStringList{"  1", "  2", "  3", "  4", "  5", "  6"}));
  EXPECT_TRUE(afterFirst.startsWith(QString(QChar(0xA7)) + "1Intro" + QChar(0xA7))) << qPrintable(afterFirst);
  EXPECT_TRUE(afterSecond.contains("##2Setup")) << qPrintable(afterSecond);
  EXPECT_EQ(afterHidden, afterSecond);
  EXPECT_EQ(preselected, "  2") << "the level chosen last";
  // The marker in use is "##" now: the tree looks for it.
  EXPECT_EQ(headings, QStringList{"Setup"});
  EXPECT_EQ(Host::current().keptValue("TocMarkerText").toString(), "##");
  Host::current().keepValue("TocMarkerText", QVariant());
}

// The help window's Small Explorer button and its Windows Explorer go to
// the folder of the main window's full-path box.
TEST_F(ShelverMenuTest, TheHelpWindowsExplorersTakeTheMainWindowsFullPath) {
  writeFile("VH_Shelver_Help.rtf", "{\\rtf1 \\par \\'a7 Tree\\par Help\\par}");
  start({root}, settingsWith({{681, path("VH_Shelver_Help.rtf").toUtf8()}}));
  test::EnvironmentOverride env;
  installSmallExplorer(env);
  help_editor::frmTreeHelp::setRunner([&](help_editor::frmTreeHelp &w) {
    ASSERT_NE(w.cmdSmallExplorer, nullptr);
    prompts().clear();
    w.cmdSmallExplorer->click();
  });
  window->dirListView->setFocus();
  QApplication::processEvents();
  QTest::keyClick(window->dirListView, Qt::Key_F1);
  help_editor::frmTreeHelp::setRunner({});
  QString said;
  for (const auto &m : prompts().messages) said += m.text;
  EXPECT_FALSE(said.contains("not available")) << qPrintable(said);
  EXPECT_TRUE(prompts().messages.isEmpty()) << qPrintable(said);
  expectSmallExplorerOnFullPath();
  EXPECT_EQ(Host::current().value("MainFullPath").toString(), window->txtFullPath->text());
}

// "Always check for Unicode files ": a listing that meets a name the code
// page cannot spell shows those names in the Unicode-files window, once;
// with the setting off it does not.
TEST_F(ShelverWindowTest, AListingWithUnicodeNamesShowsThemWhenTheSettingAsks) {
  writeFile(QStringLiteral("unicode/\u0416\u0443\u0440\u043D\u0430\u043B.txt"), "text");
  writeFile("unicode/plain.txt", "text");
  start({root});
  QList<QStringList> shown;
  frmUnicodeFiles::setRunner([&](frmUnicodeFiles &w) {
    w.ScanFolder();
    shown << w.unicodeNames();
    w.close();
  });
  for (const int check : {0, 1}) {
    window->settings.set(line::UnicodeCheck, check);
    QString folder = path("unicode");
    window->GoToFolder(folder);
    QApplication::processEvents();
    EXPECT_EQ(shown.size(), check) << check;
    QString back = root;
    window->GoToFolder(back);
  }
  frmUnicodeFiles::setRunner({});
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0], QStringList{QStringLiteral("\u0416\u0443\u0440\u043D\u0430\u043B.txt")});
  EXPECT_EQ(window->txtFullPath->text(), root);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// Alt+X walks the focus round list, QuickView text (hidden here: the step
// passes), path box, pattern box and tree to the side bar, its row marked.
TEST_F(ShelverWindowTest, AltXBringsTheFocusRoundToTheSideBar) {
  start({root});
  if (!window->igDockstrip->isVisible()) window->ToggleDockstrip();
  ASSERT_TRUE(window->igDockstrip->isVisible());
  window->activateWindow();
  window->dirListView->setFocus();
  QApplication::processEvents();
  // Each press from the list: the cycle's step is the window's, whichever
  // control the key comes from.
  QList<QWidget *> reached;
  for (int press = 0; press < 6; ++press) {
    window->dirListView->setFocus();
    QTest::keyClick(window->dirListView, Qt::Key_X, Qt::AltModifier);
    reached << QApplication::focusWidget();
  }
  EXPECT_EQ(reached[0], window->dirListView);
  EXPECT_EQ(reached[1], window->dirListView) << "the hidden box's step leaves the focus";
  EXPECT_EQ(reached[2], window->txtFullPath);
  EXPECT_TRUE(window->txtSearchSpec->isAncestorOf(reached[3]) || reached[3] == window->txtSearchSpec);
  EXPECT_EQ(reached[4], window->treeAllDrives);
  EXPECT_EQ(reached[5], window->igDockstrip);
  ASSERT_NE(window->igDockstrip->currentItem(), nullptr);
  EXPECT_TRUE(window->igDockstrip->currentItem()->isSelected());
}

// "Rename Unicode file" says first that the Unicode file explorer opens for
// renaming and that Insert reads the list again; then it starts that
// program on the listed folder.
TEST_F(ShelverWindowTest, RenameUnicodeFileTellsWhatToDoOnReturnBeforeTheExplorerStarts) {
  vh::test::EnvironmentOverride env;
  env.set("VARNHOLT_HOME", path("flat").toUtf8());
  writeFile("flat/GlyphAtlas", "#!/bin/sh\n");
  start({root});
  int messagesAtStart = -1;
  setProgramStarter([&](const ProgramStart &s) {
    messagesAtStart = int(prompts().messages.size());
    started << QFileInfo(s.program).fileName() + QLatin1Char(' ') + s.arguments.join(QLatin1Char(' '));
    return true;
  });
  run("Rename &Unicode file");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "The GlyphAtlas will now be loaded and you can rename any file(s) you want. On return press <Insert> to "
            "reread the current directory.");
  EXPECT_EQ(prompts().messages[0].icon, mb::Information);
  EXPECT_EQ(messagesAtStart, 1);
  EXPECT_EQ(started, QStringList{"GlyphAtlas " + window->txtFullPath->text()});
}

}  // namespace
}  // namespace vh::shelver
