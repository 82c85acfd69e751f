#include "task_launcher/chore_board_window.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "common/core/about_box.h"
#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/launcher.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/system/units.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/input_box.h"
#include "common/core/custom_programs_panel.h"
#include "common/file_dialogs/program_locations_window.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/text_windows/wallpaper_window.h"
#include "task_launcher/launcher_routines.h"
#include "task_launcher/launcher_settings.h"

namespace vh::chore {
namespace {

class ChoreBoardTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    settings() = LauncherSettings();
    setProgramStarter([this](const ProgramStart &s) {
      started.append(s);
      return true;
    });
    setOfficeSuiteLookup([] { return QString(); });
    setDriveTableOverride(fakeDrives("C"));
  }
  void TearDown() override {
    window.reset();
    setProgramStarter({});
    setOfficeSuiteLookup({});
    setFontDialog(nullptr);
    setColourDialog(nullptr);
    setInputBoxButtons({});
    frmAbout::setRunner(nullptr);
    frmChooseSkin::setRunner(nullptr);
    frmAbout::setPreparer(nullptr);
    setInputBoxPreparer({});
    setInputPresenter({});
    settings() = LauncherSettings();
    ProgramFolderTest::TearDown();
  }
  // 39 lines, the given ones set, numbers 0 and texts empty otherwise.
  void writeSettings(std::initializer_list<std::pair<int, QString>> set) {
    LauncherSettings s;
    for (const auto &[l, v] : set) s.set(l, v);
    writeFile("Chore_Board.ini", s.serialize());
  }
  void writeBarSettings() {
    writeSettings({{line::MainTop, "1500"}, {line::MainLeft, "900"}, {line::LinkImageSize, "480"},
                   {line::ShowLinkBar, "1"}, {line::LinkBarWidth, "16320"}});
  }
  frmMain &start() {
    window = std::make_unique<frmMain>();
    window->startUp();
    window->show();
    return *window;
  }
  QAction *action(const QString &caption) {
    QAction *a = window->menus().action(caption);
    EXPECT_NE(a, nullptr) << caption.toStdString();
    return a;
  }
  void choose(const QString &caption) {
    if (QAction *a = action(caption)) a->trigger();
  }
  // A size in twips as the screen shows it: whole pixels.
  static int onScreen(int twips) { return pixelsToTwips(twipsToPixels(twips)); }
  static void click(QWidget *w) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
  }
  std::unique_ptr<frmMain> window;
  QList<ProgramStart> started;
};

TEST_F(ChoreBoardTest, FirstStartWithoutSettingsShowsTheMenuStripAndWritesAFullFile) {
  frmMain &w = start();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("Chore_Board.ini")));
  EXPECT_EQ(w.windowTitle(), "Chore Board");
  EXPECT_FALSE(w.Picture1->isVisible());
  const TwipsRect place = w.placeTwips();
  EXPECT_EQ(place.height, kBarHiddenHeight);
  const TwipsRect area = w.workAreaTwips();
  if (area.width >= kBarHiddenWidth) {
    EXPECT_EQ(place.width, kBarHiddenWidth);
    EXPECT_EQ(place.left, onScreen(area.left + kMainWindowMargin));
  } else {
    // Too wide for the screen: the work area less the margin on both sides.
    EXPECT_NEAR(place.width, area.width - 2 * kMainWindowMargin, kTwipsPerPixel);
    EXPECT_NEAR(place.left, area.left + kMainWindowMargin, kTwipsPerPixel);
  }
  EXPECT_EQ(w.imgLink[0]->width(), 0);
  EXPECT_EQ(settings().text(line::SkinFile), QDir(folder()).filePath("Skin_Alba.bmp"));
  w.close();
  const QByteArray written = readFile("Chore_Board.ini");
  EXPECT_EQ(written.count("\r\n"), kSettingsLines);
  EXPECT_TRUE(written.contains("\r\n16252927\r\n"));  // the window's back colour, line 12
}

// A settings file that cannot be written at exit keeps the old one, and the
// launcher says so in its own words.
TEST_F(ChoreBoardTest, ASettingsFileThatCannotBeWrittenAtExitIsKeptAndToldOf) {
  writeBarSettings();
  const QByteArray before = readFile("Chore_Board.ini");
  frmMain &w = start();
  prompts().clear();
  {
    const test::WriteLimit limit(16);
    ASSERT_TRUE(limit.active());
    w.close();
  }
  EXPECT_EQ(readFile("Chore_Board.ini"), before);
  ASSERT_EQ(prompts().messages.size(), 1);
  const QString text = prompts().messages[0].text;
  EXPECT_TRUE(text.startsWith("Cannot save this file :\r\n\r\n" + path("Chore_Board.ini") +
                              "\r\n\r\nThe error was probably triggered for the following reason : \r\n\r\n\""))
      << text.toStdString();
  EXPECT_TRUE(text.endsWith("\"\r\n")) << text.toStdString();
}

// A settings file whose editor dropped the last line end: that line is a
// setting like the others, and the exit writes it back, not an empty one.
TEST_F(ChoreBoardTest, ALastSettingsLineWithoutItsLineEndIsReadAndKept) {
  const QString list = QStringLiteral("/home/kü/Meine Programme.lst");
  LauncherSettings s;
  s.set(line::CustomListFile, list);
  const QByteArray whole = s.serialize();
  // Lines 1 to 28, the 28th without its CR LF.
  qsizetype end = -1;
  for (int i = 0; i < line::CustomListFile; ++i) end = whole.indexOf("\r\n", end + 1);
  QByteArray cut = whole.left(end);
  ASSERT_TRUE(cut.endsWith(list.toLatin1()));
  writeFile("Chore_Board.ini", cut);
  frmMain &w = start();
  EXPECT_EQ(settings().text(line::CustomListFile), list);
  w.close();
  const QList<QByteArray> lines = readFile("Chore_Board.ini").split('\n');
  ASSERT_GE(lines.size(), line::CustomListFile);
  EXPECT_EQ(lines[line::CustomListFile - 1].trimmed(), list.toLatin1());
}

// After a first start no width of the link bar was ever kept: "&Icons"
// must not give the strip no width, which would take it off the screen.
TEST_F(ChoreBoardTest, IconsAfterAFirstStartKeepTheStripOnTheScreen) {
  frmMain &w = start();
  ASSERT_EQ(settings().number(line::LinkBarWidth), 0);
  const int hiddenWidth = w.placeTwips().width;
  choose("&Icons");
  EXPECT_EQ(settings().number(line::ShowLinkBar), 1);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.testAttribute(Qt::WA_OutsideWSRange));
  EXPECT_EQ(w.placeTwips().width, hiddenWidth);
  // The width the bar now has is the one it comes back with.
  EXPECT_EQ(settings().number(line::LinkBarWidth), hiddenWidth);
  choose("&Icons");
  choose("&Icons");
  EXPECT_EQ(w.placeTwips().width, hiddenWidth);
}

// On a first start with the shipped settings every link's name fits its
// picture in letters that read.
TEST_F(ChoreBoardTest, TheShippedLinkPicturesHoldTheirNamesInLettersThatRead) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(VH_SOURCE_DIR "/Chore_Board.ini"), path(QStringLiteral("Chore_Board.ini"))));
  frmMain &w = start();
  for (const LinkImage *link : w.imgLink) {
    const QString name = LinkImage::captionText(link->toolTip());
    const LinkImage::Caption caption = LinkImage::captionFor(link->font(), link->size(), name);
    EXPECT_GE(caption.font.pixelSize(), LinkImage::kReadableCaptionPixels) << link->toolTip().toStdString();
    EXPECT_GE(caption.squeeze, 0.75) << link->toolTip().toStdString();
    // Written narrowed, the name fits inside the picture's edge.
    const QRect box(0, 0, int((link->width() - 2) / caption.squeeze), link->height() - 2);
    EXPECT_TRUE(
        box.contains(QFontMetrics(caption.font).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, name)))
        << link->toolTip().toStdString() << " in " << link->width() << " pixels";
  }
}

TEST_F(ChoreBoardTest, LinkBarSizesAndDocksFromItsMenuCommands) {
  writeBarSettings();
  frmMain &w = start();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(w.Picture1->isVisible());
  EXPECT_EQ(w.imgLink[0]->width(), twipsToPixels(480));
  EXPECT_EQ(w.placeTwips().height, onScreen(barShownHeight(480)));
  for (int i = 0; i < kLinkCount; ++i)
    EXPECT_EQ(w.imgLink[size_t(i)]->toolTip(), QString::fromLatin1(linkTable()[size_t(i)].tooltip));

  choose("&Increase image size");
  EXPECT_EQ(settings().number(line::LinkImageSize), 520);
  EXPECT_EQ(w.imgLink[0]->width(), twipsToPixels(520));
  EXPECT_EQ(w.placeTwips().height, onScreen(sizedWindowHeight(520)));
  choose("&Decrease image size");
  choose("&Decrease image size");
  EXPECT_EQ(settings().number(line::LinkImageSize), 440);

  // The links share the inner width evenly.
  const int inner = w.width() * kTwipsPerPixel;
  EXPECT_EQ(w.imgLink[5]->x() + w.Picture1->x(), twipsToPixels(int(linkLeft(5, inner))));

  // Started below the work area's top, the strip goes there first, then
  // to the bottom and back.
  const TwipsRect area = w.workAreaTwips();
  EXPECT_FALSE(w.dockedAtTop());
  choose("Top/&bottom");
  EXPECT_EQ(w.placeTwips().top, area.top);
  choose("Top/&bottom");
  EXPECT_EQ(pixelsToTwips(w.frameGeometry().bottom() + 1), area.top + area.height);
  choose("Top/&bottom");
  EXPECT_EQ(w.placeTwips().top, area.top);

  // Hiding and showing the bar restores the width the bar had.
  w.resize(900, w.height());
  const int whole = w.frameGeometry().width();  // the frame included
  EXPECT_EQ(settings().number(line::LinkBarWidth), whole * kTwipsPerPixel);
  choose("&Icons");
  EXPECT_EQ(settings().number(line::ShowLinkBar), 0);
  EXPECT_FALSE(w.Picture1->isVisible());
  EXPECT_EQ(w.placeTwips().height, onScreen(kBarHiddenHeight));
  EXPECT_EQ(w.placeTwips().top, area.top);
  w.resize(700, w.height());
  EXPECT_EQ(settings().number(line::LinkBarWidth), whole * kTwipsPerPixel);
  choose("&Icons");
  EXPECT_TRUE(w.Picture1->isVisible());
  EXPECT_EQ(w.width(), 900);

  choose("Use screen &width");
  EXPECT_EQ(w.placeTwips().left, area.left);
  EXPECT_EQ(w.placeTwips().width, area.width);
  EXPECT_EQ(settings().number(line::LinkBarWidth), area.width);

  w.close();
  LauncherSettings reread;
  reread.SettingsPath = path("Chore_Board.ini");
  reread.ReadParameterFile();
  EXPECT_EQ(reread.number(line::MainWidth), area.width);
  EXPECT_EQ(reread.number(line::LinkImageSize), 440);
  EXPECT_EQ(reread.number(line::ShowLinkBar), 1);
}

TEST_F(ChoreBoardTest, ASavedPlaceBeyondTheWorkAreaComesBackWithTheMargin) {
  writeSettings({{line::MainTop, "90000"}, {line::MainLeft, "90000"}, {line::LinkImageSize, "240"},
                 {line::ShowLinkBar, "1"}, {line::LinkBarWidth, "6000"}});
  frmMain &w = start();
  const TwipsRect area = w.workAreaTwips();
  const TwipsRect place = w.placeTwips();
  EXPECT_NEAR(place.left + place.width, area.left + area.width - kMainWindowMargin, 2 * kTwipsPerPixel);
  EXPECT_NEAR(place.top + place.height, area.top + area.height - kMainWindowMargin, 2 * kTwipsPerPixel);
}

TEST_F(ChoreBoardTest, AltKeysReachTheirItemsAlthoughBarItemsShareTheLetters) {
  const QString browser = writeFile("bin/browser", "x");
  writeBarSettings();
  frmMain &w = start();
  settings().set(line::CustomBrowserPath, browser);
  QApplication::setActiveWindow(&w);
  const int top = w.placeTwips().top;
  // Alt+B is "&Custom browser", and the access letter of "Top/&bottom" and
  // "Folio&box": every press starts the browser, none docks the strip or
  // looks for Folio Box.
  for (int i = 0; i < 4; ++i) QTest::keyClick(&w, Qt::Key_B, Qt::AltModifier);
  ASSERT_EQ(started.size(), 4);
  for (const ProgramStart &s : started) EXPECT_EQ(s.program, browser);
  EXPECT_EQ(w.placeTwips().top, top);
  EXPECT_TRUE(prompts().messages.isEmpty());

  // Alt+O belongs to "&Office" and "&Own Files": the first opens its menu.
  QMenu *office = w.menuBar()->actions()[2]->menu();
  ASSERT_NE(office, nullptr);
  for (int i = 0; i < 2; ++i) {
    QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(office->isVisible()) << i;
    EXPECT_TRUE(prompts().messages.isEmpty()) << i;
    office->close();
    w.menuBar()->setActiveAction(nullptr);
  }

  // A letter only one item has keeps its usual way: "&Pellbrook".
  QTest::keyClick(&w, Qt::Key_P, Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("Pellbrook.exe"));
}

TEST_F(ChoreBoardTest, WebmailAddressIsAskedInTheLaunchersOwnInputBox) {
  const QString skins = path("skins");
  QDir().mkpath(skins);
  QFile::copy(QStringLiteral(VH_SOURCE_DIR "/skins/Skin_Dusk.bmp"), skins + "/Skin_Dusk.bmp");
  const QString browser = writeFile("bin/browser", "x");
  writeSettings({{line::SkinFile, skins + "/Skin_Dusk.bmp"}, {line::CustomBrowserPath, browser},
                 {line::WebmailAddress, "https://old.example.org"}});
  frmMain &w = start();
  QApplication::setActiveWindow(&w);
  // The real box this time, answered as soon as it is open.
  setPromptInterceptor(nullptr);
  QString prompt, preset, captionFamily, textFamily;
  bool framed = true, fixedSize = false, skinned = false;
  const QWidget *owner = nullptr;
  QTimer::singleShot(0, [&] {
    QWidget *modal = QApplication::activeModalWidget();
    auto *box = dynamic_cast<frmMyInputBox *>(modal);
    if (!box) {
      if (modal) modal->close();
      return;
    }
    owner = box->parentWidget();
    prompt = box->txtBoxCaption->text();
    preset = box->txtBoxText->text();
    captionFamily = box->txtBoxCaption->font().family();
    textFamily = box->txtBoxText->font().family();
    framed = box->txtBoxText->hasFrame();
    fixedSize = box->minimumSize() == box->maximumSize() && box->width() >= twipsToPixels(6735);
    const Skinner *skinner = skinnerOf(box);
    skinned = skinner && skinner->isOn();
    box->txtBoxText->setText("https://mail.example.org");
    click(box->cmdOk);
  });
  choose("Web interface U&RL");
  setPromptInterceptor(&prompts());
  EXPECT_EQ(owner, &w);
  EXPECT_EQ(prompt, "Enter URL for webmail interface");
  EXPECT_EQ(preset, "https://old.example.org");
  EXPECT_EQ(captionFamily, "Calibri");
  EXPECT_EQ(textFamily, "Calibri");
  EXPECT_FALSE(framed);
  EXPECT_TRUE(fixedSize);
  EXPECT_TRUE(skinned);
  EXPECT_EQ(settings().text(line::WebmailAddress), "https://mail.example.org");
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].arguments, QStringList{"https://mail.example.org"});
}

TEST_F(ChoreBoardTest, MenusFollowTheTableWithIconsAndOneOwnerPerShortcut) {
  frmMain &w = start();
  QStringList titles;
  for (QAction *a : w.menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Office", "&Utilities", "&Graphics", "&Varia", "||", "&Icons",
                                 "Top/&bottom", "&Desk &Haven", "&Own Files", "Folio&box", "&Pellbrook",
                                 "&Loaded Programs", "Des&ktop"}));
  QMenu *utilities = w.menuBar()->actions()[3]->menu();
  ASSERT_NE(utilities, nullptr);
  EXPECT_TRUE(utilities->actions().first()->isSeparator());
  EXPECT_FALSE(utilities->separatorsCollapsible());

  EXPECT_TRUE(action("&Glyph Atlas")->icon().isNull());
  EXPECT_TRUE(action("&Unicode Editor")->icon().isNull());
  EXPECT_FALSE(action("Diar&y utility")->icon().isNull());  // stored as "K39"
  EXPECT_FALSE(action("File &Manager")->icon().isNull());

  EXPECT_EQ(action("&Word Processor")->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_EQ(action("&Goto desktop")->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D));
  struct Doubled {
    const char *first, *second;
    QKeySequence keys;
  };
  for (const Doubled &d : {Doubled{"&Windows Explorer", "&Lattice Tree", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9)},
                           Doubled{"&Folio Lens", "&Image Editor", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F8)},
                           Doubled{"P&ublisher", "Drawing &utility", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U)},
                           Doubled{"Wa&llpaper", "C&ustom programs", QKeySequence(Qt::ALT | Qt::Key_F10)}}) {
    EXPECT_EQ(action(d.first)->shortcut(), d.keys) << d.first;
    EXPECT_TRUE(action(d.second)->shortcut().isEmpty()) << d.second;
    EXPECT_TRUE(action(d.second)->text().endsWith(d.keys.toString(QKeySequence::NativeText))) << d.second;
  }
  // Titles, separators and the divider run nothing.
  EXPECT_FALSE(w.menus().dispatch("&File"));
  EXPECT_FALSE(w.menus().dispatch(""));
  EXPECT_FALSE(w.menus().dispatch("||"));
  EXPECT_FALSE(w.menus().dispatch("&file"));
  EXPECT_TRUE(started.isEmpty());
  // Every command of the table has its routine.
  for (const MenuRow &row : launcherMenuRows())
    if (*row.command) {
      EXPECT_TRUE(w.menus().hasHandler(QString::fromLatin1(row.command))) << row.command;
    }
  for (const LinkEntry &link : linkTable()) EXPECT_TRUE(w.menus().hasHandler(QString::fromLatin1(link.command)));
}

TEST_F(ChoreBoardTest, KeysOfTheWindowReachTheirItems) {
  frmMain &w = start();
  QApplication::setActiveWindow(&w);
  prompts().clear();
  bool wallpaperShown = false;
  frmWallpaper::setRunner([&](frmWallpaper &) { wallpaperShown = true; });
  QTest::keyClick(&w, Qt::Key_F7);  // "&Wallpaper"
  EXPECT_TRUE(wallpaperShown);
  frmWallpaper::setRunner(nullptr);

  // F5: the other suite's word processor, which is not installed here.
  prompts().clear();
  QTest::keyClick(&w, Qt::Key_F5);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("PB_Scribe.exe"));
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(ChoreBoardTest, EveryWindowOfTheMenusOpens) {
  start();
  QStringList shown;
  frmProgramLocations::setRunner([&](frmProgramLocations &) { shown << "locations"; });
  frmCustomPrograms::setRunner([&](frmCustomPrograms &) { shown << "custom programs"; });
  frmSetYourProg::setRunner([&](frmSetYourProg &) { shown << "your program"; });
  frmWallpaper::setRunner([&](frmWallpaper &) { shown << "wallpaper"; });
  frmWebList::setRunner([&](frmWebList &) { shown << "web list"; });
  for (const char *caption : {"&Location of programs", "C&ustom programs", "Load your program", "&Wallpaper",
                              "Wa&llpaper", "Open &web list"})
    choose(caption);
  EXPECT_EQ(shown, QStringList({"locations", "custom programs", "your program", "wallpaper", "wallpaper", "web list"}));
  for (const auto &m : prompts().messages)
    EXPECT_NE(m.text, "This option is not available in the Varnholt suite.");
  frmProgramLocations::setRunner(nullptr);
  frmCustomPrograms::setRunner(nullptr);
  frmSetYourProg::setRunner(nullptr);
  frmWallpaper::setRunner(nullptr);
  frmWebList::setRunner(nullptr);
}

TEST_F(ChoreBoardTest, LinksRunTheirPrograms) {
  const QString diskProbe = suiteProgramPath("Disk_Probe");
  QDir().mkpath(QFileInfo(diskProbe).path());
  QFile(diskProbe).open(QIODevice::WriteOnly);
  const QString browser = writeFile("bin/browser", "x");
  writeBarSettings();
  frmMain &w = start();
  settings().set(line::CustomBrowserPath, browser);
  settings().set(line::WebmailAddress, "https://mail.example.org/inbox");

  click(w.imgLink[25]);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, diskProbe);
  EXPECT_EQ(started[0].workingFolder, QFileInfo(diskProbe).path());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  click(w.imgLink[9]);
  ASSERT_EQ(started.size(), 2);
  EXPECT_EQ(started[1].program, browser);
  EXPECT_EQ(started[1].arguments, QStringList{"https://mail.example.org/inbox"});

  click(w.imgLink[8]);
  ASSERT_EQ(started.size(), 3);
  EXPECT_TRUE(started[2].arguments.isEmpty());

  // The other suite's programs are not installed: the cannot-locate box,
  // and the default pointer afterwards.
  click(w.imgLink[0]);
  EXPECT_EQ(started.size(), 3);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("Pellbrook.exe"));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // Word without a user's path or LibreOffice: the cannot-locate box.
  prompts().clear();
  click(w.imgLink[10]);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("soffice"));
}

TEST_F(ChoreBoardTest, ALinkClickStartsARealProgramInItsFolderWithItsFile) {
  setProgramStarter({});
  // The scratchpad program, found in the Pellbrook folder of drive C.
  const QString programFolderOnC = path("c/Pellbrook");
  QDir().mkpath(programFolderOnC);
  const QString program = programFolderOnC + "/PB_Scratchpad";
  ASSERT_TRUE(QFile::copy(QStringLiteral(VH_BIN_DIR "/chore_start_probe"), program));
  const QString deadlines = writeFile("my notes/due list.txt", "tax return\r\n");
  const QString out = path("probe.out");
  qputenv("CHORE_PROBE_OUT", out.toUtf8());
  writeBarSettings();
  frmMain &w = start();
  settings().set(line::DeadlinesFile, deadlines);

  click(w.imgLink[23]);
  EXPECT_TRUE(prompts().messages.isEmpty());
  QElapsedTimer waited;
  waited.start();
  while (!QFile::exists(out) && waited.elapsed() < 15000) QTest::qWait(50);
  qunsetenv("CHORE_PROBE_OUT");
  ASSERT_TRUE(QFile::exists(out));
  const QStringList lines = QString::fromUtf8(readFile(out)).split('\n');
  EXPECT_EQ(lines, QStringList({programFolderOnC, deadlines}));
}

TEST_F(ChoreBoardTest, AboutBoxFromItsMenuOpensTheHomePageInTheCustomBrowser) {
  writeBarSettings();
  start();
  QStringList lines;
  bool closedWithOk = false;
  bool fixedSize = false;
  QString buttonFamily;
  frmAbout::setRunner([&](frmAbout &box) {
    fixedSize = box.minimumSize() == box.maximumSize() && box.width() >= twipsToPixels(5805) &&
                box.height() >= twipsToPixels(2730);
    buttonFamily = box.cmdOk->font().family();
    for (QLabel *l : box.lineLabels) lines << l->text();
    box.image2Click();
    click(box.cmdOk);
    closedWithOk = box.result() == QDialog::Accepted;
  });
  choose("&About this program");
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0], "Chore Board is a launcher with which you can ");
  EXPECT_EQ(lines[1], "start any of the programs in the Pellbrook suite");
  EXPECT_EQ(lines[2], "as well as those of the Microsoft Office group.");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].title, "Custom Browser");
  EXPECT_TRUE(closedWithOk);
  EXPECT_TRUE(fixedSize);
  EXPECT_EQ(buttonFamily, "Segoe UI");
}

TEST_F(ChoreBoardTest, EachPictureLinkShowsItsName) {
  writeBarSettings();
  frmMain &w = start();
  const QStringList names = {"Pellbrook", "File Manager", "Scan Files", "Own Files", "Folio Box", "Desk Haven",
                             "Windows Desktop", "Windows Explorer", "Your browser", "Webmail Interface", "MS Word",
                             "Scribe", "Workbench", "Clipboard Viewer", "Find Files", "Find Text", "Folio Lens",
                             "Lattice Tree", "MS Excel", "MS PowerPoint", "Email Manager", "Addresses", "PendingList",
                             "Deadlines", "Diary", "Disk Probe"};
  EXPECT_TRUE(w.testAttribute(Qt::WA_AlwaysShowToolTips)) << "names also show while another program is active";
  for (int i = 0; i < kLinkCount; ++i) {
    LinkImage *link = w.imgLink[size_t(i)];
    EXPECT_EQ(link->toolTip(), names[i]);
    // The name is written on the picture: the link looks other than its
    // picture alone.
    QLabel plain;
    plain.setScaledContents(true);
    plain.setPixmap(link->pixmap());
    plain.resize(link->size());
    EXPECT_NE(link->grab().toImage(), plain.grab().toImage()) << names[i].toStdString();
  }
}

TEST_F(ChoreBoardTest, WindowsExplorerSaysWhenNoFileManagerCanShowTheFolder) {
  writeBarSettings();
  frmMain &w = start();
  setUrlOpener([](const QUrl &) { return false; });
  prompts().clear();
  choose("&Windows Explorer");
  click(w.imgLink[7]);
  setUrlOpener({});
  ASSERT_EQ(prompts().messages.size(), 2);
  for (const auto &m : prompts().messages) {
    EXPECT_TRUE(m.text.startsWith("No file manager could be started"));
    EXPECT_TRUE(m.text.contains(QDir::toNativeSeparators(QDir::currentPath())));
  }
}

TEST_F(ChoreBoardTest, InputBoxCarriesTheScannerButtonAndNoSmallExplorer) {
  writeBarSettings();
  start();
  frmMyInputBox box;
  EXPECT_TRUE(box.cmdSmallExplorer->isHidden());
  EXPECT_FALSE(box.cmdScanner->isHidden());
  EXPECT_EQ(box.cmdScanner->toolTip(), "File Scanner");
  box.txtBoxText->setText("kept");
  click(box.cmdScanner);
  // The scanner belongs to the other suite: the cannot-locate box, and the
  // box keeps its text.
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("PB_Scan.exe"));
  EXPECT_EQ(box.txtBoxText->text(), "kept");
  box.setMasked(true);
  EXPECT_EQ(box.txtBoxText->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(box.txtBoxText->text().isEmpty());
}

TEST_F(ChoreBoardTest, MenuFontIsChosenKeptAndShownAtOnce) {
  writeSettings({{line::MenuFontName, "Liberation Serif"}, {line::MenuFontSize, "12"}, {line::MenuFontBold, "0"}});
  frmMain &w = start();
  EXPECT_EQ(w.menuBar()->font().family(), "Liberation Serif");
  EXPECT_EQ(w.menuBar()->font().pointSize(), 12);
  setFontDialog([](QWidget *, const QFont &initial) -> std::optional<QFont> {
    EXPECT_EQ(initial.family(), "Liberation Serif");
    QFont f("Arial");
    f.setPointSizeF(10.4);
    f.setBold(true);
    return f;
  });
  choose("Set me&nu font");
  EXPECT_EQ(settings().text(line::MenuFontName), "Arial");
  EXPECT_EQ(settings().number(line::MenuFontSize), 10);
  EXPECT_EQ(settings().number(line::MenuFontBold), -1);
  EXPECT_EQ(w.menuBar()->font().family(), "Arial");
  EXPECT_TRUE(w.menuBar()->font().bold());
  setFontDialog([](QWidget *, const QFont &) -> std::optional<QFont> { return std::nullopt; });
  choose("Set me&nu font");
  EXPECT_EQ(settings().text(line::MenuFontName), "Arial");
}

// The list is in alphabetical order whatever the letter case of the names.
TEST_F(ChoreBoardTest, SkinChooserListsTheSkinsAlphabeticallyIgnoringLetterCase) {
  const QString skins = path("skins");
  QDir().mkpath(skins);
  for (const char *name : {"Skin_Moss.bmp", "skin_alpine.bmp", "SKIN_Dune.BMP"})
    writeFile(QStringLiteral("skins/") + name, "BM");
  writeSettings({{line::SkinFolder, skins}});
  start();
  QStringList listed;
  frmChooseSkin::setRunner([&](frmChooseSkin &c) {
    for (int i = 0; i < c.File1->count(); ++i) listed << c.File1->item(i)->text();
  });
  choose("Change &skin");
  EXPECT_EQ(listed, QStringList({"skin_alpine.bmp", "SKIN_Dune.BMP", "Skin_Moss.bmp"}));
}

TEST_F(ChoreBoardTest, SkinChooserListsAppliesAdjustsAndTheMenusFollow) {
  const QString skins = path("skins");
  QDir().mkpath(skins);
  for (const char *name : {"Skin_Alba.bmp", "Skin_Dusk.bmp"})
    QFile::copy(QStringLiteral(VH_SOURCE_DIR "/skins/") + name, skins + "/" + name);
  writeFile("skins/notes.txt", "not a skin");
  writeFile("skins/Skin_Broken.bmp", "BM\x10\x00 cut short");
  writeSettings({{line::SkinFolder, skins}, {line::SkinFile, skins + "/Skin_Dusk.bmp"}});
  frmMain &w = start();
  ASSERT_TRUE(w.Skinner1->isOn());
  const QImage dusk = loadSkinPicture(skins + "/Skin_Dusk.bmp");
  EXPECT_EQ(w.Skinner1->colours().tone, skinColoursOf(dusk).tone);
  // Dusk is dark: the menus' contrast colours are white on the darkened back.
  EXPECT_EQ(w.menuColours().ContrastTextColor, 0xFFFFFF);
  EXPECT_EQ(w.menuColours().SkinToneColor, skinColoursOf(dusk).tone);

  QStringList listed;
  QString selected;
  frmChooseSkin::setRunner([&](frmChooseSkin &c) {
    for (int i = 0; i < c.File1->count(); ++i) listed << c.File1->item(i)->text();
    selected = c.File1->currentItem()->text();
    c.File1->setCurrentRow(0);  // Skin_Alba.bmp
    QTest::keyClick(c.File1, Qt::Key_Return);
  });
  choose("Change &skin");
  EXPECT_EQ(listed, QStringList({"Skin_Alba.bmp", "Skin_Broken.bmp", "Skin_Dusk.bmp"}));
  EXPECT_EQ(selected, "Skin_Dusk.bmp");
  EXPECT_EQ(settings().text(line::SkinFile), skins + "/Skin_Alba.bmp");
  const qint64 albaTone = skinColoursOf(loadSkinPicture(skins + "/Skin_Alba.bmp")).tone;
  EXPECT_EQ(w.Skinner1->colours().tone, albaTone);
  EXPECT_EQ(w.menuColours().ContrastBackColor, 0xFFFFFF);  // light

  // A picture cut short changes no window's skin.
  frmChooseSkin::setRunner([&](frmChooseSkin &c) {
    c.File1->setCurrentRow(1);
    click(c.cmdChangeSkin);
  });
  choose("Change &skin");
  EXPECT_EQ(settings().text(line::SkinFile), skins + "/Skin_Broken.bmp");
  EXPECT_EQ(w.Skinner1->colours().tone, albaTone);

  // "Adjust skin" tints the launcher window's skin.
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(0, 0, 255); });
  frmChooseSkin::setRunner([&](frmChooseSkin &c) { click(c.cmdAdjustSkin); });
  choose("Change &skin");
  EXPECT_NE(w.Skinner1->colours().tone, albaTone);
  EXPECT_EQ(w.menuColours().SkinToneColor, w.Skinner1->colours().tone);

  // "Disable Skin": the menus take the colours of no skin; the second tone
  // keeps what it had.
  const qint64 tone2 = w.menuColours().SkinToneColor2;
  QAction *disable = w.findChild<QAction *>("actDisableSkin");
  ASSERT_NE(disable, nullptr);
  disable->trigger();
  EXPECT_FALSE(w.Skinner1->isOn());
  EXPECT_EQ(w.menuColours().SkinToneColor, 0xD1ADAD);
  EXPECT_EQ(w.menuColours().WindowTextColor, 0x800000);
  EXPECT_EQ(w.menuColours().SkinToneColor2, tone2);
  disable->trigger();
  EXPECT_TRUE(w.Skinner1->isOn());

  // Escape in the list closes the chooser without a change.
  frmChooseSkin::setRunner([&](frmChooseSkin &c) {
    c.File1->setCurrentRow(2);
    QTest::keyClick(c.File1, Qt::Key_Escape);
  });
  choose("Change &skin");
  EXPECT_EQ(settings().text(line::SkinFile), skins + "/Skin_Broken.bmp");
}

TEST(LauncherSkins, MenuColoursOnLightDarkAndNoSkin) {
  const SkinColours skin{0x123456, 0x010203};
  MenuColours previous;
  previous.SkinToneColor2 = 0xABCDEF;
  // red + green + blue = 382 is light, 381 dark.
  MenuColours light = menuColoursFor(true, skin, 127 | (127 << 8) | (128 << 16), 0x00FF00, previous);
  EXPECT_EQ(light.ContrastBackColor, 0xFFFFFF);
  EXPECT_EQ(light.ContrastTextColor, 0);
  EXPECT_EQ(light.SkinToneColor2, 0x123456);
  EXPECT_EQ(light.WindowTextColor2, 0x00FF00);
  MenuColours dark = menuColoursFor(true, skin, 127 | (127 << 8) | (127 << 16), 0, previous);
  EXPECT_EQ(dark.ContrastTextColor3, 0xFFFFFF);
  // Red 200, green 100, blue 50.
  dark = menuColoursFor(true, skin, 200 | (100 << 8) | (50 << 16), 0, previous);
  EXPECT_EQ(dark.ContrastBackColor, 72);
  const MenuColours off = menuColoursFor(false, skin, 0, 0, previous);
  EXPECT_EQ(off.SkinToneColor, 0xD1ADAD);
  EXPECT_EQ(off.SkinShadeColor, 0);
  EXPECT_EQ(off.SkinToneColor2, 0xABCDEF);
  EXPECT_EQ(off.ContrastBackColor, 0xF6F6F6);
  EXPECT_EQ(off.ContrastTextColor, 0x80000012);
}

TEST(LauncherSkins, ChooserNamesAndPaths) {
  EXPECT_EQ(selectedSkinIndex({"Skin_Alba.bmp", "Skin_Dusk.bmp"}, "C:\\Skins\\Skin_Dusk.bmp"), 1);
  EXPECT_EQ(selectedSkinIndex({"Skin_Alba.bmp", "Skin_Dusk.bmp"}, "C:\\Skins\\skin_dusk.bmp"), 0);
  EXPECT_EQ(selectedSkinIndex({"Skin_Alba.bmp", "Skin_Dusk.bmp"}, "/skins/Skin_Dusk.bmp"), 1);
  EXPECT_EQ(composeSkinPath("C:\\Skins\\", "Skin_Alba.bmp"), "C:\\Skins\\Skin_Alba.bmp");
  EXPECT_EQ(composeSkinPath("/skins", "Skin_Alba.bmp"), "/skins/Skin_Alba.bmp");
  EXPECT_FALSE(isUsableSkinFile(""));
}

}  // namespace
}  // namespace vh::chore
