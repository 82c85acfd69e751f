#include "common/text_windows/parameters_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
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

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/password_hash.h"
#include "common/text_windows/key_press_strings_window.h"

namespace vh {

const ParameterBox kParameterBoxes[] = {
    {"chkViewHTMLAsText", "In preview, view HTML files as text", "PreviewHtmlAsText"},
    {"chkWindows10Style", "Use Windows 10/11 style", "Windows10Style"},
    {"chkFindOpSelect", "Ctrl-F = Select find operation", "CtrlFSelectsFind"},
    {"chkCtrlGOpSelect", "Ctrl-G = Select goto operation", "CtrlGSelectsGoto"},
    {"chkStructureOpSelect", "Ctrl-F7 = Select structure option", "CtrlF7SelectsStructure"},
    {"chkWhatF6Action", "F6 = Goto page, not Custom font", "F6GotoPage"},
    {"chkYesButtonColours", "Display buttons in colour", "UseButtonColours"},
    {"chkCheckForUnicodeFiles", "Always check for Unicode files ", "CheckUnicodeFiles"},
    {"chkSpecifyProperties", "Specify properties on saving text", "SpecifyPropertiesOnSave"},
    {"chkConfirmExit", "Confirm exit of Word Processor", "ConfirmExit"},
    {"chkDockstripButtonColour", "Dockstrip uses button colour", "Dockstrip.UsesButtonColour"},
    {"chkShowErrorMessage", "Show system error messages", "ShowFileErrors"},
    {"chkUseControlFonts", "Use control font ?", "ControlFont.Use"},
    {"chkShowFileInfoAfterSave", "Show info after saving file", "FileInfoAfterSave"},
    {"chkStartWithEmptyFile", "Always start with an empty text (leave unticked for drag and drop)",
     "StartWithEmptyText"},
    {"chkWallPaperStretch", "Stretch image on display", "Wallpaper.Stretch"},
    {"chkUseIndividualIcons", "Use individual file icons", "UseIndividualIcons"},
    {"chkFieldNotifications", "Notify user when anchors cut/deleted", "NotifyAnchorCuts"},
    {"chkShowCurrentTextFile", "Show current file in toolbar line", "ShowCurrentFileInToolbar"},
    {"chkHTML", "Load te&xt and images with internet files", "LoadInternetTextAndImages", true},
    {"chkSelectionHighlighting", "Use black/blue-gray for text selection", "DarkSelectionHighlight"},
    {"chkRemakeDocStructure", "Remake document structure each time", "RemakeDocStructure"},
    {"chkWordList", "Use word list for right mouse click", "WordListOnRightClick"},
    {"chkPasteShowsClipboard", "Paste option shows clipboard contents", "PasteShowsClipboard"},
    {"chkUseMSWord", "Use MS Word to view  DOCX files", "ViewDocxInWord", true},
};
const int kParameterBoxCount = int(sizeof kParameterBoxes / sizeof kParameterBoxes[0]);

namespace {

Host &parametersHost() { return Host::current(); }
int parameterInt(const QString &role, int fallback = 0) {
  bool ok = false;
  const int v = parametersHost().setting(role, fallback).toString().trimmed().toInt(&ok);
  return ok ? v : fallback;
}
const ParameterBox *boxNamed(const QString &name) {
  for (int i = 0; i < kParameterBoxCount; ++i)
    if (name == QLatin1String(kParameterBoxes[i].name)) return &kParameterBoxes[i];
  return nullptr;
}

// The roles of each font: name, size and the bold or style line ("" none).
struct FontRoles {
  const char *which, *name, *size, *style;
  bool styleIsBoldItalic;  // 0 plain, 1 bold, 2 italic, 3 both
};
const FontRoles kFonts[] = {
    {"MenuFont", "MenuFont.Name", "MenuFont.Size", "MenuFont.Bold", false},
    {"ControlFont", "ControlFont.Name", "ControlFont.Size", "ControlFont.Bold", false},
    {"DockstripFont", "TopicalList.BarFontName", "TopicalList.BarFontSize", "TopicalList.BarFontBold", false},
    {"LoadedFilesFont", "LoadedFiles.FontName", "LoadedFiles.FontSize", "LoadedFiles.FontStyle", true},
    {"InputLineFont", "NameBox.FontName", "NameBox.FontSize", "", false},
};

}  // namespace

std::optional<int> menuHeightRows(const QString &answer) {
  bool ok = false;
  const int rows = answer.trimmed().toInt(&ok);
  if (!ok || rows < 14 || rows > 27) return std::nullopt;
  return rows;
}

frmParameters::frmParameters(ParametersOptions options, QWidget *parent)
    : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmParameters"));
  setWindowTitle(QStringLiteral("Settings"));
  menuBar = new QMenuBar(this);

  auto *checks = new QGroupBox(this);
  auto *grid = new QGridLayout(checks);
  for (int i = 0; i < kParameterBoxCount; ++i) {
    const ParameterBox &b = kParameterBoxes[i];
    auto *c = objectNamed(new QCheckBox(QString::fromLatin1(b.caption), checks), b.name);
    c->setChecked(parameterInt(QLatin1String(b.role)) != 0);
    boxes_ << c;
    grid->addWidget(c, i % 13, i / 13);
    if (b.atClose) continue;
    connect(c, &QCheckBox::clicked, this, [this, c, role = QLatin1String(b.role)](bool on) {
      // The exit confirmation is kept as the text of the number.
      parametersHost().setSetting(role, role == QLatin1String("ConfirmExit") ? QVariant(QString::number(on ? 1 : 0))
                                                                   : QVariant(on ? 1 : 0));
      // Flat windows and coloured buttons exclude each other.
      QCheckBox *other = c == box("chkWindows10Style")     ? box("chkYesButtonColours")
                         : c == box("chkYesButtonColours") ? box("chkWindows10Style")
                                                           : nullptr;
      if (on && other) {
        other->setChecked(false);
        parametersHost().setSetting(QLatin1String(boxNamed(other->objectName())->role), 0);
      }
    });
  }

  auto *start = new QGroupBox(this);
  auto *startLayout = new QVBoxLayout(start);
  Option1 = objectNamed(new QRadioButton(QStringLiteral("Start with recent files window"), start), "Option1");
  Option2 = objectNamed(new QRadioButton(QStringLiteral("Start with current texts window"), start), "Option2");
  Option3 = objectNamed(new QRadioButton(QStringLiteral("Do not start with any window"), start), "Option3");
  const int startWindow = parameterInt(QStringLiteral("StartWindow"), -1);
  const QRadioButton *startOptions[] = {Option3, Option1, Option2};
  for (int v = 0; v < 3; ++v) {
    auto *o = const_cast<QRadioButton *>(startOptions[v]);
    startLayout->addWidget(o);
    o->setChecked(v == startWindow);
    connect(o, &QRadioButton::clicked, this, [v] { parametersHost().setSetting(QStringLiteral("StartWindow"), v); });
  }
  auto *paste = new QGroupBox(this);
  auto *pasteLayout = new QVBoxLayout(paste);
  const char *pasteCaptions[] = {"Ctrl-V = Select paste operation", "Ctrl-V = Unformatted text",
                                 "Ctrl-V = Formatted text"};
  const int selects = parameterInt(QStringLiteral("PasteSelectsOperation"));
  const int selected = selects > 0 ? 0 : parameterInt(QStringLiteral("PasteUnformatted")) == 1 ? 1 : 2;
  for (int k = 0; k < 3; ++k) {
    optPaste[k] = new QRadioButton(QLatin1String(pasteCaptions[k]), paste);
    optPaste[k]->setObjectName(QStringLiteral("optPaste_%1").arg(k));
    optPaste[k]->setChecked(k == selected);
    pasteLayout->addWidget(optPaste[k]);
    connect(optPaste[k], &QRadioButton::clicked, this, [k] {
      parametersHost().setSetting(QStringLiteral("PasteSelectsOperation"), k == 0 ? 1 : 0);
      parametersHost().setSetting(QStringLiteral("PasteUnformatted"), k == 1 ? 1 : 0);
    });
  }

  auto *files = new QGridLayout;
  txtWallpaper = objectNamed(new QLineEdit(parametersHost().setting(QStringLiteral("Wallpaper.File")).toString(), this),
                             "txtWallpaper");
  txtWallpaper->setReadOnly(true);
  auto *cmdGetWallpaperFile = objectNamed(new QPushButton(QStringLiteral("..."), this), "cmdGetWallpaperFile");
  // The stored password is never shown; the field starts empty.
  txtReturnPassword = objectNamed(new QLineEdit(this), "txtReturnPassword");
  txtReturnPassword->setEchoMode(QLineEdit::Password);
  connect(txtReturnPassword, &QLineEdit::textEdited, this, [this] { passwordTouched_ = true; });
  lblSpellCheckDictLocation = objectNamed(
      new QLabel(QDir::toNativeSeparators(parametersHost().setting(QStringLiteral("SpellDictionaryFolder")).toString()), this),
      "lblSpellCheckDictLocation");
  auto *chkSpellCheckDictLocation = objectNamed(new QPushButton(QStringLiteral("..."), this), "chkSpellCheckDictLocation");
  chkSpellCheckDictLocation->setToolTip(QStringLiteral("Specify folder with spell check dictionary files"));
  files->addWidget(new QLabel(QStringLiteral("Wallpaper file:"), this), 0, 0);
  files->addWidget(txtWallpaper, 0, 1);
  files->addWidget(cmdGetWallpaperFile, 0, 2);
  files->addWidget(new QLabel(QStringLiteral("Return password"), this), 1, 0);
  files->addWidget(txtReturnPassword, 1, 1);
  files->addWidget(new QLabel(QStringLiteral("Spell check dict.:"), this), 2, 0);
  files->addWidget(lblSpellCheckDictLocation, 2, 1);
  files->addWidget(chkSpellCheckDictLocation, 2, 2);
  connect(cmdGetWallpaperFile, &QPushButton::clicked, this, [this] { ChooseWallpaperFile(); });
  connect(chkSpellCheckDictLocation, &QPushButton::clicked, this, [this] { ChooseDictionaryFolder(); });

  // The tool buttons: name, tooltip, what they do.
  struct Tool {
    const char *name, *tip;
    std::function<void()> run;
  };
  const auto command = [this](const char *name) { return [this, name] { Run(QLatin1String(name)); }; };
  const auto font = [this](const char *which) { return [this, which] { ChooseFont(QLatin1String(which)); }; };
  const auto colour = [this](const char *which) { return [this, which] { ChooseColour(QLatin1String(which)); }; };
  const Tool tools[] = {
      {"cmdDockstripFont", "Dockstrip font", font("DockstripFont")},
      {"cmdShowCurrentFileColour", "Background colour for text file name", colour("CurrentFileColour")},
      {"cmdLFColour", "Set colour for list of files on main level (Ctrl-F9)", colour("LoadedFilesColour")},
      {"cmdLFFont", "Set font for list of files on main level (Ctrl-F9)", font("LoadedFilesFont")},
      {"cmdButtonColour", "Button colour", colour("ButtonColour")},
      {"cmdMenuHeight", "Menu height", [this] { MenuHeight(); }},
      {"cmdMenuFont", "Menu font", font("MenuFont")},
      {"cmdOffice", "Office files location", command("OfficeFilesLocation")},
      {"cmdControlFont", "Control font", font("ControlFont")},
      {"cmdTextBoxFont", "Input line font", font("InputLineFont")},
      {"cmdFileInterface", "Choose file interface", command("mnuMisc_FileInterface")},
      {"cmdEmailProgram", "Email program", command("EmailProgram")},
      {"cmdBrowser", "Default browser", command("DefaultBrowser")},
      {"cmdVideoPlayer", "Video player", command("VideoPlayer")},
      {"cmdWall", "Wallpaper file", [this] { ChooseWallpaperFile(); }},
      {"cmdDoHelp", "Help text", command("mnuMisc_Text")},
      {"cmdDoBriefHelp", "Brief help", command("mnuBriefHelp")},
      {"cmdKeyCombine", "Key combinations", command("KeyCombinations")},
      {"cmdShortcuts", "Key shortcuts", command("KeyShortcuts")},
      {"cmdDesk", "Goto desktop", [] { ToggleDesktop(); }},
      {"cmdLister", "Directory lister", command("mnuMisc_DirList")},
      {"cmdMSFiles", "Office files location", command("OfficeFilesLocation")},
      {"cmdWinExplorer", "Windows Explorer", command("mnuMisc_Explorer")},
      {"cmdProgram", "Load program(s)", command("mnuMisc_MyProg")},
      {"cmdSmallExplorer", "Small Explorer", command("SmallExplorer")},
      {"cmdMyBrowser", "Internet browser", command("DefaultBrowser")},
      {"cmdCumClip", "Cumulative clipboard", command("mnuEdit_ViewClipboard")},
      {"cmdEmail", "Email manager", command("EmailProgram")},
      {"cmdWinClip", "Windows clipboard", command("mnuSnipwatch")},
  };
  auto *toolGrid = new QGridLayout;
  int n = 0;
  for (const Tool &t : tools) {
    auto *b = objectNamed(new QPushButton(QString::fromLatin1(t.tip), this), t.name);
    b->setToolTip(QString::fromLatin1(t.tip));
    connect(b, &QPushButton::clicked, this, t.run);
    toolGrid->addWidget(b, n / 6, n % 6);
    ++n;
  }
  auto *cmdConvert = objectNamed(new QPushButton(QStringLiteral("Handling &Quotes"), this), "cmdConvert");
  cmdConvert->setToolTip(QStringLiteral("Options for dealing with quotes"));
  connect(cmdConvert, &QPushButton::clicked, this, command("HandlingQuotes"));
  cmdExit = objectNamed(new QPushButton(QStringLiteral("Close window"), this), "cmdExit");
  cmdExit->setToolTip(QStringLiteral("Close window"));
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);

  auto *right = new QVBoxLayout;
  right->addWidget(start);
  right->addWidget(paste);
  right->addLayout(files);
  right->addStretch(1);
  auto *top = new QHBoxLayout;
  top->addWidget(checks, 2);
  top->addLayout(right, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdConvert);
  buttons->addStretch(1);
  buttons->addWidget(cmdExit);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(toolGrid);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
  buildMenus();
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  resize(1000, 640);
}

namespace {
// The window's keys act only while it is the active window: the main
// window's menus carry many of the same keys.
QAction *addItem(QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                 std::function<void()> handler) {
  QAction *a = addMenuCommand(menu, name, caption, shortcut, std::move(handler));
  a->setShortcutContext(Qt::WindowShortcut);
  return a;
}
}  // namespace

void frmParameters::buildMenus() {
  const auto command = [this](const char *name) { return [this, name] { Run(QLatin1String(name)); }; };
  const auto font = [this](const char *which) { return [this, which] { ChooseFont(QLatin1String(which)); }; };
  const auto colour = [this](const char *which) { return [this, which] { ChooseColour(QLatin1String(which)); }; };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  addItem(file, "mnuSmallExplorer", QStringLiteral("&Small Explorer"), QStringLiteral("Ctrl+F1"),
                 command("SmallExplorer"));
  addItem(file, "mnuDirLister", QStringLiteral("&Directory lister"), QStringLiteral("F2"),
                 command("mnuMisc_DirList"));
  addItem(file, "mnuBackupInterval", QStringLiteral("&Backup interval"), QStringLiteral("Ctrl+B"),
                 command("mnuFile_Backup"));
  addItem(file, "mnuBackupFolders", QStringLiteral("Backup &folders"), QStringLiteral("Ctrl+F"),
                 command("BackupFolders"));
  addItem(file, "mnuFileProperties", QStringLiteral("File &properties"), QStringLiteral("Ctrl+P"),
                 command("FileProperties"));
  addItem(file, "mnuClose", QStringLiteral("&Close"), QString(), [this] { accept(); });
  QMenu *opts = menuBar->addMenu(QStringLiteral("&Options"));
  opts->setObjectName(QStringLiteral("mnuOptions"));
  addItem(opts, "mnuGraphics", QStringLiteral("&Graphics"), QStringLiteral("Ctrl+G"), command("GraphicsSettings"));
  addItem(opts, "mnuMacroSetting", QStringLiteral("&Macro setting"), QStringLiteral("Ctrl+R"),
                 command("MacroSettings"));
  addItem(opts, "mnuQuotes", QStringLiteral("Handling &quotes"), QStringLiteral("Ctrl+Q"),
                 command("HandlingQuotes"));
  addItem(opts, "mnuShortcuts", QStringLiteral("Key shortc&uts"), QStringLiteral("F5"), command("KeyShortcuts"));
  addItem(opts, "mnuKeyCombinations", QStringLiteral("Key com&binations"), QStringLiteral("Ctrl+F5"),
                 command("KeyCombinations"));
  addItem(opts, "mnuSpellChecker", QStringLiteral("Spell chec&ker"), QStringLiteral("Ctrl+K"),
                 [this] { ChooseDictionaryFolder(); });
  addItem(opts, "mnuColourSettings", QStringLiteral("&Colour settings"), QStringLiteral("Ctrl+Shift+F5"),
                 [] { parametersHost().showTextColoursDialog(); });
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("mnuView"));
  addItem(view, "mnuCustomViewer", QStringLiteral("Custom &viewer"), QStringLiteral("F6"),
                 [] { parametersHost().showCustomViewerSetting(); });
  addItem(view, "mnuNotesFile", QStringLiteral("&Load notes file"), QStringLiteral("Ctrl+L"),
                 command("LoadNotesFile"));
  addItem(view, "mnuCumulativeClipboard", QStringLiteral("&Cumulative clipboard"), QStringLiteral("Ctrl+Y"),
                 command("mnuEdit_ViewClipboard"));
  addItem(view, "mnuWindowsClipboard", QStringLiteral("&Windows clipboard"), QStringLiteral("Ctrl+W"),
                 command("mnuSnipwatch"));
  addItem(view, "mnuFileInterface", QStringLiteral("File &interface"), QStringLiteral("Ctrl+I"),
                 command("mnuMisc_FileInterface"));
  addItem(view, "mnuMenuHeight", QStringLiteral("Men&u height"), QStringLiteral("Ctrl+U"), [this] { MenuHeight(); });
  addItem(view, "mnuWallpaperFile", QStringLiteral("Wall&paper file"), QStringLiteral("F7"),
                 [this] { ChooseWallpaperFile(); });
  addItem(view, "mnuAppearance", QStringLiteral("&Appearance"), QStringLiteral("Ctrl+F7"), command("mnuAppearance"));
  QMenu *fonts = menuBar->addMenu(QStringLiteral("&Fonts"));
  fonts->setObjectName(QStringLiteral("mnuFonts"));
  addItem(fonts, "mnuMenuFont", QStringLiteral("&Menu font"), QString(), font("MenuFont"));
  addItem(fonts, "mnuDockstripFont", QStringLiteral("&Dockstrip font"), QString(), font("DockstripFont"));
  addItem(fonts, "mnuControlFonts", QStringLiteral("&Control fonts"), QString(), font("ControlFont"));
  addItem(fonts, "mnuInputLineFont", QStringLiteral("&Input line font"), QString(), font("InputLineFont"));
  addItem(fonts, "mnuButtonColour", QStringLiteral("&Button colour"), QString(), colour("ButtonColour"));
  addItem(fonts, "mnuFileNameColour", QStringLiteral("Colour for &file name"), QString(),
                 colour("CurrentFileColour"));
  QMenu *loaded = fonts->addMenu(QStringLiteral("&Loaded files page"));
  loaded->setObjectName(QStringLiteral("mnuLoadedFilesPage"));
  addItem(loaded, "mnuLoadedFilesFont", QStringLiteral("&Font to use"), QString(), font("LoadedFilesFont"));
  addItem(loaded, "mnuLoadedFilesColour", QStringLiteral("&Colour for pane"), QString(),
                 colour("LoadedFilesColour"));
  QMenu *utilities = menuBar->addMenu(QStringLiteral("&Utilities"));
  utilities->setObjectName(QStringLiteral("mnuUtilities"));
  addItem(utilities, "mnuOfficeFiles", QStringLiteral("&Office files location"), QStringLiteral("Ctrl+F4"),
                 command("OfficeFilesLocation"));
  addItem(utilities, "mnuEmailManager", QStringLiteral("&Email manager"), QStringLiteral("F8"),
                 command("EmailProgram"));
  addItem(utilities, "mnuDefaultBrowser", QStringLiteral("Default &browser"), QStringLiteral("Ctrl+F8"),
                 command("DefaultBrowser"));
  addItem(utilities, "mnuVideoPlayer", QStringLiteral("&Video player"), QStringLiteral("Ctrl+F6"),
                 command("VideoPlayer"));
  QMenu *programs = menuBar->addMenu(QStringLiteral("&Programs"));
  programs->setObjectName(QStringLiteral("mnuPrograms"));
  addItem(programs, "mnuYourProgram", QStringLiteral("&Your program"), QStringLiteral("F9"),
                 command("mnuMisc_MyProg"));
  QMenu *help = menuBar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  addItem(help, "mnuHelpText", QStringLiteral("Help &text"), QStringLiteral("F1"), command("mnuMisc_Text"));
  addItem(help, "mnuBriefHelp", QStringLiteral("Brief &help"), QStringLiteral("Ctrl+H"), command("mnuBriefHelp"));
  addItem(help, "mnuGotoDesktop", QStringLiteral("Goto &desktop"), QStringLiteral("Ctrl+D"), [] { ToggleDesktop(); });
}

void frmParameters::showModal(ParametersOptions options, QWidget *parent) {
  frmParameters window(std::move(options), parent);
  runModal(window);
}

QCheckBox *frmParameters::box(const char *name) const {
  for (QCheckBox *c : boxes_)
    if (c->objectName() == QLatin1String(name)) return c;
  return nullptr;
}

void frmParameters::Run(const QString &command) {
  if (command == QLatin1String("KeyCombinations")) return frmCtrlRet::showModal(this);
  // The quote options come up with this window made small in the main
  // window's corner, out of the text's way, and it takes its place back.
  const bool quotes = command == QLatin1String("HandlingQuotes");
  const TwipsRect kept = placementOf(this);
  const QLayout::SizeConstraint constraint = layout()->sizeConstraint();
  const QSize smallest = minimumSize();
  if (quotes)
    if (const QWidget *main = parametersHost().mainWindow()) {
      // The layout would hold the window at the size of all its controls;
      // for this while it is let go smaller, its controls cut off.
      layout()->setSizeConstraint(QLayout::SetNoConstraint);
      setMinimumSize(0, 0);
      const TwipsRect corner = placementOf(main);
      applyPlacement(this, {corner.left, corner.top, kQuotesPlaceWidth, kQuotesPlaceHeight});
    }
  if (!options_.runCommand || !options_.runCommand(command)) ShowOptionNotAvailable();
  if (quotes) {
    layout()->setSizeConstraint(constraint);
    setMinimumSize(smallest);
    applyPlacement(this, kept);
  }
}

bool ChooseSettingsFont(const QString &which) {
  const FontRoles *f = nullptr;
  for (const FontRoles &r : kFonts)
    if (which == QLatin1String(r.which)) f = &r;
  if (!f) return false;
  Host &h = parametersHost();
  const bool hasStyle = *f->style != 0;
  const int style = hasStyle ? parameterInt(QLatin1String(f->style)) : 0;
  // Bold is kept as 1 or -1 where it is a flag; the loaded files keep a
  // style of 0 to 3.
  const bool bold = f->styleIsBoldItalic ? (style == 1 || style == 3) : style != 0;
  const bool italic = f->styleIsBoldItalic && (style == 2 || style == 3);
  h.setValue(QStringLiteral("QuickFontApplied"), 0);
  h.setValue(QStringLiteral("FontStyleFlags"), QVariantList{hasStyle && bold ? 1 : 0, italic ? 1 : 0, 0, 0, 0, 0});
  h.setValue(QStringLiteral("CurrentFontInfo"),
             QStringList{h.setting(QLatin1String(f->name)).toString(), h.setting(QLatin1String(f->size)).toString()});
  h.showQuickFontDialog();
  const QVariantList flags = h.value(QStringLiteral("FontStyleFlags")).toList();
  const QString name = h.value(QStringLiteral("QuickFontName")).toString();
  const int size = h.value(QStringLiteral("QuickFontSize")).toInt();
  const bool chosen = h.value(QStringLiteral("QuickFontApplied")).toInt() == 1 && !name.isEmpty() && size > 0;
  if (chosen) {
    h.setSetting(QLatin1String(f->name), name);
    h.setSetting(QLatin1String(f->size), size);
    const bool b = flags.value(0).toInt() == 1, i = flags.value(1).toInt() == 1;
    if (f->styleIsBoldItalic) h.setSetting(QLatin1String(f->style), b && i ? 3 : i ? 2 : b ? 1 : 0);
    else if (hasStyle) h.setSetting(QLatin1String(f->style), b ? -1 : 0);
    if (which == QLatin1String("ControlFont")) h.setSetting(QStringLiteral("ControlFont.BoldCopy"), b ? -1 : 0);
  }
  ClearFontStyleFlags();
  return chosen;
}

void frmParameters::ChooseFont(const QString &which) {
  if (!ChooseSettingsFont(which)) return;
  if (which == QLatin1String("ControlFont")) ApplyUserFontToControls(this, 0);
  else if (which != QLatin1String("InputLineFont") && options_.apply) options_.apply(which, 0);
}

void frmParameters::ChooseColour(const QString &which) {
  const QString role = which == QLatin1String("LoadedFilesColour") ? QStringLiteral("LoadedFiles.Colour") : which;
  long colour = long(parametersHost().setting(role, 0).toLongLong());
  // A colour chosen is taken, black as well for the buttons; the loaded-files
  // list and the current-file line show their own colour for 0, so black
  // there would be lost at the next start and changes nothing.  A cancel
  // keeps the colour (the button colour too, which would otherwise be lost
  // as "none").
  const bool panel = which == QLatin1String("LoadedFilesColour") || which == QLatin1String("CurrentFileColour");
  const bool chosen = panel ? ChoosePanelColourSetting(this, colour) : ChooseColourSetting(this, true, colour);
  if (!chosen) return;
  parametersHost().setSetting(role, qint64(colour));
  if (options_.apply) options_.apply(which, int(colour));
}

void frmParameters::MenuHeight() {
  const std::optional<QString> answer =
      inputBox(QStringLiteral("Enter a value between 14 and 27 (rows per menu)."), QString(), QStringLiteral("24"), this);
  if (!answer || answer->trimmed().isEmpty()) return;
  const std::optional<int> rows = menuHeightRows(*answer);
  if (!rows) {
    msgBox(QStringLiteral("\"") + answer->trimmed() +
               QStringLiteral("\" is not a number of rows between 14 and 27.\r\n\r\nThe menus stay as they are."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (options_.apply) options_.apply(QStringLiteral("MenuHeight"), *rows);
}

void frmParameters::ChooseDictionaryFolder() {
  if (!options_.pick) return Run(QStringLiteral("PickDictionaryFolder"));
  const QString kept = QDir::currentPath();
  const QString chosen =
      options_.pick(this, QStringLiteral("Select folder for spell check dictionary files"),
                    QStringLiteral("*.tlx;*.clx"), parametersHost().setting(QStringLiteral("SpellDictionaryFolder")).toString(), true);
  QDir::setCurrent(kept);
  if (chosen.isEmpty()) return;
  // A dictionary file picked stands for its folder.
  const QString folder = QFileInfo(chosen).isFile() ? QFileInfo(chosen).absolutePath() : chosen;
  parametersHost().setSetting(QStringLiteral("SpellDictionaryFolder"), folder);
  lblSpellCheckDictLocation->setText(QDir::toNativeSeparators(folder));
}

void frmParameters::ChooseWallpaperFile() {
  if (!options_.pick) return Run(QStringLiteral("PickWallpaperFile"));
  const QString kept = QDir::currentPath();
  const QString chosen = options_.pick(this, QStringLiteral("Select an image file as wallpaper"),
                                       QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"),
                                       parametersHost().setting(QStringLiteral("Wallpaper.File")).toString(), false);
  QDir::setCurrent(kept);
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  parametersHost().setSetting(QStringLiteral("Wallpaper.File"), chosen);
  txtWallpaper->setText(chosen);
}

void frmParameters::done(int result) {
  for (int i = 0; i < kParameterBoxCount; ++i)
    if (kParameterBoxes[i].atClose)
      parametersHost().setSetting(QLatin1String(kParameterBoxes[i].role), boxes_[i]->isChecked() ? 1 : 0);
  // Only the protected form is kept; an emptied field removes the password,
  // an untouched one keeps the stored one.
  if (passwordTouched_) parametersHost().setSetting(QStringLiteral("Wallpaper.Password"), hashPassword(txtReturnPassword->text()));
  QDialog::done(result);
}

}  // namespace vh
