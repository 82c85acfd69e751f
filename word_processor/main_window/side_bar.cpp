// The main window's side bar (the command grid), the buttons and boxes of
// its tool bar (the program list, the blitz-find box) and their commands.

#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/loaded_files_panel.h"
#include "common/core/dispatcher.h"
#include "word_processor/text_stores/small_strings.h"
#include "common/core/launcher.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/text_windows_host.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/lists_and_settings/pdf_preview.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/main_window/main_commands.h"
#include "word_processor/main_window/command_panels.h"
#include "word_processor/main_window/save_direct_window.h"
#include "word_processor/main_window/scribe_main_window.h"

namespace vh::scribe {

namespace {

inline constexpr long kHoverColour = 16252927;  // &HF7FFFF
inline constexpr int kSideBarWidthLine = 1011, kStandardGridWidth = 120;
inline constexpr int kShowSideBarLine = 570, kButtonSizeLine = 587, kFirstWebsiteBrowserLine = 536;
inline constexpr int kSideBarColourLine = 599, kSideBarUsesButtonColourLine = 136, kButtonsInColourLine = 1014,
                     kWindows10StyleLine = 1019, kCurrentFileColourLine = 751;
// The side bar's own grey (Windows value 10327187).
const QColor kSideBarGrey(0x93, 0x94, 0x9D);

const char *const kDockstripRows[22] = {"Main commands", "New file",      "Open file(s)",  "Direct save",   "More options",
                                        "Show text info", "Loaded files",  "Recent files",  "Current files", "Topical list",
                                        "Searches",      "Buffers",       "Clipboards",    "Editors",       "Show directory",
                                        "File management", "Explorer",    "Browser",       "Settings",      "Print text",
                                        "Show Desktop",  "Exit program"};
// Each row's picture, shown above its caption.
const QStyle::StandardPixmap kDockstripPictures[22] = {
    QStyle::SP_FileDialogContentsView, QStyle::SP_FileIcon,          QStyle::SP_DialogOpenButton,
    QStyle::SP_DialogSaveButton,       QStyle::SP_DriveFDIcon,       QStyle::SP_FileDialogInfoView,
    QStyle::SP_FileDialogListView,     QStyle::SP_FileDialogDetailedView, QStyle::SP_DirOpenIcon,
    QStyle::SP_DirIcon,                QStyle::SP_FileDialogStart,   QStyle::SP_FileDialogEnd,
    QStyle::SP_DialogApplyButton,      QStyle::SP_FileLinkIcon,      QStyle::SP_DirHomeIcon,
    QStyle::SP_DriveHDIcon,            QStyle::SP_DirLinkIcon,       QStyle::SP_ComputerIcon,
    QStyle::SP_FileDialogBack,         QStyle::SP_DialogYesButton,   QStyle::SP_DesktopIcon,
    QStyle::SP_DialogCloseButton};
inline constexpr int kDockstripRowHeight = 64;

const char *const kProgramListEntries[] = {"Desktop",   "Topical list", "PDF Preview", "Quick copy",  "Favourite places",
                                           "Disk Probe", "Your program", "Find text",   "Find files",  "Settings",
                                           "Print preview", "Print text", "Folio Lens", "MS Word",    "MS Excel",
                                           "MS Powerpoint", "Explorer",  "Clipboard viewer", "Browser", "Websites",
                                           "Web interface", "Email program", "Scratchpad", "Quick clip", "File Manager"};

}  // namespace

void ScribeMainWindow::buildSideBar() {
  auto *dock = new QDockWidget(this);
  dock->setObjectName(QStringLiteral("dockSideBar"));
  // No title bar: the side bar is part of the window, not a floating pane.
  auto *noTitle = objectNamed(new QWidget(dock), "dockSideBarTitle");
  noTitle->setFixedHeight(0);
  dock->setTitleBarWidget(noTitle);
  dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  picDockstrip = objectNamed(new QWidget(dock), "picDockstrip");
  auto *layout = new QVBoxLayout(picDockstrip);
  layout->setContentsMargins(2, 2, 2, 2);
  lblListBar = objectNamed(new QLabel(QStringLiteral("VH Scribe"), picDockstrip), "lblListBar");
  // A double click, Space or Enter runs a row; a click only chooses it, so
  // a stray one does not save, print or end the program.
  auto *grid = objectNamed(new CommandGrid(picDockstrip), "iGrid1");
  iGrid1 = grid;
  grid->setRowCount(22);
  grid->setIconAboveText(true);
  grid->setIconSize(QSize(32, 32));
  iGrid1->setStyleSheet(QStringLiteral("QTableWidget { background: #93949D; color: white; }"));
  for (int row = 1; row <= 22; ++row) SetDockstripRowCaption(row);
  SizeDockstripRows();
  iGrid1->setCurrentCell(0, 0);
  layout->addWidget(lblListBar);
  layout->addWidget(iGrid1, 1);
  dock->setWidget(picDockstrip);
  addDockWidget(Qt::LeftDockWidgetArea, dock);
  grid->onRun = [this](int row) { RunDockstripCommand(row); };
  grid->onFocusSwitch = [this] { runCommand(QStringLiteral("mnuSwitchFocus")); };
  SetDockstripWidth(0);
  DisplaySideButtonBar();
}

void ScribeMainWindow::SetDockstripRowCaption(int row) {
  if (!iGrid1 || row < 1 || row > 22) return;
  auto *item = new QTableWidgetItem(style()->standardIcon(kDockstripPictures[row - 1]),
                                    QLatin1String(kDockstripRows[row - 1]));
  item->setTextAlignment(Qt::AlignCenter);
  iGrid1->setItem(row - 1, 0, item);
}

void ScribeMainWindow::SizeDockstripRows() {
  if (!iGrid1) return;
  for (int row = 0; row < iGrid1->rowCount(); ++row) iGrid1->setRowHeight(row, kDockstripRowHeight);
}

void ScribeMainWindow::DisplaySideButtonBar() {
  if (picDockstrip) picDockstrip->parentWidget()->setVisible(G().settings.number(kShowSideBarLine) == 1);
}

void ScribeMainWindow::ApplyCurrentFileColour() {
  // A line never set holds 0: the name then keeps the tool bar's own
  // background, which is why the settings window takes no black for it.
  const long colour = long(G().settings.number(kCurrentFileColourLine));
  lblCurrentFile->setStyleSheet(colour > 0 ? QStringLiteral("background: %1;").arg(colourFromValue(colour).name())
                                           : QString());
}

void ScribeMainWindow::ApplyDockstripColour() {
  const ScribeSettings &s = G().settings;
  const long colour = long(s.number(kSideBarColourLine));
  if (colour == -1 || s.number(kWindows10StyleLine) == 1 || s.number(kButtonsInColourLine) != 1) return;
  const QString fill = colourFromValue(colour).name();
  for (QWidget *w : {static_cast<QWidget *>(picDockstrip), static_cast<QWidget *>(Picture1), static_cast<QWidget *>(picToolRow2),
                     static_cast<QWidget *>(picLoadedFiles)})
    if (w) w->setStyleSheet(QStringLiteral("background: %1;").arg(fill));
  // The grid and its label take the button colour only when asked to.
  const QString grid = s.number(kSideBarUsesButtonColourLine) == 1 ? fill : kSideBarGrey.name();
  if (iGrid1) iGrid1->setStyleSheet(QStringLiteral("QTableWidget { background: %1; color: white; }").arg(grid));
  if (lblListBar) lblListBar->setStyleSheet(QStringLiteral("background: %1;").arg(grid));
}

void ScribeMainWindow::SetDockstripWidth(int mode) {
  if (!picDockstrip) return;
  ScribeSettings &s = G().settings;
  int state = int(s.number(kSideBarWidthLine));
  if (state < 0 || state > 7) state = 0;
  if (mode == 1) state = state >= 7 ? 0 : state + 1;
  s.set(kSideBarWidthLine, state);
  // The standard width is the grid's own; the steps are 2,000 twips and
  // 150 more each, the bar 120 twips wider than its grid.
  const int grid = state == 0 ? kStandardGridWidth : twipsToPixels(2000 + 150 * (state - 1));
  picDockstrip->setFixedWidth(grid + twipsToPixels(120));
  if (lblListBar) lblListBar->setFixedWidth(grid);
  if (mode == 1 && state == 0)
    msgBox(QString::number(pixelsToTwips(grid)) + QStringLiteral(" is the standard width of the Dockstrip."),
           mb::OkOnly | mb::Information);
}

void ScribeMainWindow::btnToggleDockstrip_Click() {
  ScribeSettings &s = G().settings;
  s.set(kShowSideBarLine, s.number(kShowSideBarLine) == 0 ? 1 : 0);
  DisplaySideButtonBar();
}

void ScribeMainWindow::RunDockstripCommand(int row) {
  const int current = iGrid1 ? iGrid1->currentRow() : 0;
  static const char *const menuOf[23] = {nullptr,
                                         "MenuMisc_MainCommands", "mnuFile_New", "mnuFile_Open", nullptr, "mnuSavingOptions",
                                         "mnuFile_Info", "mnuFile_AreLoaded", "mnuFile_Recent", "mnuFile_YourCurrentFiles",
                                         "mnuFile_TopicalList", nullptr, nullptr, nullptr, nullptr, "mnuMisc_DirList", nullptr,
                                         "mnuMisc_Explorer", "mnuMisc_Browser", "mnuMisc_Parameters", "mnuFile_Print", nullptr,
                                         "mnuFile_Exit"};
  if (row >= 1 && row <= 22) {
    if (menuOf[row]) {
      runCommand(QLatin1String(menuOf[row]));
    } else if (row == 21) {
      ToggleDesktop();
    } else if (row >= 11 && row <= 14) {
      static const PanelKind kinds[] = {PanelKind::Searches, PanelKind::Buffers, PanelKind::Clipboards, PanelKind::Editors};
      frmCommandPanel::showModal(kinds[row - 11], this);
    } else if (row == 16) {
      frmCommandPanel::showModal(PanelKind::Managers, this);
    } else {
      frmSaveDirect::showModal(this);
    }
  }
  if (iGrid1) iGrid1->setCurrentCell(current, 0);
}

void ScribeMainWindow::FillProgramList() {
  cboProgramList = objectNamed(new QComboBox(Picture1), "cboProgramList");
  for (const char *entry : kProgramListEntries) cboProgramList->addItem(QLatin1String(entry));
  cboProgramList->setFont(QFont(QStringLiteral("Calibri"), 11));
  // The list drops at its full length.
  cboProgramList->setMaxVisibleItems(cboProgramList->count());
  cboProgramList->setCurrentIndex(0);
  Picture1->addWidget(cboProgramList);
  connect(cboProgramList, &QComboBox::activated, this, [this] { RunProgramListChoice(); });
  cboProgramList->installEventFilter(this);
}

void ScribeMainWindow::RunProgramListChoice() {
  const QString entry = cboProgramList->currentText();
  const QString folder = ActiveDocument() ? FolderOfActiveText() : QString();
  auto has = [&entry](const char *s) { return entry.contains(QLatin1String(s)); };
  if (has("Desktop")) ToggleDesktop();
  else if (has("PDF Pre")) PreviewActiveDocumentAsPdf();
  else if (has("Topical")) runCommand(QStringLiteral("mnuFile_TopicalList"));
  else if (has("Quick copy")) runCommand(QStringLiteral("mnuFile_QuickCopy"));
  else if (has("Favourite")) runCommand(QStringLiteral("mnuFile_FavouriteLocations"));
  // The drive utility takes a drive root, not a folder; without one a
  // copy that already runs comes to the front.
  else if (has("Disk")) RunSuiteProgram(QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Shelver\\Disk_Probe\\Disk_Probe.exe"));
  else if (has("Your")) runCommand(QStringLiteral("mnuMisc_MyProg"));
  else if (has("Find text")) RunTextFinder(folder);
  else if (has("Find files")) RunFileFinder(folder);
  else if (has("Settings")) runCommand(QStringLiteral("mnuMisc_Parameters"));
  else if (has("preview")) runCommand(QStringLiteral("mnuFile_PrintPreview"));
  else if (has("Print text")) runCommand(QStringLiteral("mnuFile_Print"));
  else if (has("Folio Lens")) RunPdfViewer(QString());
  else if (has("Word")) StartOfficeProgram(QStringLiteral("WINWORD.EXE"), QString());
  else if (has("Excel")) StartOfficeProgram(QStringLiteral("EXCEL.EXE"), QString());
  else if (has("Powerpoint")) StartOfficeProgram(QStringLiteral("POWERPNT.EXE"), QString());
  else if (has("Explorer")) ExploreFolder(folder);
  else if (has("Clipboard")) RunClipboardViewer();
  else if (has("Browser")) {
    // The first browser of the websites list; without one the user is
    // asked for a browser.
    const QString browser = G().settings.text(kFirstWebsiteBrowserLine);
    if (browser.isEmpty()) RunBrowser(QString());
    else RunSuiteProgram(browser);
  } else if (has("Websites")) runCommand(QStringLiteral("mnuMisc_WebList"));
  else if (has("Scratchpad")) RunTextEditor();
  else if (has("File Manager")) RunFileManager(folder);
}

void ScribeMainWindow::ShowBlitzFocus(bool focused) {
  const QColor back = focused ? colourFromValue(kHoverColour) : QColor(Qt::white);
  txtBlitzFind->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: black; }").arg(back.name()));
  // The box keeps the focus after each find: the hit must show in the text
  // all the same, as it is typed for.
  if (blitzShownIn_) blitzShownIn_->setSelectionShownWhileInactive(blitzTextShowedSelection_);
  blitzShownIn_ = nullptr;
  DocumentWindow *w = focused ? activeWindow() : nullptr;
  if (!w) return;
  blitzShownIn_ = w->TXTextControl1;
  blitzTextShowedSelection_ = blitzShownIn_->selectionShownWhileInactive();
  blitzShownIn_->setSelectionShownWhileInactive(true);
}

void ScribeMainWindow::cmdBlitz_Click() {
  QString text = txtBlitzFind->text();
  text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
  G().settings.set(line::BlitzFindString, text);
  SetDialogStatus(0);
  forward(QStringLiteral("BlitzFind_Clack"));
  if (DialogStatus() != -1) txtBlitzFind->setFocus();
}

void ScribeMainWindow::ShowBlitzKeysHelp() {
  msgBox(QStringLiteral("Ctrl-1 = Unicode font\r\nCtrl-2 = ASCII characters\r\nCtrl-9 = Small strings"),
         mb::OkOnly | mb::Information);
}

void ScribeMainWindow::cmdDeleteComment_Click() {
  DocumentWindow *w = activeWindow();
  if (!w) return;
  if (msgBox(QStringLiteral("Delete current comment?"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
  const int number = annotationValues().CurrentCommentNumber;
  if (number != 0 && w->TXTextControl1->commentDelete(number)) {
    if (DocumentSlot *slot = SlotOf(w)) slot->Altered = -1;
    w->TXTextControl1->setDataChanged(true);
    annotationValues().CurrentCommentNumber = 0;
  }
  FocusActiveText();
}

void ScribeMainWindow::cmdPrintPreview_Click() { forward(QStringLiteral("mnuFile_PrintPreview_Clack")); }

void ScribeMainWindow::mnuView_LoadScratchpad_Click() { RunTextEditor(); }

ToolBarLayout toolBarLayout(int state) {
  static const int enlargement[5] = {0, 80, 160, 240, 320}, gap[5] = {12, 8, 4, 2, 0};
  const bool known = state >= 0 && state <= 4;
  const int e = known ? enlargement[state] : 0;
  ToolBarLayout l;
  l.gap = known ? gap[state] : 0;
  l.buttonWidth = e + 340;
  l.buttonHeight = 360 + e / 2;
  l.buttonPitch = e + 400;
  l.height = (520 + e / 2) * 2 - 140;
  l.secondRowTop = l.buttonHeight + 100;
  return l;
}

void ScribeMainWindow::ResizeButtons(int andToggle) {
  ScribeSettings &s = G().settings;
  int state = int(s.number(kButtonSizeLine));
  if (andToggle == 1) state = state >= 4 ? 0 : state + 1;
  s.set(kButtonSizeLine, state);
  const ToolBarLayout l = toolBarLayout(state);
  const QSize button(twipsToPixels(l.buttonWidth), twipsToPixels(l.buttonHeight));
  const int apart = twipsToPixels(l.buttonPitch - l.buttonWidth);
  for (QToolBar *bar : {Picture1, picToolRow2}) {
    if (!bar) continue;
    bar->setIconSize(QSize(button.height() - 6, button.height() - 6));
    if (bar->layout()) bar->layout()->setSpacing(apart);
    for (QAction *a : bar->actions())
      if (QWidget *w = bar->widgetForAction(a); w && qobject_cast<QToolButton *>(w)) w->setFixedSize(button);
  }
  // The rows share the tool bar's height: the second starts 100 twips
  // below the first row's buttons.
  Picture1->setFixedHeight(twipsToPixels(l.secondRowTop));
  if (picToolRow2) picToolRow2->setFixedHeight(twipsToPixels(l.height - l.secondRowTop));
  auto spacer = [this](const char *name, int twips) {
    if (auto *w = findChild<QWidget *>(QLatin1String(name))) w->setFixedWidth(std::max(0, twipsToPixels(twips) - 2 * w->parentWidget()->layout()->spacing()));
  };
  spacer("spcBeforeZoom", l.gap);
  spacer("spcBeforeProgramList", 160);
  spacer("spcBeforeTrackChanges", 160);
  spacer("spcBeforeBlitzBox", 100);
  spacer("spcBeforeCurrentFile", 100);
}

bool ScribeMainWindow::sideBarKey(QObject *watched, QKeyEvent *event) {
  const KeyCode k = keyCodeOf(*event);
  if (watched == cboProgramList) {
    if ((k.key == 'S' && k.shift == 6) || (k.key == 'X' && k.shift == 4)) {
      runCommand(QStringLiteral("mnuSwitchFocus"));
      return true;
    }
    if (k.key == vk::Enter && k.shift == 0) {
      RunProgramListChoice();
      return true;
    }
    return false;
  }
  if (watched == txtBlitzFind) {
    if ((k.key == 'S' && k.shift == 6) || (k.key == 'X' && k.shift == 4)) {
      runCommand(QStringLiteral("mnuSwitchFocus"));
      return true;
    }
    if (k.key == vk::Enter && k.shift == 0) {
      cmdBlitz_Click();
      return true;
    }
    if (k.key == vk::F1 && k.shift == 0) {
      ShowBlitzKeysHelp();
      return true;
    }
    if (k.key == '9' && k.shift == 2) {
      G().InsertCallerCode = 41;
      frmSmallStrings::showModal(this);
      G().InsertCallerCode = 0;
      txtBlitzFind->setFocus();
      return true;
    }
    if (k.key == '1' && k.shift == 2) {
      // The symbol tables write into a scratch text of their own; what
      // they put there goes into the box as plain text.
      TextControl scratch;
      G().InsertCallerCode = 41;
      frmSymbolTables::showModal(&scratch, 0, this);
      G().InsertCallerCode = 0;
      QString chosen = scratch.document()->toPlainText();
      txtBlitzFind->insert(chosen.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
      txtBlitzFind->setFocus();
      return true;
    }
    if (k.key == '2' && k.shift == 2) {
      // The character table inserts into the box, not into the text.
      Host &h = Host::current();
      G().InsertCallerCode = 41;
      h.setValue(QStringLiteral("SymbolTarget"), 0);
      h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(txtBlitzFind));
      showSharedCharacterTable(this);
      h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
      G().InsertCallerCode = 0;
      txtBlitzFind->setFocus();
      return true;
    }
  }
  return false;
}

}  // namespace vh::scribe
