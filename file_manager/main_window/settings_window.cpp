#include "file_manager/main_window/settings_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QToolButton>
#include <QStyle>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/program_locations_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/password_hash.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/program_choice_window.h"
#include "file_manager/core/program_location_window.h"
#include "file_manager/main_window/colours_window.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/program_list_commands.h"
#include "file_manager/main_window/recycle_bin_window.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/main_window/sort_dialogs.h"
#include "file_manager/main_window/work_lists_commands.h"

namespace vh::shelver {

namespace {
constexpr int kColouredButtons = 705, kWindows10Style = 706;
const char *const kRestartNote = "Any changes only take effect when program is restarted.";
}  // namespace

const QList<SettingsCheckBox> &settingsCheckBoxes() {
  static const QList<SettingsCheckBox> boxes = {
      {"chkManualCloseCopyWin", "Manually close file copy window", 397},
      {"chkRelocateToTarget", "Relocate to target after copy/move", 406},
      {"chkAskAboutFurtherCopies", "Ask for further copies after copying files", 128},
      {"chkShowFileTypeBar", "Show file type bar at top of screen", 492},
      {"chkEditNotViewHMTLFiles", "Edit rather than view HTML files on click", 125},
      {"chkHTMLfiles", "Choose to view HTML files as plain text", 123},
      {"chkAskAboutWordFile", "Ask before using Word for DOC(X) files", 122},
      {"chkAutoUpdateDirListing", "Auto update directory on move in tree", 515},
      {"chkUseInternalPDFViewer", "Use internal PDF viewer", 572},
      {"chkUseViewerForWordFiles", "SpaceBar calls internal viewer for these files", 618},
      {"chkUseLegacyBrowser", "Use legacy browser for HTML files", 617},
      {"chkShowToolbar", "Show toolbar at top of screen", 699},
      {"chkViewHTMLAsText", "In preview, view HTML files as text", 851},
      {"chkAutoLoadTileView", "Auto load Tile View on tree click", 780},
      {"chkShowErrorMessage", "Show error messages for file operations", 229},
      {"chkConfirmExit", "Confirm exit of File Manager", 101},
      {"chkLoadDockstrip", "Display Dockstrip on left of screen", 318},
      {"chkLoadedFilesToLogFile", "Store each loaded file in log (to view later)", 418},
      {"chkAutoLoadFavouriteLocations", "Auto load Favourite Locations window", 544},
      {"chkWarnLogBeforeBackup", "Warn to do log before backup", 562},
      {"chkF1forQuickClip", "F1=Topical notes, not Help", 589},
      {"chkUseIndividualIcons", "Use individual file icons", 688},
      {"chkCheckForUnicodeFiles", "Always check for Unicode files ", 702},
      {"chkWallPaperStretch", "Stretch image ", 334},
      {"chkShowAfterFileSave", "Show info after file save", 697},
      {"chkWindows10Style", "Windows 10/11 style", kWindows10Style},
  };
  return boxes;
}

frmSettings::frmSettings(frmFileManager &main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmSettings"));
  setWindowTitle(QStringLiteral("Settings"));
  ShelverSettings &s = main_.settings;
  auto *outer = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  outer->setMenuBar(bar);

  auto *options = new QGroupBox(QStringLiteral(" Options "), this);
  auto *grid = new QGridLayout(options);
  int i = 0;
  for (const SettingsCheckBox &b : settingsCheckBoxes()) {
    auto *box = new QCheckBox(QString::fromLatin1(b.caption), options);
    box->setObjectName(QString::fromLatin1(b.name));
    box->setChecked(s.number(b.line) == 1);
    const int line = b.line;
    connect(box, &QCheckBox::clicked, this, [this, line](bool on) {
      main_.settings.set(line, on ? 1 : 0);
      // The Windows 10/11 style has no coloured buttons.
      if (line == kWindows10Style && on) main_.settings.set(kColouredButtons, 0);
    });
    grid->addWidget(box, i / 2, i % 2);
    checkBoxes << box;
    ++i;
  }
  grid->addWidget(new QLabel(QStringLiteral("( uses VH_Pagewright instead of VH_Roamer )"), options), i / 2 + 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("( SpaceBar always uses internal browser )"), options), i / 2 + 1, 1);
  outer->addWidget(options);

  auto *graphics = new QGroupBox(this);
  auto *g = new QHBoxLayout(graphics);
  optInternalViewer = new QRadioButton(QStringLiteral("Use internal processor for graphics"), graphics);
  optExternalViewer = new QRadioButton(QStringLiteral("Always use external graphics program"), graphics);
  (s.number(line::ExternalGraphics) == 1 ? optExternalViewer : optInternalViewer)->setChecked(true);
  g->addWidget(optInternalViewer);
  g->addWidget(optExternalViewer);
  outer->addWidget(graphics);

  auto *wall = new QGridLayout;
  txtWallpaper = new QLineEdit(s.text(line::WallpaperFile), this);
  txtWallpaper->setReadOnly(true);
  cmdGetWallpaperFile = new QPushButton(QStringLiteral("Wall&paper file"), this);
  txtReturnPassword = new QLineEdit(this);
  txtReturnPassword->setEchoMode(QLineEdit::Password);
  wall->addWidget(cmdGetWallpaperFile, 0, 0);
  wall->addWidget(txtWallpaper, 0, 1);
  wall->addWidget(new QLabel(QStringLiteral("Return password"), this), 1, 0);
  wall->addWidget(txtReturnPassword, 1, 1);
  outer->addLayout(wall);
  // Each change is the new password, kept only in its hashed form; an
  // empty box removes it.  A box never touched keeps the stored one.
  connect(txtReturnPassword, &QLineEdit::textEdited, this, [this](const QString &t) {
    main_.settings.set(line::ReturnPassword, t.isEmpty() ? QString() : hashPassword(t));
  });

  auto *buttons = new QGridLayout;
  const auto button = [&](const char *caption, int row, int column) {
    auto *b = new QPushButton(QString::fromLatin1(caption), this);
    b->setAutoDefault(false);
    buttons->addWidget(b, row, column);
    return b;
  };
  cmdAudio = button("&Audio files", 0, 0);
  cmdEmailManager = button("&Email manager", 0, 1);
  cmdNetBrowser = button("&Internet browser", 0, 2);
  cmdVideos = button("Vi&deos", 0, 3);
  cmdNotesFile = button("&Your notes file", 1, 0);
  cmdDefaultWebsite = button("Default &website", 1, 1);
  cmdCustomPrograms = button("Custom pro&grams", 1, 2);
  cmdSorting = button("&Sorting", 1, 3);
  cmdMoreValues = button("&More file settings", 2, 0);
  cmdCloseSettings = button("&Close", 2, 3);
  outer->addLayout(buttons);

  const auto notAvailable = [] { TellOptionNotAvailable(); };
  const auto menuCommand = [this](const char *caption) {
    return [this, caption] { main_.commands.run(QString::fromLatin1(caption)); };
  };
  const auto location = [this](int mode) { return [this, mode] { programLocation(mode); }; };
  const auto customPrograms = [this] {
    if (dispatchContext().ops) frmSpaceBarAction::showModal(main_.settings, *dispatchContext().ops, this);
  };
  struct Item {
    const char *caption;
    QKeySequence key;
    std::function<void()> run;
  };
  const QList<Item> items = {
      {"&Audio player", QKeySequence(Qt::Key_F6), location(6)},
      {"&Which email manager", QKeySequence(Qt::Key_F8), location(1)},
      {"W&hich internet browser", QKeySequence(Qt::CTRL | Qt::Key_F8), location(2)},
      {"&Video viewer", QKeySequence(Qt::CTRL | Qt::Key_F6), location(5)},
      {"Your &notes file", QKeySequence(Qt::CTRL | Qt::Key_N), location(12)},
      {"&Default website", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F8), location(13)},
      {"Which &image editor", QKeySequence(Qt::SHIFT | Qt::Key_F8), location(16)},
      {"Custom pro&grams", QKeySequence(Qt::CTRL | Qt::Key_G), customPrograms},
      {"&Sorting/Display", {}, [this] { sortingWindow(false); }},
      {"&File attributes", {}, [this] {
         frmFileAttributes::showModal(main_.settings, main_.AttributeSetFlags, main_.AttributeMode, this);
         msgBox(QString::fromLatin1(kRestartNote), mb::OkOnly | mb::Information);
       }},
      {"Wall&paper file", QKeySequence(Qt::Key_F7), [this] { GetWallpaperFile(); }},
      {"&Close", {}, [this] { accept(); }},
      {"&Small Explorer", QKeySequence(Qt::CTRL | Qt::Key_F1), [this] { RunSmallExplorerOnFolder(main_.CurrentFolder); }},
      {"Windows E&xplorer", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), [this] { ExploreFolder(main_.CurrentFolder, this); }},
      {"&Load program(s)", QKeySequence(Qt::Key_F9), menuCommand("Load pro&gram(s)")},
      {"&User and system folders", QKeySequence(Qt::SHIFT | Qt::Key_F4), menuCommand("&User and system folders")},
      {"&Recycle Bin", QKeySequence(Qt::CTRL | Qt::Key_R), [this] { ShowRecycleBinWindow(main_.settings, this); }},
      {"&Programs for files", QKeySequence(Qt::Key_F4), [this] { ShowProgramsForFileTypes(main_, this); }},
      {"&Location of  MS Office files", QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { ShowProgramLocationsWindow(this); }},
      {"Colours and f&onts", {}, [this] { frmColours::showModal(main_); }},
      {"Start&up options", {}, [this] { main_.ShowStartupOptions(); }},
      {"&Load notes file", QKeySequence(Qt::CTRL | Qt::Key_L), [] {
         Host::current().showTopicalNotesModally();
       }},
      {"&Cumulative clipboard", QKeySequence(Qt::CTRL | Qt::Key_Y), menuCommand("C&umulative clipboard")},
      {"Windows clip&board", QKeySequence(Qt::CTRL | Qt::Key_B), menuCommand("View Windows &clipboard    ( Ctrl-Alt-V )")},
      {"&Appearance", {}, menuCommand("Appearance    ( Alt-A )")},
      {"Help &text", QKeySequence(Qt::Key_F1), [this] { main_.ShowHelpText(false); }},
      // Over this dialog, and the entry picked there acts on no folder.
      {"Brief &help", QKeySequence(Qt::CTRL | Qt::Key_H), [this] { ShowShelverBriefHelpWithoutFolder(main_, this); }},
      {"&Windows / Programs", QKeySequence(Qt::CTRL | Qt::Key_W), menuCommand("&Windows/Program options")},
      {"Goto &desktop", QKeySequence(Qt::CTRL | Qt::Key_D), [] { ToggleDesktop(); }},
  };
  QMenu *menu = bar->addMenu(QStringLiteral("&Options"));
  for (const Item &item : items) {
    QAction *a = menu->addAction(QString::fromLatin1(item.caption));
    if (!item.key.isEmpty()) {
      a->setShortcut(item.key);
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, item.run);
    commands_.append({QString::fromLatin1(item.caption), item.run});
  }
  // The strip of picture buttons above the options: each runs its menu
  // entry, its caption as the tip.
  struct Picture {
    const char *name, *caption;
    QStyle::StandardPixmap icon;
  };
  static const Picture pictures[] = {
      {"cmdEmail", "&Which email manager", QStyle::SP_MessageBoxInformation},
      {"cmdBrowser", "W&hich internet browser", QStyle::SP_DriveNetIcon},
      {"cmdImageEditor", "Which &image editor", QStyle::SP_FileDialogContentsView},
      {"cmdWall", "Wall&paper file", QStyle::SP_DesktopIcon},
      {"cmdScanner", "&Small Explorer", QStyle::SP_DirIcon},
      {"cmdWinExplorer", "Windows E&xplorer", QStyle::SP_DirOpenIcon},
      {"cmdProgram", "&Load program(s)", QStyle::SP_MediaPlay},
      {"cmdUserFolders", "&User and system folders", QStyle::SP_DirHomeIcon},
      {"cmdProgsWith", "&Programs for files", QStyle::SP_FileLinkIcon},
      {"cmdOffice", "&Location of  MS Office files", QStyle::SP_FileIcon},
      {"cmdFonts", "Colours and f&onts", QStyle::SP_DialogApplyButton},
      {"cmdStartup", "Start&up options", QStyle::SP_BrowserReload},
      {"cmdCumClip", "&Cumulative clipboard", QStyle::SP_FileDialogListView},
      {"cmdWinClip", "Windows clip&board", QStyle::SP_FileDialogDetailedView},
      {"cmdWinPrograms", "&Windows / Programs", QStyle::SP_ComputerIcon},
      {"cmdDesktop", "Goto &desktop", QStyle::SP_DesktopIcon},
  };
  Picture1 = new QWidget(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  auto *strip = new QHBoxLayout(Picture1);
  strip->setContentsMargins(0, 0, 0, 0);
  strip->setSpacing(2);
  for (const Picture &p : pictures) {
    QAction *entry = nullptr;
    for (QAction *a : menu->actions())
      if (a->text() == QLatin1String(p.caption)) entry = a;
    if (!entry) continue;
    auto *b = new QToolButton(Picture1);
    b->setObjectName(QLatin1String(p.name));
    b->setIcon(style()->standardIcon(p.icon));
    b->setAutoRaise(true);
    b->setToolTip(QString::fromLatin1(p.caption).remove(QLatin1Char('&')).simplified());
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, entry, &QAction::trigger);
    strip->addWidget(b);
  }
  strip->addStretch(1);
  outer->insertWidget(0, Picture1);
  connect(cmdAudio, &QPushButton::clicked, this, location(6));
  connect(cmdEmailManager, &QPushButton::clicked, this, location(1));
  connect(cmdNetBrowser, &QPushButton::clicked, this, location(2));
  connect(cmdVideos, &QPushButton::clicked, this, location(5));
  connect(cmdNotesFile, &QPushButton::clicked, this, location(12));
  connect(cmdDefaultWebsite, &QPushButton::clicked, this, location(13));
  connect(cmdCustomPrograms, &QPushButton::clicked, this, customPrograms);
  connect(cmdSorting, &QPushButton::clicked, this, [this] { sortingWindow(true); });
  connect(cmdGetWallpaperFile, &QPushButton::clicked, this, &frmSettings::GetWallpaperFile);
  // More file settings have no window of their own in this installation.
  connect(cmdMoreValues, &QPushButton::clicked, this, notAvailable);
  connect(cmdCloseSettings, &QPushButton::clicked, this, &QDialog::accept);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  Host::current().DialogResult = 0;
}

void frmSettings::showModal(frmFileManager &main) {
  frmSettings w(main);
  runModal(w);
}

QCheckBox *frmSettings::checkBox(const char *name) const {
  for (QCheckBox *b : checkBoxes)
    if (b->objectName() == QLatin1String(name)) return b;
  return nullptr;
}

void frmSettings::run(const QString &caption) {
  for (const auto &[c, command] : commands_)
    if (c == caption) return command();
}

QStringList frmSettings::menuCaptions() const {
  QStringList captions;
  for (const auto &c : commands_) captions << c.first;
  return captions;
}

void frmSettings::programLocation(int mode) { frmOneProgramLocation::showModal(main_.settings, mode, this); }

void frmSettings::sortingWindow(bool request) {
  frmSorting::showModal(main_.settings, this);
  if (request) SortingRequested = true;
  msgBox(QString::fromLatin1(kRestartNote), mb::OkOnly | mb::Information);
}

void frmSettings::GetWallpaperFile() {
  const QString picked = pickShelverFile(main_, QStringLiteral("Get image file for wallpaper"),
                                         QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"),
                                         main_.settings.text(line::WallpaperFile), false);
  // A path given up or naming nothing changes nothing, without a word.
  if (picked.isEmpty() || !QFileInfo(picked).isFile()) return;
  main_.settings.set(line::WallpaperFile, picked);
  txtWallpaper->setText(picked);
}

void frmSettings::done(int result) {
  main_.settings.set(line::ExternalGraphics, optExternalViewer->isChecked() ? 1 : 0);
  QDialog::done(result);
}

}  // namespace vh::shelver
