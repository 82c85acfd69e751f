#include "word_processor/main_window/scribe_main_window.h"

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
#include <QPixmap>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>

#include "common/core/command_availability.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/load_list_window.h"
#include "common/core/loaded_files_panel.h"
#include "common/core/single_instance.h"
#include "common/core/window_placement.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/text_windows/paragraph_dialogs.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/core/date_stamp_window.h"
#include "word_processor/editing_aids/ascii_to_unicode.h"
#include "word_processor/editing_aids/find_replace_strings.h"
#include "word_processor/editing_aids/find_string_window.h"
#include "word_processor/editing_aids/find_string_window.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/structure/structure_window.h"
#include "word_processor/editing_aids/insert_break.h"
#include "word_processor/editing_aids/page_setup_command.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "word_processor/lists_and_settings/backup_parameters.h"
#include "word_processor/lists_and_settings/pdf_preview.h"
#include "word_processor/lists_and_settings/recent_files_command.h"
#include "word_processor/lists_and_settings/topical_list_command.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/file_save.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/main_window/table_commands.h"
#include "word_processor/tables/text_database_window.h"
#include "word_processor/text_stores/small_strings.h"

namespace vh::scribe {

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
  mdiArea = objectNamed(new QMdiArea(this), "mdiArea");
  mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea);
  connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
    if (!sub) return;
    auto *w = dynamic_cast<DocumentWindow *>(sub->widget());
    if (!w) return;
    attachBars(w);
    w->Form_Activate();
    SyncZoomCombo();
    ListLoadedDocuments();
  });
  buildToolBar();
  TXStatusBar1 = objectNamed(new TextStatusBar(this), "TXStatusBar1");
  setStatusBar(TXStatusBar1);
  TXStatusBar1->setCaptions(QStringLiteral("Line: "), QStringLiteral("Col: "), QStringLiteral("Section: "),
                            QStringLiteral("Page: "));
  TXStatusBar1->setFont(QFont(QStringLiteral("Segoe UI"), 10));
  picLoadedFiles = new LoadedFilesPanel(this);
  picLoadedFiles->onSwitchTo = [](int slot) {
    if (DocumentWindowBase *w = DocumentInSlot(slot)) w->showDocument();
  };
  picLoadedFiles->onFileInformation = [](int slot) {
    if (DocumentWindowBase *w = DocumentInSlot(slot)) {
      w->showDocument();
      static_cast<DocumentWindow *>(w)->NowShowFileInfo();
    }
  };
  buildMenus();
  G().frame = this;
  // The blitz-find box takes small strings as plain text.
  SetSmallStringsTarget(41, [this](const QString &, const QString &text) { txtBlitzFind->insert(text); });
  frmSymbolTables::setSmallStringsOpener([](QWidget *owner) { frmSmallStrings::showModal(owner); });
  frmSymbolTables::setInfoInBox(true);
  frmSymbolTables::setHelpOpener([](QWidget *owner) { ShowHelpFile(QStringLiteral("UnicodeSymbols_Help.rtf"), owner); });
  frmSymbolTables::setFilePicker([](QWidget *owner, const QString &title, const QString &pattern, const QString &start) {
    return PickFileFromTree(owner, title, pattern, start, false);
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
  QMenuBar *bar = menuBar();
  auto fw = [this](const char *command) { return [this, command] { forward(QLatin1String(command)); }; };
  auto na = [] { return [] { ShowOptionUnavailable(); }; };
  // A command of the text window that needs no text: without one the frame
  // runs it.
  auto orWithoutText = [this](const char *command, std::function<void()> withoutText) {
    return [this, command, withoutText = std::move(withoutText)] {
      if (activeWindow())
        forward(QLatin1String(command));
      else
        withoutText();
    };
  };
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  addCommand(file, "mnuFile_New", QStringLiteral("&New"), QStringLiteral("Ctrl+N"), [] { NewUntitledDocument(); });
  addCommand(file, "mnuFile_Open", QStringLiteral("&Open..."), QStringLiteral("Ctrl+O"), [] { LoadTextFiles(QString()); });
  addCommand(file, "mnuFile_OpenInSameDir", QStringLiteral("Open in same &directory"), QString(), fw("mnuFile_OpenInSameDir_Clack"));
  addCommand(file, "mnuFile_Recent", QStringLiteral("&Recent files"), QStringLiteral("F5"),
             [this] { ShowRecentFiles(this); });
  addCommand(file, "mnuFile_TopicalList", QStringLiteral("&Topical list of files"), QStringLiteral("F12"),
             [this] { ShowTopicalList(this); });
  addCommand(file, "mnuFile_AddToTopicalList", QStringLiteral("Add to topi&cal list"), QString(), fw("mnuFile_AddToTopicalList_Clack"));
  addCommand(file, "mnuFile_YourCurrentFiles", QStringLiteral("&Your current text files"), QStringLiteral("Ctrl+Shift+F11"),
             [this] { ShowCurrentFiles(this); });
  addCommand(file, "mnuFile_FavouriteLocations", QStringLiteral("&Favourite locations"), QStringLiteral("Ctrl+Shift+F12"),
             [] { OpenFromFavouriteLocations(); });
  file->addSeparator();
  addCommand(file, "mnuFile_Save", QStringLiteral("&Save"), QStringLiteral("Ctrl+S"), fw("mnuFile_Save_Clack"));
  addCommand(file, "mnuFile_SaveAs", QStringLiteral("Save &as..."), QString(), fw("mnuFile_SaveAs_Clack"));
  addCommand(file, "mnuFile_SaveAll", QStringLiteral("Save a&ll"), QStringLiteral("Ctrl+F11"), fw("mnuFile_SaveAll_Clack"));
  addCommand(file, "mnuSavingOptions", QStringLiteral("Saving o&ptions"), QStringLiteral("Ctrl+F12"),
             orWithoutText("mnuSavingOptions_Clack", [] { ShowOptionUnavailable(); }));
  addCommand(file, "mnuFile_QuickCopy", QStringLiteral("&Quick copy of text   ( Shift-F10 )"), QString(), na());
  addCommand(file, "mnuFile_Append", QStringLiteral("Appen&d to file"), QString(), na());
  addCommand(file, "mnuFile_Backup", QStringLiteral("&Backup interval    ( Alt-Shift-B )"), QStringLiteral("Alt+Shift+B"), [this] {
    QString chosen;
    if (frmBackup::showModal(this, &chosen) == 1 && !chosen.isEmpty()) LoadTextFiles(chosen);
  });
  addCommand(file, "mnuFile_Drafts", QStringLiteral("Dra&fts"), QString(), orWithoutText("mnuFile_Drafts_Clack", [] {
               SetDialogStatus(0);
               Host::current().showDraftsWindow();
             }));
  file->addSeparator();
  addCommand(file, "mnuFile_Print", QStringLiteral("&Print"), QStringLiteral("Ctrl+P"), na());
  addCommand(file, "mnuFile_PrintPreview", QStringLiteral("Print pre&view"), QString(), na());
  addCommand(file, "mnuFile_PdfPreview", QStringLiteral("&PDF preview"), QStringLiteral("F6"), [] { PreviewActiveDocumentAsPdf(); });
  addCommand(file, "mnuFile_RunningHeader", QStringLiteral("Running &header"), QString(), na());
  addCommand(file, "mnuFile_PageSetup", QStringLiteral("Pa&ge setup"), QString(), [this] {
    ShowPageSetup([this](int direction) {
      if (DocumentWindow *w = activeWindow()) w->ShiftLeftMargin(direction);
    });
  });
  addCommand(file, "mnuFile_AreLoaded", QStringLiteral("Loaded te&xts"), QStringLiteral("F8"),
             orWithoutText("mnuFile_AreLoaded_Clack", [] { ChooseLoadedText(); }));
  addCommand(file, "mnuFile_Info", QStringLiteral("File &info"), QStringLiteral("Shift+F9"), fw("mnuFile_Info_Clack"));
  addCommand(file, "mnuFile_AutoReload", QStringLiteral("Manage auto reloa&ding    ( Ctrl-Alt-F9 )"), QString(), na());
  addCommand(file, "mnuFile_Exit", QStringLiteral("E&xit program   ( Alt-F4 )"), QString(), [this] { close(); });

  // The commands of these menus are not built yet; each menu says so.
  for (const char *title : {"&Edit", "&View", "Inse&rt", "F&ormat", "Struc&ture"}) {
    QMenu *m = bar->addMenu(QLatin1String(title));
    QString name = QLatin1String(title);
    name.remove(QLatin1Char('&'));
    m->setObjectName(QStringLiteral("mnu") + name);
    if (name == QLatin1String("Edit")) {
      auto openFind = [this](int replaceMode) {
        DocumentWindow *w = activeWindow();
        if (!w) return;
        TextControl *t = w->TXTextControl1;
        const QString selected = t->selText();
        const int outset = t->selStart();
        // Replacing begins after a selection, not within it.
        if (replaceMode == 1 && t->selLength() > 0) t->setSelStart(t->selStart() + t->selLength());
        findState().Replaced = false;
        frmFindForm::showModal(replaceMode, selected.size() >= 1 && selected.size() <= 127 ? selected : QString(), this);
        if (replaceMode == 1 && findState().FollowUpCommand == 0 && w == activeWindow() &&
            msgBox(QStringLiteral("Return to outset position ?"), mb::YesNo | mb::Question) == mb::Yes)
          t->setSelStart(std::min(outset, t->textLength()));
        // The replacement of sections is not built yet.
        if (findState().FollowUpCommand == 99) ShowOptionUnavailable();
        if (findState().FollowUpCommand == 101) {
          findState().FollowUpCommand = 0;
          w->TXTextControl1->setSelStart(0);
          frmAsciiToUnicode::showModal(w->TXTextControl1, this);
        }
        findState().FollowUpCommand = 0;
      };
      addCommand(m, "mnuEdit_Search", QStringLiteral("&Search string ..."), QStringLiteral("Ctrl+F"),
                 [this] { frmFindString::showModal(this); });
      addCommand(m, "mnuEdit_Find", QStringLiteral("&Find ..."), QString(), [openFind] { openFind(0); });
      addCommand(m, "mnuEdit_FindReplace", QStringLiteral("Find and re&place ..."), QString(), [openFind] { openFind(1); });
      addCommand(m, "mnuEdit_FindReplaceStrings", QStringLiteral("Find/Replace &strings"), QString(),
                 [this] { frmFindReplaceStrings::showModal(nullptr, nullptr, this); });
    }
    if (name == QLatin1String("View")) {
      addCommand(m, "mnuView_TextDb", QStringLiteral("Te&xt database"), QString(),
                 orWithoutText("mnuView_TextDb_Clack", [this] { frmTxtDb::Show(this); }));
    }
    if (name == QLatin1String("Format")) {
      addCommand(m, "mnuFormat_TablePosition", QStringLiteral("Alter &table ..."), QString(),
                 [this] { mnuFormat_TablePosition_Clack(activeWindow()); });
      addCommand(m, "mnuFormat_ParagraphSpacing", QStringLiteral("Pa&ragraph spacing   ( Ctrl-Shift-4 )"),
                 QStringLiteral("Ctrl+Shift+4"), [] {
                   // The menu hands the result to no one: a later focus
                   // must not take it for a window's "done".
                   SetDialogStatus(0);
                   ShowParagraphSpacing();
                   SetDialogStatus(0);
                 });
      addCommand(m, "mnuFormat_Frames", QStringLiteral("Paragraph &frames    ( Ctrl-Alt-4 )"), QStringLiteral("Ctrl+Alt+4"),
                 [this] {
                   DocumentWindow *w = activeWindow();
                   if (!w) return;
                   frmFramesDlg::showModal(w->TXTextControl1, this);
                   FocusActiveText();
                 });
    }
    if (name == QLatin1String("Structure")) {
      addCommand(m, "mnuStructure_Document", QStringLiteral("&Document structure"), QString(),
                 [this] { frmDocStruct::showForActiveText(this); });
    }
    if (name == QLatin1String("Insert")) {
      addCommand(m, "mnuInsert_Break", QStringLiteral("&Break ..."), QString(), [this] {
        if (DocumentWindow *w = activeWindow()) frmInsertBreak::showModal(w->TXTextControl1, this);
      });
      addCommand(m, "mnuInsert_Date", QStringLiteral("&Date and time ..."), QString(), [this] {
        DocumentWindow *w = activeWindow();
        if (!w) return;
        Host &h = Host::current();
        h.DialogResult = 0;
        frmDateType::showModal(this);
        if (h.DialogResult == 1) w->TXTextControl1->setSelText(h.value(QStringLiteral("DateStampText")).toString());
        h.DialogResult = 0;
      });
      addCommand(m, "mnuInsert_TextFrame", QStringLiteral("&Text frame"), QString(), na());
      addCommand(m, "mnuInsert_Table", QStringLiteral("T&able ..."), QString(),
                 [this] { mnuInsert_Table_Clack(activeWindow()); });
      addCommand(m, "mnuInsert_Symbols", QStringLiteral("&Symbol tables"), QString(), [this] {
        DocumentWindow *w = activeWindow();
        frmSymbolTables::showModal(w ? w->TXTextControl1 : nullptr, 0, this);
      });
      // Ctrl+9 in the blitz-find box fills the box; elsewhere the text.
      addCommand(m, "mnuInsert_SmallStrings", QStringLiteral("S&mall strings"), QStringLiteral("Ctrl+9"), [this] {
        if (focusWidget() == txtBlitzFind) {
          G().InsertCallerCode = 41;
          frmSmallStrings::showModal(this);
          G().InsertCallerCode = 0;
          txtBlitzFind->setFocus();
        } else if (activeWindow()) {
          forward(QStringLiteral("mnuInsert_SmallStrings_Clack"));
        } else {
          frmSmallStrings::showModal(this);
        }
      });
    }
    addAnnotationCommands(m, name);
    QAction *a = m->addAction(name + QStringLiteral(" commands"));
    a->setObjectName(QStringLiteral("mnu") + name + QStringLiteral("_Commands"));
    connect(a, &QAction::triggered, this, [] { ShowOptionUnavailable(); });
    commands_.push_back(a);
  }
  QMenu *window = bar->addMenu(QStringLiteral("&Window"));
  window->setObjectName(QStringLiteral("mnuWindow"));
  addCommand(window, "mnuWindow_ShowLoadedFiles", QStringLiteral("Loaded &files pane"), QString(), [this] {
    ScribeSettings &s = G().settings;
    s.set(line::ShowLoadedFiles, s.number(line::ShowLoadedFiles) == 1 ? 0 : 1);
    picLoadedFiles->ArrangeLoadedFilesPanel();
    ListLoadedDocuments();
  });
  addCommand(window, "mnuWindow_Cascade", QStringLiteral("&Cascade"), QString(), [this] { mdiArea->cascadeSubWindows(); });
  addCommand(window, "mnuWindow_Tile", QStringLiteral("&Tile"), QString(), [this] { mdiArea->tileSubWindows(); });
  addCommand(window, "mnuWindow_ScreenSize", QStringLiteral("Program window si&ze"), QStringLiteral("Ctrl+Shift+F2"),
             [this] { ApplyScreenSizeChoice(this); });
  QMenu *misc = bar->addMenu(QStringLiteral("M&isc"));
  misc->setObjectName(QStringLiteral("mnuMisc"));
  addCommand(misc, "mnuMisc_DirList", QStringLiteral("&Directory lister"), QStringLiteral("Ctrl+F2"),
             orWithoutText("mnuMisc_DirList_Clack", [] { ListFolderAndOpenTheChosenFile(QDir::currentPath()); }));
  addCommand(misc, "mnuMisc_FileInterface", QStringLiteral("&What file interface"), QString(), [] { AskFileInterface(); });
  addCommand(misc, "mnuMisc_Help", QStringLiteral("Show &help text"), QStringLiteral("F1"), [] { ShowHelp(0); });
  addCommand(misc, "mnuMisc_Explorer", QStringLiteral("Windows E&xplorer"), QString(), [] {
    const QString folder = ActiveDocument() ? FolderOfActiveText() : QDir::currentPath();
    ExploreFolder(folder);
  });
  QAction *toolbar = bar->addAction(QStringLiteral("Toolbar"));
  toolbar->setObjectName(QStringLiteral("mnuToolbar"));
  connect(toolbar, &QAction::triggered, this, [this] {
    ScribeSettings &s = G().settings;
    s.set(line::ShowToolBar, s.number(line::ShowToolBar) != 0 ? 0 : 1);
    Picture1->setVisible(s.number(line::ShowToolBar) != 0);
  });
  commands_.push_back(toolbar);

  // The commands on a text are greyed while none is open; the others (the
  // lister, the lists, settings, help) work without one.
  availability_ = new CommandAvailability(this);
  QList<QAction *> onText;
  for (const char *name :
       {"mnuFile_OpenInSameDir", "mnuFile_AddToTopicalList", "mnuFile_Save", "mnuFile_SaveAs", "mnuFile_SaveAll",
        "mnuFile_PdfPreview", "mnuFile_Info", "mnuEdit_Search", "mnuEdit_Find", "mnuEdit_FindReplace",
        "mnuInsert_Break", "mnuInsert_Date", "mnuInsert_Table", "mnuFormat_TablePosition", "mnuStructure_Document",
        "mnuWindow_Cascade", "mnuWindow_Tile", "mnuView_AnchorTarget", "cmdBrowseComments"})
    onText.push_back(action(QLatin1String(name)));
  onText.push_back(Picture1->findChild<QAction *>(QStringLiteral("cmdSave")));
  availability_->require([this] { return activeWindow() != nullptr; }, onText);
  availability_->watch(bar);
  connect(mdiArea, &QMdiArea::subWindowActivated, availability_, [this] { availability_->refresh(); });
}

void ScribeMainWindow::buildToolBar() {
  Picture1 = addToolBar(QStringLiteral("Toolbar"));
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setMovable(false);
  QAction *exit = Picture1->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Exit program"));
  exit->setObjectName(QStringLiteral("cmdExit"));
  connect(exit, &QAction::triggered, this, &QWidget::close);
  QAction *open = Picture1->addAction(style()->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("Open"));
  open->setObjectName(QStringLiteral("cmdOpen"));
  connect(open, &QAction::triggered, this, [] { LoadTextFiles(QString()); });
  QAction *save = Picture1->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Save"));
  save->setObjectName(QStringLiteral("cmdSave"));
  connect(save, &QAction::triggered, this, [this] { forward(QStringLiteral("mnuFile_Save_Clack")); });
  cboZoom = objectNamed(new QComboBox(Picture1), "cboZoom");
  cboZoom->addItems(kZoomSteps);
  Picture1->addWidget(cboZoom);
  connect(cboZoom, &QComboBox::activated, this, [this](int index) {
    if (DocumentWindow *w = activeWindow()) w->TXTextControl1->setZoomFactor(kZoomSteps[index].chopped(1).toInt());
  });
  txtBlitzFind = objectNamed(new QLineEdit(Picture1), "txtBlitzFind");
  txtBlitzFind->setMaximumWidth(200);
  Picture1->addWidget(txtBlitzFind);
  TXButtonBar1 = objectNamed(new TextButtonBar(Picture1), "TXButtonBar1");
  Picture1->addWidget(TXButtonBar1);
  lblCurrentFile = objectNamed(new QLabel(Picture1), "lblCurrentFile");
  Picture1->addWidget(lblCurrentFile);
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
  if (DocumentWindow *w = activeWindow()) w->run(command);
}

// --- Frame ---------------------------------------------------------------

DocumentWindowBase *ScribeMainWindow::createDocumentWindow(int slot) {
  auto *w = new DocumentWindow;
  w->Tag = slot;
  QMdiSubWindow *sub = mdiArea->addSubWindow(w);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowIcon(windowIcon());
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
  if (index >= 0) cboZoom->setCurrentIndex(index);
  FocusActiveText();
}

void ScribeMainWindow::attachBars(DocumentWindow *w) {
  TXButtonBar1->setTextControl(w->TXTextControl1);
  TXStatusBar1->setTextControl(w->TXTextControl1);
  connect(w->TXTextControl1, &TextControl::ViewChanged, this, &ScribeMainWindow::SyncZoomCombo, Qt::UniqueConnection);
}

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
  if (read.tooLarge)
    msgBox(QStringLiteral("The settings file is larger than any the program writes; only its first part was read:\r\n\r\n") +
               QDir::toNativeSeparators(g.settingsPath),
           mb::OkOnly | mb::Exclamation);
  g.recent.emptyWhenFull = s.number(line::EmptyRecentWhenFull) == 1;
  Picture1->setVisible(s.number(line::ShowToolBar) != 0);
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
  if (s.real(line::FileDialogFontSize) == 0) s.set(line::FileDialogFontSize, 8);
  if (s.text(line::FileDialogFontName).isEmpty()) s.set(line::FileDialogFontName, QStringLiteral("Segoe UI"));
  if (s.text(line::AutoCorrectionPunctuation).isEmpty()) s.set(line::AutoCorrectionPunctuation, defaultAutoCorrectionPunctuation());
  picLoadedFiles->ArrangeLoadedFilesPanel();

  const CommandLine cl = parseCommandLine(commandLine);
  if (!commandLine.isEmpty()) {
    if (cl.autoReload) {
      g.AutoReloadMode = 9;
      s.set(line::CommandLineAutoReloadList, cl.listFile);
    } else {
      s.set(line::CommandLineAutoReloadList, QString());
      g.AutoReloadMode = 0;
      s.set(line::AutoReloadAtStart, 0);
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
    if (g.AutoReloadMode == 9) s.set(line::AutoReloadListFile, s.text(line::CommandLineAutoReloadList));
    for (const AutoReloadLine &entry : readAutoReloadList(s.text(line::AutoReloadListFile))) {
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
  if (r.left == 0 || r.top == 0 || r.width == 0 || r.height == 0) {
    // Never placed: three quarters of the work area, centred.
    applyPlacement(this, FitFormIntoWorkArea(TwipsRect{}, *area, true));
    return;
  }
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
  applyPlacement(this, {int(s.number(line::MainLeft)), int(s.number(line::MainTop)), int(s.number(line::MainWidth)),
                        int(s.number(line::MainHeight))});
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
  // The text database window asks about its altered tables, and keeps
  // its tables for the next start, before the texts go.
  if (frmTxtDb *db = frmTxtDb::instance(); db && !db->close()) {
    g.ExitInProgress = 0;
    return false;
  }
  QList<DocumentWindow *> windows;
  for (QMdiSubWindow *sub : mdiArea->subWindowList())
    if (auto *w = dynamic_cast<DocumentWindow *>(sub->widget()); w && !w->closing) windows.append(w);
  for (DocumentWindow *w : windows)
    if (!w->QueryUnload()) {
      g.ExitInProgress = 0;
      return false;
    }
  for (DocumentWindow *w : windows) {
    if (!w->Unload()) {
      g.ExitInProgress = 0;
      return false;
    }
    if (QMdiSubWindow *sub = w->subWindow()) sub->close();
  }
  QString error;
  if (!s.write(g.settingsPath, &error)) ReportFileError(g.settingsPath, false, error, true);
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

void ScribeMainWindow::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  picLoadedFiles->SizeLoadedFilesList();
  if (DocumentWindowBase *w = ActiveDocument()) ShowCurrentFileName(w->caption());
}

}  // namespace vh::scribe
