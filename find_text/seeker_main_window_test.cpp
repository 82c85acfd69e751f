#include "find_text/seeker_main_window.h"
#include "find_text/image_viewer_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>
#include <QTextEdit>
#include <memory>
#include <sys/stat.h>
#include <QToolButton>
#include <QTreeWidget>

#include "common/core/about_box.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "common/core/control_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/text_windows/finder_paragraph_windows.h"
#include "common/core/ask_to_leave.h"
#include "common/core/launcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/positional_settings.h"
#include "common/core/folder_tree.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/testing/layout_check.h"
#include "common/testing/pipe_feeder.h"
#include "common/testing/program_folder_fixture.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/system/units.h"
#include "common/platform/system/suite_paths.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "find_text/finds_window.h"
#include "find_text/section_windows.h"
#include "common/platform/system/list_file.h"
#include "find_text/list_replace_window.h"
#include "find_text/strings_window.h"
#include "find_text/search_aid_windows.h"
#include "find_text/file_find_window.h"
#include "common/text_windows/special_codes_dialog.h"
#include "common/format_dialogs/plain_text_window.h"
#include "common/text_windows/search_halt_bar.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/find_string_dialog.h"
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/exclusion_window.h"
#include "common/file_dialogs/file_information_window.h"
#include <QClipboard>
#include <QImage>
#include <QStyle>
#include <QComboBox>
#include <QRadioButton>
#include "find_text/seeker_host.h"
#include "find_text/seeker_routines.h"
#include "find_text/show_text_window.h"
#include "find_text/consistency_check.h"

namespace vh::seeker {
namespace {

class SeekerMainWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    frmShowFinds::resetSort();
    root = path("corpus");
    writeFile("corpus/letters/1901.txt", "Dear Ada, the harbour is full.");
    writeFile("corpus/letters/1902.txt", "Nothing new.");
    writeFile("corpus/notes/travel.txt", "We saw the HARBOUR at dawn.");
    writeFile("corpus/notes/old.log", "harbour log");
    writeFile("corpus/readme.txt", "A corpus about a harbour town.");
    frmShowFinds::setRunner([this](frmShowFinds &w) {
      ++findsShown;
      findsCaption = w.windowTitle();
      rows.clear();
      for (int i = 0; i < w.rowCount(); ++i) rows << w.row(i).name + QLatin1Char('@') + w.row(i).location;
      if (onFinds) onFinds(w);
    });
    frmInterrupt::setRunner([this](frmInterrupt &) { ++interrupts; });
    frmAskToLeave::setRunner([this](frmAskToLeave &w) {
      ++leaveAsked;
      (leaveAnswer ? w.cmdYes : w.cmdNo)->click();
    });
    setTextWindowRunner([this](const QString &p, qint64 position, qint64) {
      halted << QFileInfo(p).fileName() + QLatin1Char('@') + QString::number(position);
      if (onHalt) onHalt();
    });
  }
  void TearDown() override {
    frmShowFinds::setRunner({});
    frmInterrupt::setRunner({});
    frmAskToLeave::setRunner({});
    frmShowText::setRunner({});
    frmShowTimer::setRunner({});
    setTextWindowRunner({});
    setFileDialogHook({});
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  // A settings file of the given lines, the rest empty.
  void writeSettings(const QMap<int, QString> &values) {
    QByteArray bytes;
    for (int n = 1; n <= kSettingsLines; ++n) bytes += values.value(n).toUtf8() + "\r\n";
    writeFile("VH_Seeker.INI", bytes);
  }
  void start(frmSeeker &w, const QStringList &args) {
    host = std::make_unique<SeekerHost>(w);
    Host::install(host.get());
    w.startUp(args);
  }
  // The locate window, opened by Ctrl+L in the main window shown and active.
  static frmLocate *openLocateWindow(frmSeeker &w) {
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) return nullptr;
    QTest::keyClick(w.txtSearchString, Qt::Key_L, Qt::ControlModifier);
    return w.locateWindow();
  }

  // The main window on the corpus and its locate window, `string` in the
  // locate box.
  frmLocate *openLocateOnCorpus(frmSeeker &w, const QString &string) {
    start(w, {root});
    frmLocate *l = openLocateWindow(w);
    if (l) l->LocString->setText(string);
    return l;
  }

  // The text window on the letter of 1901, open over the main window as
  // its file list's view opens it.
  static std::unique_ptr<frm_RTF_HTM> openTextWindowOnLetter(frmSeeker &w, const QString &file) {
    Host::current().setValue(QStringLiteral("TextWindowFile"), file);
    Host::current().setValue(QStringLiteral("TextWindowMode"), 0);
    auto text = std::make_unique<frm_RTF_HTM>(&w);
    text->show();
    text->activateWindow();
    if (!QTest::qWaitForWindowActive(text.get())) return nullptr;
    return text;
  }
  // The main window on the letters, the first of them current in its list.
  void startOnLetters(frmSeeker &w) {
    start(w, {root});
    w.selectFolder(path("corpus/letters"));
    ASSERT_GT(w.filList->count(), 0);
    w.filList->setCurrentRow(0);
  }

  // The main window set for a replacing search of "harbour" by "port".
  static void setReplacing(frmSeeker &w, bool confirm) {
    w.txtSearchString->setText("harbour");
    w.txtReplaceString->setText("port");
    w.chkDoReplace->setChecked(true);
    w.chkAndConfirm->setChecked(confirm);
  }

  QString root;
  std::unique_ptr<SeekerHost> host;
  int findsShown = 0, interrupts = 0, leaveAsked = 0;
  bool leaveAnswer = true;
  QString findsCaption;
  QStringList rows, halted;
  std::function<void(frmShowFinds &)> onFinds;
  std::function<void()> onHalt;
};

TEST_F(SeekerMainWindowTest, StartsInTheFolderOfTheCommandLineEvenInQuotes) {
  writeSettings({{line::StartFolder, path("corpus/notes")}, {line::FileTemplates, "*.txt"}, {line::SearchString, "harbour"}});
  frmSeeker w;
  start(w, {QLatin1Char('"') + root + QLatin1Char('"')});
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w.txtTreeDirectory->text(), root);
  EXPECT_EQ(w.TreeView1->currentKey(), root);
  EXPECT_EQ(w.filList->count(), 1);
  EXPECT_EQ(w.filList->item(0)->text(), "readme.txt");
  EXPECT_EQ(w.txtSearchString->text(), "harbour");
  EXPECT_TRUE(w.windowTitle().startsWith("VH_Seeker;   Date: "));
  EXPECT_FALSE(w.cmdEscape->isEnabled());

  // A stored folder that is gone gives way to the current folder.
  writeSettings({{line::StartFolder, path("gone")}});
  QDir::setCurrent(path("corpus/letters"));
  frmSeeker other;
  start(other, {});
  EXPECT_EQ(other.txtTreeDirectory->text(), path("corpus/letters"));
  EXPECT_EQ(other.filList->count(), 2);
}

TEST_F(SeekerMainWindowTest, TheShippedSettingsFileStartsWithoutAWordAndNamesNoFolder) {
  const QByteArray shipped = SeekerSettings::shippedDefaults();
  EXPECT_FALSE(shipped.contains(folder().toUtf8())) << "the file of one machine names none of its folders";
  EXPECT_EQ(shipped.count("\r\n"), kSettingsLines);
  writeFile("VH_Seeker.INI", shipped);
  QDir::setCurrent(root);
  frmSeeker w;
  start(w, {});
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w.txtTreeDirectory->text(), root);
  EXPECT_EQ(w.settings().text(line::HistoryFile), path("VH_Seeker_History.lst"));
  EXPECT_EQ(w.settings().text(line::AltMacroFile), path("ALTMACRO.LST"));
  EXPECT_EQ(w.settings().number(line::ButtonColour), -1);
}

TEST_F(SeekerMainWindowTest, AFolderOnTheCommandLineThatIsNotThereIsNamed) {
  writeSettings({{line::StartFolder, path("corpus/notes")}});
  frmSeeker w;
  start(w, {path("gone"), "away"});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  EXPECT_TRUE(prompts().messages[0].text.contains(path("gone away")));
  // The window opens where it would have opened without the argument.
  EXPECT_EQ(w.txtTreeDirectory->text(), path("corpus/notes"));
}

TEST_F(SeekerMainWindowTest, TheFileAndEditMenusListTheirCommandsInTheirOrderWithTheirKeys) {
  writeSettings({{line::StartFolder, root}});
  frmSeeker w;
  start(w, {});
  auto itemsOf = [&](const QString &title) {
    QStringList items;
    for (QAction *m : w.menuBar()->actions())
      if (m->text() == title)
        for (QAction *a : m->menu()->actions())
          if (!a->isSeparator()) items << a->text() + QLatin1Char('|') + a->shortcut().toString();
    return items;
  };
  EXPECT_EQ(itemsOf("&File"), QStringList({"&Find files|F4", "Favourite& locations|Ctrl+Shift+F12",
                                           "Internet &browser|Ctrl+B", "E&xit program|Ctrl+Q"}));
  EXPECT_EQ(itemsOf("&Edit"), QStringList({"&Start search|F12", "Enter &find and replace strings|F5",
                                "&Global find and replace|Ctrl+R", "Locate strings with wildcards|Ctrl+L",
                                "&View file|F6", "&Load text editor|F8", "&Edit current file|Shift+F8",
                                "&Which PDF viewer|", "&Information about last search|",
                                "&Results of last search|Ctrl+F9", "&Copy list of finds to text|"}));
}

TEST_F(SeekerMainWindowTest, TheMiscellaneousMenuShowsTheAboutBoxTheFolderAndTheErrorMessageSwitch) {
  writeSettings({{line::StartFolder, root}});
  frmSeeker w;
  start(w, {});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QMenu *misc = nullptr;
  for (QAction *a : w.menuBar()->actions())
    if (a->text() == "&Miscellaneous") misc = a->menu();
  ASSERT_TRUE(misc);
  QStringList about;
  frmAbout::setRunner([&](frmAbout &box) {
    about << box.windowTitle();
    for (QLabel *l : box.lineLabels) {
      about << l->text();
      EXPECT_TRUE(l->alignment() & Qt::AlignHCenter);
    }
    EXPECT_TRUE(box.cmdOk->isDefault());
    EXPECT_EQ(box.cmdOk->text(), "&Ok");
    box.show();
    QApplication::processEvents();
    EXPECT_EQ(test::controlProblems(&box), QStringList());
    EXPECT_LE(box.width(), test::kSmallScreenWindow.width());
    box.hide();
  });
  for (QAction *a : misc->actions())
    if (a->text() == "&About this program") a->trigger();
  frmAbout::setRunner({});
  ASSERT_EQ(about.size(), 4);
  EXPECT_EQ(about[0], "About this program...");
  EXPECT_EQ(about[1], "This program is a utility for finding and possibly");
  EXPECT_EQ(about[2], "replacing text strings in scattered files quickly and easily.");
  EXPECT_TRUE(prompts().messages.isEmpty());

  // Ctrl+Shift+F9: the folder box's folder in the desktop's file manager.
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QList<QUrl> shown;
  setUrlOpener([&](const QUrl &u) {
    shown << u;
    return true;
  });
  QTest::keyClick(w.txtSearchString, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
  setUrlOpener({});
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(QDir::cleanPath(shown[0].toLocalFile()), root);

  // "Displaying error messages": Yes switches them on, No off.
  for (const int answer : {mb::Yes, mb::No}) {
    prompts().clear();
    prompts().queueAnswer(answer);
    for (QAction *a : misc->actions())
      if (a->text() == "Displaying error messages") a->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Show error messages triggered by file operations ?"));
    EXPECT_EQ(w.settings().number(line::ShowFileErrors), answer == mb::Yes ? 1 : 0);
  }
}

TEST_F(SeekerMainWindowTest, TheOpenWithWindowReadsTheListOfTheSettingsWithoutTheProgramFilesTwin) {
  frmSeeker w;
  start(w, {path(".")});
  writeFile("progs.lst", "tool\r\n/opt/Program Files/Tools/\r\n;\r\n");
  w.settings().set(line::OpenWithList, path("progs.lst"));
  host->setValue(QStringLiteral("OpenWithFile"), path("a.txt"));
  writeFile("lists/other.lst", "editor\r\n/usr/bin/\r\n");
  writeFile("lists/mytool", "");
  QString list, folder, newList, added;
  // "&Get list" and "&Add program" ask in the program's tree picker; the
  // current folder stays.
  QStringList asked;
  const QString current = QDir::currentPath();
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    asked << p.windowTitle() + " " + p.txtSearchSpec->currentText();
    p.SetTreePath(path("lists"));
    ASSERT_TRUE(p.selectName(asked.size() == 1 ? "other.lst" : "mytool"));
    p.cmdOk->click();
  });
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    list = o.listPath();
    folder = o.ListView1->topLevelItemCount() > 0 ? o.ListView1->topLevelItem(0)->text(1) : QString();
    o.mnuGetList->trigger();
    newList = o.listPath() + " " + o.ListView1->topLevelItem(0)->text(0);
    o.mnuAddProgram->trigger();
    QTreeWidgetItem *last = o.ListView1->topLevelItem(o.ListView1->topLevelItemCount() - 1);
    added = last->text(0) + " " + last->text(1);
    o.mnuExit->trigger();
  });
  host->showOpenWithDialog();
  frmOpenFileWith::setRunner({});
  frmGetFileFromTree::setRunner({});
  EXPECT_EQ(list, path("progs.lst"));
  EXPECT_EQ(folder, QStringLiteral("/opt/Program Files/Tools/"));
  EXPECT_EQ(asked, QStringList({"Get list of programs *.lst;*.txt;*.asc", "Add program to list *.*"}));
  EXPECT_EQ(newList, path("lists/other.lst") + " editor");
  EXPECT_EQ(added, "mytool " + path("lists") + "/");
  EXPECT_EQ(QDir::currentPath(), current);
}

// The program asked for by the file's type is the one whose name in the
// list is spelt exactly so: a Word file in capitals is a "WINWORD.EXE"
// entry's, never a "winword.exe" entry's; with none the first stays.
TEST_F(SeekerMainWindowTest, TheOpenWithWindowPreselectsOnlyTheProgramSpeltExactly) {
  frmSeeker w;
  start(w, {path(".")});
  w.settings().set(line::OpenWithList, path("progs.lst"));
  QStringList selected;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    selected << (o.ListView1->currentItem() ? o.ListView1->currentItem()->text(0) : QString());
  });
  struct Case {
    QByteArray list;
    QString file;
  };
  for (const Case &c : {Case{"tool\r\n/opt/\r\nwinword.exe\r\n/opt/\r\n", path("a.DOCX")},
                        Case{"tool\r\n/opt/\r\nWINWORD.EXE\r\n/opt/\r\n", path("a.DOCX")},
                        Case{"tool\r\n/opt/\r\ntonecue.exe\r\n/opt/\r\n", path("a.wav")},
                        Case{"tool\r\n/opt/\r\nVH_Pagewright.exe\r\n/opt/\r\n", path("a.xhtml")}}) {
    writeFile("progs.lst", c.list);
    host->setValue(QStringLiteral("OpenWithFile"), c.file);
    host->showOpenWithDialog();
  }
  frmOpenFileWith::setRunner({});
  EXPECT_EQ(selected, QStringList({"tool", "WINWORD.EXE", "tool", "VH_Pagewright.exe"}));
}

// A file whose type's program the list lacks opens on the first entry,
// wherever the window was left before; an entry without its folder line is
// marked missing even where the current folder holds a file of its name.
TEST_F(SeekerMainWindowTest, TheOpenWithWindowOpensOnTheFirstEntryForOtherTypesAndMarksAnEntryWithoutFolderMissing) {
  frmSeeker w;
  start(w, {path(".")});
  writeFile("progs.lst", "tool\r\n/opt/\r\nother\r\n/opt/\r\nlonely\r\n");
  writeFile("here/lonely", "#!/bin/sh\n");
  ASSERT_TRUE(QDir::setCurrent(path("here")));
  w.settings().set(line::OpenWithList, path("progs.lst"));
  QStringList selected;
  bool lonelyMissing = false;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    selected << (o.ListView1->currentItem() ? o.ListView1->currentItem()->text(0) : QString());
    ASSERT_EQ(o.ListView1->topLevelItemCount(), 3);
    const QImage missing = o.style()->standardIcon(QStyle::SP_DialogCancelButton).pixmap(16).toImage();
    lonelyMissing = o.ListView1->topLevelItem(2)->icon(0).pixmap(16).toImage() == missing;
    o.ListView1->setCurrentItem(o.ListView1->topLevelItem(1));
    o.mnuExit->trigger();
  });
  for (const QString &file : {path("a.zzz"), path("b.zzz")}) {
    host->setValue(QStringLiteral("OpenWithFile"), file);
    host->showOpenWithDialog();
  }
  frmOpenFileWith::setRunner({});
  EXPECT_EQ(selected, QStringList({"tool", "tool"}));
  EXPECT_TRUE(lonelyMissing);
}

TEST_F(SeekerMainWindowTest, ItsControlsShowWholeOnBothScreens) {
  writeSettings({{line::StartFolder, root}});
  frmSeeker w;
  start(w, {});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (const QSize size : {test::kLargeScreenWindow, test::kSmallScreenWindow})
    EXPECT_EQ(test::layoutProblemsAt(&w, size), QStringList()) << size.width();
}

// "Vertical half, left" on a screen 1600 pixels wide gives the whole window
// 800: the window's least width lets it, and its controls show whole there.
TEST_F(SeekerMainWindowTest, HalfOfALargeScreenHoldsTheWholeWindow) {
  writeSettings({{line::StartFolder, root}});
  frmSeeker w;
  start(w, {});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const int frame = w.frameGeometry().width() - w.width();
  const QSize half(1600 / 2 - frame, test::kLargeScreenWindow.height());
  EXPECT_LE(w.minimumSizeHint().width(), half.width());
  EXPECT_LE(w.minimumWidth(), half.width());
  EXPECT_EQ(test::layoutProblemsAt(&w, half), QStringList());
  EXPECT_EQ(w.width(), half.width());
}

TEST_F(SeekerMainWindowTest, TheTextWindowTakesTheProgramsFormAndTheClockOpensThroughTheProgram) {
  writeSettings({{line::StartFolder, root}});
  frmSeeker w;
  start(w, {});
  int clocks = 0;
  frmShowTimer::setRunner([&](frmShowTimer &) { ++clocks; });
  // The text window as the program shows a file.
  Host::current().setValue(QStringLiteral("TextWindowFile"), path("corpus/readme.txt"));
  Host::current().setValue(QStringLiteral("TextWindowMode"), 0);
  frm_RTF_HTM text(&w);
  text.show();
  text.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&text));
  EXPECT_TRUE(text.finderForm());
  EXPECT_EQ(text.windowTitle(), "File :  " + path("corpus/readme.txt"));
  EXPECT_EQ(text.lblFileName->text(), path("corpus/readme.txt"));
  EXPECT_TRUE(text.lblFileName->isVisible());
  // A save keeps the bar's buttons and gives the label its path back.
  text.ThisTextCtrl->setSelStart(0);
  text.ThisTextCtrl->setSelText("New: ");
  EXPECT_TRUE(text.Save());
  EXPECT_EQ(readFile("corpus/readme.txt"), "New: A corpus about a harbour town.");
  EXPECT_EQ(text.lblFileName->text(), path("corpus/readme.txt"));
  EXPECT_TRUE(text.cmdSave->isVisible());
  // "Sa&ve as" asks through the program's own save dialog; cancelled, the
  // window keeps its file.
  FileDialogRequest asked;
  setFileDialogHook([&](const FileDialogRequest &r) {
    asked = r;
    return std::optional<QString>();
  });
  EXPECT_FALSE(text.SaveAs());
  setFileDialogHook({});
  EXPECT_EQ(asked.kind, FileDialogRequest::Save);
  EXPECT_EQ(asked.title, "Save view file to disk");
  EXPECT_EQ(asked.filters, QStringList{"All files (*)"});
  EXPECT_EQ(text.windowTitle(), "File :  " + path("corpus/readme.txt"));
  // "Centre window on screen": 95 % of the main window, over it.
  w.setGeometry(100, 80, 1000, 600);
  text.cmdCentreOnScreen->click();
  const TwipsRect main = placementOf(&w), centred = placementOf(&text);
  EXPECT_NEAR(centred.width, main.width * 0.95, 30);
  EXPECT_NEAR(centred.height, main.height * 0.95, 30);
  EXPECT_NEAR(centred.left + centred.width / 2, main.left + main.width / 2, 30);
  EXPECT_NEAR(centred.top + centred.height / 2, main.top + main.height / 2, 30);
  // The program's clock service, as its finds window and tool bar use it.
  Host::current().showClock();
  frmShowTimer::setRunner({});
  EXPECT_EQ(clocks, 1);
  // The keys of the other programs' form of the window are none here.
  QTextEdit *editor = text.ThisTextCtrl->editor();
  QTest::keyClick(editor, Qt::Key_F7);
  QTest::keyClick(editor, Qt::Key_F11);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(clocks, 1);
}

TEST_F(SeekerMainWindowTest, CollectingFilenamesClearsHaltingAtStartUp) {
  writeSettings({{line::JustCollectFileNames, "1"}, {line::HaltAtFinds, "1"}});
  frmSeeker w;
  start(w, {root});
  EXPECT_TRUE(w.chkJustCollectFileNames->isChecked());
  EXPECT_FALSE(w.chkHaltAtFinds->isChecked());
  EXPECT_EQ(w.settings().number(line::HaltAtFinds), 0);
}

TEST_F(SeekerMainWindowTest, ASearchFromTheMainWindowIntoTheFindsWindow) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  frmSeeker w;
  start(w, {root});
  w.txtSearchString->setText("harbour");
  w.mnuStartSearch->trigger();  // F12
  EXPECT_EQ(findsShown, 1);
  // Subfolders from the last to the first, before the start folder's files;
  // case ignored.
  EXPECT_EQ(rows, QStringList({"travel.txt@12", "1901.txt@15", "readme.txt@18"}));
  EXPECT_EQ(findsCaption, "Searched for :  \"harbour\"");
  EXPECT_EQ(w.txtFilesWithFinds->text(), "3");
  EXPECT_EQ(w.lastOutcome().foldersSearched, 3);
  EXPECT_EQ(w.txtTreeDirectory->text(), root);
  EXPECT_TRUE(w.cmdStart->isEnabled());
  EXPECT_FALSE(w.cmdEscape->isEnabled());

  // Case kept.
  w.chkCaseSensitive->setChecked(true);
  EXPECT_EQ(w.settings().number(line::CaseSensitive), 1);
  w.cmdStart->click();
  EXPECT_EQ(rows, QStringList({"1901.txt@15", "readme.txt@18"}));

  // Nothing found: said, remembered, and the empty list shown all the same.
  w.txtSearchString->setText("lighthouse");
  prompts().clear();
  w.cmdStart->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No find for this search string\r\n\r\n\"lighthouse\"");
  EXPECT_TRUE(rows.isEmpty());
  EXPECT_EQ(w.unfoundStrings(), "lighthouse\r");

  // "Search results" shows the last finds again.
  w.cmdSearchResults->click();
  EXPECT_EQ(findsShown, 4);
}

TEST_F(SeekerMainWindowTest, TheFindsWindowWorksOnTheSearchsFinds) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::SearchString, "harbour"}, {line::PeekText, "1"}});
  frmSeeker w;
  start(w, {root});
  const QString list = path("finds.lst");
  setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(list); });
  QString peeked;
  onFinds = [&](frmShowFinds &f) {
    f.clickRow(1);
    peeked = f.txtPeekText->text();
    auto action = [&](const char *name) {
      for (QAction *a : f.menuActions)
        if (a->objectName() == QLatin1String(name)) return a;
      return static_cast<QAction *>(nullptr);
    };
    action("mnuSelectAll")->trigger();
    prompts().queueAnswer(mb::No);  // only the ticked rows: all of them
    action("mnuSaveToDisk")->trigger();
  };
  w.cmdStart->click();
  EXPECT_EQ(peeked, "Dear Ada, the harbour is full.");
  const QByteArray saved = readFile(list);
  EXPECT_EQ(saved.count("\r\n"), 3);
  EXPECT_TRUE(saved.startsWith("travel.txt\t"));
  EXPECT_EQ(w.settings().text(line::FindsListFile), list);
}

TEST_F(SeekerMainWindowTest, TheFindsWindowsHelpKeyAndSaveAsOpenTheProgramsWindows) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(VH_PROJECT_DIR "/find_text/VH_Seeker_Help.rtf"), path("VH_Seeker_Help.rtf")));
  writeSettings({{line::FileTemplates, "*.txt"}, {line::SearchString, "Ada"}, {line::PeekText, "1"}});
  frmSeeker w;
  start(w, {root});
  int helps = 0;
  frmTreeHelp::setRunner([&](frmTreeHelp &) { ++helps; });
  QString pickerTitle;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    pickerTitle = p.windowTitle();
    p.SetTreePath(path("corpus/notes"));
    p.txtFileName->setText("copy.txt");
    p.Accept();
  });
  onFinds = [&](frmShowFinds &f) {
    ASSERT_EQ(f.rowCount(), 1);
    prompts().clear();
    QTest::keyClick(f.ListView1, Qt::Key_F1);
    EXPECT_EQ(helps, 1);
    EXPECT_TRUE(prompts().messages.isEmpty()) << qPrintable(prompts().messages.value(0).text);
    f.clickRow(0);
    f.txtPeekText->setSelStart(0);
    f.txtPeekText->setSelText("Edited: ");
    f.cmdSaveAs->click();
    EXPECT_TRUE(prompts().messages.isEmpty()) << qPrintable(prompts().messages.value(0).text);
    EXPECT_EQ(f.currentPeekFile(), path("corpus/notes/copy.txt"));
    EXPECT_FALSE(f.peekAltered());
    EXPECT_EQ(f.row(0).name, "1901.txt") << "the row stays as it was";
  };
  w.cmdStart->click();
  frmTreeHelp::setRunner({});
  frmGetFileFromTree::setRunner({});
  EXPECT_EQ(findsShown, 1);
  EXPECT_TRUE(pickerTitle.contains("Save text to disk")) << qPrintable(pickerTitle);
  EXPECT_EQ(readFile(path("corpus/notes/copy.txt")), "Edited: Dear Ada, the harbour is full.");
  EXPECT_EQ(readFile(path("corpus/letters/1901.txt")), "Dear Ada, the harbour is full.");
}

TEST_F(SeekerMainWindowTest, CopyWithoutASelectedFileSaysNoneWasSelected) {
  frmSeeker w;
  start(w, {root});
  ASSERT_GT(w.filList->count(), 0);
  w.filList->clearSelection();
  prompts().clear();
  w.cmdCopyFiles->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No files have been selected !");
}

TEST_F(SeekerMainWindowTest, AllFilesTemplateAndEnterAskWhatTheButtonAsks) {
  writeSettings({{line::FileTemplates, "*.*"}, {line::SearchString, "harbour"}});
  frmSeeker w;
  start(w, {root});
  // Enter in the search box: the same question; No starts nothing.
  QTest::keyClick(w.txtSearchString, Qt::Key_Return);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The file template is set to \"All Files\""));
  EXPECT_EQ(findsShown, 0);
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.txtReplaceString, Qt::Key_Return);
  EXPECT_EQ(findsShown, 1);
  EXPECT_EQ(rows.size(), 4) << "the log file too";
}

TEST_F(SeekerMainWindowTest, DateFilterAndExclusionsFromTheSettings) {
  writeSettings({{line::FileTemplates, "*.txt;*.log"},
                 {line::ExclusionsOn, " 1"},
                 {line::FirstExclusion, "notes/old.log"},
                 {line::FirstExclusion + 1, "README.TXT"},
                 {line::DateFilterOn, " 1"},
                 {line::DateFilterYear, "2020"},
                 {line::DateFilterMonth, " 1"},
                 {line::DateFilterDay, "1"},
                 {line::DateFilterAfter, " 1"}});
  QFile old(path("corpus/letters/1901.txt"));
  ASSERT_TRUE(old.open(QIODevice::ReadWrite));
  ASSERT_TRUE(old.setFileTime(QDateTime(QDate(2019, 5, 1), QTime(10, 0)), QFileDevice::FileModificationTime));
  old.close();
  frmSeeker w;
  start(w, {root});
  w.txtSearchString->setText("harbour");
  w.cmdStart->click();
  EXPECT_EQ(rows, QStringList({"travel.txt@12"}));
}

TEST_F(SeekerMainWindowTest, CollectingNamesIntoTheListOfFilesAndSearchingThem) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  frmSeeker w;
  start(w, {root});
  w.chkJustCollectFileNames->setChecked(true);
  w.chkOnlyNegativeFinds->setChecked(true);
  w.txtSearchString->setText("harbour");
  w.cmdStart->click();
  EXPECT_EQ(findsCaption, "(only file search)");
  EXPECT_EQ(rows, QStringList({"1902.txt@"}));
  ASSERT_EQ(w.lstFilesForSearch->count(), 1);
  EXPECT_EQ(w.lstFilesForSearch->item(0)->text(), "1902.txt  |  " + root + "/letters/");

  // The collected entry and a file added from the list on the left are
  // searched through the list of files.
  w.chkJustCollectFileNames->setChecked(false);
  w.chkOnlyNegativeFinds->setChecked(false);
  w.filList->item(0)->setSelected(true);
  w.cmdAddFilesToList->click();
  ASSERT_EQ(w.lstFilesForSearch->count(), 2);
  w.chkUseListOfFilesForSearch->setChecked(true);
  EXPECT_EQ(w.settings().number(line::UseListOfFiles), 1);
  w.txtSearchString->setText("n");
  w.cmdStart->click();
  EXPECT_EQ(rows, QStringList({"1902.txt@1", "readme.txt@29"}));

  // The list saved and loaded back.
  const QString list = path("files.lst");
  setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(list); });
  w.cmdSave->click();
  prompts().queueAnswer(mb::Yes);
  w.cmdClear->click();
  EXPECT_EQ(w.lstFilesForSearch->count(), 0);
  w.cmdLoad->click();
  ASSERT_EQ(w.lstFilesForSearch->count(), 2);
  EXPECT_EQ(w.lstFilesForSearch->item(1)->text(), "readme.txt");
  EXPECT_EQ(w.settings().text(line::ListOfFilesPath), list);
}

// A list that cannot be written is reported and leaves the old file; Space
// views a collected entry as its folder and name, Delete removes an entry,
// and a list file that cannot be read leaves the list empty.
TEST_F(SeekerMainWindowTest, TheListOfFilesReportsAFailedSaveAndViewsACollectedEntry) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::ShowFileErrors, "1"}});
  frmSeeker w;
  start(w, {root});
  const QString list = path("kept.lst");
  writeFile("kept.lst", "old.txt\r\n");
  w.lstFilesForSearch->addItem("1902.txt  |  " + root + "/letters/");
  ASSERT_GT(w.filList->count(), 0);
  w.filList->item(0)->setSelected(true);
  w.cmdAddFilesToList->click();
  w.cmdAddFilesToList->click();
  ASSERT_EQ(w.lstFilesForSearch->count(), 3);
  EXPECT_EQ(w.lstFilesForSearch->item(1)->text(), w.lstFilesForSearch->item(2)->text()) << "added twice";

  // A path below a regular file cannot be created, even by root.
  const QString blocked = list + "/inside.lst";
  setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(blocked); });
  prompts().clear();
  w.cmdSave->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("inside.lst"));
  EXPECT_EQ(readFile("kept.lst"), "old.txt\r\n");
  EXPECT_EQ(w.lstFilesForSearch->count(), 3);

  // A list file that cannot be read: the list stays empty, no message.
  prompts().clear();
  w.cmdLoad->click();
  EXPECT_EQ(w.lstFilesForSearch->count(), 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
  setFileDialogHook({});

  w.lstFilesForSearch->addItem("1902.txt  |  " + root + "/letters/");
  w.lstFilesForSearch->addItem("readme.txt");
  w.lstFilesForSearch->setCurrentRow(0);
  halted.clear();
  QTest::keyClick(w.lstFilesForSearch, Qt::Key_Space);
  EXPECT_EQ(halted, QStringList({"1902.txt@0"}));
  QTest::keyClick(w.lstFilesForSearch, Qt::Key_Delete);
  ASSERT_EQ(w.lstFilesForSearch->count(), 1);
  EXPECT_EQ(w.lstFilesForSearch->item(0)->text(), "readme.txt");
}

TEST_F(SeekerMainWindowTest, HaltingAtFindsAndStoppingWithEscape) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::HaltAtFinds, "1"}});
  frmSeeker w;
  start(w, {root});
  w.txtSearchString->setText("harbour");
  // The user stops at the first find.
  onHalt = [&] {
    EXPECT_TRUE(w.searching());
    EXPECT_TRUE(w.cmdEscape->isEnabled());
    w.cmdEscape->click();
  };
  w.cmdStart->click();
  EXPECT_EQ(halted, QStringList({"travel.txt@12"}));
  EXPECT_EQ(interrupts, 1);
  EXPECT_TRUE(w.lastOutcome().stopped);
  EXPECT_EQ(findsShown, 1) << "the finds so far are shown after a stop";
  EXPECT_FALSE(w.searching());
}

// Esc during a long search: the message that ends it and the information
// on the search say that it stopped before its end, never that the string
// is in none of the files.
TEST_F(SeekerMainWindowTest, ASearchStoppedByEscapeSaysSoInItsClosingMessageAndItsInformation) {
  writeSettings({{line::FileTemplates, "*.dat"}});
  {
    // Far more than a search reads before the stop, at no cost of disk.
    QFile huge(path("corpus/huge.dat"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64(64) * 1024 * 1024 * 1024));
  }
  frmSeeker w;
  start(w, {root});
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.txtSearchString->setText("harbour");
  QTimer::singleShot(50, &w, [&] {
    EXPECT_TRUE(w.searching());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Escape);
  });
  prompts().clear();
  w.cmdStart->click();
  EXPECT_EQ(interrupts, 1);
  EXPECT_TRUE(w.lastOutcome().stopped);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "No find for this search string\r\n\r\n\"harbour\"\r\n\r\nThe search was stopped before its end.");
  EXPECT_EQ(findsShown, 1);
  QString information;
  frmShowText::setRunner([&](frmShowText &t) { information = t.rtfText->toPlainText(); });
  w.mnuSearchInformation->trigger();
  EXPECT_TRUE(information.contains("The search was stopped before its end.")) << qPrintable(information);
  // A search that ran to its end says nothing of the kind.
  QFile::remove(path("corpus/huge.dat"));
  prompts().clear();
  w.cmdStart->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No find for this search string\r\n\r\n\"harbour\"");
  w.mnuSearchInformation->trigger();
  EXPECT_FALSE(information.contains("stopped")) << qPrintable(information);
}

TEST_F(SeekerMainWindowTest, HaltedAtAFindTheTextWindowGoesToTheNextFileOrQuitsTheSearch) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::HaltAtFinds, "1"}});
  frmSeeker w;
  start(w, {root});
  w.txtSearchString->setText("harbour");
  setTextWindowRunner({});
  QStringList shown;
  int step = 0;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    ASSERT_NE(t.cmdQuitSearch, nullptr);
    EXPECT_EQ(t.txtThisSearch->text(), "harbour");
    shown << QFileInfo(t.FilePath).fileName();
    if (step++ == 0) {
      t.cmdNextFile->click();
      return;
    }
    prompts().queueAnswer(mb::No);  // not yet
    t.cmdQuitSearch->click();
    EXPECT_FALSE(t.searchCancelled());
    prompts().queueAnswer(mb::Yes);
    t.cmdQuitSearch->click();
    EXPECT_TRUE(t.searchCancelled());
  });
  prompts().clear();
  w.cmdStart->click();
  frm_RTF_HTM::setRunner({});
  EXPECT_EQ(shown, QStringList({"travel.txt", "1901.txt"})) << "readme.txt is never shown";
  EXPECT_EQ(prompts().messages.value(0).text, "Cancel search operation ?");
  EXPECT_TRUE(w.lastOutcome().stopped);
}

TEST_F(SeekerMainWindowTest, HaltedAtAnHtmlFindItsSourceIsShownInThePlainWindow) {
  writeFile("corpus/page.htm", "<html><body>the harbour</body></html>");
  writeSettings({{line::FileTemplates, "*.htm"}, {line::HaltAtFinds, "1"}});
  frmSeeker w;
  start(w, {root});
  w.txtSearchString->setText("harbour");
  setTextWindowRunner({});
  QString selected;
  frm_RTF_ASC::setRunner([&](frm_RTF_ASC &t) {
    ASSERT_NE(t.searchBar, nullptr);
    selected = t.ThisTextCtrl->textCursor().selectedText();
    t.searchBar->cmdNextFile->click();
  });
  prompts().clear();
  w.cmdStart->click();
  frm_RTF_ASC::setRunner({});
  EXPECT_EQ(selected, "harbour");
  for (const auto &m : prompts().messages) EXPECT_NE(m.text, "This minor option in not available in the Varnholt suite.");
}

// A find over a line end, its code typed, is selected in the source of an
// HTML file as it is in any other file.
TEST_F(SeekerMainWindowTest, HaltedAtAnHtmlFindOverALineEndTheSourceShowsItSelected) {
  writeFile("corpus/page.htm", "<html><body>the\r\nharbour</body></html>");
  writeSettings({{line::FileTemplates, "*.htm"}, {line::HaltAtFinds, "1"}});
  frmSeeker w;
  start(w, {root});
  w.txtSearchString->setText("the^pharbour");
  setTextWindowRunner({});
  QString selected;
  frm_RTF_ASC::setRunner([&](frm_RTF_ASC &t) {
    selected = t.ThisTextCtrl->textCursor().selectedText();
    t.searchBar->cmdNextFile->click();
  });
  w.cmdStart->click();
  frm_RTF_ASC::setRunner({});
  EXPECT_EQ(findsShown, 1);
  EXPECT_EQ(rows, QStringList({"page.htm@13"}));
  EXPECT_EQ(selected, QStringLiteral("the\u2029harbour"));
}

// A list of files may name a pipe where an HTML file stood: its source
// window says so at once, never waiting on the pipe nor writing over it.
TEST_F(SeekerMainWindowTest, AListedPipeOpenedAsHtmlSourceIsRefusedNotWaitedOn) {
  writeSettings({{line::FileTemplates, "*.htm"}, {line::HtmlAsHtml, "0"}});
  const QString fifo = path("corpus/pipe.htm");
  QDir().mkpath(path("corpus"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  frmSeeker w;
  start(w, {root});
  w.lstFilesForSearch->addItem(fifo);
  w.lstFilesForSearch->setCurrentRow(0);
  setTextWindowRunner({});
  QString shown = "not opened";
  bool saved = true;
  frm_RTF_ASC::setRunner([&](frm_RTF_ASC &t) {
    shown = t.ThisTextCtrl->toPlainText();
    t.ThisTextCtrl->insertPlainText("typed");
    saved = t.SaveText();
  });
  prompts().clear();
  {
    test::PipeFeeder feeder(fifo);
    QTest::keyClick(w.lstFilesForSearch, Qt::Key_Space);
  }
  frm_RTF_ASC::setRunner({});
  EXPECT_EQ(shown, "") << "nothing read from the pipe";
  EXPECT_FALSE(saved);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The file could not be read:"))
      << prompts().messages[0].text.toStdString();
  EXPECT_FALSE(QFileInfo(fifo).isFile()) << "the pipe stays a pipe";
}

// In the rich window too a listed pipe is named as what it is, and Save
// asks for another name rather than trying to write over it.
TEST_F(SeekerMainWindowTest, AListedPipeOpenedAsTextIsNamedAndSaveAsksForAnotherName) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  const QString fifo = path("corpus/pipe.txt");
  QDir().mkpath(path("corpus"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  frmSeeker w;
  start(w, {root});
  w.lstFilesForSearch->addItem(fifo);
  w.lstFilesForSearch->setCurrentRow(0);
  setTextWindowRunner({});
  int namesAsked = 0;
  setTextWindowPicker([&](const TextWindowPick &) -> std::optional<QString> {
    ++namesAsked;
    return std::nullopt;
  });
  bool saved = true;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    t.ThisTextCtrl->setText("typed");
    saved = t.mnuSave->isEnabled() && t.Save();
    t.TextAltered = false;
    t.ThisTextCtrl->setDataChanged(false);
  });
  prompts().clear();
  QTest::keyClick(w.lstFilesForSearch, Qt::Key_Space);
  frm_RTF_HTM::setRunner({});
  setTextWindowPicker({});
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(notAFileReason())) << prompts().messages[0].text.toStdString();
  EXPECT_FALSE(saved);
  EXPECT_EQ(namesAsked, 1);
  EXPECT_FALSE(QFileInfo(fifo).isFile()) << "the pipe stays a pipe";
}

TEST_F(SeekerMainWindowTest, HaltedAtAnHtmlFindTheSourceSelectsTheFindInTheSearchsCase) {
  writeFile("corpus/page.htm", "<html><body>The Harbour and the harbour</body></html>");
  writeSettings({{line::FileTemplates, "*.htm"}, {line::HaltAtFinds, "1"}});
  for (const bool withCase : {true, false}) {
    frmSeeker w;
    start(w, {root});
    w.txtSearchString->setText("harbour");
    w.chkCaseSensitive->setChecked(withCase);
    setTextWindowRunner({});
    int at = -1;
    QString selected;
    frm_RTF_ASC::setRunner([&](frm_RTF_ASC &t) {
      selected = t.ThisTextCtrl->textCursor().selectedText();
      at = t.ThisTextCtrl->textCursor().selectionStart();
      t.searchBar->cmdNextFile->click();
    });
    w.cmdStart->click();
    frm_RTF_ASC::setRunner({});
    Host::install(nullptr);
    EXPECT_EQ(selected, withCase ? "harbour" : "Harbour");
    EXPECT_EQ(at, withCase ? 32 : 16);
  }
}

TEST_F(SeekerMainWindowTest, HaltedAtAFindTheTextWindowFindsOnInTheFileAndHandsBackToTheSearchAtItsEnd) {
  writeFile("corpus/twice/twice.txt", "a harbour and a harbour");
  writeSettings({{line::FileTemplates, "*.txt"}, {line::HaltAtFinds, "1"}});
  frmSeeker w;
  start(w, {path("corpus/twice")});
  w.txtSearchString->setText("harbour");
  setTextWindowRunner({});
  QStringList menus;
  int atOpening = -1, afterNext = -1, afterDialog = -1, shown = 0;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    ++shown;
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    for (QAction *a : t.menuBar->actions()) menus << a->text();
    atOpening = t.ThisTextCtrl->selStart();
    QTest::keyClick(t.ThisTextCtrl->editor(), Qt::Key_N, Qt::ControlModifier);  // "&Next find"
    afterNext = t.ThisTextCtrl->selStart();
    frmFindString::setRunner([&](frmFindString &d) {
      EXPECT_EQ(d.cboFindString->currentText(), "harbour") << "the selection is offered";
      d.cboFindString->setEditText("and");
      d.optUp->click();
      d.cmdFind->click();
      d.close();
    });
    t.cmdFindString->click();
    frmFindString::setRunner({});
    afterDialog = t.ThisTextCtrl->selStart();
    t.mnuNextFind->trigger();  // no "and" further on: the search goes on
  });
  prompts().clear();
  w.cmdStart->click();
  frm_RTF_HTM::setRunner({});
  findDialogState() = FindDialogState{};
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(menus, QStringList({"Fi&le", "&Edit", "&View"}));
  EXPECT_EQ(atOpening, 2);
  EXPECT_EQ(afterNext, 16);
  EXPECT_EQ(afterDialog, 10) << "upwards from the second harbour";
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, "No (further) find for this string !\r\n\r\nand\r\n");
  EXPECT_FALSE(w.lastOutcome().stopped);
}

TEST_F(SeekerMainWindowTest, ThePlainWindowKeepsItsFontAndColourAndAsksThroughTheClosingBox) {
  const QByteArray page("<p>the harbour</p>");
  writeFile("corpus/page.htm", page);
  writeSettings({{line::FileTemplates, "*.htm"}, {line::HaltAtFinds, "1"}});
  frmSeeker w;
  start(w, {root});
  w.txtSearchString->setText("harbour");
  setTextWindowRunner({});
  setFontDialog([](QWidget *, const QFont &) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(14);
    return std::optional<QFont>(f);
  });
  const QColor chosen(0x10, 0x20, 0x30);
  setColourDialog([&](QWidget *, const QColor &, bool) { return std::optional<QColor>(chosen); });
  QList<int> boxes;
  QList<int> decisions{closedecision::Cancel, closedecision::NoSave};
  setClosingBoxRunner([&](QWidget *) {
    boxes << 1;
    Host::current().setValue(QStringLiteral("CloseFileDecision"), decisions.takeFirst());
  });
  QStringList menus;
  QFont font;
  QColor base;
  bool openAfterCancel = false;
  frm_RTF_ASC::setRunner([&](frm_RTF_ASC &t) {
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    for (QAction *a : t.menuBar->actions()) menus << a->text();
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_0, Qt::ControlModifier);  // "&Default font"
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_F3);                       // "&Colour"
    font = t.ThisTextCtrl->font();
    base = t.ThisTextCtrl->palette().color(QPalette::Base);
    t.ThisTextCtrl->insertPlainText("x");
    t.close();  // Cancel: the window stays
    openAfterCancel = t.isVisible();
    t.mnuNext->trigger();  // none further: closing asks again, No saves nothing
  });
  prompts().clear();
  w.cmdStart->click();
  frm_RTF_ASC::setRunner({});
  setClosingBoxRunner({});
  setFontDialog(nullptr);
  setColourDialog(nullptr);
  findDialogState() = FindDialogState{};
  EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&View"}));
  EXPECT_EQ(font.family(), "DejaVu Sans");
  EXPECT_EQ(font.pointSize(), 14);
  EXPECT_EQ(base, chosen);
  EXPECT_EQ(w.settings().text(175), "DejaVu Sans");
  EXPECT_EQ(w.settings().number(176), 14);
  EXPECT_EQ(resolveColourValue(long(w.settings().number(54))), chosen);
  EXPECT_EQ(boxes.size(), 2);
  EXPECT_TRUE(openAfterCancel);
  EXPECT_EQ(readFile("corpus/page.htm"), page);
}

TEST_F(SeekerMainWindowTest, ClosingDuringASearchStopsItBeforeTheWindowGoes) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::HaltAtFinds, "1"}});
  frmSeeker w;
  start(w, {root});
  w.show();
  w.txtSearchString->setText("harbour");
  onHalt = [&] { w.close(); };
  w.cmdStart->click();
  EXPECT_EQ(halted.size(), 1);
  EXPECT_EQ(leaveAsked, 1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(findsShown, 0);
  // The settings were written on the way out.
  SeekerSettings saved;
  ASSERT_TRUE(saved.read(SeekerSettings::defaultPath()));
  EXPECT_EQ(saved.text(line::StartFolder), root);
  EXPECT_EQ(saved.text(line::SearchString), "harbour");
}

TEST_F(SeekerMainWindowTest, LeavingAsksFirstAndNoKeepsTheProgram) {
  frmSeeker w;
  start(w, {root});
  EXPECT_EQ(prompts().messages.size(), 1) << "the first run misses its settings file";
  w.show();
  leaveAnswer = false;
  w.cmdExit->click();
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(QFile::exists(path("VH_Seeker.INI")));
  leaveAnswer = true;
  w.mnuExitProgram->trigger();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(leaveAsked, 2);
  const QByteArray ini = readFile("VH_Seeker.INI");
  EXPECT_EQ(ini.count("\r\n"), kSettingsLines);
}

TEST_F(SeekerMainWindowTest, SettingsThatCouldNotBeReadAreLeftAsTheyAreAtExit) {
  ASSERT_TRUE(QFile::link("/proc/self/mem", path("VH_Seeker.INI")));
  frmSeeker w;
  start(w, {root});
  w.show();
  // File errors shown, as the program's question about them sets it.
  w.settings().set(line::ShowFileErrors, 1);
  prompts().clear();
  leaveAnswer = true;
  w.mnuExitProgram->trigger();
  EXPECT_FALSE(w.isVisible());
  QStringList told;
  for (const auto &m : prompts().messages)
    if (m.text.contains("could not be read when the program started")) told << m.text;
  EXPECT_EQ(told.size(), 1);
  EXPECT_EQ(QFileInfo(path("VH_Seeker.INI")).symLinkTarget(), "/proc/self/mem");
}

TEST_F(SeekerMainWindowTest, ADamagedPictureOpensTheImageViewerWhichSaysItCannotShowIt) {
  frmSeeker w;
  start(w, {root});
  writeFile("corpus/letters/picture.jpg", "not really a picture");
  w.selectFolder(path("corpus/letters"));
  w.txtFileTemplates->setText("*.jpg");
  w.selectFolder(path("corpus/letters"));
  ASSERT_EQ(w.filList->count(), 1);
  w.filList->setCurrentRow(0);
  prompts().clear();
  QString caption;
  frmQuickImageViewer::setRunner([&](frmQuickImageViewer &v) {
    v.show();
    caption = v.windowTitle();
  });
  w.ViewListedFile(0);
  frmQuickImageViewer::setRunner({});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Error loading picture")) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(caption, "File:   " + path("corpus/letters/picture.jpg") + "  [ 1 of 1 ]");
}

TEST_F(SeekerMainWindowTest, LoadCustomProgramStartsTheUsersProgramWithItsOwnArgumentsOrNamesItsAbsence) {
  const QString program = writeFile("tools/myprog", "#!/bin/sh\n");
  QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
  struct Case {
    QString commandLine;
    QStringList arguments;  // of the start; none expected when empty and named set
    QString named;          // the path the cannot-locate box names
  } cases[] = {
      {program + " --flag \"two words\"", {"--flag", "two words"}, {}},
      {program, {}, {}},
      {path("tools/gone") + " -x", {}, path("tools/gone")},
      {QString(), {}, "( no program named )"},
  };
  for (const Case &c : cases) {
    writeSettings({{line::MyProgram, c.commandLine}});
    frmSeeker w;
    start(w, {root});
    QList<ProgramStart> started;
    setProgramStarter([&](const ProgramStart &p) {
      started << p;
      return true;
    });
    prompts().clear();
    w.cmdMyProg->click();
    setProgramStarter({});
    Host::install(nullptr);
    if (c.named.isEmpty()) {
      ASSERT_EQ(started.size(), 1) << qPrintable(c.commandLine);
      EXPECT_EQ(started[0].program, program);
      EXPECT_EQ(started[0].arguments, c.arguments);
      EXPECT_TRUE(prompts().messages.isEmpty());
    } else {
      EXPECT_TRUE(started.isEmpty()) << qPrintable(c.commandLine);
      ASSERT_EQ(prompts().messages.size(), 1) << qPrintable(c.commandLine);
      EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
      if (c.named != "( no program named )") {
        EXPECT_TRUE(prompts().messages[0].text.contains(c.named));
      }
    }
  }
}

TEST_F(SeekerMainWindowTest, DosShellOpensACommandPrompt) {
  frmSeeker w;
  start(w, {root});
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &p) {
    started << p;
    return true;
  });
  prompts().clear();
  w.findChild<QAction *>("mnuDosShell")->trigger();
  setProgramStarter({});
  QString said;
  for (const auto &m : prompts().messages) said += m.text;
  EXPECT_FALSE(said.contains("not available")) << qPrintable(said);
  // A terminal starts, or the one looked for is named.
  EXPECT_TRUE(started.size() == 1 || said.startsWith("Cannot locate the following program/file:")) << qPrintable(said);
}

TEST_F(SeekerMainWindowTest, AReplacingSearchAsksForEachFindInTheFilesOwnWords) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  frmSeeker w;
  start(w, {root});
  setReplacing(w, true);
  // The walk meets notes/travel.txt, letters/1901.txt, readme.txt.
  prompts().clear();
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::Cancel);
  prompts().queueAnswer(mb::No);  // "Cancel search operation ?": on with the next file
  w.cmdStart->click();
  // Cancel in a file without replacements yet asks nothing about saving,
  // only whether the whole search ends.
  ASSERT_EQ(prompts().messages.size(), 4);
  EXPECT_EQ(prompts().messages[3].text, "Cancel search operation ?");
  EXPECT_EQ(prompts().messages[3].defaultButton, 2);
  EXPECT_EQ(prompts().messages[0].text, "Replace this string ?\r\n\r\nReplacements so far:  0");
  EXPECT_EQ(prompts().messages[0].title, path("corpus/notes/travel.txt"));
  EXPECT_TRUE(prompts().messages[2].text.endsWith("so far:  1")) << "the count carries over to the next file";
  EXPECT_EQ(readFile("corpus/notes/travel.txt"), "We saw the HARBOUR at dawn.");
  EXPECT_EQ(readFile("corpus/letters/1901.txt"), "Dear Ada, the port is full.");
  EXPECT_EQ(readFile("corpus/readme.txt"), "A corpus about a harbour town.");
  EXPECT_EQ(findsCaption.contains("  |  Replaced by :  \"port\""), true);
  EXPECT_EQ(w.lastOutcome().replacementCount, 1);
}

// Answers as the test's recorder does, after looking at the windows open
// while the question stands.
class LookingPrompts : public PromptInterceptor {
 public:
  std::function<void(const MessageRequest &)> look;
  int message(const MessageRequest &r) override {
    if (look) look(r);
    return test::PromptRecorder::current().message(r);
  }
  std::optional<QString> input(const InputRequest &r) override { return test::PromptRecorder::current().input(r); }
};

frm_RTF_HTM *visibleTextWindow() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *t = qobject_cast<frm_RTF_HTM *>(w); t && t->isVisible()) return t;
  return nullptr;
}

TEST_F(SeekerMainWindowTest, AReplacingSearchShowsEachFindSelectedInItsTextWindowWhileItAsks) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  writeFile("quay/dock.txt", "harbour and harbour\r\nthe HARBOUR again");
  frmSeeker w;
  start(w, {path("quay")});
  setReplacing(w, true);
  w.chkCaseSensitive->setChecked(false);
  struct Seen {
    QString caption, opType, with, replace, selected, text;
  };
  QList<Seen> seen;
  LookingPrompts looking;
  looking.look = [&](const MessageRequest &r) {
    if (!r.text.startsWith("Replace this string ?")) return;
    frm_RTF_HTM *t = visibleTextWindow();
    if (!t) {
      seen << Seen{};
      return;
    }
    seen << Seen{t->windowTitle(), t->lblOpType->text(), t->lblWith ? t->lblWith->text() : QString(),
                 t->txtThisReplace ? t->txtThisReplace->text() : QString(), t->ThisTextCtrl->selText(),
                 t->ThisTextCtrl->text()};
    // Only the search writes the file: the view never saves.
    EXPECT_FALSE(t->Save());
    EXPECT_FALSE(t->cmdSave->isEnabled());
  };
  setPromptInterceptor(&looking);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::Yes);
  w.cmdStart->click();
  setPromptInterceptor(&prompts());
  ASSERT_EQ(seen.size(), 3);
  for (const Seen &s : seen) {
    EXPECT_EQ(s.caption, "File :  " + path("quay/dock.txt"));
    EXPECT_EQ(s.opType, "Replace");
    EXPECT_EQ(s.with, "with");
    EXPECT_EQ(s.replace, "port");
  }
  EXPECT_EQ(seen[0].selected, "harbour");
  // The second question shows the first find already replaced, the third
  // the find in the other case that the search's option lets through.
  EXPECT_TRUE(seen[1].text.startsWith("port and harbour")) << seen[1].text.toStdString();
  EXPECT_EQ(seen[1].selected, "harbour");
  EXPECT_EQ(seen[2].selected, "HARBOUR");
  EXPECT_EQ(visibleTextWindow(), nullptr) << "the window closes with the file";
  EXPECT_EQ(readFile("quay/dock.txt"), "port and harbour\r\nthe port again");
}

TEST_F(SeekerMainWindowTest, ARichTextKeepsItsFormattingInTheReplacingSearchsWindow) {
  writeSettings({{line::FileTemplates, "*.rtf"}});
  writeFile("bay/harbour.rtf",
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard The {\\b harbour} and the harbour.\\par}");
  frmSeeker w;
  start(w, {path("bay")});
  setReplacing(w, true);
  QStringList selected;
  QList<bool> bold;
  LookingPrompts looking;
  looking.look = [&](const MessageRequest &r) {
    if (!r.text.startsWith("Replace this string ?")) return;
    frm_RTF_HTM *t = visibleTextWindow();
    ASSERT_NE(t, nullptr);
    selected << t->ThisTextCtrl->selText();
    bold << (t->ThisTextCtrl->fontBold() == 1);
  };
  setPromptInterceptor(&looking);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::Yes);
  w.cmdStart->click();
  setPromptInterceptor(&prompts());
  // The second find is shown in the window's own rich text, the first one
  // already replaced there.
  EXPECT_EQ(selected, (QStringList{"harbour", "harbour"}));
  EXPECT_EQ(bold, (QList<bool>{true, false}));
  const QByteArray written = readFile("bay/harbour.rtf");
  EXPECT_TRUE(written.startsWith("{\\rtf")) << written.constData();
  EXPECT_FALSE(written.contains("harbour")) << written.constData();
}

TEST_F(SeekerMainWindowTest, CancelInAReplacingSearchCanEndTheWholeSearch) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  writeFile("quay/a.txt", "harbour and harbour");
  writeFile("quay/b.txt", "harbour");
  frmSeeker w;
  start(w, {path("quay")});
  setReplacing(w, true);
  // One replacement in a.txt, then Cancel: keep it, and end the search.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::Cancel);
  prompts().queueAnswer(mb::Yes);  // save what was replaced
  prompts().queueAnswer(mb::Yes);  // "Cancel search operation ?"
  w.cmdStart->click();
  QStringList asked;
  for (const auto &m : prompts().messages) asked << m.text.left(24);
  ASSERT_EQ(prompts().messages.size(), 4) << qPrintable(asked.join(" | "));
  EXPECT_TRUE(prompts().messages[2].text.endsWith("This text has been altered. Save it to disk?\r\n"));
  EXPECT_EQ(prompts().messages[3].text, "Cancel search operation ?");
  EXPECT_EQ(readFile("quay/a.txt"), "port and harbour");
  EXPECT_EQ(readFile("quay/b.txt"), "harbour") << "the search ended";
}

TEST_F(SeekerMainWindowTest, AReplacingSearchWithoutConfirmationFollowsTheCaseOption) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  frmSeeker w;
  start(w, {root});
  setReplacing(w, false);
  w.chkCaseSensitive->setChecked(false);
  prompts().queueAnswer(mb::Yes);  // "Carry out this replacement without confirmation?"
  w.cmdStart->click();
  EXPECT_EQ(readFile("corpus/notes/travel.txt"), "We saw the port at dawn.");
  EXPECT_EQ(readFile("corpus/readme.txt"), "A corpus about a port town.");
  EXPECT_EQ(w.lastOutcome().replacementCount, 3);
}

TEST_F(SeekerMainWindowTest, SectionModeAsksBeforeReplacingWithoutConfirmation) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  frmSeeker w;
  start(w, {root});
  // As the sections window leaves it after "Proceed".
  w.sectionsMode = true;
  w.sectionToFind = "harbour";
  w.sectionToReplace = "port";
  w.cmdStart->click();  // No is the default answer
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "You are about to replace sections of text\t\r\nwithout confirmation.\r\n\r\nDo you wish to proceed ?");
  EXPECT_EQ(readFile("corpus/readme.txt"), "A corpus about a harbour town.");
  prompts().queueAnswer(mb::Yes);
  w.cmdStart->click();
  EXPECT_EQ(readFile("corpus/readme.txt"), "A corpus about a port town.");
  EXPECT_EQ(readFile("corpus/notes/travel.txt"), "We saw the HARBOUR at dawn.") << "sections compare exactly";
  EXPECT_EQ(prompts().messages.last().text, "Replacements made:\r\n\r\n 2");
  EXPECT_EQ(findsCaption, "(file section replacement)");
  EXPECT_EQ(rows, QStringList({"1901.txt@", "readme.txt@"}));
}

TEST_F(SeekerMainWindowTest, ReplaceSectionsAsksForEachOccurrenceThroughItsWindows) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::ConfirmReplacements, " 1"}});
  writeFile("corpus/notes/two.txt", "a harbour\r\nwall, a harbour\r\nwall");
  frmSeeker w;
  start(w, {root});
  QStringList peeks;
  int answer = 0;
  QList<int> answers;
  frmReplaceSections::setRunner([&](frmReplaceSections &s) {
    // An empty section is refused and the window stays.
    s.txtSectionToFind->setPlainText(" \n ");
    prompts().clear();
    s.cmdProceed->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Text to find (in box on left above) is empty!");
    EXPECT_EQ(s.result(), 0);
    s.txtSectionToFind->setPlainText("harbour\nwall");
    s.txtSectionToReplace->setPlainText("pier");
    EXPECT_TRUE(s.chkAndConfirm->isChecked());
    s.cmdProceed->click();
  });
  frmAskForConfirmation::setRunner([&](frmAskForConfirmation &a) {
    peeks << a.lblCurrentFile->text().section('/', -1) + QLatin1Char(':') + a.TextPeep->selText();
    answer = answers.isEmpty() ? 0 : answers.takeFirst();
    (answer == 2 ? a.cmdNoThisTime : answer == 1 ? a.cmdNo : answer == 99 ? a.cmdCancel : a.cmdYes)->click();
  });
  answers = {2, 0};
  w.cmdReplaceSections->click();
  frmReplaceSections::setRunner({});
  frmAskForConfirmation::setRunner({});
  EXPECT_TRUE(w.sectionsMode);
  EXPECT_EQ(peeks, QStringList({"two.txt:harbour\r\nwall", "two.txt:harbour\r\nwall"}));
  EXPECT_EQ(readFile("corpus/notes/two.txt"), "a harbour\r\nwall, a pier") << "skipped, then replaced";
  EXPECT_EQ(prompts().messages.last().text, "Replacements made:\r\n\r\n 1");
}

TEST_F(SeekerMainWindowTest, EscapeAtAConfirmationStopsTheSectionReplacementAfterThisFile) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::ConfirmReplacements, " 1"}});
  writeFile("esc/b/one.txt", "harbour harbour");
  writeFile("esc/a/two.txt", "harbour");
  frmSeeker w;
  start(w, {path("esc")});
  w.sectionsMode = true;
  w.sectionToFind = "harbour";
  w.sectionToReplace = "port";
  QStringList asked;
  frmAskForConfirmation::setRunner([&](frmAskForConfirmation &a) {
    asked << a.lblCurrentFile->text().section('/', -1);
    if (asked.size() == 2)
      QTest::keyClick(&a, Qt::Key_Escape);
    else
      a.cmdYes->click();
  });
  w.cmdStart->click();
  frmAskForConfirmation::setRunner({});
  // The replacement confirmed before Escape is kept, the rest of the file
  // and the files after it are left.
  EXPECT_EQ(asked, QStringList({"one.txt", "one.txt"}));
  EXPECT_EQ(readFile("esc/b/one.txt"), "port harbour");
  EXPECT_EQ(readFile("esc/a/two.txt"), "harbour");
  EXPECT_TRUE(w.lastOutcome().stopped);
  EXPECT_EQ(w.lastOutcome().replacementCount, 1);
  EXPECT_EQ(rows, QStringList({"one.txt@"})) << "the finds list names the file that changed";
  // Closing it by its frame still moves on to the next file.
  writeFile("esc/b/one.txt", "harbour harbour");
  asked.clear();
  frmAskForConfirmation::setRunner([&](frmAskForConfirmation &a) {
    asked << a.lblCurrentFile->text().section('/', -1);
    a.close();
  });
  w.cmdStart->click();
  frmAskForConfirmation::setRunner({});
  EXPECT_EQ(asked, QStringList({"one.txt", "two.txt"}));
  EXPECT_FALSE(w.lastOutcome().stopped);
}

TEST_F(SeekerMainWindowTest, ASectionOfBlanksKeptAfterCancelIsRefusedAtTheStartAsAtProceed) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  writeFile("blanks/f.txt", "a \r\n c");
  frmSeeker w;
  start(w, {path("blanks")});
  // Section mode on from an earlier "Proceed"; the sections window then
  // cancelled with only blanks and a line break on its left.
  w.sectionsMode = true;
  w.sectionToFind = " \n ";
  w.sectionToReplace = "X";
  prompts().queueAnswer(mb::Yes);  // replace without confirmation
  w.cmdStart->click();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text, "Text to find (in box on left above) is empty!");
  EXPECT_EQ(readFile("blanks/f.txt"), "a \r\n c");
}

TEST_F(SeekerMainWindowTest, TheConfirmationSelectsExactlyTheOccurrenceWhateverStandsBeforeIt) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::ConfirmReplacements, " 1"}});
  struct Case {
    const char *what;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"tabs and umlauts", "a\tb \xC3\xBC\xC3\x9F x harbour\r\nwall y"},
      {"a character outside the first plane", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80 harbour\r\nwall"},
      {"lone line feeds", "one\ntwo\nharbour\nwall\n"},
      {"lone carriage returns", "one\rtwo\rharbour\rwall\r"},
      {"mixed line ends", "one\r\ntwo\nthree\rharbour\nwall"},
      {"UTF-16", QByteArray("\xFF\xFE" "x\0\t\0h\0a\0r\0b\0o\0u\0r\0\r\0\n\0w\0a\0l\0l\0", 32)},
      {"a form feed and a vertical tab", "p\fq\vr harbour\r\nwall"},
  };
  for (const Case &c : cases) {
    QDir(path("sel")).removeRecursively();
    writeFile("sel/f.txt", c.bytes);
    frmSeeker w;
    start(w, {path("sel")});
    w.sectionsMode = true;
    w.sectionToFind = "harbour\nwall";
    w.sectionToReplace = "pier";
    QString selected;
    frmAskForConfirmation::setRunner([&](frmAskForConfirmation &a) {
      selected = a.TextPeep->selText();
      a.cmdNo->click();
    });
    w.cmdStart->click();
    frmAskForConfirmation::setRunner({});
    EXPECT_EQ(selected, "harbour\r\nwall") << c.what;
  }
}

TEST_F(SeekerMainWindowTest, TheConfirmationShowsTheOccurrenceSelectedWhileItsButtonsHaveTheFocus) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::ConfirmReplacements, " 1"}});
  frmSeeker w;
  start(w, {root});
  w.sectionsMode = true;
  w.sectionToFind = "harbour";
  w.sectionToReplace = "port";
  int highlighted = -1;
  frmAskForConfirmation::setRunner([&](frmAskForConfirmation &a) {
    if (highlighted < 0) {
      a.show();
      QApplication::setActiveWindow(&a);
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&a));
      a.cmdYes->setFocus();
      QCoreApplication::processEvents();
      QTextEdit *editor = a.TextPeep->editor();
      const QColor mark = editor->palette().color(QPalette::Active, QPalette::Highlight);
      QTextCursor from = editor->textCursor();
      from.setPosition(from.selectionStart());
      const QRect start = editor->cursorRect(from);
      const QImage shot = editor->viewport()->grab().toImage();
      highlighted = 0;
      for (int x = start.left() + 2; x < std::min(shot.width(), start.left() + 30); ++x)
        if (QColor(shot.pixel(x, start.center().y())) == mark) ++highlighted;
    }
    a.cmdCancel->click();
  });
  w.cmdStart->click();
  frmAskForConfirmation::setRunner({});
  EXPECT_GT(highlighted, 0) << "the find stands out although the text has no focus";
}

TEST_F(SeekerMainWindowTest, GlobalFindAndReplaceRunsTheListPairsOverTheTree) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(VH_PROJECT_DIR "/find_text/VH_Seeker_Help.rtf"), path("VH_Seeker_Help.rtf")));
  writeFile("pairs.lst", "; harbour words\r\nharbour\tport\r\nfull\tempty\r\n");
  writeSettings({{line::FileTemplates, "*.txt"}, {line::FindListFile, path("pairs.lst")}, {line::ListCombined, "1"},
                 {line::ListAutoReplace, "1"}});
  frmSeeker w;
  start(w, {root});
  int opened = 0;
  frmReplace::setRunner([&](frmReplace &r) {
    ++opened;
    EXPECT_EQ(r.lstFindForms->count(), 2);
    EXPECT_FALSE(r.lstReplaceForms->isVisible());
    prompts().clear();
    r.cmdProceed->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "No items chosen for Find / Replace !");
    r.mnuSelectAll->trigger();
    prompts().queueAnswer(mb::Yes);
    r.mnuProceed->trigger();
    EXPECT_EQ(r.txtResults->text(), "4 replacements made for 2 strings in 3 files of 4 examined.");
    EXPECT_EQ(r.lstFilesFound->count(), 3);
    // "&Help text" (F1) and the help button show the program's help;
    // "&Small Explorer" (Ctrl+F1) starts the sibling program.
    int helps = 0;
    frmTreeHelp::setRunner([&](frmTreeHelp &) { ++helps; });
    r.mnuHelpText->trigger();
    r.cmdHelp->click();
    frmTreeHelp::setRunner({});
    EXPECT_EQ(helps, 2);
    QStringList started;
    setProgramStarter([&](const ProgramStart &p) {
      started << p.program;
      return true;
    });
    prompts().clear();
    r.mnuSmallExplorer->trigger();
    setProgramStarter({});
    QString said;
    for (const auto &m : prompts().messages) said += m.text;
    EXPECT_FALSE(said.contains("not available")) << qPrintable(said);
    EXPECT_TRUE(said.contains("SmallExplorer") || started.join(' ').contains("SmallExplorer"))
        << qPrintable(said + started.join(' '));
  });
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(w.txtSearchString, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(readFile("corpus/letters/1901.txt"), "Dear Ada, the port is empty.");
  EXPECT_EQ(readFile("corpus/notes/travel.txt"), "We saw the port at dawn.");
  EXPECT_EQ(readFile("corpus/notes/old.log"), "harbour log") << "only the template's files";
  // Word files are refused before the window opens.
  w.txtFileTemplates->setText("*.docx");
  prompts().clear();
  w.cmdFindAndReplace->click();
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("File template contains the extension \".doc(x)\""));
  frmReplace::setRunner({});
}

TEST_F(SeekerMainWindowTest, GlobalFindAndReplaceShowsEachFindSelectedWhileItAsks) {
  writeFile("find.lst", "harbour\r\n");
  writeFile("replace.lst", "port\r\n");
  writeFile("corpus/readme.txt", "A corpus\r\nabout a harbour town.");
  writeSettings({{line::FileTemplates, "*.txt"}, {line::FindListFile, path("find.lst")},
                 {line::ReplaceListFile, path("replace.lst")}});
  frmSeeker w;
  start(w, {root});
  QString shown, selected;
  frmReplace::setRunner([&](frmReplace &r) {
    ASSERT_FALSE(r.chkTextVisibleInSearch->isChecked());
    r.mnuSelectAll->trigger();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);     // find and replace the chosen item
    prompts().queueAnswer(mb::Cancel);  // at the first find
    prompts().queueAnswer(mb::Yes);     // terminate
    r.mnuProceed->trigger();
    ASSERT_GE(prompts().messages.size(), 2);
    EXPECT_TRUE(prompts().messages[1].text.startsWith("Replace this form"));
    shown = r.rtfTextBox->toPlainText();
    selected = r.rtfTextBox->textCursor().selectedText();
  });
  w.mnuGlobalReplace->trigger();
  frmReplace::setRunner({});
  EXPECT_EQ(shown, "A corpus\nabout a harbour town.");
  EXPECT_EQ(selected, "harbour");
  EXPECT_EQ(readFile("corpus/readme.txt"), "A corpus\r\nabout a harbour town.");
}

// Answers as the recorder does, and presses a key in the replace window
// while the chosen question is open, as a user would between two files.
class KeyAtQuestion : public vh::test::PromptRecorder {
 public:
  KeyAtQuestion(QWidget *&target, QString question, int nth, Qt::Key key)
      : target_(target), question_(std::move(question)), nth_(nth), key_(key) {}
  int message(const MessageRequest &request) override {
    if (request.text.startsWith(question_) && ++seen_ == nth_ && target_) QTest::keyClick(target_, key_);
    return PromptRecorder::message(request);
  }

 private:
  QWidget *&target_;
  QString question_;
  int nth_, seen_ = 0;
  Qt::Key key_;
};

TEST_F(SeekerMainWindowTest, GlobalFindAndReplaceStopsOnEscAndListsTheFilesItChangedBefore) {
  writeFile("find.lst", "harbour\r\n");
  writeFile("replace.lst", "port\r\n");
  writeSettings({{line::FileTemplates, "*.txt"}, {line::FindListFile, path("find.lst")},
                 {line::ReplaceListFile, path("replace.lst")}, {line::ListAutoSave, "1"}});
  frmSeeker w;
  start(w, {root});
  QWidget *window = nullptr;
  // Esc while the second file's find is asked for.
  KeyAtQuestion asker(window, QStringLiteral("Replace this form"), 2, Qt::Key_Escape);
  setPromptInterceptor(&asker);
  bool stillOpen = false;
  QStringList listed, asked;
  QString results;
  frmReplace::setRunner([&](frmReplace &r) {
    window = &r;
    r.show();
    r.mnuSelectAll->trigger();
    asker.queueAnswer(mb::Yes);  // find and replace the chosen item
    asker.queueAnswer(mb::Yes);  // readme.txt
    asker.queueAnswer(mb::Yes);  // 1901.txt, with Esc pressed
    asker.queueAnswer(mb::Yes);  // terminate
    r.mnuProceed->trigger();
    for (const MessageRequest &m : asker.messages) asked << m.text.section(QLatin1Char('\r'), 0, 0);
    stillOpen = r.isVisible() && !r.running();
    for (int i = 0; i < r.lstFilesFound->count(); ++i) listed << r.lstFilesFound->item(i)->text();
    results = r.txtResults->text();
    window = nullptr;
  });
  w.mnuGlobalReplace->trigger();
  frmReplace::setRunner({});
  setPromptInterceptor(&prompts());
  EXPECT_EQ(asked, QStringList({"Find [ 1 ] items in left list", "Replace this form", "Replace this form",
                                "Terminate the Find / Replace operation ?"}));
  EXPECT_TRUE(stillOpen) << "Esc during a run stops it, not the window";
  EXPECT_EQ(readFile("corpus/readme.txt"), "A corpus about a port town.");
  EXPECT_EQ(readFile("corpus/letters/1901.txt"), "Dear Ada, the harbour is full.") << "the file in hand stays";
  EXPECT_EQ(readFile("corpus/notes/travel.txt"), "We saw the HARBOUR at dawn.");
  EXPECT_EQ(listed, QStringList({"readme.txt  |  " + path("corpus")})) << "the stopped run names what it changed";
  EXPECT_EQ(results, "1 replacements made for 1 strings in 1 files of 2 examined.");
}

TEST_F(SeekerMainWindowTest, GlobalFindAndReplaceTerminatedByCancelListsTheFilesItChangedBefore) {
  writeFile("find.lst", "harbour\r\n");
  writeFile("replace.lst", "port\r\n");
  writeSettings({{line::FileTemplates, "*.txt"}, {line::FindListFile, path("find.lst")},
                 {line::ReplaceListFile, path("replace.lst")}, {line::ListAutoSave, "1"}});
  frmSeeker w;
  start(w, {root});
  QStringList listed;
  QString results;
  frmReplace::setRunner([&](frmReplace &r) {
    r.mnuSelectAll->trigger();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);     // find and replace the chosen item
    prompts().queueAnswer(mb::Yes);     // readme.txt
    prompts().queueAnswer(mb::Cancel);  // 1901.txt
    prompts().queueAnswer(mb::Yes);     // terminate
    r.mnuProceed->trigger();
    for (int i = 0; i < r.lstFilesFound->count(); ++i)
      if (r.lstFilesFound->isVisibleTo(&r)) listed << r.lstFilesFound->item(i)->text();
    results = r.txtResults->text();
    // The counts, at the start of the line, are what the box shows.
    EXPECT_EQ(r.txtResults->cursorPosition(), 0);
  });
  w.mnuGlobalReplace->trigger();
  frmReplace::setRunner({});
  EXPECT_EQ(readFile("corpus/readme.txt"), "A corpus about a port town.");
  EXPECT_EQ(readFile("corpus/letters/1901.txt"), "Dear Ada, the harbour is full.");
  EXPECT_EQ(listed, QStringList({"readme.txt  |  " + path("corpus")}));
  EXPECT_EQ(results, "1 replacements made for 1 strings in 1 files of 2 examined.");
}

TEST_F(SeekerMainWindowTest, GlobalFindAndReplaceStoppedWhileTheTreeIsReadChangesNothing) {
  writeFile("find.lst", "harbour\r\n");
  writeFile("replace.lst", "port\r\n");
  writeSettings({{line::FileTemplates, "*.txt"}, {line::FindListFile, path("find.lst")},
                 {line::ReplaceListFile, path("replace.lst")}, {line::ListAutoReplace, "1"}});
  frmSeeker w;
  start(w, {root});
  QStringList asked;
  QString results;
  bool stillOpen = false;
  frmReplace::setRunner([&](frmReplace &r) {
    r.show();
    r.mnuSelectAll->trigger();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);  // find and replace the chosen item
    // Esc as soon as the window takes events again.
    QTimer::singleShot(0, &r, [&r] { QTest::keyClick(&r, Qt::Key_Escape); });
    r.mnuProceed->trigger();
    for (const MessageRequest &m : prompts().messages) asked << m.text.section(QLatin1Char('\r'), 0, 0);
    results = r.txtResults->text();
    stillOpen = r.isVisible() && !r.running();
  });
  w.mnuGlobalReplace->trigger();
  frmReplace::setRunner({});
  EXPECT_EQ(asked, QStringList({"Find [ 1 ] items in left list"}));
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(results, "0 replacements made for 1 strings in 0 files of 0 examined.");
  EXPECT_EQ(readFile("corpus/readme.txt"), "A corpus about a harbour town.");
  EXPECT_EQ(readFile("corpus/letters/1901.txt"), "Dear Ada, the harbour is full.");
}

TEST_F(SeekerMainWindowTest, GlobalFindAndReplaceQuestionsThatChangeFilesHaveNoAsTheirDefault) {
  writeFile("find.lst", "harbour\r\n");
  writeFile("replace.lst", "port\r\n");
  writeSettings({{line::FileTemplates, "*.txt"}, {line::FindListFile, path("find.lst")},
                 {line::ReplaceListFile, path("replace.lst")}});
  frmSeeker w;
  start(w, {root});
  QList<MessageRequest> asked;
  frmReplace::setRunner([&](frmReplace &r) {
    r.mnuSelectAll->trigger();
    // Enter on each question, as a reflex would answer.
    prompts().clear();
    r.mnuProceed->trigger();
    asked << prompts().messages;
    prompts().clear();
    prompts().queueAnswer(mb::Yes);  // find and replace the chosen item
    r.mnuProceed->trigger();
    asked << prompts().messages;
    prompts().clear();
    prompts().queueAnswer(mb::Yes);  // find and replace the chosen item
    prompts().queueAnswer(mb::Yes);  // "Replace this form"
    r.mnuProceed->trigger();
    asked << prompts().messages;
    r.mnuExit->trigger();
  });
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(w.txtSearchString, Qt::Key_R, Qt::ControlModifier);
  frmReplace::setRunner({});
  QStringList questions;
  for (const MessageRequest &m : asked) {
    questions << m.text.section(QLatin1Char('\r'), 0, 0);
    EXPECT_EQ(m.defaultButton, 2) << qPrintable(m.text);
  }
  EXPECT_EQ(questions.count("Find [ 1 ] items in left list"), 3) << qPrintable(questions.join('|'));
  EXPECT_TRUE(questions.contains("Replace this form")) << qPrintable(questions.join('|'));
  EXPECT_TRUE(questions.contains("Save this altered file to disk ?")) << qPrintable(questions.join('|'));
  EXPECT_EQ(readFile("corpus/letters/1901.txt"), "Dear Ada, the harbour is full.");
  EXPECT_EQ(readFile("corpus/notes/travel.txt"), "We saw the HARBOUR at dawn.");
  EXPECT_EQ(readFile("corpus/readme.txt"), "A corpus about a harbour town.");
}

TEST_F(SeekerMainWindowTest, ReplacingSectionsWithoutConfirmationHasNoAsTheDefaultAnswer) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  frmSeeker w;
  start(w, {root});
  int modalAnswer = -1;
  bool stayed = false;
  frmReplaceSections::setRunner([&](frmReplaceSections &s) {
    s.txtSectionToFind->setPlainText("harbour");
    s.txtSectionToReplace->setPlainText("port");
    s.chkAndConfirm->setChecked(false);
    prompts().clear();
    s.cmdProceed->click();  // Enter on the question
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Sections will be replaced without confirmation."));
    EXPECT_EQ(prompts().messages[0].defaultButton, 2);
    modalAnswer = s.modalAnswer;
    stayed = s.result() == 0;
    s.cmdCloseReplaceSections->click();
  });
  w.cmdReplaceSections->click();
  frmReplaceSections::setRunner({});
  EXPECT_EQ(modalAnswer, 0);
  EXPECT_TRUE(stayed);
  EXPECT_FALSE(w.sectionsMode);
  EXPECT_EQ(readFile("corpus/readme.txt"), "A corpus about a harbour town.");
}

TEST_F(SeekerMainWindowTest, TheStringsWindowHandsItsValuesToTheMainWindowAndKeepsThemInAnFtsFile) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  frmSeeker w;
  start(w, {root});
  w.txtSearchString->setText("old");
  QStringList titles, suffixes;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    titles << r.title;
    if (r.kind == FileDialogRequest::Save) suffixes << r.defaultSuffix;
    // Saved without an extension, which is added; loaded by its full name.
    return r.kind == FileDialogRequest::Save ? path("saved") : path("saved.fts");
  });
  int opened = 0;
  frmFindReplaceStrings::setRunner([&](frmFindReplaceStrings &f) {
    ++opened;
    EXPECT_EQ(f.txtFindString->text(), "old");
    EXPECT_EQ(f.txtCustomTemplate->text(), "*.txt");
    // A string Windows-1252 cannot hold comes back whole.
    f.txtFindString->setText(QStringLiteral("harbour \u0416"));
    f.txtReplaceString->setText("port");
    f.cmdSwitch->click();
    EXPECT_EQ(f.txtFindString->text(), "port");
    f.cmdSwitch->click();
    f.cmdAddSection->click();
    EXPECT_EQ(f.txtCustomTemplate->text(), "*.txt;*X*.*");
    EXPECT_EQ(f.txtCustomTemplate->cursorPosition(), 7);
    f.chkJustCollectFileNames->setChecked(true);
    f.chkHaltAtFinds->setChecked(true);
    int options = 0;
    frmOptions::setRunner([&](frmOptions &) { ++options; });
    f.cmdOptions->click();
    frmOptions::setRunner({});
    EXPECT_EQ(options, 1);
    f.cmdSave->click();
    const SearchStrings saved = f.values();
    f.setValues({});
    f.cmdLoad->click();
    EXPECT_EQ(f.values(), saved);
    f.cmdProceed->click();
  });
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(w.txtSearchString, Qt::Key_F5);
  frmFindReplaceStrings::setRunner({});
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(titles, QStringList({"Save values to a settings file", "Load Find Text Settings file"}));
  // The dialog puts the ending on before it asks about replacing a file.
  EXPECT_EQ(suffixes, QStringList({"fts"}));
  EXPECT_EQ(readFile("saved.fts"), QStringLiteral("harbour \u0416\r\nport\r\n*.txt;*X*.*\r\n0\r\n0\r\n0\r\n1\r\n1\r\n").toUtf8());
  EXPECT_EQ(w.txtSearchString->text(), QStringLiteral("harbour \u0416"));
  EXPECT_EQ(w.txtFileTemplates->text(), "*.txt;*X*.*");
  EXPECT_TRUE(w.chkJustCollectFileNames->isChecked());
  EXPECT_FALSE(w.chkHaltAtFinds->isChecked()) << "collecting names excludes halting";
}

// The ".fts" file is the user's: a value it cannot keep on one line is not
// written, and a file that is no settings file, or cut short, leaves the
// values it does not hold as they were.
TEST_F(SeekerMainWindowTest, TheStringsWindowsFtsFileIsNeverWrittenBrokenNorReadFromOtherFiles) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  writeFile("kept.fts", "old\r\nold\r\n*.old\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
  writeFile("cut.fts", "cut find\r\ncut replace\r\n*.cut\r\n1");
  writeFile("binary.fts", QByteArray("picture\0\0\x01\r\nx", 14));
  const QString pipe = path("pipe.fts");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  frmSeeker w;
  start(w, {root});
  QString chosen;
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return chosen; });
  struct Step {
    const char *what;
    QString file;
    bool save;
    QString find;
    bool refused;
  };
  const SearchStrings typed{"typed", "by hand", "*.txt", false, true, true, true, false};
  int ran = 0;
  frmFindReplaceStrings::setRunner([&](frmFindReplaceStrings &f) {
    // A name the window puts the ending on is asked about before the file
    // of that name is written over.
    f.setValues(typed);
    chosen = path("kept");
    prompts().queueAnswer(mb::No);
    f.cmdSave->click();
    EXPECT_EQ(readFile("kept.fts"), "old\r\nold\r\n*.old\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains("already exists")) << qPrintable(prompts().messages[0].text);
    prompts().clear();
    // A string pasted over two lines.
    f.setValues({"two\nlines", "x", "*.txt", false, false, false, false, false});
    chosen = path("kept.fts");
    f.cmdSave->click();
    EXPECT_EQ(readFile("kept.fts"), "old\r\nold\r\n*.old\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("The string to find holds a line break.")) << qPrintable(prompts().messages[0].text);
    prompts().clear();
    for (const char *file : {"binary.fts", "pipe.fts"}) {
      f.setValues(typed);
      chosen = path(file);
      f.cmdLoad->click();
      EXPECT_EQ(f.values(), typed) << file;
      ASSERT_EQ(prompts().messages.size(), 1) << file;
      EXPECT_TRUE(prompts().messages[0].text.startsWith("This settings file could not be read")) << file;
      prompts().clear();
    }
    // Every encoding and line end an editor may have saved it in.
    const QString text = QStringLiteral("K\u00E4se\nM\u00FCller\n*.txt\n1\n 0\n1\n0\n1\n");
    QString crlf = text;
    crlf.replace('\n', "\r\n");
    QByteArray wide("\xFF\xFE");
    for (const QChar c : crlf) wide += QByteArray(1, char(c.unicode() & 0xFF)) + QByteArray(1, char(c.unicode() >> 8));
    QString cr = text;
    cr.replace('\n', '\r');
    const std::pair<const char *, QByteArray> forms[] = {
        {"utf8bom.fts", "\xEF\xBB\xBF" + text.toUtf8()},
        {"ansi-cr.fts", toAnsi(cr)},
        {"utf16.fts", wide},
    };
    for (const auto &[name, bytes] : forms) {
      writeFile(name, bytes);
      f.setValues(typed);
      chosen = path(name);
      f.cmdLoad->click();
      EXPECT_EQ(f.values(), SearchStrings({QStringLiteral("K\u00E4se"), QStringLiteral("M\u00FCller"), "*.txt", true, false,
                                           true, false, true}))
          << name;
    }
    EXPECT_TRUE(prompts().messages.isEmpty());
    f.setValues(typed);
    chosen = path("cut.fts");
    f.cmdLoad->click();
    EXPECT_EQ(f.values(), SearchStrings({"cut find", "cut replace", "*.cut", true, true, true, true, false}))
        << "the switches the file does not hold stay";
    EXPECT_TRUE(prompts().messages.isEmpty());
    ++ran;
    f.cmdExit->click();
  });
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(w.txtSearchString, Qt::Key_F5);
  frmFindReplaceStrings::setRunner({});
  EXPECT_EQ(ran, 1);
}

TEST_F(SeekerMainWindowTest, TheStringsWindowOpensAtTheFirstActivationWhenItsLineAsks) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::ShowStringsAtStart, "1"}, {line::ConfirmReplacements, " 1"}});
  frmSeeker w;
  start(w, {root});
  int shown = 0;
  frmFindReplaceStrings::setRunner([&](frmFindReplaceStrings &) { ++shown; });
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTRY_COMPARE(shown, 1);
  EXPECT_TRUE(w.chkHaltAtFinds->isChecked()) << "confirming turns halting on";
  w.hide();
  w.show();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  frmFindReplaceStrings::setRunner({});
  EXPECT_EQ(shown, 1) << "only the first activation";
}

TEST_F(SeekerMainWindowTest, TheStringsWindowWithABlankFindStringChangesNothing) {
  frmSeeker w;
  start(w, {root});
  w.txtSearchString->setText("keep");
  frmFindReplaceStrings::setRunner([&](frmFindReplaceStrings &f) {
    f.txtFindString->setText("   ");
    f.chkDoReplace->setChecked(true);
    f.mnuProceed->trigger();
  });
  w.cmdEnterFindReplace->click();
  frmFindReplaceStrings::setRunner({});
  EXPECT_EQ(w.txtSearchString->text(), "keep");
  EXPECT_FALSE(w.chkDoReplace->isChecked());
}

TEST_F(SeekerMainWindowTest, TheOptionsOfTheStringsAndFileTypesWindowsSpecifySectionsToo) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::ConfirmReplacements, " 1"}});
  frmSeeker w;
  start(w, {root});
  int sections = 0;
  frmReplaceSections::setRunner([&](frmReplaceSections &s) {
    ++sections;
    s.txtSectionToFind->setPlainText("harbour");
    s.txtSectionToReplace->setPlainText("port");
    s.cmdProceed->click();
  });
  frmOptions::setRunner([](frmOptions &o) {
    ASSERT_NE(o.cmdReplaceSections, nullptr);
    o.cmdReplaceSections->click();
    o.cmdExit->click();
  });
  frmFindReplaceStrings::setRunner([](frmFindReplaceStrings &f) { f.cmdOptions->click(); });
  w.cmdEnterFindReplace->click();
  EXPECT_EQ(sections, 1);
  EXPECT_TRUE(w.sectionsMode);
  EXPECT_EQ(w.sectionToFind, "harbour");
  frmFileTemplates::setRunner([](frmFileTemplates &t) {
    QPushButton *options = t.findChild<QPushButton *>("cmdOptions");
    ASSERT_NE(options, nullptr);
    options->click();
  });
  w.cmdFileTemplates->click();
  EXPECT_EQ(sections, 2);
  // With the sections window's confirm box cleared there, the main
  // window's box follows the switch.
  frmReplaceSections::setRunner([&](frmReplaceSections &s) {
    ++sections;
    s.chkAndConfirm->setChecked(false);
    s.cmdCloseReplaceSections->click();
  });
  w.cmdFileTemplates->click();
  EXPECT_EQ(sections, 3);
  EXPECT_EQ(w.settings().number(line::ConfirmReplacements), 0);
  EXPECT_FALSE(w.chkAndConfirm->isChecked());
  frmFileTemplates::setRunner({});
  frmFindReplaceStrings::setRunner({});
  frmOptions::setRunner({});
  frmReplaceSections::setRunner({});
}

TEST_F(SeekerMainWindowTest, SectionsSetFromTheStringsWindowsOptionsLeaveTheConfirmBoxAsTheyLeftTheSwitch) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::ConfirmReplacements, " 1"}});
  frmSeeker w;
  start(w, {root});
  frmReplaceSections::setRunner([&](frmReplaceSections &s) {
    s.txtSectionToFind->setPlainText("harbour");
    s.txtSectionToReplace->setPlainText("port");
    s.chkAndConfirm->setChecked(false);
    prompts().queueAnswer(mb::Yes);  // "Sections will be replaced without confirmation."
    s.cmdProceed->click();
  });
  frmOptions::setRunner([](frmOptions &o) {
    o.cmdReplaceSections->click();
    o.cmdExit->click();
  });
  frmFindReplaceStrings::setRunner([](frmFindReplaceStrings &f) {
    f.cmdOptions->click();
    f.mnuCancel->trigger();
  });
  w.cmdEnterFindReplace->click();
  frmFindReplaceStrings::setRunner({});
  frmOptions::setRunner({});
  frmReplaceSections::setRunner({});
  ASSERT_TRUE(w.sectionsMode);
  EXPECT_EQ(w.settings().number(line::ConfirmReplacements), 0);
  EXPECT_FALSE(w.chkAndConfirm->isChecked());
  prompts().clear();
  w.cmdStart->click();  // No is the default answer
  ASSERT_GE(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("You are about to replace sections of text"));
  EXPECT_EQ(readFile("corpus/readme.txt"), "A corpus about a harbour town.");
}

TEST_F(SeekerMainWindowTest, LocateWithWildcardsFromCtrlLListsTheFindsAndOpensOne) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::LocateLeftSize, "5"}, {line::LocateRightSize, "5"},
                 {line::LocateTemplate, "*.txt"}});
  frmSeeker w;
  start(w, {root});
  frmLocate *l = openLocateWindow(w);
  ASSERT_NE(l, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(l));
  // A string that begins with a wildcard is refused before anything runs.
  l->LocString->setText("*bour");
  prompts().clear();
  QTest::keyClick(l->LocString, Qt::Key_Return);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Search string cannot begin with an asterisk or question mark\t\r\n");
  l->LocString->setText("har*r");
  prompts().clear();
  QTest::keyClick(l->LocString, Qt::Key_F12);
  // The star's stop at the next "r" compares exactly: HARBOUR is no find.
  ASSERT_EQ(l->lstFinds->count(), 2);
  EXPECT_EQ(l->lstFinds->item(0)->text(), "t a harbour town.  ( 18 )  |  readme.txt");
  EXPECT_EQ(l->lstFinds->item(1)->text(), "the harbour is ful  ( 15 )  |  1901.txt");
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Search string :  \"har*r\"\r\n\r\nFinds :  2"));
  EXPECT_EQ(l->UserHistory->count(), 1);
  // Deleting the first row leaves the next one current; Enter opens its find.
  l->lstFinds->setCurrentRow(0);
  QTest::keyClick(l->lstFinds, Qt::Key_Delete);
  EXPECT_EQ(l->lstFinds->count(), 1);
  QTest::keyClick(l->lstFinds, Qt::Key_Return);
  EXPECT_EQ(halted, QStringList({"1901.txt@15"}));
  l->cmdCancel->click();
  EXPECT_EQ(w.settings().text(line::LocateString), "har*r");
  EXPECT_EQ(w.unfoundStrings(), "har*r\r");
}

// A string the code page cannot hold is looked for by its characters: its
// bytes are question marks, as are those of any other such word and of
// the question marks of a plain file.
TEST_F(SeekerMainWindowTest, CtrlLFindsAWordOutsideTheCodePageAndNoOtherOfItsLength) {
  writeSettings({{line::LocateLeftSize, "5"}, {line::LocateRightSize, "5"}, {line::LocateTemplate, "*.txt"}});
  writeFile("corpus/words.txt", "мышка кошка\r\n");
  writeFile("corpus/asks.txt", "what ????? now\r\n");
  frmSeeker w;
  frmLocate *l = openLocateOnCorpus(w, QString::fromUtf8("кошка"));
  ASSERT_NE(l, nullptr);
  prompts().clear();
  QTest::keyClick(l->LocString, Qt::Key_Return);
  ASSERT_EQ(l->lstFinds->count(), 1);
  EXPECT_TRUE(l->lstFinds->item(0)->text().contains(QString::fromUtf8("кошка")));
  EXPECT_TRUE(l->lstFinds->item(0)->text().endsWith(QStringLiteral("|  words.txt")));
}

TEST_F(SeekerMainWindowTest, LeavingWithTheLocateWindowOpenWritesItsStringSizesAndTemplate) {
  writeSettings({{line::LocateTemplate, "*.txt"}});
  frmSeeker w;
  frmLocate *l = openLocateOnCorpus(w, "harb*r");
  ASSERT_NE(l, nullptr);
  l->txtFlank_Left->setText("12");
  l->txtFlank_Right->setText("7");
  l->txtLocate_FileTemplate->setText("*.log;*.txt");
  l->txtDelim_Left->setText("<");
  w.cmdExit->click();
  ASSERT_EQ(leaveAsked, 1);
  SeekerSettings saved;
  ASSERT_TRUE(saved.read(SeekerSettings::defaultPath()));
  EXPECT_EQ(saved.text(line::LocateString), "harb*r");
  EXPECT_EQ(saved.number(line::LocateLeftSize), 12);
  EXPECT_EQ(saved.number(line::LocateRightSize), 7);
  EXPECT_EQ(saved.text(line::LocateTemplate), "*.log;*.txt");
  EXPECT_EQ(saved.text(line::LocateLeftDelimiter), "<");
  EXPECT_GT(saved.number(line::LocateWidth), 0);
}

TEST_F(SeekerMainWindowTest, EscapeClosesTheLocateWindowFromTheLocateBoxAloneAndItKeepsItsSettings) {
  writeSettings({{line::LocateTemplate, "*.txt"}, {line::LocateLeftSize, "5"}, {line::LocateRightSize, "5"}});
  frmSeeker w;
  frmLocate *l = openLocateOnCorpus(w, "harb*r");
  ASSERT_NE(l, nullptr);
  QTest::keyClick(l->LocString, Qt::Key_F12);
  ASSERT_EQ(l->lstFinds->count(), 2);
  // The search leaves the focus in the finds list; Escape there, or in a
  // size box, is no command of the window.
  ASSERT_TRUE(l->lstFinds->hasFocus());
  l->txtFlank_Left->setText("9");
  QTest::keyClick(l->lstFinds, Qt::Key_Escape);
  QTest::keyClick(l->txtFlank_Left, Qt::Key_Escape);
  ASSERT_EQ(w.locateWindow(), l);
  EXPECT_TRUE(l->isVisible());
  EXPECT_EQ(l->lstFinds->count(), 2);
  // In the locate box it closes the window, which stores what it shows.
  QTest::keyClick(l->LocString, Qt::Key_Escape);
  EXPECT_EQ(w.settings().text(line::LocateString), "harb*r");
  EXPECT_EQ(w.settings().number(line::LocateLeftSize), 9);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(w.locateWindow(), nullptr);
}

// Counts the rows a list measures.
struct MeasuringDelegate : QStyledItemDelegate {
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    ++measured;
    return QStyledItemDelegate::sizeHint(option, index);
  }
  mutable int measured = 0;
};

TEST_F(SeekerMainWindowTest, ManyLocateFindsAreListedWhileTheWindowGoesOnTakingInput) {
  constexpr int kFinds = 6000;
  QByteArray text;
  for (int i = 0; i < kFinds; ++i) text += "harbour ";
  writeFile("many/finds.txt", text);
  writeSettings({{line::LocateTemplate, "*.txt"}});
  frmSeeker w;
  start(w, {path("many")});
  frmLocate *l = openLocateWindow(w);
  ASSERT_NE(l, nullptr);
  MeasuringDelegate measuring(l->lstFinds);
  l->lstFinds->setItemDelegate(&measuring);
  l->LocString->setText("harbour");
  QTest::keyClick(l->LocString, Qt::Key_F12);
  ASSERT_EQ(l->lstFinds->count(), kFinds);
  // The rows are laid out a part at a time between the window's events, not
  // all in one go that would hold the window still.
  QCoreApplication::processEvents();
  EXPECT_GT(measuring.measured, 0);
  EXPECT_LT(measuring.measured, kFinds / 2);
  // And all of them in the end, so the list scrolls as wide as its rows.
  for (int turn = 0; turn < 100000 && measuring.measured < kFinds; ++turn) QCoreApplication::processEvents();
  EXPECT_GE(measuring.measured, kFinds);
  l->lstFinds->setItemDelegate(nullptr);
  l->cmdCancel->click();
}

TEST_F(SeekerMainWindowTest, TheLocateWindowsCaptionNamesTheFolderSearchedAndThenItsOwnAgain) {
  writeSettings({{line::LocateTemplate, "*.txt"}});
  frmSeeker w;
  frmLocate *l = openLocateOnCorpus(w, "harb*r");
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->windowTitle(), QDir::toNativeSeparators(root));
  QStringList captions;
  QObject::connect(l, &QWidget::windowTitleChanged, l, [&](const QString &t) { captions << t; });
  QTest::keyClick(l->LocString, Qt::Key_F12);
  ASSERT_EQ(l->lstFinds->count(), 2);
  // The first folder searched is the window's own: its caption stands.
  QStringList expected;
  for (const QString &p : {path("corpus/letters"), path("corpus/notes"), root}) expected << QDir::toNativeSeparators(p);
  EXPECT_EQ(captions, expected);
  l->cmdCancel->click();
}

TEST_F(SeekerMainWindowTest, LeavingWhileTheLocateWindowSearchesStopsItAndThenLeaves) {
  writeSettings({{line::LocateTemplate, "*.txt"}});
  frmSeeker w;
  frmLocate *l = openLocateOnCorpus(w, "harb*r");
  ASSERT_NE(l, nullptr);
  // "Exit" of the main window while the locate runs, answered Yes.
  QTimer::singleShot(0, &w, [&] {
    ASSERT_TRUE(l->running());
    w.cmdExit->click();
  });
  QTest::keyClick(l->LocString, Qt::Key_F12);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_EQ(leaveAsked, 1);
  EXPECT_EQ(w.locateWindow(), nullptr);
  EXPECT_FALSE(w.isVisible());
  SeekerSettings saved;
  ASSERT_TRUE(saved.read(SeekerSettings::defaultPath()));
  EXPECT_EQ(saved.text(line::LocateString), "harb*r");
}

TEST_F(SeekerMainWindowTest, TheCaseSensitiveFlagSetInTheLocateWindowShowsInTheMainWindowAndBack) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::CaseSensitive, "1"}});
  frmSeeker w;
  start(w, {root});
  ASSERT_TRUE(w.chkCaseSensitive->isChecked());
  frmLocate *l = openLocateWindow(w);
  ASSERT_NE(l, nullptr);
  ASSERT_TRUE(l->Check1->isChecked());
  // F3 in the locate box clears the flag the main search runs with: its
  // box may not go on showing it set.
  QTest::keyClick(l->LocString, Qt::Key_F3);
  EXPECT_FALSE(l->Check1->isChecked());
  EXPECT_EQ(w.settings().number(line::CaseSensitive), 0);
  EXPECT_FALSE(w.chkCaseSensitive->isChecked());
  // And the main window's box, ticked while the locate window is open,
  // is the flag that window shows and locates with.
  w.chkCaseSensitive->click();
  EXPECT_EQ(w.settings().number(line::CaseSensitive), 1);
  EXPECT_TRUE(l->Check1->isChecked());
  l->cmdCancel->click();
}

TEST_F(SeekerMainWindowTest, TheLocateCommandWithItsWindowOpenBringsThatWindowBack) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::LocateTemplate, "*.txt"}});
  frmSeeker w;
  start(w, {root});
  frmLocate *l = openLocateWindow(w);
  ASSERT_NE(l, nullptr);
  l->LocString->setText("har*r");
  QTest::keyClick(l->LocString, Qt::Key_F12);
  ASSERT_EQ(l->lstFinds->count(), 2);
  // Back in the main window, the command again: the same window, its
  // finds still listed, and no second one beside it.
  w.mnuLocate->trigger();
  EXPECT_EQ(w.locateWindow(), l);
  EXPECT_EQ(w.findChildren<frmLocate *>().size(), 1);
  EXPECT_EQ(l->lstFinds->count(), 2);
  EXPECT_TRUE(l->isVisible());
  l->cmdCancel->click();
}

TEST_F(SeekerMainWindowTest, LocateOpensAFindInAPageAsItsSourceWhilePagesAreNotViewedAsHtml) {
  writeFile("pages/a.htm", "<p>one\r\n<b>harbour</b>\r\n</p>");
  writeFile("pages/b.xhtml", "<p>\nthe harbour\n</p>");
  struct Case {
    QString htmlAsHtml;
    QString file;
    QString windowOpened;  // "plain" with the find selected there, else the text window's find
  };
  const Case cases[] = {{"0", "a.htm", "plain:harbour"},
                        {"0", "b.xhtml", "plain:harbour"},
                        {"1", "a.htm", "rich:a.htm@12"}};
  for (const Case &c : cases) {
    writeSettings({{line::HtmlAsHtml, c.htmlAsHtml},
                   {line::LocateTemplate, c.file},
                   {line::LocateLeftSize, "3"},
                   {line::LocateRightSize, "3"}});
    frmSeeker w;
    start(w, {path("pages")});
    frmLocate *l = openLocateWindow(w);
    ASSERT_NE(l, nullptr);
    l->LocString->setText("harb*r");
    QTest::keyClick(l->LocString, Qt::Key_F12);
    ASSERT_EQ(l->lstFinds->count(), 1) << qPrintable(c.file);
    QString opened;
    frm_RTF_ASC::setRunner([&](frm_RTF_ASC &t) {
      opened = QStringLiteral("plain:") + t.ThisTextCtrl->textCursor().selectedText();
    });
    setTextWindowRunner([&](const QString &p, qint64 position, qint64) {
      opened = QStringLiteral("rich:") + QFileInfo(p).fileName() + QLatin1Char('@') + QString::number(position);
    });
    l->lstFinds->setCurrentRow(0);
    QTest::keyClick(l->lstFinds, Qt::Key_Return);
    frm_RTF_ASC::setRunner({});
    EXPECT_EQ(opened, c.windowOpened) << qPrintable(c.file + " line 81 = " + c.htmlAsHtml);
    l->cmdCancel->click();
  }
}

TEST_F(SeekerMainWindowTest, HistoryHandsAnEntryToTheSearchOrReplaceBoxAndKeepsTheListWhole) {
  writeFile("hist.lst", "harbour\r\n\r\nport\r\n");
  writeSettings({{line::HistoryFile, path("hist.lst")}});
  frmSeeker w;
  start(w, {root});
  w.txtSearchString->setText("harbour");
  w.txtReplaceString->setText(QStringLiteral("\u0416"));
  frmHistory::setRunner([](frmHistory &h) {
    EXPECT_EQ(h.entries(), QStringList({"harbour", "port", QStringLiteral("\u0416")}));
    h.lstHistory->setCurrentRow(1);
    h.cmdToReplace->click();
  });
  // The "Saving" notice stands while the list is written.
  QStringList notices;
  struct NoticeWatch : QObject {
    QStringList *seen;
    explicit NoticeWatch(QStringList *s) : seen(s) {}
    bool eventFilter(QObject *o, QEvent *e) override {
      if (e->type() == QEvent::Show && o->objectName() == QLatin1String("frmSaving"))
        *seen << static_cast<QWidget *>(o)->windowTitle();
      return false;
    }
  } watch(&notices);
  qApp->installEventFilter(&watch);
  w.cmdHistory->click();
  qApp->removeEventFilter(&watch);
  frmHistory::setRunner({});
  EXPECT_EQ(notices, QStringList{"Saving current text file to disk ..."});
  EXPECT_EQ(w.txtReplaceString->text(), "port");
  EXPECT_EQ(w.txtSearchString->text(), "harbour");
  EXPECT_EQ(readFile("hist.lst"), QStringLiteral("harbour\r\nport\r\n\u0416\r\n").toUtf8());
}

TEST_F(SeekerMainWindowTest, FileTemplatesWithNoTypeTickedKeepTheTemplateAndSaySo) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  frmSeeker w;
  start(w, {root});
  prompts().clear();
  frmFileTemplates::setRunner([](frmFileTemplates &t) {
    t.optSelectedFiles->click();
    t.cmdClose->click();
  });
  w.cmdFileTemplates->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No file type is ticked: the file template stays \"*.txt\".");
  EXPECT_EQ(w.txtFileTemplates->text(), "*.txt");
  frmFileTemplates::setRunner([](frmFileTemplates &t) {
    t.chkRTF->click();
    t.chkTXT->click();
    t.chkJustCollectFileNames->setChecked(true);
    t.cmdClose->click();
  });
  w.chkHaltAtFinds->setChecked(true);
  w.cmdFileTemplates->click();
  frmFileTemplates::setRunner({});
  EXPECT_EQ(w.txtFileTemplates->text(), "*.rtf;*.txt;*.asc;*.lst");
  EXPECT_FALSE(w.chkHaltAtFinds->isChecked());
}

// Chooses a font name and size in the quick font window and applies them.
void pickQuickFont(frmQuickNameSize &q, const QString &family, const QString &size) {
  const QList<QListWidgetItem *> names = q.lstName->findItems(family, Qt::MatchExactly);
  const QList<QListWidgetItem *> sizes = q.lstSize->findItems(size, Qt::MatchExactly);
  ASSERT_FALSE(names.isEmpty());
  ASSERT_FALSE(sizes.isEmpty());
  q.lstName->setCurrentItem(names[0]);
  q.lstSize->setCurrentItem(sizes[0]);
  q.cmdApply_Click();
}

TEST_F(SeekerMainWindowTest, LocatesFontForFindsIsChosenInTheProgramsQuickFontWindow) {
  writeSettings({{line::LocateTemplate, "*.txt"}});
  frmSeeker w;
  start(w, {root});
  frmLocate *l = openLocateWindow(w);
  ASSERT_NE(l, nullptr);
  // A family as the window lists it (without a foundry the font database adds).
  const QString family = quickFontNames().value(1);
  ASSERT_FALSE(family.isEmpty());
  QString caption;
  QStringList firstEntries;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    caption = q.windowTitle();
    ASSERT_NE(q.lstName, nullptr);
    ASSERT_NE(q.lstAttr, nullptr);
    firstEntries = {q.lstName->item(0)->text(), q.lstSize->item(0)->text(), q.lstAttr->item(0)->text()};
    pickQuickFont(q, family, "14");
  });
  l->chkStandardFont->click();
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(caption, "Set font name and size");
  EXPECT_EQ(firstEntries, QStringList({"-----", "0", "--------"}));
  EXPECT_EQ(w.settings().text(line::StandardFontName), family);
  EXPECT_EQ(w.settings().number(line::StandardFontSize), 14);
  EXPECT_EQ(l->lstFinds->font().family(), family);
  EXPECT_EQ(l->lstFinds->font().pointSize(), 14);
  // "-----" and "0" keep the font the finds have.
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    q.lstName->setCurrentRow(0);
    q.lstSize->setCurrentRow(0);
    q.cmdApply_Click();
  });
  l->chkStandardFont->click();
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(w.settings().text(line::StandardFontName), family);
  EXPECT_EQ(l->lstFinds->font().pointSize(), 14);
  l->cmdCancel->click();
}

TEST_F(SeekerMainWindowTest, OptionsSetTheMenuSideBarAndCustomFontsAndTheMainWindowTakesThemAtOnce) {
  frmSeeker w;
  start(w, {root});
  w.resize(1400, 900);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // A family one foundry makes: the quick font window and the font list
  // both name it as the font database does.
  QString family;
  for (const QString &f : QFontDatabase::families())
    if (!f.endsWith(']') && family.isEmpty() && f != QFontDatabase::families().value(0)) family = f;
  ASSERT_FALSE(family.isEmpty());
  setFontDialog([&](QWidget *, const QFont &) {
    QFont f(family);
    f.setPointSizeF(11.4);
    f.setBold(true);
    return std::optional<QFont>(f);
  });
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) { pickQuickFont(q, family, "14"); });
  // The custom font comes from the font list: Insert takes the font, Escape
  // the second time leaves it.
  QStringList fontLists;
  frmFontListFinder::setRunner([&](frmFontListFinder &f) {
    fontLists << f.windowTitle();
    if (fontLists.size() == 2) {
      QTest::keyClick(f.WhichFont, Qt::Key_Escape);
      return;
    }
    const QList<QListWidgetItem *> items = f.WhichFont->findItems(family, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty());
    f.WhichFont->setCurrentItem(items[0]);
    QTest::keyClick(f.WhichFont, Qt::Key_Insert);
  });
  frmOptions::setRunner([](frmOptions &o) {
    o.cmdMenuFont->click();
    o.cmdDockstripFont->click();
    o.imgSet_4->click();
    o.imgSet_4->click();
    o.cmdExit->click();
  });
  prompts().clear();
  w.mnuSetOptions->trigger();
  frmOptions::setRunner({});
  frmFontListFinder::setRunner({});
  EXPECT_EQ(fontLists, QStringList({"Custom font", "Custom font"}));
  EXPECT_EQ(w.settings().text(line::LastListFont), family);
  frmQuickNameSize::setRunner({});
  setFontDialog({});
  for (const auto &m : prompts().messages) EXPECT_NE(m.text, "This minor option in not available in the Varnholt suite.");
  EXPECT_EQ(w.settings().text(line::MenuFontName), family);
  EXPECT_EQ(w.settings().number(line::MenuFontSize), 11);
  EXPECT_EQ(w.settings().number(line::MenuFontBold), 1);
  EXPECT_EQ(w.menuBar()->font().family(), family);
  EXPECT_TRUE(w.menuBar()->font().bold());
  EXPECT_EQ(w.settings().text(line::SideBarFontName), family);
  EXPECT_EQ(w.settings().number(line::SideBarFontSize), 14);
  ASSERT_TRUE(w.iGridListBar->isVisible());
  EXPECT_EQ(w.iGridListBar->font().family(), family);
  EXPECT_EQ(w.iGridListBar->font().pointSize(), 14);
  EXPECT_EQ(w.settings().text(line::CustomFont), family);
}

TEST_F(SeekerMainWindowTest, DesktopStandardAndFindsFontsArePickedInTheQuickFontWindow) {
  frmSeeker w;
  start(w, {root});
  const QString family = QFontDatabase::families().value(2);
  ASSERT_FALSE(family.isEmpty());
  QString size = "16";
  int asked = 0;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    ++asked;
    pickQuickFont(q, family, size);
  });
  // "&Desktop fonts": the main window's lists and boxes take it.
  w.findChild<QAction *>("mnuEdit_DesktopFonts")->trigger();
  EXPECT_EQ(w.settings().text(line::DesktopFontName), family);
  EXPECT_EQ(w.settings().number(line::DesktopFontSize), 16);
  EXPECT_EQ(w.txtSearchString->font().family(), family);
  EXPECT_EQ(w.filList->font().pointSize(), 16);
  // "Standard fon&t" of the global find and replace window.
  size = "12";
  frmReplace::setRunner([](frmReplace &r) { r.mnuStandardFont->trigger(); });
  w.mnuGlobalReplace_Click();
  frmReplace::setRunner({});
  EXPECT_EQ(w.settings().text(line::StandardFontName), family);
  EXPECT_EQ(w.settings().number(line::StandardFontSize), 12);
  // "&Font for finds" of the locate window, into its finds list at once.
  size = "10";
  frmLocate *l = openLocateWindow(w);
  ASSERT_NE(l, nullptr);
  l->chkStandardFont->click();
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(w.settings().number(line::StandardFontSize), 10);
  EXPECT_EQ(l->lstFinds->font().family(), family);
  EXPECT_EQ(l->lstFinds->font().pointSize(), 10);
  l->close();
}

TEST_F(SeekerMainWindowTest, OptionsRefuseADayOrYearTheDateFilterCannotUse) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::DateFilterDay, "5"}, {line::DateFilterYear, "2020"}});
  frmSeeker w;
  start(w, {root});
  frmOptions::setRunner([](frmOptions &o) {
    o.chkUseDateFilter->click();
    o.lstDays->setEditText("32");
    o.dayLeft();
    o.lstYears->setEditText("20");
    o.yearLeft();
    o.lstDays->setEditText("9");
    o.cmdExit->click();
  });
  prompts().clear();
  w.mnuSetOptions->trigger();
  frmOptions::setRunner({});
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "The day of the date filter must be a number from 1 to 31: \"32\" is not taken.");
  EXPECT_EQ(w.settings().text(line::DateFilterDay), "9");
  EXPECT_EQ(w.settings().text(line::DateFilterYear), "2020");
  EXPECT_EQ(w.settings().number(line::DateFilterOn), 1);
  // Values that came in through the settings file stop the search with a message.
  w.settings().set(line::DateFilterYear, "98");
  w.txtSearchString->setText("harbour");
  prompts().clear();
  w.cmdStart->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The date filter is on, but its day"));
  EXPECT_EQ(findsShown, 0);
}

TEST_F(SeekerMainWindowTest, TheOptionsExclusionBoxFollowsTheSwitchOfTheExclusionWindow) {
  writeSettings({{line::ExclusionsOn, "1"}});
  frmSeeker w;
  start(w, {root});
  bool before = false, after = true;
  frmExclude::setRunner([](frmExclude &e) {
    e.chkExclude->click();
    e.cmdCancel->click();
  });
  frmOptions::setRunner([&](frmOptions &o) {
    before = o.chkExclude->isChecked();
    o.cmdExclude->click();
    after = o.chkExclude->isChecked();
    o.cmdExit->click();
  });
  w.cmdSetOptions->click();
  frmOptions::setRunner({});
  frmExclude::setRunner({});
  EXPECT_TRUE(before);
  EXPECT_FALSE(after);
  EXPECT_EQ(w.settings().number(line::ExclusionsOn), 0);
}

TEST_F(SeekerMainWindowTest, TheExclusionWindowHasAFixedSize) {
  frmSeeker w;
  start(w, {root});
  bool shown = false;
  frmExclude::setRunner([&](frmExclude &e) {
    shown = true;
    EXPECT_EQ(e.windowTitle(), "File types to exclude from search");
    EXPECT_EQ(e.minimumSize(), e.maximumSize());
    e.cmdCancel->click();
  });
  w.cmdExclusions->click();
  frmExclude::setRunner({});
  EXPECT_TRUE(shown);
}

TEST_F(SeekerMainWindowTest, TheExclusionListSaysWhenItIsFull) {
  QMap<int, QString> values{{line::FileTemplates, "*.txt"}};
  for (int n = line::FirstExclusion; n <= line::LastExclusion; ++n) values[n] = QStringLiteral("X%1").arg(n);
  writeSettings(values);
  frmSeeker w;
  start(w, {root});
  frmExclude::setRunner([](frmExclude &e) {
    EXPECT_EQ(e.lstClient->count(), 32);
    e.txtName->setText("log");
    e.cmdCopy->click();
    e.cmdOk->click();
  });
  prompts().clear();
  w.cmdExclusions->click();
  frmExclude::setRunner({});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The list is full: it holds 32 entries."));
  EXPECT_EQ(w.settings().text(line::LastExclusion), "X50");
}

TEST_F(SeekerMainWindowTest, InfoShowsTheFactsOfTheListedFileWithSurveyViewAndClip) {
  frmSeeker w;
  startOnLetters(w);
  QStringList shown;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    ASSERT_NE(info.cmdScan, nullptr);
    ASSERT_NE(info.cmdView, nullptr);
    ASSERT_NE(info.cmdClip, nullptr);
    EXPECT_EQ(info.cmdScan->text(), "&Survey");
    EXPECT_EQ(info.Text1->text(), "1901.txt");
    prompts().clear();
    info.cmdScan->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "This minor option in not available in the Varnholt suite.");
    info.cmdView->click();
    info.cmdClip->click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("File: 1901.txt\r\nPath: "));
  });
  w.cmdFileInfo->click();
  frmTxtInfo::setRunner({});
  EXPECT_EQ(halted, QStringList({"1901.txt@0"}));
}

TEST_F(SeekerMainWindowTest, InfoOnFileInTheTextWindowShowsTheProgramsSixFactsWithSurveyAndView) {
  frmSeeker w;
  startOnLetters(w);
  const std::unique_ptr<frm_RTF_HTM> text = openTextWindowOnLetter(w, path("corpus/letters/1901.txt"));
  ASSERT_NE(text, nullptr);
  QString name, survey, date;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    name = info.Text1->text();
    survey = info.cmdScan ? info.cmdScan->text() : QString();
    if (info.cmdView) info.cmdView->click();
  });
  QTest::keyClick(text->ThisTextCtrl->editor(), Qt::Key_I, Qt::ControlModifier);
  frmTxtInfo::setRunner({});
  EXPECT_EQ(name, "1901.txt");
  EXPECT_EQ(survey, "&Survey") << "the find-text program's short window, not the editors' full one";
  EXPECT_EQ(halted, QStringList({"1901.txt@0"})) << "\"&View\" views the file of the main window's list";
}

TEST_F(SeekerMainWindowTest, SymbolsOfTheTextWindowOpenTheProgramsShapesAndSymbolsWindow) {
  frmSeeker w;
  start(w, {root});
  const std::unique_ptr<frm_RTF_HTM> text = openTextWindowOnLetter(w, path("corpus/letters/1901.txt"));
  ASSERT_NE(text, nullptr);
  QString caption;
  QStringList buttons;
  frmElements::setRunner([&](frmElements &e) {
    caption = e.windowTitle();
    buttons = {e.cmdAccept1->text(), e.cmdAccept2->text(), e.cmdClose->text()};
  });
  QTest::keyClick(text->ThisTextCtrl->editor(), Qt::Key_3, Qt::ControlModifier);
  frmElements::setRunner({});
  EXPECT_EQ(caption, "Shapes " + frmElements::shapeFontName() + "; Symbols " + frmElements::symbolFontName());
  EXPECT_EQ(buttons, QStringList({"Insert S&hape", "Insert Sy&mbol", "&Cancel"}));
}

TEST_F(SeekerMainWindowTest, ACancelledPdfViewerChoiceChangesNothing) {
  writeSettings({{line::PdfViewer, "/usr/bin/old-viewer"}});
  frmSeeker w;
  start(w, {root});
  std::optional<QString> answer;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, "Specify your PDF viewer");
    EXPECT_EQ(r.fileName, "/usr/bin/old-viewer");
    return answer;
  });
  prompts().clear();
  w.mnuWhichPdfViewer->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w.settings().text(line::PdfViewer), "/usr/bin/old-viewer");
  answer = QStringLiteral("/usr/bin/new-viewer");
  w.mnuWhichPdfViewer->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "PDF viewer set to this program: \r\n\r\n/usr/bin/new-viewer\t\r\n");
  EXPECT_EQ(w.settings().text(line::PdfViewer), "/usr/bin/new-viewer");
}

TEST_F(SeekerMainWindowTest, FileConsistencyFromItsMenuChecksPicturesAndShowsTheLog) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(QDir().mkpath(path("corpus/pics")));
  ASSERT_TRUE(image.save(path("corpus/pics/ok.png")));
  writeFile("corpus/pics/broken.gif", "GIF89a broken");
  frmSeeker w;
  start(w, {root});
  QAction *check = w.findChild<QAction *>("mnuConsistency");
  ASSERT_NE(check, nullptr);
  prompts().clear();
  check->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("File consistency checks whether"));
  w.txtFileTemplates->setText("*.png;*.gif");
  QString log, framed, fileNumber;
  frmShowText::setRunner([&](frmShowText &t) {
    log = t.rtfText->toPlainText();
    // The frame's own log has grown by the failed file while it ran.
    framed = w.rtfConsistencyLog->toPlainText();
    fileNumber = w.lblCurrentFile->text();
  });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  // A search asked for while the check runs does not start beside it.
  w.txtSearchString->setText("harbour");
  bool tried = false;
  QTimer::singleShot(0, &w, [&] {
    tried = true;
    w.cmdStart_Click();
  });
  check->trigger();
  EXPECT_TRUE(tried);
  EXPECT_EQ(findsShown, 0);
  frmShowText::setRunner({});
  EXPECT_EQ(prompts().messages[0].text, "Begin file consistency check now ?");
  EXPECT_TRUE(log.contains("Error checking file: \tbroken.gif")) << qPrintable(log);
  EXPECT_TRUE(log.contains("File total:   \t2")) << qPrintable(log);
  EXPECT_TRUE(framed.contains("Results of file consistency check:")) << qPrintable(framed);
  EXPECT_TRUE(framed.contains("Error checking file: \tbroken.gif")) << qPrintable(framed);
  EXPECT_EQ(fileNumber, "2  /  1");
  EXPECT_FALSE(w.frameFileConsistency->isVisible());
}

// A date filter the search refuses to start with would pass or refuse the
// check's files at random: the check does not begin on it either.
TEST_F(SeekerMainWindowTest, TheConsistencyCheckDoesNotBeginOnADateFilterItCannotUse) {
  writeSettings({{line::FileTemplates, "*.png"}, {line::DateFilterOn, "1"}, {line::DateFilterYear, "20x4"},
                 {line::DateFilterMonth, "1"}, {line::DateFilterDay, "1"}});
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(QDir().mkpath(path("corpus/pics")));
  ASSERT_TRUE(image.save(path("corpus/pics/ok.png")));
  frmSeeker w;
  start(w, {root});
  int logs = 0;
  frmShowText::setRunner([&](frmShowText &) { ++logs; });
  prompts().clear();
  w.findChild<QAction *>("mnuConsistency")->trigger();
  frmShowText::setRunner({});
  EXPECT_EQ(logs, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The date filter is on, but its day")) << qPrintable(prompts().messages[0].text);
}

TEST_F(SeekerMainWindowTest, EscapeStopsTheConsistencyCheckAsHaltCheckDoes) {
  writeSettings({{line::FileTemplates, "*.wav"}});
  // Two whole WAV files, each with its data chunk.
  writeFile("corpus/a/one.wav", QByteArray("RIFF\x24\0\0\0WAVEdata\x04\0\0\0\0\0\0\0", 24));
  writeFile("corpus/b/two.wav", QByteArray("RIFF\x24\0\0\0WAVEdata\x04\0\0\0\0\0\0\0", 24));
  frmSeeker w;
  start(w, {root});
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // The user presses Esc while the first sound is being opened.
  QStringList opened;
  setSoundChecker([&](const QString &path) {
    opened << QFileInfo(path).fileName();
    if (opened.size() == 1)
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Escape);
    return MediaCheck{};
  });
  QString log;
  frmShowText::setRunner([&](frmShowText &t) { log = t.rtfText->toPlainText(); });
  prompts().queueAnswer(mb::Yes);
  w.findChild<QAction *>("mnuConsistency")->trigger();
  frmShowText::setRunner({});
  setSoundChecker({});
  EXPECT_EQ(opened.size(), 1) << qPrintable(opened.join(' '));
  EXPECT_EQ(interrupts, 1);
  EXPECT_TRUE(log.contains("Consistency check was interrupted by user !")) << qPrintable(log);
}

TEST_F(SeekerMainWindowTest, AFileOfTheTemplatesThatIsNeitherSoundNorPictureFailsTheCheck) {
  writeSettings({{line::FileTemplates, "*.png;*.log"}});
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(path("corpus/ok.png")));
  frmSeeker w;
  start(w, {root});
  QString log;
  frmShowText::setRunner([&](frmShowText &t) { log = t.rtfText->toPlainText(); });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.findChild<QAction *>("mnuConsistency")->trigger();
  frmShowText::setRunner({});
  // Opened as a picture, the log file does not load: a failed check, not a
  // missing decoder.
  EXPECT_TRUE(log.contains("Error checking file: \told.log")) << qPrintable(log);
  EXPECT_TRUE(log.contains("File total:   \t2")) << qPrintable(log);
  EXPECT_TRUE(log.contains("Failed check: \t1")) << qPrintable(log);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Begin file consistency check now ?");
}

TEST_F(SeekerMainWindowTest, TheConsistencyFrameStandsCentredInTheWindow) {
  writeSettings({{line::FileTemplates, "*.png"}});
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(path("corpus/ok.png")));
  frmSeeker w;
  start(w, {root});
  w.resize(1200, 800);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QRect frame, client;
  frmShowText::setRunner([&](frmShowText &) {
    frame = w.frameFileConsistency->geometry();
    client = w.centralWidget()->rect();
  });
  prompts().queueAnswer(mb::Yes);
  w.findChild<QAction *>("mnuConsistency")->trigger();
  frmShowText::setRunner({});
  ASSERT_TRUE(frame.isValid());
  EXPECT_NEAR(frame.left(), (client.width() - frame.width()) / 2, 1);
  EXPECT_NEAR(frame.top(), (client.height() - frame.height()) / 2 - twipsToPixels(360), 1);
}

TEST_F(SeekerMainWindowTest, FindFilesTakesItsSizeLimitFromTheSizeWindow) {
  writeFile("corpus/big.dat", QByteArray(20000, 'x'));
  writeFile("corpus/small.dat", QByteArray(900, 'x'));
  frmSeeker w;
  start(w, {root});
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QStringList names;
  QString shown;
  frmFileFind::setRunner([&](frmFileFind &f) {
    frmGetFileSize::setRunner([](frmGetFileSize &g) {
      EXPECT_EQ(g.List1->count(), 13);
      g.List1->setCurrentRow(0);  // "10 KB"
      g.cmdOk->click();
    });
    f.cmdSetSize->click();
    frmGetFileSize::setRunner({});
    shown = f.lblFileSize->text();
    f.chkSearchForFileSize->setChecked(true);
    f.txtSearchSpec->setEditText("*.dat");
    f.cmdSearch->click();
    for (const auto &row : f.rows()) names << row.name;
  });
  QTest::keyClick(&w, Qt::Key_F4);
  frmFileFind::setRunner({});
  EXPECT_EQ(shown, "10   KB");
  EXPECT_EQ(w.settings().number(line::FileFindSizeLimit), 10000);
  EXPECT_EQ(names, QStringList{"small.dat"});
}

TEST_F(SeekerMainWindowTest, SearchUnderTheFileListStartsTheFileFinderOnTheFolder) {
  const QString finder = writeFile("suite/VH_Hunter/VH_Hunter", "#!/bin/sh\n");
  QFile::setPermissions(finder, QFile::permissions(finder) | QFileDevice::ExeOwner);
  setSuiteRootOverride(path("suite"));
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &p) {
    started << p;
    return true;
  });
  frmSeeker w;
  start(w, {root});
  w.selectFolder(path("corpus/letters"));
  w.cmdWindowsSearch->click();
  setProgramStarter({});
  setSuiteRootOverride(QString());
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(QFileInfo(started[0].program).fileName(), "VH_Hunter");
  EXPECT_EQ(started[0].arguments, QStringList{path("corpus/letters")});
}

TEST_F(SeekerMainWindowTest, FindFilesFromF4ListsSortsByValueAndSavesTheList) {
  writeFile("corpus/big.dat", QByteArray(20000, 'x'));
  writeFile("corpus/small.dat", QByteArray(900, 'x'));
  frmSeeker w;
  start(w, {root});
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // A name typed without an ending is saved as a list file.
  QString suffix;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    suffix = r.defaultSuffix;
    return path("found.lst");
  });
  int opened = 0;
  frmFileFind::setRunner([&](frmFileFind &f) {
    ++opened;
    f.txtSearchSpec->setEditText("*.dat");
    f.cmdSearch->click();
    ASSERT_EQ(f.rows().size(), 2);
    f.sortByColumn(3);  // first click: descending
    EXPECT_EQ(f.rows()[0].name, "big.dat");
    f.sortByColumn(3);
    EXPECT_EQ(f.rows()[0].name, "small.dat");
    EXPECT_EQ(f.ListView1->topLevelItem(1)->text(3), "20,000");
    f.cmdSaveToDisk->click();
    // One order for the list, whichever header is clicked: descending by
    // size, then a click on "Name" turns it to ascending.
    Q_EMIT f.ListView1->header()->sectionClicked(3);
    EXPECT_EQ(f.rows()[0].name, "big.dat");
    Q_EMIT f.ListView1->header()->sectionClicked(0);
    EXPECT_EQ(f.rows()[0].name, "big.dat") << "ascending by name";
    Q_EMIT f.ListView1->header()->sectionClicked(0);
    EXPECT_EQ(f.rows()[0].name, "small.dat");
    f.cmdFinish->click();
  });
  QTest::keyClick(w.txtSearchString, Qt::Key_F4);
  frmFileFind::setRunner({});
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(suffix, "lst");
  EXPECT_EQ(readFile("found.lst"), ("\r\nsmall.dat\t\t" + root + "/\r\nbig.dat\t\t" + root + "/\r\n").toUtf8());
  EXPECT_EQ(w.settings().text(line::FileFindTemplate), "*.dat");
}

// The switch for messages of file operations keeps the program's own
// housekeeping quiet; a list the user asked to save and that could not be
// written is said whatever it stands at, as nothing else shows it.
TEST_F(SeekerMainWindowTest, AListTheUserSavesAndThatCannotBeWrittenIsSaidWithTheSwitchOff) {
  writeFile("some/a.dat", "x");
  writeFile("blocker", "a file, not a folder");
  frmSeeker w;
  start(w, {path("some")});
  w.settings().set(line::ShowFileErrors, 0);
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path("blocker/found.lst"); });
  QStringList said;
  frmFileFind::setRunner([&](frmFileFind &f) {
    f.txtSearchSpec->setEditText("*.dat");
    f.cmdSearch->click();
    prompts().clear();
    f.cmdSaveToDisk->click();
    for (const auto &m : prompts().messages) said << m.text;
    f.cmdFinish->click();
  });
  w.mnuFileHunter->trigger();
  frmFileFind::setRunner({});
  setFileDialogHook({});
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].startsWith(QStringLiteral("Cannot save this file :"))) << said[0].toStdString();
  EXPECT_TRUE(said[0].contains(QStringLiteral("found.lst")));
}

TEST_F(SeekerMainWindowTest, FindFilesClipsAndSavesANameHoldingATabOrALineBreakWhole) {
  writeFile("odd/tab\tname.dat", "x");
  writeFile("odd/line\nend.dat", "x");
  writeFile("odd/plain.dat", "x");
  frmSeeker w;
  start(w, {path("odd")});
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path("odd.lst"); });
  QString clip;
  frmFileFind::setRunner([&](frmFileFind &f) {
    f.txtSearchSpec->setEditText("*.dat");
    f.cmdSearch->click();
    ASSERT_EQ(f.rows().size(), 3);
    f.ListView1->selectAll();
    f.cmdClip->click();
    clip = QApplication::clipboard()->text();
    prompts().clear();
    f.cmdSaveToDisk->click();
    f.cmdFinish->click();
  });
  w.mnuFileHunter->trigger();
  frmFileFind::setRunner({});
  setFileDialogHook({});
  // A line break first, then one line of three fields a row.
  const QStringList clipLines = clip.split(QStringLiteral("\r\n"));
  ASSERT_EQ(clipLines.size(), 5) << clip.toStdString();
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(clipLines[i].count(QLatin1Char('\t')), 2) << clipLines[i].toStdString();
  EXPECT_EQ(listFieldFromText(clipLines.join(QString())).count(QLatin1Char('\t')), 7);
  // Every row in the list file, each line its name, two tabs, its folder.
  const QStringList saved = QString::fromUtf8(readFile("odd.lst")).split(QStringLiteral("\r\n"));
  ASSERT_EQ(saved.size(), 5);
  QStringList names;
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(saved[i].count(QLatin1Char('\t')), 2) << saved[i].toStdString();
    names << listFieldFromText(saved[i].section(QLatin1Char('\t'), 0, 0));
  }
  names.sort();
  EXPECT_EQ(names, QStringList({"line\nend.dat", "plain.dat", "tab\tname.dat"}));
  EXPECT_TRUE(prompts().messages.isEmpty()) << "nothing left out";
}

TEST_F(SeekerMainWindowTest, FindFilesBrowsesFoldersInItsTreeAndViewsAFileOfTheOpenFolder) {
  writeSettings({{line::DesktopFontName, "Liberation Serif"}, {line::DesktopFontSize, "13"}});
  frmSeeker w;
  start(w, {root});
  QStringList listed, afterFolder, afterTemplate;
  QString treeAt, searchedIn;
  int found = -1;
  frmFileFind::setRunner([&](frmFileFind &f) {
    for (QWidget *box : std::initializer_list<QWidget *>{f.txtSearchSpec, f.filList, f.dirList, f.ListView1}) {
      EXPECT_EQ(box->font().family(), "Liberation Serif") << box->objectName().toStdString();
      EXPECT_EQ(box->font().pointSize(), 13) << box->objectName().toStdString();
    }
    treeAt = f.dirList->currentKey();
    for (int i = 0; i < f.filList->count(); ++i) listed << f.filList->item(i)->text();
    // A folder chosen in the tree is the open folder: its files are listed
    // and the search starts there.
    Q_EMIT f.dirList->folderChosen(path("corpus/notes"));
    for (int i = 0; i < f.filList->count(); ++i) afterFolder << f.filList->item(i)->text();
    f.txtSearchSpec->setEditText("*.log");
    for (int i = 0; i < f.filList->count(); ++i) afterTemplate << f.filList->item(i)->text();
    searchedIn = f.openFolderPath();
    f.cmdSearch->click();
    found = int(f.rows().size());
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 1);
    EXPECT_FALSE(f.ListView1->topLevelItem(0)->icon(0).isNull()) << "the row shows its type's icon";
    // A double click on a file of the open folder views it.
    ASSERT_EQ(f.filList->count(), 1);
    Q_EMIT f.filList->itemDoubleClicked(f.filList->item(0));
    f.cmdFinish->click();
  });
  w.mnuFileHunter->trigger();
  frmFileFind::setRunner({});
  EXPECT_EQ(treeAt, root);
  EXPECT_EQ(listed, QStringList{"readme.txt"});
  EXPECT_EQ(afterFolder, (QStringList{"old.log", "travel.txt"}));
  EXPECT_EQ(afterTemplate, QStringList{"old.log"});
  EXPECT_EQ(searchedIn, path("corpus/notes"));
  EXPECT_EQ(found, 1);
  EXPECT_EQ(halted, QStringList{"old.log@0"});
}

TEST_F(SeekerMainWindowTest, FindFilesCopyItemsWithoutASelectionSaysSoAndOpensNoCopyWindow) {
  frmSeeker w;
  start(w, {root});
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  int copyWindows = 0;
  frmCopyMove::setRunner([&](frmCopyMove &) { ++copyWindows; });
  QStringList said;
  frmFileFind::setRunner([&](frmFileFind &f) {
    f.txtSearchSpec->setEditText("*.txt");
    f.cmdSearch->click();
    ASSERT_GT(f.ListView1->topLevelItemCount(), 0);
    f.ListView1->clearSelection();
    prompts().clear();
    f.cmdCopyItems->click();
    for (const auto &m : prompts().messages) said << m.text;
    f.cmdFinish->click();
  });
  QTest::keyClick(w.txtSearchString, Qt::Key_F4);
  frmFileFind::setRunner({});
  frmCopyMove::setRunner({});
  EXPECT_EQ(said, QStringList({"No files have been selected !", "No items selected!"}));
  EXPECT_EQ(copyWindows, 0);
}

// A file deleted in the find window is no longer offered by the lists of
// the open folder, there and in the main window; the main window's current
// file stays current.
TEST_F(SeekerMainWindowTest, FindFilesDeletingAFileTakesItOutOfBothFolderLists) {
  writeSettings({{line::FileTemplates, "*.dat"}});
  writeFile("corpus/also.dat", "w");
  writeFile("corpus/gone.dat", "x");
  writeFile("corpus/kept.dat", "y");
  frmSeeker w;
  start(w, {root});
  w.selectFolder(path("corpus"));
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  auto names = [](const QListWidget *list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  };
  ASSERT_EQ(names(w.filList), QStringList({"also.dat", "gone.dat", "kept.dat"}));
  w.filList->setCurrentRow(2);
  QStringList before, after;
  frmFileFind::setRunner([&](frmFileFind &f) {
    f.txtSearchSpec->setEditText("gone.dat");
    before = names(f.filList);
    f.cmdSearch->click();
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 1);
    f.ListView1->topLevelItem(0)->setSelected(true);
    f.txtSearchSpec->setEditText("*.dat");
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(f.ListView1, Qt::Key_Delete);
    after = names(f.filList);
    f.cmdFinish->click();
  });
  QTest::keyClick(w.txtSearchString, Qt::Key_F4);
  frmFileFind::setRunner({});
  ASSERT_FALSE(QFile::exists(path("corpus/gone.dat")));
  EXPECT_EQ(before, QStringList{"gone.dat"});
  EXPECT_EQ(after, QStringList({"also.dat", "kept.dat"}));
  EXPECT_EQ(names(w.filList), QStringList({"also.dat", "kept.dat"}));
  ASSERT_TRUE(w.filList->currentItem());
  EXPECT_EQ(w.filList->currentItem()->text(), "kept.dat");
}

TEST_F(SeekerMainWindowTest, FindFilesTemplateBoxTakesItsWholeTextWhenEntered) {
  frmSeeker w;
  start(w, {root});
  QString selected;
  frmFileFind::setRunner([&](frmFileFind &f) {
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.txtSearchSpec->setEditText("*.log");
    f.txtPartOfName->setFocus();
    QTest::mouseClick(f.txtSearchSpec->lineEdit(), Qt::LeftButton);
    QCoreApplication::processEvents();
    selected = f.txtSearchSpec->lineEdit()->selectedText();
    f.cmdFinish->click();
  });
  w.mnuFileHunter->trigger();
  frmFileFind::setRunner({});
  EXPECT_EQ(selected, "*.log");
}

TEST_F(SeekerMainWindowTest, FindFilesCountsItsFindsInGroupsOfThousands) {
  for (int i = 0; i < 1001; ++i) writeFile(QStringLiteral("corpus/many/f%1.dat").arg(i), QByteArray());
  frmSeeker w;
  start(w, {root});
  QString count;
  frmFileFind::setRunner([&](frmFileFind &f) {
    f.txtSearchSpec->setEditText("*.dat");
    f.cmdSearch->click();
    count = f.lblCount->text();
    f.cmdFinish->click();
  });
  w.mnuFileHunter->trigger();
  frmFileFind::setRunner({});
  EXPECT_EQ(count, "1,001");
}

TEST_F(SeekerMainWindowTest, FindFilesInfoIsTheProgramsFormAndViewsTheFoundFile) {
  frmSeeker w;
  start(w, {root});
  QString name;
  bool survey = false;
  QStringList said;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    name = info.Text1->text();
    ASSERT_NE(info.cmdScan, nullptr);
    ASSERT_NE(info.cmdView, nullptr);
    survey = info.cmdScan->text() == "&Survey";
    prompts().clear();
    info.cmdScan->click();
    for (const auto &m : prompts().messages) said << m.text;
    info.cmdView->click();
  });
  frmFileFind::setRunner([&](frmFileFind &f) {
    f.txtSearchSpec->setEditText("*.log");
    f.cmdSearch->click();
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 1);
    f.ListView1->setCurrentItem(f.ListView1->topLevelItem(0));
    f.cmdInfo->click();
    f.cmdFinish->click();
  });
  w.mnuFileHunter->trigger();
  frmFileFind::setRunner({});
  frmTxtInfo::setRunner({});
  EXPECT_EQ(name, "old.log");
  EXPECT_TRUE(survey);
  EXPECT_EQ(said, QStringList{"This minor option in not available in the Varnholt suite."});
  EXPECT_EQ(halted, QStringList{"old.log@0"});
}

TEST_F(SeekerMainWindowTest, FileTemplatesSwitchingCollectingOffUnticksTheMainWindowsBox) {
  frmSeeker w;
  start(w, {root});
  w.chkJustCollectFileNames->setChecked(true);
  ASSERT_EQ(w.settings().number(line::JustCollectFileNames), 1);
  frmFileTemplates::setRunner([](frmFileTemplates &t) {
    EXPECT_TRUE(t.chkJustCollectFileNames->isChecked());
    t.chkJustCollectFileNames->click();
    t.cmdClose->click();
  });
  w.cmdFileTemplates->click();
  frmFileTemplates::setRunner({});
  EXPECT_EQ(w.settings().number(line::JustCollectFileNames), 0);
  EXPECT_FALSE(w.chkJustCollectFileNames->isChecked());
}

TEST_F(SeekerMainWindowTest, OptionsDateBoxesTakeTheColourOfTheMainLists) {
  // 0x00FFEEDD: red DD, green EE, blue FF.
  writeSettings({{line::ListColour, QString::number(0xFFEEDD)}});
  frmSeeker w;
  start(w, {root});
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QList<QColor> backs;
  bool fixedBorder = false;
  frmOptions::setRunner([&](frmOptions &o) {
    for (QComboBox *c : {o.lstMonths, o.lstDays, o.lstYears}) backs << c->palette().color(QPalette::Base);
    o.show();
    fixedBorder = o.minimumSize() == o.maximumSize();
    o.cmdExit->click();
  });
  QTest::keyClick(w.txtSearchString, Qt::Key_F3);
  frmOptions::setRunner({});
  EXPECT_EQ(backs, QList<QColor>(3, QColor(0xDD, 0xEE, 0xFF)));
  EXPECT_TRUE(fixedBorder);
}

TEST_F(SeekerMainWindowTest, TheFileTemplatesWindowHasAFixedBorder) {
  frmSeeker w;
  start(w, {root});
  bool fixedBorder = false;
  frmFileTemplates::setRunner([&](frmFileTemplates &t) {
    t.show();
    fixedBorder = t.minimumSize() == t.maximumSize();
    t.cmdClose->click();
  });
  w.cmdFileTemplates->click();
  frmFileTemplates::setRunner({});
  EXPECT_TRUE(fixedBorder);
}

TEST_F(SeekerMainWindowTest, ToolBarButtonsReachTheirCommands) {
  frmSeeker w;
  start(w, {root});
  w.show();
  int clocks = 0;
  frmShowTimer::setRunner([&](frmShowTimer &) { ++clocks; });
  w.cmdClock->click();
  EXPECT_EQ(clocks, 1);
  w.selectFolder(path("corpus/letters"));
  w.filList->setCurrentRow(0);
  w.cmdViewCurrFile->click();
  EXPECT_EQ(halted, QStringList({"1901.txt@0"}));
  w.showMaximized();
  w.cmdCentreOnScreen->click();
  EXPECT_FALSE(w.isMaximized());
  const std::optional<TwipsRect> area = workAreaOf(&w);
  ASSERT_TRUE(area.has_value());
  const TwipsRect place = placementOf(&w);
  EXPECT_NEAR(place.width, area->width * 95 / 100, 40);
  EXPECT_NEAR(place.left, area->left + (area->width - place.width) / 2, 40);
}

TEST_F(SeekerMainWindowTest, TheSideBarRunsItsRowsAndItsWidthStepsRoundFromTheViewMenu) {
  frmSeeker w;
  start(w, {root});
  w.show();
  w.resize(1200, 680);  // room for the side bar beside the search's controls
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  ASSERT_TRUE(w.iGridListBar->isVisible());
  // Half a screen has no room for it: it gives way, and comes back.
  w.resize(w.minimumWidth(), 680);
  EXPECT_FALSE(w.iGridListBar->isVisible());
  w.resize(1200, 680);
  ASSERT_TRUE(w.iGridListBar->isVisible());
  QStringList captions;
  for (int i = 0; i < w.iGridListBar->count(); ++i) captions << w.iGridListBar->item(i)->text();
  EXPECT_EQ(captions, QStringList({"Word Processor", "Text Tool", "Find Files", "Windows Explorer", "Your Browser",
                                   "Desktop", "Exit program"}));
  EXPECT_EQ(w.iGridListBar->currentRow(), 0);
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &u) {
    opened << u;
    return true;
  });
  QStringList started;
  setProgramStarter([&](const ProgramStart &p) {
    started << QFileInfo(p.program).fileName();
    return true;
  });
  w.selectFolder(path("corpus/letters"));
  w.iGridListBar->setFocus();
  w.iGridListBar->setCurrentRow(3);
  QTest::keyClick(w.iGridListBar, Qt::Key_Return);  // "Windows Explorer"
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(QDir::cleanPath(opened[0].toLocalFile()), path("corpus/letters"));
  EXPECT_EQ(w.iGridListBar->currentRow(), 3) << "the row stays current";
  prompts().clear();
  QTest::keyClick(w.iGridListBar, Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This minor option in not available in the Varnholt suite.");
  // "Find Files" starts the file finder, or names it where it is not installed.
  prompts().clear();
  w.iGridListBar->setCurrentRow(2);
  QTest::keyClick(w.iGridListBar, Qt::Key_Space);
  EXPECT_TRUE(started.contains("VH_Hunter") ||
              (!prompts().messages.isEmpty() && prompts().messages[0].text.contains("VH_Hunter")));

  // "Set Dock&strip width" (Shift+F7): 2000 twips, then on round to the
  // standard width, which is said once.
  const int standard = pixelsToTwips(150);
  EXPECT_EQ(w.sideBarWidthTwips(), standard);
  QAction *dock = w.findChild<QAction *>("mnuView_Dockstrip");
  ASSERT_NE(dock, nullptr);
  prompts().clear();
  dock->trigger();
  EXPECT_EQ(w.sideBarWidthTwips(), 2000);
  EXPECT_EQ(w.iGridListBar->width(), twipsToPixels(2000));
  EXPECT_EQ(w.settings().number(line::SideBarStep), 1);
  for (int i = 0; i < 6; ++i) dock->trigger();
  EXPECT_EQ(w.sideBarWidthTwips(), standard);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral(" %1 is the standard width of the Dockstrip.\r\n\r\n"
                                                       "However, you may need to widen it if a vertical scroll bar is visible.")
                                            .arg(standard));
  setUrlOpener({});
  setProgramStarter({});
}

TEST_F(SeekerMainWindowTest, TheFocusRingVisitsItsNinePlacesAndTheListsOpenTheExplorerOnTheFirstDrive) {
  frmSeeker w;
  start(w, {root});
  w.show();
  w.resize(1200, 680);  // room for the side bar beside the search's controls
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.txtSearchString->setFocus();
  QList<QWidget *> visited;
  for (int i = 0; i < 9; ++i) {
    QWidget *at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    if (i % 2 == 0)
      QTest::keyClick(at, Qt::Key_X, Qt::AltModifier);
    else
      QTest::keyClick(at, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    visited << QApplication::focusWidget();
  }
  const QList<QWidget *> ring{w.txtReplaceString, w.txtFileTemplates, w.TreeView1,         w.filList,
                              w.txtTreeDirectory, w.txtNamesOfFinds,  w.lstFilesForSearch, w.iGridListBar,
                              w.txtSearchString};
  EXPECT_EQ(visited, ring);
  // A hidden side bar is passed over.
  w.iGridListBar->hide();
  for (int i = 0; i < 7; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), w.lstFilesForSearch);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), w.txtSearchString);

  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &u) {
    opened << u;
    return true;
  });
  QTest::keyClick(w.filList, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
  setUrlOpener({});
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toLocalFile(), "/");
}

TEST_F(SeekerMainWindowTest, SpecialPutsTheChosenCodeIntoTheReplaceBox) {
  frmSeeker w;
  start(w, {root});
  w.txtReplaceString->setText("ab");
  w.txtReplaceString->setCursorPosition(1);
  frmSpecial::setRunner([](frmSpecial &s) {
    EXPECT_EQ(s.lstSpecial->count(), 5);
    EXPECT_FALSE(s.cmdEndMarker->isVisibleTo(&s));
    auto *frame = s.findChild<QGroupBox *>("frameSpecial");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->title(), "Add a special character to the find/replace string");
    EXPECT_EQ(s.lstSpecial->font().family(), "Courier New");
    EXPECT_TRUE(s.cmdFind->isDefault());
    s.lstSpecial->setCurrentRow(3);
    s.cmdReplace->click();
  });
  w.cmdSpecial->click();
  frmSpecial::setRunner({});
  EXPECT_EQ(w.txtReplaceString->text(), "a^vtb");
}

// A line-end code put into the search string from the Special window finds
// the line end, whichever kind the file has.
TEST_F(SeekerMainWindowTest, ALineEndCodeFromSpecialFindsTheLineEndOfTheFiles) {
  writeFile("corpus/lines/crlf.txt", "full of ships.\r\nThe harbour");
  writeFile("corpus/lines/lf.txt", "ships.\nThe harbour");
  writeFile("corpus/lines/none.txt", "ships. The harbour");
  writeSettings({{line::FileTemplates, "*.txt"}});
  frmSeeker w;
  start(w, {path("corpus/lines")});
  w.txtSearchString->setText("ships.The");
  w.txtSearchString->setCursorPosition(6);
  frmSpecial::setRunner([](frmSpecial &s) {
    s.lstSpecial->setCurrentRow(0);  // " Hard line end (CR + LF)"
    s.cmdFind->click();
  });
  w.cmdSpecial->click();
  frmSpecial::setRunner({});
  EXPECT_EQ(w.txtSearchString->text(), "ships.^pThe");
  w.mnuStartSearch->trigger();
  rows.sort();
  EXPECT_EQ(rows, QStringList({"crlf.txt@9", "lf.txt@1"}));
}

TEST_F(SeekerMainWindowTest, TheViewMenuSetsListColoursAndStepsTheInputFrame) {
  writeSettings({{line::ListColour, "255"}, {line::InputFrameWidth, "6212"}});
  frmSeeker w;
  start(w, {root});
  std::optional<QColor> answer;
  setColourDialog([&](QWidget *, const QColor &, bool) { return answer; });
  QAction *colour = w.findChild<QAction *>("mnuOptions_DriveColour");
  ASSERT_NE(colour, nullptr);
  colour->trigger();  // cancelled
  EXPECT_EQ(w.settings().number(line::ListColour), 255);
  answer = QColor(Qt::black);
  colour->trigger();
  EXPECT_EQ(w.settings().number(line::ListColour), 255) << "black changes nothing";
  answer = QColor(0, 128, 0);
  colour->trigger();
  EXPECT_EQ(w.settings().number(line::ListColour), 0x008000);
  setColourDialog(nullptr);
  w.mnuInputWindowLess->trigger();
  EXPECT_EQ(w.settings().number(line::InputFrameWidth), 5212);
  w.cmdInputWindowMore->click();
  w.cmdInputWindowMore->click();
  EXPECT_EQ(w.settings().number(line::InputFrameWidth), 7212);
}

// A width of settings line 186 out of its bounds is the narrowest, and
// each step of the input-window commands widens or narrows the frame.
TEST_F(SeekerMainWindowTest, TheInputFrameTakesItsStoredWidthWithinItsBounds) {
  auto shownWith = [&](const QString &stored) {
    writeSettings({{line::StartFolder, root}, {line::InputFrameWidth, stored}});
    auto w = std::make_unique<frmSeeker>();
    start(*w, {});
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->resize(1600, 900);
    QCoreApplication::processEvents();
    return w;
  };
  auto frameWidthFor = [&](const QString &stored) { return shownWith(stored)->Frame1->width(); };
  const int narrowest = frameWidthFor("4212");
  EXPECT_EQ(frameWidthFor("3000"), narrowest);
  EXPECT_EQ(frameWidthFor("13000"), narrowest);
  EXPECT_EQ(frameWidthFor("0"), narrowest);
  const int wider = frameWidthFor("5212");
  EXPECT_GT(wider, narrowest);
  EXPECT_GT(frameWidthFor("6212") - wider, 0);

  const std::unique_ptr<frmSeeker> w = shownWith("6212");
  const int before = w->Frame1->width();
  w->cmdInputWindowLess->click();
  EXPECT_LT(w->Frame1->width(), before) << "the step shows";
  w->mnuInputWindowMore->trigger();
  EXPECT_EQ(w->Frame1->width(), before);
}

// Never placed before, the window opens near the work area's top left
// corner at the least size that shows its controls whole.
TEST_F(SeekerMainWindowTest, NeverPlacedTheWindowOpensAtTheWorkAreasCornerAtItsLeastSize) {
  writeSettings({{line::StartFolder, root}});
  frmSeeker w;
  start(w, {});
  const std::optional<TwipsRect> area = workAreaOf(&w);
  ASSERT_TRUE(area);
  const TwipsRect place = placementOf(&w);
  EXPECT_EQ(place.left, area->left + 300);
  EXPECT_EQ(place.top, area->top + 300);
  EXPECT_EQ(w.size(), w.size().expandedTo(w.minimumSizeHint()));
  EXPECT_LE(w.width(), std::max(twipsToPixels(4800), w.minimumSizeHint().width()));
  EXPECT_LE(w.height(), std::max(twipsToPixels(3200), w.minimumSizeHint().height()));
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(test::layoutProblemsAt(&w, w.size()), QStringList());
}

TEST_F(SeekerMainWindowTest, F1ShowsTheHelpTextBesideItsTopics) {
  // The help text the build lays beside the program.
  const QString shipped = QStringLiteral(VH_PROJECT_DIR "/find_text/VH_Seeker_Help.rtf");
  ASSERT_TRUE(QFile::copy(shipped, path("VH_Seeker_Help.rtf")));
  frmSeeker w;
  start(w, {root});
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QStringList topics;
  bool findAndNext = false;
  frmTreeHelp::setRunner([&](frmTreeHelp &h) {
    for (int i = 0; i < h.tvTopics->topLevelItemCount(); ++i) topics << h.tvTopics->topLevelItem(i)->text(0);
    findAndNext = h.cmdFind && h.cmdNext && h.cmdFind->text() == "&Find" && h.cmdNext->text() == "&Next";
  });
  prompts().clear();
  QTest::keyClick(w.txtSearchString, Qt::Key_F1);
  frmTreeHelp::setRunner({});
  ASSERT_GE(topics.size(), 5);
  EXPECT_EQ(topics[0], "Searching");
  EXPECT_TRUE(topics.contains("Locating strings with wildcards"));
  EXPECT_TRUE(findAndNext);
  EXPECT_TRUE(prompts().messages.isEmpty()) << "the shipped help text has its markers";
  // Without the file the missing path is named.
  QFile::remove(path("VH_Seeker_Help.rtf"));
  prompts().clear();
  w.cmdHelp->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
}

// The help opens over the main window but inside the screen, its nodes
// marked with the book pictures beside the program.
TEST_F(SeekerMainWindowTest, TheHelpWindowStaysOnTheScreenAndMarksItsNodesWithTheBooks) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(VH_PROJECT_DIR "/find_text/VH_Seeker_Help.rtf"), path("VH_Seeker_Help.rtf")));
  QImage book(16, 16, QImage::Format_RGB32);
  book.fill(Qt::darkRed);
  ASSERT_TRUE(book.save(path("BK_CLOSE.BMP")));
  book.fill(Qt::darkGreen);
  ASSERT_TRUE(book.save(path("BK_OPEN.BMP")));
  frmSeeker w;
  start(w, {root});
  w.show();
  const QRect area = w.screen()->availableGeometry();
  // The main window's middle near the right edge of the screen.
  w.setGeometry(area.right() - 150, area.top() + 40, 300, 300);
  QRect help;
  int nodes = 0, marked = 0;
  frmTreeHelp::setRunner([&](frmTreeHelp &h) {
    help = h.geometry();
    for (QTreeWidgetItemIterator it(h.tvTopics); *it; ++it) {
      ++nodes;
      if (!(*it)->icon(0).isNull()) ++marked;
    }
  });
  w.mnuHelp->trigger();
  frmTreeHelp::setRunner({});
  EXPECT_TRUE(area.contains(help)) << help.x() << "," << help.y() << " " << help.width() << "x" << help.height();
  ASSERT_GT(nodes, 0);
  EXPECT_EQ(marked, nodes);
}

TEST_F(SeekerMainWindowTest, CancelledSectionsWindowKeepsTheTextsAndTheMode) {
  frmSeeker w;
  start(w, {root});
  frmReplaceSections::setRunner([&](frmReplaceSections &s) {
    s.txtSectionToFind->setPlainText("keep me");
    s.cmdCloseReplaceSections->click();
  });
  w.cmdReplaceSections->click();
  frmReplaceSections::setRunner({});
  EXPECT_FALSE(w.sectionsMode);
  EXPECT_EQ(w.sectionToFind, "keep me");
  EXPECT_EQ(findsShown, 0);
}

TEST_F(SeekerMainWindowTest, TheSectionsWindowsConfirmBoxIsTheMainWindowsEvenWhenCancelled) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::ConfirmReplacements, " 1"}});
  frmSeeker w;
  start(w, {root});
  ASSERT_TRUE(w.chkAndConfirm->isChecked());
  // As the sections window leaves it after an earlier "Proceed".
  w.sectionsMode = true;
  w.sectionToFind = "harbour";
  w.sectionToReplace = "port";
  frmReplaceSections::setRunner([&](frmReplaceSections &s) {
    s.chkAndConfirm->setChecked(false);
    s.cmdCloseReplaceSections->click();
  });
  w.cmdReplaceSections->click();
  frmReplaceSections::setRunner({});
  EXPECT_EQ(w.settings().number(line::ConfirmReplacements), 0);
  EXPECT_FALSE(w.chkAndConfirm->isChecked()) << "one switch, shown alike in both windows";
  // The next start knows the sections would go without confirmation.
  prompts().clear();
  w.cmdStart->click();  // No is the default answer
  ASSERT_GE(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "You are about to replace sections of text\t\r\nwithout confirmation.\r\n\r\nDo you wish to proceed ?");
  EXPECT_EQ(readFile("corpus/readme.txt"), "A corpus about a harbour town.");
}

TEST_F(SeekerMainWindowTest, ReplacingNeedsAStringToFind) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::DoReplace, " 1"}, {line::ConfirmReplacements, " 1"}});
  frmSeeker w;
  start(w, {root});
  w.txtSearchString->clear();
  w.cmdStart->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "The string to find is empty: there is nothing to replace.");
  EXPECT_EQ(findsShown, 0);
}

TEST_F(SeekerMainWindowTest, OptionBoxesAreCoupled) {
  frmSeeker w;
  start(w, {root});
  w.chkJustCollectFileNames->setChecked(true);
  w.chkHaltAtFinds->setChecked(true);
  EXPECT_FALSE(w.chkJustCollectFileNames->isChecked());
  EXPECT_EQ(w.settings().number(line::JustCollectFileNames), 0);
  w.chkDoReplace->setChecked(true);
  w.chkJustCollectFileNames->setChecked(true);
  EXPECT_FALSE(w.chkHaltAtFinds->isChecked());
  EXPECT_FALSE(w.chkDoReplace->isChecked());
  w.chkAndConfirm->setChecked(true);
  EXPECT_TRUE(w.chkHaltAtFinds->isChecked());
  EXPECT_EQ(w.settings().number(line::HaltAtFinds), 1);
  w.chkDoReplace->setChecked(true);
  w.chkAndConfirm->setChecked(false);
  EXPECT_FALSE(w.chkDoReplace->isChecked());
  EXPECT_EQ(w.settings().number(line::DoReplace), 0);
}

TEST_F(SeekerMainWindowTest, TheTreeChoosesTheFolder) {
  writeSettings({{line::FileTemplates, "*.*"}});
  frmSeeker w;
  start(w, {root});
  ASSERT_TRUE(w.TreeView1->SetTreePath(path("corpus/notes")));
  Q_EMIT w.TreeView1->folderChosen(path("corpus/notes"));
  EXPECT_EQ(w.txtTreeDirectory->text(), path("corpus/notes"));
  EXPECT_EQ(w.filList->count(), 2);
  w.txtFileTemplates->setText("*.log");
  EXPECT_EQ(w.filList->count(), 1);
  EXPECT_EQ(w.settings().text(line::FileTemplates), "*.log");
}

TEST_F(SeekerMainWindowTest, EnterAnywhereIsTheStartButtonsButOnAButton) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::SearchString, "harbour"}});
  frmSeeker w;
  start(w, {root});
  // The templates box and a check box pass Enter on to the start button.
  QTest::keyClick(w.txtFileTemplates, Qt::Key_Return);
  EXPECT_EQ(findsShown, 1);
  QTest::keyClick(w.chkCaseSensitive, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(findsShown, 2);
  // One Enter in the search box, one search.
  QTest::keyClick(w.txtSearchString, Qt::Key_Return);
  EXPECT_EQ(findsShown, 3);
  // With Shift nothing starts.
  QTest::keyClick(w.txtSearchString, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(findsShown, 3);
  // Enter on a button presses that button.
  prompts().clear();
  QTest::keyClick(w.cmdClear, Qt::Key_Return);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Empty list on right of files?");
  EXPECT_EQ(findsShown, 3);
}

TEST_F(SeekerMainWindowTest, OnlyTheStartFolderWhenItsLineIsAnythingButZero) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::OnlySearchCurrentDir, "2"}});
  frmSeeker w;
  start(w, {root});
  ASSERT_TRUE(w.chkOnlySearchCurDir->isChecked());
  w.txtSearchString->setText("harbour");
  w.cmdStart->click();
  EXPECT_EQ(rows, QStringList({"readme.txt@18"}));
  EXPECT_EQ(w.lastOutcome().foldersSearched, 3) << "every folder is still walked";
}

TEST_F(SeekerMainWindowTest, ListColourAndDesktopFontFromTheSettings) {
  writeSettings({{line::ListColour, "16711680"},  // &H00FF0000: blue
                 {line::DesktopFontName, "Liberation Serif"},
                 {line::DesktopFontSize, " 11"}});
  frmSeeker w;
  start(w, {root});
  for (QWidget *box : std::initializer_list<QWidget *>{w.filList, w.txtSearchString, w.txtTreeDirectory,
                                                       w.lstFilesForSearch, w.txtFilesWithFinds}) {
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0, 0, 255)) << qPrintable(box->objectName());
  }
  for (QWidget *box : std::initializer_list<QWidget *>{w.filList, w.txtSearchString, w.txtFileTemplates,
                                                       w.TreeView1}) {
    EXPECT_EQ(box->font().family(), "Liberation Serif") << qPrintable(box->objectName());
    EXPECT_EQ(box->font().pointSize(), 11) << qPrintable(box->objectName());
  }
  // A file that never chose a colour (0) keeps the boxes' own.
  writeSettings({});
  frmSeeker plain;
  start(plain, {root});
  EXPECT_EQ(plain.filList->palette().color(QPalette::Base), colourFromValue(0x00F7FFFF));
}

TEST_F(SeekerMainWindowTest, BackFromItsWindowsTheSearchBoxHasTheFocus) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  frmSeeker w;
  start(w, {root});
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.filList->setFocus();
  ASSERT_TRUE(w.filList->hasFocus());
  // Both tool buttons show the finds list.
  w.cmdScanInformation->click();
  EXPECT_EQ(findsShown, 1);
  EXPECT_TRUE(w.txtSearchString->hasFocus());
  // A window that closes with 99 leaves the focus where it was.
  w.filList->setFocus();
  onFinds = [&](frmShowFinds &) { w.modalAnswer = 99; };
  w.cmdSearchResults->click();
  EXPECT_EQ(findsShown, 2);
  EXPECT_TRUE(w.filList->hasFocus());
  EXPECT_EQ(w.modalAnswer, 0);
  // The menu's information on the last search.
  QString title;
  frmShowText::setRunner([&](frmShowText &t) { title = t.windowTitle(); });
  w.mnuSearchInformation->trigger();
  EXPECT_EQ(title, "Information on last search");
  EXPECT_TRUE(w.txtSearchString->hasFocus());
}

TEST_F(SeekerMainWindowTest, TheFindsListsF12ShowsTheClock) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::SearchString, "harbour"}});
  frmSeeker w;
  start(w, {root});
  int clocks = 0;
  frmShowTimer::setRunner([&](frmShowTimer &) { ++clocks; });
  onFinds = [&](frmShowFinds &f) { QTest::keyClick(f.ListView1, Qt::Key_F12); };
  w.cmdStart->click();
  EXPECT_EQ(findsShown, 1);
  EXPECT_EQ(clocks, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(SeekerMainWindowTest, ProgramWindowSizeFromTheMiscellaneousMenuPlacesTheWindow) {
  writeSettings({{line::StartFolder, root}});
  frmSeeker w;
  start(w, {});
  w.show();
  int percents = 0;
  frmWindowSize::setRunner([&](frmWindowSize &d) {
    percents = d.lstSize->count();
    d.lstPosition->setCurrentRow(3);  // " Vertical half, right"
    d.cmdPosition->click();
  });
  ASSERT_NE(w.mnuProgramWindowSize, nullptr);
  EXPECT_EQ(w.mnuProgramWindowSize->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F2")));
  w.mnuProgramWindowSize->trigger();
  frmWindowSize::setRunner({});
  EXPECT_EQ(percents, 9);
  const std::optional<TwipsRect> area = workAreaOf(&w);
  ASSERT_TRUE(area);
  // The right half, or, where the window's least width is more than half
  // the screen, as far right as it goes without running past the edge.
  const TwipsRect placed = placementOf(&w);
  EXPECT_NEAR(placed.left, std::max(area->left, std::min(area->left + area->width / 2, area->left + area->width - placed.width)), 30);
  EXPECT_LE(placed.left + placed.width, area->left + area->width + 30);
  EXPECT_EQ(w.settings().number(163), 3);
  // Cancel leaves the window where it is.
  const TwipsRect before = placementOf(&w);
  frmWindowSize::setRunner([](frmWindowSize &d) { d.cmdCancel->click(); });
  w.mnuProgramWindowSize->trigger();
  frmWindowSize::setRunner({});
  EXPECT_EQ(placementOf(&w), before);
}

}  // namespace
}  // namespace vh::seeker
