#include <QClipboard>
#include "common/file_dialogs/custom_programs_commands.h"
#include "common/text_windows/clip_boxes_window.h"
#include "common/format_dialogs/text_array_window.h"
#include "word_processor/annotations/comment_file_window.h"
#include "word_processor/annotations/row_height_window.h"
#include "word_processor/structure/section_manager_window.h"
#include "word_processor/structure/reference_manager_window.h"
#include "word_processor/main_window/scribe_main_window.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/editing_aids/macro_window.h"
#include "word_processor/lists_and_settings/auto_reload_window.h"
#include "word_processor/main_window/help_window.h"

#include "word_processor/core/track_changes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPixmap>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QKeyEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QToolBar>

#include "common/file_dialogs/file_dialog_contract.h"
#include "common/file_dialogs/quick_copy_window.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "common/core/command_availability.h"
#include "common/core/window_keys.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/load_list_window.h"
#include "common/core/loaded_files_panel.h"
#include "common/core/mini_texts.h"
#include "common/core/single_instance.h"
#include "common/core/mdi_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/text_windows/paragraph_dialogs.h"
#include "common/text_windows/statistics_window.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/core/date_stamp_window.h"
#include "word_processor/editing_aids/ascii_to_unicode.h"
#include "word_processor/editing_aids/custom_font_palette.h"
#include "word_processor/editing_aids/find_string_window.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/structure/structure_window.h"
#include "word_processor/editing_aids/insert_break.h"
#include "word_processor/editing_aids/page_setup_command.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "word_processor/lists_and_settings/backup_parameters.h"
#include "word_processor/lists_and_settings/document_properties_window.h"
#include "word_processor/lists_and_settings/saving_options_window.h"
#include "word_processor/lists_and_settings/pdf_preview.h"
#include "word_processor/lists_and_settings/recent_files_command.h"
#include "word_processor/lists_and_settings/topical_list_command.h"
#include "word_processor/core/pages.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/file_save.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/printing.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/main_window/choosers.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/main_window/main_commands.h"
#include "word_processor/main_window/menu_table.h"
#include "word_processor/core/auto_correction.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/main_window/table_commands.h"
#include "word_processor/tables/text_database_window.h"
#include "word_processor/text_stores/small_strings.h"

namespace vh::scribe {

namespace {
// The menu item a tool button runs, kept on the button's action.
constexpr char kMenuItemOfButton[] = "menuItemOfButton";
inline constexpr int kTabWidthLine = 60;
}  // namespace

CommandLine parseCommandLine(const QString &commandLine) {
  CommandLine out;
  if (commandLine.isEmpty()) return out;
  if (commandLine.left(3).toUpper() == QLatin1String("/A-")) {
    out.autoReload = true;
    out.listFile = commandLine.mid(3);
    return out;
  }
  out.startFile = commandLine;
  if (out.startFile.size() >= 2 && out.startFile.startsWith(QLatin1Char('"')) && out.startFile.endsWith(QLatin1Char('"')))
    out.startFile = out.startFile.mid(1, out.startFile.size() - 2);
  return out;
}

std::optional<AutoReloadLine> parseAutoReloadLine(const QString &line) {
  if (!line.endsWith(QLatin1String(" | Y"))) return std::nullopt;
  AutoReloadLine out;
  const qsizetype bar = line.indexOf(QLatin1String(" | "));
  if (bar < 0) {
    out.path = line.trimmed();
  } else {
    out.path = line.left(bar).trimmed();
    // The caret: the number after the bar; a bad one counts as 0.
    const QString rest = line.mid(bar + 3).trimmed();
    qsizetype n = 0;
    while (n < rest.size() && rest[n].isDigit()) ++n;
    out.caret = rest.left(n).toLongLong();
  }
  if (out.path.isEmpty()) return std::nullopt;
  return out;
}

QList<AutoReloadLine> readAutoReloadList(const QString &listFile) {
  QList<AutoReloadLine> out;
  const ListFileContents list = readListFile(listFile);
  if (!list.ok()) return out;
  for (const QString &l : list.lines) {
    if (l.isEmpty()) break;
    const std::optional<AutoReloadLine> entry = parseAutoReloadLine(l);
    if (entry && QFileInfo(entry->path).isFile()) out.append(*entry);
  }
  return out;
}

bool handOverToRunningCopy(const QString &title, const CommandLine &cl) {
  SingleInstanceOptions options;
  options.handsOverFiles = true;
  options.trimReceivedPath = true;
  if (cl.autoReload && queryRunningTitle(title).has_value()) {
    // The files of the list belong to the copy that goes on running.
    Host::current().HandOverFlag = 1;
    for (const AutoReloadLine &entry : readAutoReloadList(cl.listFile))
      if (handOverFile(title, QFileInfo(entry.path).absoluteFilePath()) != HandOverResult::Taken) {
        msgBox(handOverErrorText(title), mb::OkOnly | mb::Critical);
        return false;
      }
    activateRunningCopy(title);
    return false;
  }
  const QStringList arguments = cl.startFile.isEmpty() ? QStringList() : QStringList{cl.startFile};
  return shouldStart(startSingleInstance(title, cl.autoReload ? QStringList() : arguments, options));
}

QIcon scribeIcon() {
  // A written page with a pen across it, drawn at the sizes a desktop asks
  // for, so that no window of the program shows the toolkit's own mark.
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64}) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = size / 16.0;
    p.setPen(QPen(QColor(0x30, 0x30, 0x50), u * 0.8));
    p.setBrush(QColor(0xFF, 0xFF, 0xF4));
    p.drawRect(QRectF(2.5 * u, 1 * u, 9.5 * u, 13.5 * u));
    p.setPen(QPen(QColor(0x40, 0x60, 0xA0), u * 0.9));
    for (int line = 0; line < 4; ++line) p.drawLine(QPointF(4.3 * u, (4 + 2.4 * line) * u), QPointF(10.2 * u, (4 + 2.4 * line) * u));
    p.setPen(QPen(QColor(0xB0, 0x30, 0x20), 2.2 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8 * u, 13 * u), QPointF(14.5 * u, 5 * u));
    p.end();
    icon.addPixmap(picture);
  }
  return icon;
}

ScribeMainWindow::ScribeMainWindow() {
  setObjectName(QStringLiteral("frmMDIParent"));
  setWindowTitle(QString::fromLatin1(kProgramTitle));
  setWindowIcon(scribeIcon());
  setHelpWindow(ShowScribeHelp);
  mdiArea = objectNamed(new QMdiArea(this), "mdiArea");
  setAcceptDrops(true);
  mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea);
  connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
    if (!sub) {
      // The last text has closed: the current-file line and the status bar
      // no longer name it as if it were open.
      if (!activeWindow()) {
        lblCurrentFile->clear();
        TXStatusBar1->clearMessage();
      }
      return;
    }
    auto *w = dynamic_cast<DocumentWindow *>(sub->widget());
    if (!w) return;
    attachBars(w);
    w->Form_Activate();
    SyncZoomCombo();
    ListLoadedDocuments();
  });
  buildToolBar();
  // The clip boxes take every change of the clipboard (not the mouse
  // selection) while their window is open.
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [] {
    if (frmWinClips *clips = frmWinClips::loaded()) clips->CaptureClipToBox();
  });
  TXStatusBar1 = objectNamed(new TextStatusBar(this), "TXStatusBar1");
  setStatusBar(TXStatusBar1);
  TXStatusBar1->setCaptions(QStringLiteral("Line: "), QStringLiteral("Col: "), QStringLiteral("Section: "),
                            QStringLiteral("Page: "));
  TXStatusBar1->setFont(QFont(QStringLiteral("Segoe UI"), 10));
  picLoadedFiles = new LoadedFilesPanel(this);
  picLoadedFiles->onSwitchTo = [this](int slot) {
    DocumentWindowBase *w = DocumentInSlot(slot);
    if (!w) return;
    // The text chosen takes the look of the one in front: a minimised
    // text would otherwise come forward as an icon.
    takeStateOfFrontWindow(subWindowHolding(mdiArea, w), mdiArea->activeSubWindow());
    w->showDocument();
  };
  picLoadedFiles->onFileInformation = [](int slot) {
    if (DocumentWindowBase *w = DocumentInSlot(slot)) {
      w->showDocument();
      static_cast<DocumentWindow *>(w)->NowShowFileInfo();
    }
  };
  // Ctrl+Alt+S and Alt+X in its list move the focus as they do in the side bar.
  picLoadedFiles->onSwitchFocus = [this] { runCommand(QStringLiteral("mnuSwitchFocus")); };
  picLoadedFiles->onListCopied = [] { ShowClipboardContents(); };
  buildMenus();
  buildSideBar();
  txtBlitzFind->installEventFilter(this);
  // Ctrl+Alt+Tab in a text resets its paragraph's indents: the child-window
  // area takes every Tab with Ctrl for its window switching before the
  // text sees it.  Set first, so the blitz box's keys below still come
  // ahead of it.
  keepWindowKeysFirst(this, [this](QWidget *focus, QKeyCombination key) {
    DocumentWindow *w = activeWindow();
    if (key != QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Tab) || !w ||
        focus != w->TXTextControl1->editor())
      return false;
    w->IndentByTab(6);
    return true;
  });
  // F1 in the blitz-find box lists the box's keys; elsewhere it is the help text.
  keepWidgetKeysFirst(this, [this](QObject *watched, QKeyCombination key) {
    return watched == txtBlitzFind && key == QKeyCombination(Qt::Key_F1);
  });
  ShowBlitzFocus(false);
  TXStatusBar1->installEventFilter(this);
  G().frame = this;
  // The PDF viewer of the suite is the program's own PDF window.
  InstallScribePdfWindowHost();
  setPdfViewer([this](const QString &path) {
    frm_Folio_Lens viewer(path, 1, this);
    frm_Folio_Lens::showModal(viewer);
  });
  // The PDF file of a printout or an export is named in the tree picker.
  setPdfNameChooser([this](const QString &title, const QString &pattern, const QString &proposed) {
    return PickFileFromTree(this, title, pattern, proposed, true);
  });
  // The blitz-find box takes small strings as plain text.
  SetSmallStringsTarget(41, [this](const QString &, const QString &text) { txtBlitzFind->insert(text); });
  // The statistics window's word list is named in the program's save
  // dialog (its kind 4); its help is the program's help, modal.
  frmStatistics::setSaveChooser(
      [](QWidget *, const QString &proposed) { return ChooseFileInDialog(fdmode::Ordinary, true, proposed); });
  frmStatistics::setHelpOpener([](QWidget *) { ShowHelp(1); });
  frmStatistics::setFileErrorReporter([](const QString &path, const QString &reason) { ReportFileError(path, false, reason, true); });
  frmSymbolTables::setSmallStringsOpener([](QWidget *owner) { frmSmallStrings::showModal(owner); });
  frmManageReferences::setRowHeightOpener([](QWidget *owner) { frmRowHeight::showModal(owner); });
  frmSymbolTables::setInfoInBox(true);
  // The field boxes type as the word processor's other tool panes do.
  frmViewEditField::setPaneTypingAid(true);
  frmSymbolTables::setHelpOpener([](QWidget *owner) { ShowHelpFile(QStringLiteral("UnicodeSymbols_Help.rtf"), owner); });
  frmSymbolTables::setFilePicker([](QWidget *owner, const QString &title, const QString &pattern, const QString &start) {
    return PickFileFromTree(owner, title, pattern, start, false);
  });
  // The find box, the reference list's text, the small strings, the
  // comment and field boxes and the storage area take each symbol also
  // while a transcription is made; the texts only without one.
  frmSymbolTables::setInsertsWhileTranscribing([] {
    static const QList<int> kEveryTime = {20, 25, 27, 45, 46, 51, 52, 53};
    return kEveryTime.contains(G().InsertCallerCode) ||
           Host::current().value(QStringLiteral("CallerCode")).toInt() == 25;
  });
  // The list of open texts previews a text's beginning, at most 8,194
  // characters, with its formatting; the text's own selection stays.
  setLoadListPreview([](int slot) {
    DocumentWindowBase *w = DocumentInSlot(slot);
    return w && w->TXTextControl1 ? loadListPreviewOf(*w->TXTextControl1->document()) : QString();
  });
}

ScribeMainWindow::~ScribeMainWindow() {
  SetSmallStringsTarget(41, {});
  setPdfNameChooser({});
  setPdfViewer({});
  if (G().frame == this) G().frame = nullptr;
}

// --- Menus and tool bar ------------------------------------------------

QAction *ScribeMainWindow::addCommand(QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                                      std::function<void()> handler) {
  QAction *a = addMenuCommand(menu, name, caption, shortcut, std::move(handler));
  commands_.push_back(a);
  return a;
}

void ScribeMainWindow::buildMenus() {
  QHash<QString, std::function<void()>> &h = mainHandlers_;
  h[QStringLiteral("mnuFile_New")] = [] { NewUntitledDocument(); };
  h[QStringLiteral("mnuFile_Open")] = [] { LoadTextFiles(QString()); };
  h[QStringLiteral("mnuFile_Recent")] = [this] { ShowRecentFiles(this); };
  h[QStringLiteral("mnuFile_TopicalList")] = [this] { ShowTopicalList(this); };
  h[QStringLiteral("mnuFile_YourCurrentFiles")] = [this] { ShowCurrentFiles(this); };
  h[QStringLiteral("mnuFile_Backup")] = [this] {
    QString chosen;
    if (frmBackup::showModal(this, &chosen) == 1 && !chosen.isEmpty()) LoadTextFiles(chosen);
    FocusActiveText();
  };
  h[QStringLiteral("mnuFile_Exit")] = [this] { close(); };
  // The quick copy lists the open texts and copies files; it needs none.
  // It stays open beside the texts, so that they can be saved and copied
  // again without closing it.
  h[QStringLiteral("mnuFile_QuickCopy")] = [this] { frmCopyOntheFly::showWithoutWaiting(this); };
  h[QStringLiteral("mnuFile_AutoReload")] = [this] {
    ShowAutoReloadWindow(this);
    FocusActiveText();
  };
  // Commands of the text window that need no text: without one the frame
  // runs them.
  const auto orWithoutText = [this](const QString &name, std::function<void()> withoutText) {
    return [this, name, withoutText = std::move(withoutText)] {
      if (activeWindow())
        forward(name + QStringLiteral("_Clack"));
      else
        withoutText();
    };
  };
  h[QStringLiteral("mnuMisc_DirList")] =
      orWithoutText(QStringLiteral("mnuMisc_DirList"), [] { ListFolderAndOpenTheChosenFile(QDir::currentPath()); });
  h[QStringLiteral("mnuFile_AreLoaded")] = orWithoutText(QStringLiteral("mnuFile_AreLoaded"), [] { ChooseLoadedText(); });
  h[QStringLiteral("mnuFile_Drafts")] = orWithoutText(QStringLiteral("mnuFile_Drafts"), [] {
    SetDialogStatus(0);
    Host::current().showDraftsWindow();
  });
  // Small strings from the blitz-find box fill the box; elsewhere the text.
  h[QStringLiteral("mnuSmallStrings")] = [this] {
    if (focusWidget() == txtBlitzFind) {
      G().InsertCallerCode = 41;
      frmSmallStrings::showModal(this);
      G().InsertCallerCode = 0;
      txtBlitzFind->setFocus();
    } else if (activeWindow()) {
      forward(QStringLiteral("mnuSmallStrings_Clack"));
    } else {
      frmSmallStrings::showModal(this);
    }
  };
  h[QStringLiteral("mnuView_Dockstrip")] = [this] { btnToggleDockstrip_Click(); };
  // The palette stands beside the texts and needs none to open: its symbols
  // go into whichever text is active when they are chosen.
  h[QStringLiteral("mnuView_CustFont")] = [this] { frmCustFont::showPalette(this); };
  h[QStringLiteral("mnuAppearance")] = [] { ShowScribeAppearance(); };
  h[QStringLiteral("mnuMisc_Parameters")] = [] { ShowScribeSettings(); };
  h[QStringLiteral("mnuMisc_Wallpaper")] = [] {
    Host::current().showWallpaper();
    FocusActiveText();
  };
  h[QStringLiteral("mnuWindow_ScreenSize")] = [this] { ApplyScreenSizeChoice(this); };
  // "Clipboard &viewer": the twelve clip boxes, filled while open.
  h[QStringLiteral("mnuSnipwatch")] = [this] { frmWinClips::showWindow(this); };
  h[QStringLiteral("mnuWindow_ShowLoadedFiles")] = [this] {
    ScribeSettings &s = G().settings;
    s.set(line::ShowLoadedFiles, s.number(line::ShowLoadedFiles) == 1 ? 0 : 1);
    picLoadedFiles->ArrangeLoadedFilesPanel();
    ListLoadedDocuments();
    FocusActiveText();
  };
  h[QStringLiteral("mnuMisc_Text")] = [] { ShowHelp(0); };
  h[QStringLiteral("mnuMisc_Explorer")] = [] { ExploreFolder(ActiveDocument() ? FolderOfActiveText() : QDir::currentPath()); };
  h[QStringLiteral("mnuMisc_Browser")] = [] {
    const QString browser = G().settings.text(line::BrowserProgram);
    if (browser.isEmpty()) RunBrowser(QString());
    else RunSuiteProgram(browser);
  };
  // The window commands act on the workspace; cascade, tile and the
  // next window need no text of their own.
  h[QStringLiteral("mnuWindow_Cascade")] = [this] { cascadeSubWindows(mdiArea); };
  h[QStringLiteral("mnuWindow_TileHorizontal")] = [this] { tileSubWindows(mdiArea, Qt::Vertical); };
  h[QStringLiteral("mnuWindow_TileVertical")] = [this] { tileSubWindows(mdiArea, Qt::Horizontal); };
  // Next and previous go by slot, wrapping round; the only open text is
  // shown again.
  h[QStringLiteral("mnuWindow_NextWindow")] = [] { ActivateNeighbourWindow(1); };
  h[QStringLiteral("mnuWindow_PrevWindow")] = [] { ActivateNeighbourWindow(-1); };
  // The Main commands window needs no text: its dispatcher does nothing
  // for a command that does.
  h[QStringLiteral("MenuMisc_MainCommands")] = [] { RunMainCommand(); };
  h[QStringLiteral("mnuMisc_FileInterface")] = [] { AskFileInterface(); };
  h[QStringLiteral("ToggleToolbar")] = [this] { ToggleToolbar(); };
  // The focus between the text and the side bar's commands.
  h[QStringLiteral("mnuSwitchFocus")] = [this] {
    if (iGrid1 && iGrid1->isVisible() && focusWidget() != iGrid1) iGrid1->setFocus();
    else FocusActiveText();
  };
  h[QStringLiteral("ResizeButtons")] = [this] { ResizeButtons(1); };
  h[QStringLiteral("cmdPrintPreview")] = [this] { cmdPrintPreview_Click(); };
  h[QStringLiteral("mnuView_LoadScratchpad")] = [this] { mnuView_LoadScratchpad_Click(); };
  // From the menu (and the buttons that run it) the list stands beside the
  // texts; the other windows open it modally through the host.
  h[QStringLiteral("mnuMisc_WebList")] = [this] { ShowWebsiteListWindowBeside(this); };
  // From the main menu and a text's Alt+F10 the panel stands beside the
  // texts; the other windows open it modally through the host.
  h[QStringLiteral("mnuCustomPrograms")] = [this] {
    ShowCustomProgramsPanel(this, CustomProgramsForm::WordProcessor, true);
  };
  h[QStringLiteral("mnuMisc_MyProg")] = [] { Host::current().showYourProgram(); };
  h[QStringLiteral("SetDockstripWidth")] = [this] { SetDockstripWidth(1); };
  h[QStringLiteral("mnuFormat_DeleteTableLines")] = [this] { forward(QStringLiteral("mnuFormat_DeleteTableLines_Clack")); };
  // Cascade, tile horizontally and tile vertically in turn.
  // The state steps on first, so the first use tiles horizontally.
  h[QStringLiteral("CycleWindowArrangement")] = [this] {
    int &state = G().ArrangementState;
    state = (state + 1) % 3;
    if (state == 0) cascadeSubWindows(mdiArea);
    else tileSubWindows(mdiArea, state == 1 ? Qt::Vertical : Qt::Horizontal);
  };
  addAnnotationHandlers();
  addBookmarkHandlers();

  QMenuBar *bar = menuBar();
  for (const MenuDef &menuDef : mainMenus()) {
    QMenu *menu = bar->addMenu(QString::fromLatin1(menuDef.caption));
    menu->setObjectName(QLatin1String(menuDef.name));
    QList<QAction *> forwarded;
    for (const MenuItemDef &item : menuDef.items) {
      const QString name = QLatin1String(item.name);
      if (name == QLatin1String("-")) {
        menu->addSeparator();
        continue;
      }
      if (name == QLatin1String("mnuView_Zoom")) {
        QMenu *zoom = menu->addMenu(QString::fromLatin1(item.caption));
        zoom->setObjectName(name);
        for (int k = 1; k <= 16; ++k) {
          QAction *a = zoom->addAction(QLatin1String(kZoomItemCaptions[k - 1]));
          a->setObjectName(QStringLiteral("mnuView_ZoomItem_%1").arg(k));
          a->setCheckable(true);
          connect(a, &QAction::triggered, this, [this, k] {
            if (DocumentWindow *w = activeWindow()) w->mnuView_ZoomItem_Clack(k);
          });
          commands_.push_back(a);
        }
        continue;
      }
      const auto handler = h.constFind(name);
      QAction *a = addCommand(menu, item.name, QString::fromLatin1(item.caption), QLatin1String(item.shortcut),
                              handler != h.constEnd() ? handler.value() : std::function<void()>([this, name] {
                                forward(name + QStringLiteral("_Clack"));
                              }));
      if (name == QLatin1String("mnuView_ControlChars")) a->setCheckable(true);
      if (handler == h.constEnd()) forwarded.append(a);
    }
    // A command of the text shows greyed while no text is open, where it
    // would do nothing; only while the menu is open, so that its key works
    // again as soon as a text is there.
    connect(menu, &QMenu::aboutToShow, this, [this, forwarded] {
      const bool text = activeWindow() != nullptr;
      for (QAction *a : forwarded)
        if (DocumentWindow::isTextCommand(a->objectName() + QStringLiteral("_Clack"))) a->setEnabled(text);
    });
    connect(menu, &QMenu::aboutToHide, this, [forwarded] {
      for (QAction *a : forwarded) a->setEnabled(true);
    });
    if (menuDef.name == QByteArrayView("mnuEdit"))
      connect(menu, &QMenu::aboutToShow, this, [this] {
        if (DocumentWindow *w = activeWindow()) w->run(QStringLiteral("mnuEdit_Clack"));
      });
    // Disabled only while the menu is open: the commands stay reachable by
    // name (Main commands, keys) and say nothing when there is nothing to do.
    if (menuDef.name == QByteArrayView("mnuEdit"))
      connect(menu, &QMenu::aboutToHide, this, [this] {
        for (const char *name : {"mnuUndo", "mnuRedo"})
          if (QAction *a = action(QLatin1String(name))) a->setEnabled(true);
      });
    if (menuDef.name == QByteArrayView("mnuView")) connect(menu, &QMenu::aboutToShow, this, &ScribeMainWindow::mnuView_Click);
  }
  // Commands without a menu item of their own that keys and other windows
  // reach by name.
  for (const char *name : {"cmdBrowseComments", "mnuView_LoadScratchpad", "SetDockstripWidth", "mnuFormat_DeleteTableLines", "ToggleToolbar", "ResizeButtons", "CycleWindowArrangement", "cmdPrintPreview", "mnuSwitchFocus", "mnuMisc_FileInterface"}) {
    const auto handler = h.constFind(QLatin1String(name));
    if (handler == h.constEnd()) continue;
    auto *a = new QAction(this);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, handler.value());
    addAction(a);
    commands_.push_back(a);
  }
  QAction *toolbar = bar->addAction(QStringLiteral("Toolbar"));
  toolbar->setObjectName(QStringLiteral("mnuToolbar"));
  connect(toolbar, &QAction::triggered, this, [this] { ToggleToolbar(); });
  commands_.push_back(toolbar);

  // The commands on a text are greyed while none is open; the others (the
  // lister, the lists, settings, help) work without one.
  availability_ = new CommandAvailability(this);
  QList<QAction *> onText;
  for (const char *name :
       {"mnuFile_OpenInSameDir", "mnuFile_AddToTopicalList", "mnuFile_Save", "mnuFile_SaveAs", "mnuFile_SaveAll",
        "mnuView_PDF_Preview", "mnuFile_Info", "mnuEdit_Search", "mnuEdit_Replace", "mnuEdit_ExtendedReplace",
        "mnuInsert_Break", "mnuEdit_Date", "mnuInsert_Table", "mnuFormat_TablePosition", "mnuMerge_GenStruct",
        "mnuWindow_Cascade", "mnuWindow_TileHorizontal", "mnuWindow_TileVertical", "mnuView_AnchorTarget",
        "cmdBrowseComments"})
    if (QAction *a = action(QLatin1String(name))) onText.push_back(a);
  availability_->require([this] { return activeWindow() != nullptr; }, onText);
  // Its menu item is greyed while its menu is open; the button stands in
  // the bar all the time, and without a text it would do nothing.
  QList<QAction *> textButtons;
  for (QAction *tool : Picture1->findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
    const QString item = tool->property(kMenuItemOfButton).toString();
    if (item.isEmpty()) continue;
    if (onText.contains(action(item)) || DocumentWindow::isTextCommand(item + QStringLiteral("_Clack")))
      textButtons.push_back(tool);
  }
  availability_->require([this] { return activeWindow() != nullptr; }, textButtons);
  availability_->watch(bar);
  connect(mdiArea, &QMdiArea::subWindowActivated, availability_, [this] { availability_->refresh(); });
}

void ScribeMainWindow::ToggleToolbar() {
  ScribeSettings &s = G().settings;
  s.set(line::ShowToolBar, s.number(line::ShowToolBar) != 0 ? 0 : 1);
  ShowToolBarRows(s.number(line::ShowToolBar) != 0);
}

void ScribeMainWindow::mnuView_Click() {
  DocumentWindow *w = activeWindow();
  if (QAction *cc = action(QStringLiteral("mnuView_ControlChars"))) cc->setChecked(w && w->TXTextControl1->controlChars());
  const int zoom = w ? w->TXTextControl1->zoomFactor() : -1;
  for (int k = 1; k <= 16; ++k)
    if (QAction *a = action(QStringLiteral("mnuView_ZoomItem_%1").arg(k)))
      a->setChecked(QString::fromLatin1(kZoomItemCaptions[k - 1]) == QString::number(zoom) + QLatin1Char('%'));
}

void ScribeMainWindow::buildToolBar() {
  // The tool bar is two rows, as ResizeButtons lays it out: the command
  // buttons with the zoom box and the program list, then the side-bar
  // switch, the PDF preview, blitz find and the current file.  The
  // formatting bar has a row of its own, so nothing ends up behind an
  // overflow button.
  auto row = [this](const char *name, const QString &title) {
    QToolBar *bar = addToolBar(title);
    bar->setObjectName(QLatin1String(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    return bar;
  };
  Picture1 = row("Picture1", QStringLiteral("Toolbar"));
  addToolBarBreak();
  picToolRow2 = row("picToolRow2", QStringLiteral("Toolbar, second row"));
  addToolBarBreak();
  picFormatBar = row("picFormatBar", QStringLiteral("Formatting"));
  // Every button's action belongs to Picture1, whichever row shows it.
  auto button = [this](QToolBar *bar, const char *name, QStyle::StandardPixmap icon, const QString &tip, std::function<void()> run) {
    auto *a = new QAction(style()->standardIcon(icon), tip, Picture1);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, std::move(run));
    bar->addAction(a);
  };
  auto gap = [](QToolBar *bar, const char *name) {
    auto *spacer = objectNamed(new QWidget(bar), name);
    bar->addWidget(spacer);
  };
  auto menu = [this](const char *name) { return [this, name] { runCommand(QLatin1String(name)); }; };
  // A button that runs a menu item is marked with it: one of a command of
  // the text is greyed with the text's other commands (buildMenus).
  auto menuButton = [this, button, menu](QToolBar *bar, const char *name, QStyle::StandardPixmap icon, const QString &tip,
                                         const char *item) {
    button(bar, name, icon, tip, menu(item));
    bar->actions().last()->setProperty(kMenuItemOfButton, QLatin1String(item));
  };
  auto text = [this](const char *name) { return [this, name] { forward(QLatin1String(name)); }; };
  QToolBar *first = Picture1;
  button(first, "cmdExit", QStyle::SP_DialogCloseButton, QStringLiteral("Exit program"), [this] { close(); });
  menuButton(first, "cmdSaveAll", QStyle::SP_DriveFDIcon, QStringLiteral("Save all"), "mnuFile_SaveAll");
  menuButton(first, "cmdListFields", QStyle::SP_FileDialogListView, QStringLiteral("List all fields"), "mnuView_ListAllFields");
  menuButton(first, "cmdTextSections", QStyle::SP_FileDialogDetailedView, QStringLiteral("Word count for sections"), "mnuStr_SectionsWords");
  button(first, "cmdShowWords", QStyle::SP_FileDialogInfoView, QStringLiteral("Word count"), text("ShowWordCount"));
  menuButton(first, "cmdYourProgram", QStyle::SP_ComputerIcon, QStringLiteral("Your program"), "mnuMisc_MyProg");
  menuButton(first, "cmdWebSites", QStyle::SP_DriveNetIcon, QStringLiteral("List of websites"), "mnuMisc_WebList");
  menuButton(first, "cmdTopicalList", QStyle::SP_FileDialogListView, QStringLiteral("Topical list"), "mnuFile_TopicalList");
  menuButton(first, "cmdCurrentFiles", QStyle::SP_FileDialogDetailedView, QStringLiteral("Current files"), "mnuFile_YourCurrentFiles");
  menuButton(first, "cmdFavouriteLocations", QStyle::SP_DirHomeIcon, QStringLiteral("Favourite locations"), "mnuFile_FavouriteLocations");
  button(first, "cmdFind", QStyle::SP_FileDialogContentsView, QStringLiteral("Find"), text("mnuEdit_Search_Clack"));
  menuButton(first, "cmdLocate", QStyle::SP_FileDialogContentsView, QStringLiteral("Locate string"), "mnuEdit_Locate");
  // A step along the zoom list, or with a selection its font 2 points.
  button(first, "cmdZoomIn", QStyle::SP_ArrowDown, QStringLiteral("Zoom out"), text("ZoomOutOrShrinkFont"));
  button(first, "cmdZoomOut", QStyle::SP_ArrowUp, QStringLiteral("Zoom in"), text("ZoomInOrEnlargeFont"));
  button(first, "cmdDeleteComment", QStyle::SP_TrashIcon, QStringLiteral("Delete current comment"), [this] { cmdDeleteComment_Click(); });
  button(first, "cmdInsertComment", QStyle::SP_FileDialogNewFolder, QStringLiteral("Manage comments"), text("mnuView_CommentFile_Clack"));
  menuButton(first, "cmdComments", QStyle::SP_MessageBoxInformation, QStringLiteral("Browse Word comments"), "cmdBrowseComments");
  menuButton(first, "cmdFootnotes", QStyle::SP_FileDialogInfoView, QStringLiteral("Footnotes"), "mnuFootnotes");
  gap(first, "spcBeforeZoom");
  cboZoom = objectNamed(new QComboBox(Picture1), "cboZoom");
  cboZoom->addItems(kZoomSteps);
  // A zoom can be typed as well; the text is checked against the list, so
  // nothing typed becomes a row.
  cboZoom->setEditable(true);
  cboZoom->setInsertPolicy(QComboBox::NoInsert);
  Picture1->addWidget(cboZoom);
  connect(cboZoom, &QComboBox::activated, this, [this] { forward(QStringLiteral("cboZoom_Clack")); });
  connect(cboZoom->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    // A typed row's text is chosen by the box itself, which says so.
    if (cboZoom->findText(cboZoom->currentText()) >= 0) return;
    forward(QStringLiteral("cboZoom_Clack"));
    SyncZoomCombo();
  });
  gap(first, "spcBeforeProgramList");
  FillProgramList();
  gap(first, "spcBeforeTrackChanges");
  button(first, "cmdTrackChanges", QStyle::SP_BrowserReload, QStringLiteral("Track changes"), [this] {
    ToggleTrackChanges();
    ColourTrackChangesButton();
  });
  ColourTrackChangesButton();

  button(picToolRow2, "btnToggleDockstrip", QStyle::SP_TitleBarShadeButton, QStringLiteral("Side bar"), [this] { btnToggleDockstrip_Click(); });
  button(picToolRow2, "btnPDFPreview", QStyle::SP_FileIcon, QStringLiteral("PDF preview"), [this] { forward(QStringLiteral("btnPDFPreview_Clack")); });
  button(picToolRow2, "cmdBlitz", QStyle::SP_MediaSeekForward, QStringLiteral("Blitz find"), [this] { cmdBlitz_Click(); });
  gap(picToolRow2, "spcBeforeBlitzBox");
  txtBlitzFind = objectNamed(new QLineEdit(picToolRow2), "txtBlitzFind");
  txtBlitzFind->setFixedWidth(200);
  picToolRow2->addWidget(txtBlitzFind);
  gap(picToolRow2, "spcBeforeCurrentFile");
  lblCurrentFile = objectNamed(new QLabel(picToolRow2), "lblCurrentFile");
  picToolRow2->addWidget(lblCurrentFile);

  TXButtonBar1 = objectNamed(new TextButtonBar(picFormatBar), "TXButtonBar1");
  picFormatBar->addWidget(TXButtonBar1);
}

void ScribeMainWindow::ShowToolBarRows(bool shown) {
  for (QToolBar *bar : {Picture1, picToolRow2, picFormatBar}) bar->setVisible(shown);
}

bool ScribeMainWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && sideBarKey(watched, static_cast<QKeyEvent *>(event))) return true;
  if (watched == txtBlitzFind && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
    ShowBlitzFocus(event->type() == QEvent::FocusIn);
  // A click on the status bar shows the active text's full path there.
  if (watched == TXStatusBar1 && event->type() == QEvent::MouseButtonPress)
    if (DocumentWindow *w = activeWindow()) TXStatusBar1->showMessage(w->caption());
  return QMainWindow::eventFilter(watched, event);
}

QAction *ScribeMainWindow::action(const QString &name) const {
  for (QAction *a : commands_)
    if (a->objectName() == name) return a;
  return nullptr;
}

bool ScribeMainWindow::runCommand(const QString &name) {
  QAction *a = action(name);
  if (!a) return false;
  a->trigger();
  return true;
}

void ScribeMainWindow::forward(const QString &command) {
  // Without a text the command does nothing; a text command not built
  // yet says so.
  DocumentWindow *w = activeWindow();
  if (w ? !w->run(command) : !DocumentWindow::isDocumentCommand(command)) ShowOptionUnavailable();
}

// --- Frame ---------------------------------------------------------------

DocumentWindowBase *ScribeMainWindow::createDocumentWindow(int slot) {
  auto *w = new DocumentWindow;
  w->Tag = slot;
  QMdiSubWindow *sub = mdiArea->addSubWindow(w);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowIcon(windowIcon());
  // Ctrl+W is "List of websites" of the menu bar here.
  keepMenuKeysFromChildWindowMenu(sub, commands_);
  sub->hide();
  connect(w, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
  const QSize area = mdiArea->viewport()->size();
  sub->resize(std::max(area.width() * 3 / 4, 400), std::max(area.height() * 3 / 4, 300));
  return w;
}

DocumentWindow *ScribeMainWindow::activeWindow() const {
  QMdiSubWindow *sub = mdiArea->activeSubWindow();
  if (!sub) sub = mdiArea->currentSubWindow();
  if (sub) {
    auto *w = dynamic_cast<DocumentWindow *>(sub->widget());
    if (w && !w->closing) return w;
  }
  // Without a window manager no window may be active: the last one shown.
  const QList<QMdiSubWindow *> all = mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
  for (auto it = all.crbegin(); it != all.crend(); ++it) {
    auto *w = dynamic_cast<DocumentWindow *>((*it)->widget());
    if (w && !w->closing && (*it)->isVisible()) return w;
  }
  return nullptr;
}

DocumentWindowBase *ScribeMainWindow::activeDocument() const { return activeWindow(); }

void ScribeMainWindow::ListLoadedDocuments() {
  picLoadedFiles->ListLoadedDocuments();
  QApplication::restoreOverrideCursor();
}

void ScribeMainWindow::ShowCurrentFileName(const QString &path) { lblCurrentFile->setText(currentFileLine(path)); }

void ScribeMainWindow::ShowBackupParameters() { frmBackup::showModal(this); }

void ScribeMainWindow::ShowSavingOptions() { frmSavingOptions::showModal(this); }

void ScribeMainWindow::ShowDocumentProperties() { ShowScribeDocumentProperties(this); }

bool ScribeMainWindow::ShowProgramLocations(int mode) { return ShowScribeProgramLocations(mode, ActiveModalOr(this)); }

void ScribeMainWindow::LayoutActiveText() {
  DocumentWindow *w = activeWindow();
  if (!w || (w->subWindow() && w->subWindow()->isMinimized())) return;
  w->LayoutText();
  SyncZoomCombo();
}

void ScribeMainWindow::SyncZoomCombo() {
  DocumentWindow *w = activeWindow();
  if (!w) return;
  const int index = kZoomSteps.indexOf(QString::number(w->TXTextControl1->zoomFactor()) + QLatin1Char('%'));
  if (index >= 0) {
    cboZoom->setCurrentIndex(index);
    // The row may be the current one already, under a number typed and
    // refused: the box shows the zoom the text has.
    cboZoom->setEditText(cboZoom->itemText(index));
  }
  FocusActiveText();
}

void ScribeMainWindow::attachBars(DocumentWindow *w) {
  TXButtonBar1->setTextControl(w->TXTextControl1);
  TXStatusBar1->setTextControl(w->TXTextControl1);
  connect(w->TXTextControl1, &TextControl::ViewChanged, this, &ScribeMainWindow::SyncZoomCombo, Qt::UniqueConnection);
}

namespace {

// The held word list keeps its file, font, place and autosave from one run
// to the next.
constexpr HeldWordListLines kHeldWordListLines{
    line::HeldWordListFile, line::HeldWordListFontName, line::HeldWordListFontSize, line::HeldWordListAutoSave,
    line::HeldWordListLeft, line::HeldWordListTop,      line::HeldWordListWidth,    line::HeldWordListHeight};

}  // namespace

// --- Start-up ------------------------------------------------------------

void ScribeMainWindow::startUp(const QString &commandLine) {
  Global &g = G();
  ScribeSettings &s = g.settings;
  g.FirstActivation = -1;
  // The input line font before the settings may replace it.
  s.set(line::InputFontName, QStringLiteral("Tahoma"));
  s.set(line::InputFontSize, 10);
  s.set(213, 1);
  g.recent.read(g.recentPath);
  const ScribeSettings::ReadOutcome read = s.read(g.settingsPath);
  if (!read.found) ReportMissingFile(g.settingsPath, 0);
  readHeldWordListSettings(findState().WordList, s.lines(), kHeldWordListLines);
  // A file that never kept the locate window's colours holds 0 on both:
  // black on black would hide every find it marks.
  if (s.number(line::LocateHighlightBack) == 0 && s.number(line::LocateHighlightFore) == 0) {
    s.set(line::LocateHighlightBack, 0x00FFFF);
    s.set(line::LocateHighlightFore, 0x0000FF);
  }
  // The user's settings stay theirs: a file this run could not read whole
  // is not written over at exit.
  const QString leftAsItIs = QStringLiteral("\r\n\r\nThe file is left as it is: the settings of this session are not saved.");
  if (read.unreadable)
    msgBox(QStringLiteral("The settings file cannot be read; the program starts with its defaults:\r\n\r\n") +
               QDir::toNativeSeparators(g.settingsPath) + leftAsItIs,
           mb::OkOnly | mb::Exclamation);
  else if (read.tooLarge)
    msgBox(QStringLiteral("The settings file is larger than any the program writes; only its first part was read:\r\n\r\n") +
               QDir::toNativeSeparators(g.settingsPath) + leftAsItIs,
           mb::OkOnly | mb::Exclamation);
  g.recent.emptyWhenFull = s.number(line::EmptyRecentWhenFull) == 1;
  // The punctuation the word scan drops, from its setting (flags are only
  // ever added while the program runs).
  MarkPunctuation(s.text(88));
  ShowToolBarRows(s.number(line::ShowToolBar) != 0);
  if (!s.text(line::BackupFoldersFile).isEmpty()) {
    ListFileOptions options;
    options.maxLines = 72;
    const ListFileContents backups = readListFile(s.text(line::BackupFoldersFile), options);
    if (backups.ok()) g.BackupFolders = backups.lines;
  }
  QString blitz = s.text(line::BlitzFindString);
  txtBlitzFind->setText(blitz.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
  ApplyMenuFont(menuBar());
  g.MeasureUnit = s.number(line::Centimetres) == 1 ? 2 : 1;
  // The stored tab width is the step Tab indents by.
  if (s.number(kTabWidthLine) > 0) g.IndentStep = int(s.number(kTabWidthLine));
  if (s.real(line::FileDialogFontSize) == 0) s.set(line::FileDialogFontSize, 8);
  if (s.text(line::FileDialogFontName).isEmpty()) s.set(line::FileDialogFontName, QStringLiteral("Segoe UI"));
  if (s.text(line::AutoCorrectionPunctuation).isEmpty()) s.set(line::AutoCorrectionPunctuation, defaultAutoCorrectionPunctuation());
  LoadAutoCorrectionList(0);
  SetPaperSizeFromName();
  picLoadedFiles->ArrangeLoadedFilesPanel();
  // The side bar's commands in the side-bar font of the settings.
  iGrid1->setFont(sideGridFont(iGrid1->font()));
  SizeDockstripRows();
  DisplaySideButtonBar();
  SetDockstripWidth(0);
  ResizeButtons(0);
  ApplyDockstripColour();
  ApplyCurrentFileColour();

  const CommandLine cl = parseCommandLine(commandLine);
  if (!commandLine.isEmpty()) {
    if (cl.autoReload) {
      g.AutoReloadMode = 9;
      s.set(line::CommandLineAutoReloadList, cl.listFile);
    } else {
      s.set(line::CommandLineAutoReloadList, QString());
      // Off for this run only: the user's own setting is written back as it stands.
      g.AutoReloadMode = 0;
    }
  } else {
    g.AutoReloadMode = int(s.number(line::AutoReloadAtStart));
  }
  if (g.AutoReloadMode == 0) {
    if (commandLine.isEmpty()) s.set(line::AutoReloadPending, 0);
    else StartFile = cl.startFile;
  }
  bool reloaded = false;
  if (g.AutoReloadMode == 1 || g.AutoReloadMode == 9) {
    // A list named on the command line serves this start only; the list of
    // the settings stays the one the next start reloads.
    const QString list = g.AutoReloadMode == 9 ? s.text(line::CommandLineAutoReloadList) : s.text(line::AutoReloadListFile);
    for (const AutoReloadLine &entry : readAutoReloadList(list)) {
      LoadTextFiles(entry.path);
      if (DocumentWindowBase *w = ActiveDocument(); w && SameFile(w->caption(), entry.path)) {
        if (entry.caret < w->TXTextControl1->textLength()) w->TXTextControl1->setSelStart(int(entry.caret));
        reloaded = true;
      }
    }
    if (reloaded) {
      ListLoadedDocuments();
      ChooseLoadedText();
    }
    s.set(line::AutoReloadPending, 0);
  }
  if (!StartFile.isEmpty() && !QFileInfo(StartFile).isFile() && s.number(line::AutoReloadPending) == 0) {
    // The user asked for this file: an empty window in its place, without
    // a word, would look as if the file were empty.
    ShowCannotLocate(StartFile, CannotLocateForm::Brief);
  }
  if (!StartFile.isEmpty() && QFileInfo(StartFile).isFile() && s.number(line::AutoReloadPending) == 0) {
    const QString absolute = QFileInfo(StartFile).absoluteFilePath();
    QDir::setCurrent(QFileInfo(absolute).absolutePath());
    LoadTextFiles(absolute);
    // A file refused by the loader is not offered again as a recent one.
    if (SlotHoldingFile(absolute)) g.recent.add(absolute, 0);
    showFileNameOfFirstText();
  } else if (s.number(line::AutoReloadPending) == 0 && !reloaded && s.number(line::StartWithEmptyText) == 1) {
    if (DocumentWindowBase *w = NewUntitledDocument()) g.recent.add(w->caption(), w->TXTextControl1->selStart());
    showFileNameOfFirstText();
  }
  if (g.AutoReloadMode == 9) {
    g.AutoReloadMode = 0;
    s.set(line::CommandLineAutoReloadList, QString());
  }
  placeWindow();
  if (s.number(line::PageViewZoom) == 0)
    if (DocumentWindowBase *w = DocumentInSlot(1)) s.set(line::PageViewZoom, w->TXTextControl1->zoomFactor());
  QTimer::singleShot(0, this, &ScribeMainWindow::firstActivation);
}

void ScribeMainWindow::showFileNameOfFirstText() {
  if (DocumentWindowBase *w = DocumentInSlot(1)) {
    const QString caption = w->caption();
    TXStatusBar1->showMessage(caption.mid(caption.lastIndexOf(QLatin1Char('/')) + 1));
  }
}

void ScribeMainWindow::placeWindow() {
  const auto area = workAreaOf(this);
  if (!area) return;
  const ScribeSettings &s = G().settings;
  TwipsRect r{int(s.number(line::MainLeft)), int(s.number(line::MainTop)), int(s.number(line::MainWidth)),
              int(s.number(line::MainHeight))};
  if (r.left == 0 && r.top == 0 && r.width == 0 && r.height == 0) {
    // Never placed (a new settings file): the whole work area.
    applyPlacement(this, FitFormIntoWorkArea(*area, *area, true));
    return;
  }
  // A single 0 (a window that stood at the screen's edge) is the work
  // area's own value; the rest of the stored place is kept.
  if (r.left == 0) r.left = area->left;
  if (r.top == 0) r.top = area->top;
  if (r.width == 0) r.width = area->width;
  if (r.height == 0) r.height = area->height;
  if (r.left < 1 || r.left >= area->width - 360) r.left = area->left + 360;
  if (r.top < 1 || r.top >= area->height - 360) r.top = area->top + 360;
  if (r.width < 1 || r.left + r.width >= area->width) {
    r.width = area->width - 720;
    r.left = area->left + 360;
  }
  if (r.height < 1 || r.top + r.height >= area->height) {
    r.height = area->height - 720;
    r.top = area->top + 360;
  }
  applyPlacement(this, FitFormIntoWorkArea(r, *area, true));
}

void ScribeMainWindow::firstActivation() {
  Global &g = G();
  if (g.FirstActivation != -1) return;
  g.FirstActivation = 0;
  if (StartFile.isEmpty()) {
    const qint64 start = g.settings.number(line::StartWindow);
    if (start == 1) runCommand(QStringLiteral("mnuFile_Recent"));
    if (start == 2) runCommand(QStringLiteral("mnuFile_YourCurrentFiles"));
  }
  SetDialogStatus(0);
  FocusActiveText();
  if (DocumentWindowBase *w = ActiveDocument()) ShowCurrentFileName(w->caption());
}

void ScribeMainWindow::RestoreMainWindowSize() {
  const ScribeSettings &s = G().settings;
  const TwipsRect kept{int(s.number(line::MainLeft)), int(s.number(line::MainTop)), int(s.number(line::MainWidth)),
                       int(s.number(line::MainHeight))};
  // A settings file without a kept size leaves the window as it stands.
  if (kept.width <= 0 || kept.height <= 0) return;
  if (isMaximized()) showNormal();
  applyPlacement(this, kept);
}

bool ScribeMainWindow::txtCommand_Change(const QString &path) {
  const QString file = path.trimmed();
  if (file.isEmpty() || !QFileInfo(file).isFile()) return false;
  LoadTextFiles(file);
  if (SlotHoldingFile(file)) G().recent.add(file, 0);
  raise();
  activateWindow();
  return true;
}

// --- Exit ----------------------------------------------------------------

bool ScribeMainWindow::exitProgram() {
  Global &g = G();
  if (g.RedundantCopy == 1) return true;
  if (isMinimized()) showMaximized();
  g.ExitInProgress = 1;
  const TwipsRect place = placementOf(this);
  ScribeSettings &s = g.settings;
  s.set(line::MainLeft, place.left);
  s.set(line::MainTop, place.top);
  s.set(line::MainWidth, place.width);
  s.set(line::MainHeight, place.height);
  // The windows beside the texts close first, each with its own save or
  // question; one that stays open ends the exit.
  const auto staysOpen = [&g](QWidget *beside) {
    if (!beside || beside->close()) return false;
    g.ExitInProgress = 0;
    return true;
  };
  // The text database window asks about its altered tables, and keeps
  // its tables for the next start, before the texts go.
  if (staysOpen(frmTxtDb::instance())) return false;
  // The comment file beside the texts is saved or asked about too.
  if (staysOpen(frmCommentFile::loaded())) return false;
  // So is an altered list of websites beside them.
  if (staysOpen(frmWebList::openBeside())) return false;
  // The mini texts open beside the text ask about their altered boxes.
  if (staysOpen(frmFormattedStrings::openModeless())) return false;
  // The text array beside them closes first too (its automatic save or its question).
  if (staysOpen(frmListBox::modelessWindow())) return false;
  // The section manager offers its side text box's text to the clipboard
  // first, and keeps its place before the settings are written.
  if (frmReorderSections *sections = frmReorderSections::instance();
      sections && sections->isVisible() && staysOpen(sections))
    return false;
  // The macro editor saves its macro (autosave) or asks about it first.
  if (staysOpen(openMacroEditor())) return false;
  // The quick copy beside the texts keeps its place and its choice of
  // drives before the settings are written.
  if (frmCopyOntheFly *quickCopy = frmCopyOntheFly::shownWithoutWaiting()) quickCopy->close();
  QList<DocumentWindow *> windows;
  for (QMdiSubWindow *sub : mdiArea->subWindowList())
    if (auto *w = dynamic_cast<DocumentWindow *>(sub->widget()); w && !w->closing) windows.append(w);
  // "No save" drops a text's changes only when the program really ends:
  // an exit cancelled at a later text leaves every text that stays open
  // and was not saved as altered as it was, so that its own close asks again.
  QList<QPointer<DocumentWindow>> asked(windows.cbegin(), windows.cend());
  const auto cancelExit = [&] {
    g.ExitInProgress = 0;
    for (DocumentWindow *w : asked) {
      if (!w || w->closing || !w->changesDropped) continue;
      w->changesDropped = false;
      if (DocumentSlot *slot = SlotOf(w); slot && slot->Free != -1) slot->Altered = -1;
    }
    return false;
  };
  for (DocumentWindow *w : windows)
    if (!w->QueryUnload()) return cancelExit();
  for (DocumentWindow *w : windows) {
    if (!w->Unload()) return cancelExit();
    if (QMdiSubWindow *sub = w->subWindow()) sub->close();
  }
  keepHeldWordListSettings(findState().WordList, s.lines(), kHeldWordListLines);
  QString error;
  if (!s.fileLeftAsItIs() && !s.write(g.settingsPath, &error)) ReportFileError(g.settingsPath, false, error, true);
  if (!g.recent.write(g.recentPath, &error)) ReportFileError(g.recentPath, false, error, true);
  if (s.number(line::DeleteBackupsAtExit) == 1) DeleteTimedBackupFiles();
  return true;
}

void ScribeMainWindow::closeEvent(QCloseEvent *event) {
  if (exited_) {
    event->accept();
    return;
  }
  if (!exitProgram()) {
    event->ignore();
    return;
  }
  exited_ = true;
  event->accept();
}

void ScribeMainWindow::changeEvent(QEvent *event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    SetDialogStatus(0);
    FocusActiveText();
    if (DocumentWindowBase *w = ActiveDocument()) ShowCurrentFileName(w->caption());
  }
}

void ScribeMainWindow::dragEnterEvent(QDragEnterEvent *event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void ScribeMainWindow::dropEvent(QDropEvent *event) {
  QStringList files;
  for (const QUrl &url : event->mimeData()->urls())
    // A folder or an address is no text to open.
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile()) files.append(url.toLocalFile());
  if (files.isEmpty()) return;
  event->acceptProposedAction();
  for (const QString &file : files) {
    QCoreApplication::processEvents();
    LoadTextFiles(file);
  }
}

void ScribeMainWindow::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  picLoadedFiles->SizeLoadedFilesList();
  if (DocumentWindowBase *w = ActiveDocument()) ShowCurrentFileName(w->caption());
}

}  // namespace vh::scribe

namespace vh::scribe {

void ScribeMainWindow::ColourTrackChangesButton() {
  auto *a = Picture1->findChild<QAction *>(QStringLiteral("cmdTrackChanges"));
  QWidget *b = a ? Picture1->widgetForAction(a) : nullptr;
  if (!b && a) b = picToolRow2->widgetForAction(a);
  if (b) b->setStyleSheet(TrackChangesOn() ? QStringLiteral("background: #fed8e1;") : QStringLiteral("background: white;"));
}

}  // namespace vh::scribe
