#include "database_editor/scratchpad_window.h"

#include <QTextDocument>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>

#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/text_helpers.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/make_table_window.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/text_windows/text_window_print.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "database_editor/program_starts.h"
#include "database_editor/font_choice.h"
#include "database_editor/smart_quotes_window.h"
#include "database_editor/vault_file_dialog.h"
#include "database_editor/vault_frame.h"
#include "database_editor/vault_messages.h"
#include "database_editor/vault_settings.h"

namespace vh::vault {

namespace {

constexpr std::array<int, 13> kZoomLadder = {30, 50, 75, 90, 95, 100, 105, 110, 115, 120, 125, 150, 200};
constexpr int kSuperscriptOffsetLine = 38;
constexpr int kBackColourLine = 78, kLeftLine = 79, kTopLine = 80, kWidthLine = 81, kHeightLine = 82;

}  // namespace

int scratchpadZoomIn(int zoom) {
  const auto *at = std::find(kZoomLadder.begin(), kZoomLadder.end(), zoom);
  if (at == kZoomLadder.end() || at + 1 == kZoomLadder.end()) return zoom;
  return *(at + 1);
}

int scratchpadZoomOut(int zoom) {
  const auto *at = std::find(kZoomLadder.begin(), kZoomLadder.end(), zoom);
  if (at == kZoomLadder.end() || at == kZoomLadder.begin()) return zoom;
  return *(at - 1);
}

int scratchpadFormatFor(const QString &path) {
  return path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive) ? textformat::Rtf : textformat::Plain;
}

frmScratchpad::frmScratchpad(VaultSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmScratchpad"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  setAttribute(Qt::WA_DeleteOnClose, false);
  menuBar = new QMenuBar(this);
  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  TXButtonBar1 = new TextButtonBar(this);
  TXRuler1 = new TextRuler(this);
  TXTextControl1 = new TextControl(this);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  TXStatusBar1 = new TextStatusBar(this);
  TXButtonBar1->setTextControl(TXTextControl1);
  TXRuler1->setTextControl(TXTextControl1);
  TXStatusBar1->setTextControl(TXTextControl1);
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->setMenuBar(menuBar);
  column->addWidget(Toolbar1);
  column->addWidget(TXButtonBar1);
  column->addWidget(TXRuler1);
  column->addWidget(TXTextControl1, 1);
  column->addWidget(TXStatusBar1);
  buildMenus();
  buildToolBar();

  connect(TXTextControl1, &TextControl::Change, this, [this] { ScratchpadAltered = 1; });
  connect(TXTextControl1, &TextControl::KeyDown, this, [this](int &key, int &shift) { keyDown(key, shift); });
  connect(TXTextControl1, &TextControl::KeyPress, this, [this](int &code) { keyPress(code); });
  // Many of the window's keys are the program's too (Ctrl+O, Ctrl+Q, F12, the
  // table's Ctrl+F12): in here the window's own command runs, its menu's or
  // the text's.
  keepWidgetKeysFirst(this, [this](QObject *watched, QKeyCombination combination) {
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !(widget == TXTextControl1 || TXTextControl1->isAncestorOf(widget))) return false;
    const KeyCode code = keyCodeOf(int(combination.key()), combination.keyboardModifiers());
    return bool(keyCommand(code.key, code.shift));
  });
  // Load and save problems come as one message each, in the program's box.
  connect(TXTextControl1, &TextControl::Error, this, [this](int number, const QString &description) {
    if (number == textioerror::BadContent) readInPart_ = true;
    msgBox(description, mb::OkOnly | mb::Exclamation, QString(), this);
  });

  // A new window opens at a usable size; a kept place and size win.
  resize(720, 520);
  const int w = int(settings_.number(kWidthLine)), h = int(settings_.number(kHeightLine));
  if (w > 0 && h > 0) resize(std::max(320, twipsToPixels(w)), std::max(240, twipsToPixels(h)));
  const int left = int(settings_.number(kLeftLine)), top = int(settings_.number(kTopLine));
  if (left > 0 || top > 0) move(twipsToPixels(left), twipsToPixels(top));
  if (parent) FitFormIntoWorkArea(parent->window(), this);
  applyBackground();
  TXTextControl1->setPageWidth(11906);
  TXTextControl1->setPageHeight(16837);
  TXTextControl1->setTabPos({});
  LoadScratchpadFile();
  ScratchpadAltered = 0;
}

frmScratchpad::~frmScratchpad() = default;

void frmScratchpad::showModal(VaultSettings &settings, QWidget *parent) {
  frmScratchpad window(settings, parent);
  runModal(window);
}

QAction *frmScratchpad::action(const QString &name) const {
  for (QAction *a : commands_)
    if (a->objectName() == name) return a;
  return nullptr;
}

QAction *frmScratchpad::command(QMenu *menu, const char *name, const QString &caption, const QString &keys,
                                std::function<void()> run) {
  QAction *a = menu->addAction(caption);
  a->setObjectName(QLatin1String(name));
  if (!keys.isEmpty()) {
    a->setShortcut(QKeySequence(keys));
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  }
  connect(a, &QAction::triggered, this, [this, run = std::move(run)] {
    run();
    backToText();
  });
  commands_.push_back(a);
  return a;
}

void frmScratchpad::buildMenus() {
  TextControl *t = TXTextControl1;
  const auto altered = [this](std::function<void()> run) {
    return [this, run = std::move(run)] {
      run();
      ScratchpadAltered = 1;
    };
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  command(file, "mnuFile_New", QStringLiteral("&New"), QStringLiteral("Ctrl+N"), [this] { NewFile(); });
  command(file, "mnuFile_Open", QStringLiteral("&Open..."), QStringLiteral("Ctrl+O"), [this] { OpenFile(); });
  command(file, "mnuFile_Info", QStringLiteral("File &information"), QStringLiteral("Ctrl+I"),
          [this] { ShowScratchpadFileInfo(); });
  command(file, "mnuFile_DirList", QStringLiteral("&Directory listing"), QStringLiteral("F2"),
          [this] { DirectoryListing(); });
  command(file, "mnuFile_Save", QStringLiteral("&Save   ( Ctrl-F12 )"), QStringLiteral("Ctrl+S"), [this] { Save(); });
  command(file, "mnuFile_SaveAs", QStringLiteral("Save &As...   ( F10 )"), QString(), [this] { SaveAs(); });
  command(file, "mnuFile_Print", QStringLiteral("&Print current text"), QStringLiteral("Ctrl+P"),
          [this] { PrintScratchpad(); });
  command(file, "mnuFile_Exit", QStringLiteral("E&xit scratchpad"), QStringLiteral("Ctrl+Q"), [this] { close(); });

  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  command(edit, "mnuEdit_Undo", QStringLiteral("&Undo"), QString(), [t] { t->undo(); });
  command(edit, "mnuEdit_Copy", QStringLiteral("&Copy   ( Ctrl-C )"), QString(), [t] { t->copy(); });
  command(edit, "mnuEdit_Cut", QStringLiteral("Cu&t   ( Ctrl-X )"), QString(), altered([t] { t->cut(); }));
  command(edit, "mnuEdit_Paste", QStringLiteral("&Paste   ( Ctrl-V )"), QString(), altered([t] { t->paste(); }));
  command(edit, "mnuEdit_Delete", QStringLiteral("&Delete   ( Delete )"), QString(), altered([t] {
            if (t->selLength() == 0) t->setSelLength(std::min(1, t->textLength() - t->selStart()));
            t->setSelText(QString());
          }));
  command(edit, "mnuEdit_SelectAll", QStringLiteral("Select &All"), QStringLiteral("Ctrl+A"), [t] {
    t->setSelStart(0);
    t->setSelLength(-1);
  });
  command(edit, "mnuEdit_Find", QStringLiteral("&Find..."), QStringLiteral("Ctrl+F"), [this, t] {
    if (t->selLength() > 0) Host::current().setValue(QStringLiteral("LastSearchString"), t->selText());
    FindReplaceDialog::run(*t, this);
  });
  command(edit, "mnuEdit_Replace", QStringLiteral("&Replace..."), QStringLiteral("Ctrl+R"), [this, t] {
    if (t->selLength() > 0) t->setSelStart(t->selStart() + t->selLength());
    FindReplaceDialog::run(*t, this);
  });

  QMenu *format = menuBar->addMenu(QStringLiteral("F&ormat"));
  command(format, "mnuFormat_AllFonts", QStringLiteral("All a&vailable fonts   ( Ctrl-0 )"), QString(),
          [this] { AllFonts(); });
  command(format, "mnuFormat_FontNameSize", QStringLiteral("Font name and si&ze   ( Ctrl-1 )"), QString(),
          [this] { FontNameAndSize(); });
  command(format, "mnuFormat_MakeTable", QStringLiteral("&Make table"), QStringLiteral("F3"), [this, t] {
    if (frmMakeTable::showModal(*t, this) != 0) ScratchpadAltered = 1;
  });
  command(format, "mnuFormat_TableSettings", QStringLiteral("Ta&ble settings   ( Ctrl-2 )"), QString(),
          [this] { TableSettings(); });
  command(format, "mnuFormat_Elements", QStringLiteral("Style ele&ments   ( Ctrl-3 )"), QString(), [this, t] {
    Host &h = Host::current();
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(t));
    // Only what went into the notes alters them: a window closed without a
    // choice leaves them as they were.
    const int revision = t->editor()->document()->revision();
    frmElements::showModal(this);
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
    if (t->editor()->document()->revision() != revision) ScratchpadAltered = 1;
  });
  command(format, "mnuFormat_Paragraph", QStringLiteral("Para&graph settings   ( Ctrl-4 )"), QString(),
          altered([this, t] { ParagraphDialog::run(*t, this); }));
  command(format, "mnuFormat_PageSetup", QStringLiteral("Page set&up   ( Ctrl-5 )"), QString(),
          altered([this, t] { PageSetupDialog::run(*t, this); }));
  command(format, "mnuFormat_Bullets", QStringLiteral("Bulltets and &numbering"), QStringLiteral("Ctrl+F5"),
          altered([this, t] { BulletsNumberingDialog::run(*t, this); }));
  command(format, "mnuFormat_Tabs", QStringLiteral("Set &tabs"), QStringLiteral("Ctrl+T"),
          altered([this, t] {
            setTabWidthApplyStaysOpen(true);
            frmTabWidth::showModal(*t, TabWidth, this);
            setTabWidthApplyStaysOpen(false);
          }));

  QMenu *insert = menuBar->addMenu(QStringLiteral("&Insert"));
  command(insert, "mnuInsert_DateTime", QStringLiteral("Insert &date / time"), QStringLiteral("Ctrl+D"),
          [this] { InsertDateTime(); });
  command(insert, "mnuInsert_Text", QStringLiteral("&Insert text"), QStringLiteral("Shift+F5"), [this] { InsertText(); });
  command(insert, "mnuInsert_Symbol", QStringLiteral("&Symbol from table"), QStringLiteral("F6"), [this, t] {
    CharacterTableOptions options;
    options.makeDefault = false;  // this program's table has "&Insert" and "&Close" only
    options.insertInFont = [this, t](const QString &character, const QString &font) {
      if (!font.isEmpty()) t->setFontName(font);
      t->setSelText(character);
      ScratchpadAltered = 1;
    };
    frmASCIIBox::ask(options, this);
  });

  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  command(view, "mnuView_Mode", QStringLiteral("&Text view mode  ( Alt-F3 )"), QString(), [this] { ToggleViewMode(); });
  QAction *marks = command(view, "mnuView_LineEnds", QStringLiteral("&Line ends and spaces"), QStringLiteral("Ctrl+F3"),
                           [t] { t->setControlChars(!t->controlChars()); });
  marks->setCheckable(true);
  QMenu *zoom = view->addMenu(QStringLiteral("&Zoom factor"));
  for (int z : kZoomLadder) {
    const QByteArray name = "mnuZoom_" + QByteArray::number(z);
    QAction *a = command(zoom, name.constData(), QString::number(z) + QLatin1Char('%'), QString(), [this, z] { SetZoom(z); });
    a->setCheckable(true);
  }
  connect(view, &QMenu::aboutToShow, this, [this] {
    for (int z : kZoomLadder) action(QStringLiteral("mnuZoom_%1").arg(z))->setChecked(z == Zoom);
    action(QStringLiteral("mnuView_LineEnds"))->setChecked(TXTextControl1->controlChars());
  });

  QMenu *misc = menuBar->addMenu(QStringLiteral("&Miscellaneous"));
  command(misc, "mnuMisc_Clock", QStringLiteral("&Date and time"), QStringLiteral("F12"), [] { Host::current().showClock(); });
  command(misc, "mnuMisc_Background", QStringLiteral("&Background Color..."), QString(), [this] { ChooseBackground(); });
  command(misc, "mnuMisc_Centre", QStringLiteral("&Centre screen"), QStringLiteral("Ctrl+F2"), [this] { CentreScreen(); });
  command(misc, "mnuMisc_SmartQuotes", QStringLiteral("&Smart quotes"), QStringLiteral("Ctrl+U"),
          [this] { ShowSmartQuotes(); });
  command(misc, "mnuMisc_Help", QStringLiteral("&Help"), QStringLiteral("F1"), [this] { ShowHelpText(this); });
}

void frmScratchpad::buildToolBar() {
  QStyle *st = style();
  const struct {
    const char *name;
    QStyle::StandardPixmap icon;
    const char *tip;
    const char *menu;
  } buttons[] = {
      {"btnNew", QStyle::SP_FileIcon, "Start new file", "mnuFile_New"},
      {"btnOpen", QStyle::SP_DialogOpenButton, "Load file from disk", "mnuFile_Open"},
      {"btnInfo", QStyle::SP_MessageBoxInformation, "Info on current file", "mnuFile_Info"},
      {"btnDirList", QStyle::SP_DirIcon, "Directory lister", "mnuFile_DirList"},
      {"btnSave", QStyle::SP_DialogSaveButton, "Save file to disk", "mnuFile_Save"},
      {"btnSaveAs", QStyle::SP_DriveFDIcon, "Save file as...", "mnuFile_SaveAs"},
      {"btnPrint", QStyle::SP_FileDialogDetailedView, "Print text", "mnuFile_Print"},
      {"btnCopy", QStyle::SP_FileDialogContentsView, "Copy text to clipboard", "mnuEdit_Copy"},
      {"btnCut", QStyle::SP_DialogDiscardButton, "Move text to clipboard", "mnuEdit_Cut"},
      {"btnPaste", QStyle::SP_DialogApplyButton, "Paste text from clipboard", "mnuEdit_Paste"},
      {"btnFind", QStyle::SP_FileDialogInfoView, "Locate string in text", "mnuEdit_Find"},
      {"btnFont", QStyle::SP_FileDialogListView, "Specify font", "mnuFormat_AllFonts"},
      {"btnViewMode", QStyle::SP_TitleBarNormalButton, "View mode for text", "mnuView_Mode"},
      {"btnZoomIn", QStyle::SP_ArrowDown, "Zoom out from text", nullptr},
      {"btnZoomOut", QStyle::SP_ArrowUp, "Zoom in on text", nullptr},
      {"btnClock", QStyle::SP_BrowserStop, "Show time & date", "mnuMisc_Clock"},
      {"btnCentre", QStyle::SP_TitleBarMaxButton, "Fit window to parent window", "mnuMisc_Centre"},
      {"btnHelp", QStyle::SP_DialogHelpButton, "Help text", "mnuMisc_Help"},
      {"btnExit", QStyle::SP_DialogCloseButton, "Exit scratchpad", "mnuFile_Exit"},
  };
  for (const auto &b : buttons) {
    QAction *a = Toolbar1->addAction(st->standardIcon(b.icon), QLatin1String(b.tip));
    a->setObjectName(QLatin1String(b.name));
    a->setToolTip(QLatin1String(b.tip));
    const QString menu = b.menu ? QLatin1String(b.menu) : QString();
    const QString name = QLatin1String(b.name);
    connect(a, &QAction::triggered, this, [this, menu, name] {
      if (!menu.isEmpty())
        action(menu)->trigger();
      else
        SetZoom(name == QLatin1String("btnZoomIn") ? scratchpadZoomOut(Zoom) : scratchpadZoomIn(Zoom));
      backToText();
    });
  }
}

// --- Files -------------------------------------------------------------------

void frmScratchpad::setCaption() { setWindowTitle(ScratchpadPath); }

bool frmScratchpad::LoadScratchpadFile() {
  for (auto set : {&TextControl::setPageMarginL, &TextControl::setPageMarginT, &TextControl::setPageMarginR,
                   &TextControl::setPageMarginB})
    (TXTextControl1->*set)(1440);
  bool shown = true;
  bool loaded = false;
  readInPart_ = false;
  // The control's own changes while it takes the file are no edits.
  const int alteredBefore = ScratchpadAltered;
  const QFileInfo info(ScratchpadPath);
  if (!ScratchpadPath.isEmpty() && info.exists() && !info.isFile()) {
    // A pipe would hold the window, a device never ends, a folder holds no
    // text: none of them becomes the window's file.
    msgBox(QStringLiteral("The file \"%1\" could not be read: %2")
               .arg(QDir::toNativeSeparators(ScratchpadPath),
                    info.isDir() ? QStringLiteral("It is a folder, not a file.") : notAFileReason()),
           mb::OkOnly | mb::Exclamation, QString(), this);
    shown = false;
  } else if (!ScratchpadPath.isEmpty() && !info.exists()) {
    // A new file: the text of the one shown before is not its text.
    TXTextControl1->setText(QString());
    TXTextControl1->forgetLoadedFile();
  } else if (!ScratchpadPath.isEmpty() && info.isFile()) {
    if (info.size() > kScratchpadLargestFile) {
      msgBox(QStringLiteral("This file is too large for the scratchpad:\r\n\r\n") + QDir::toNativeSeparators(ScratchpadPath) +
                 QStringLiteral("\r\n\r\nOpen it in the text editor of your choice."),
             mb::OkOnly | mb::Exclamation, QString(), this);
      shown = false;
    } else if (fileTextKind(ScratchpadPath) == TextFileKind::Binary) {
      msgBox(QStringLiteral("This file holds no text the scratchpad can show:\r\n\r\n") +
                 QDir::toNativeSeparators(ScratchpadPath),
             mb::OkOnly | mb::Exclamation, QString(), this);
      shown = false;
    } else {
      shown = loaded = TXTextControl1->load(ScratchpadPath, scratchpadFormatFor(ScratchpadPath));
    }
  }
  // A file not shown leaves the loss of the text shown before.
  if (loaded)
    loadLoss_ = LoadedFileLoss(*TXTextControl1, ScratchpadPath, scratchpadFormatFor(ScratchpadPath), readInPart_, true);
  else if (shown)
    loadLoss_.clear();
  TXTextControl1->setZoomFactor(Zoom);
  TXTextControl1->setViewMode(ViewMode);
  if (ScratchpadPath.isEmpty()) ScratchpadPath = QStringLiteral("Untitled.rtf");
  setCaption();
  layoutText();
  TXTextControl1->setDataChanged(false);
  // The text shown is now the file's; a file not shown leaves the mark.
  ScratchpadAltered = loaded ? 0 : alteredBefore;
  return shown;
}

bool frmScratchpad::refusesSaveOver(const QString &target) {
  if (loadLoss_.isEmpty() || !WritesOverLoadedFile(target, ScratchpadPath)) return false;
  SayNotSavedOverLoadedFile(QDir::toNativeSeparators(ScratchpadPath), loadLoss_, this);
  return true;
}

bool frmScratchpad::SaveScratchpadFile() {
  if (refusesSaveOver(ScratchpadPath)) return false;
  // A table the program edits would go on being written under the text put
  // in its place, and every later edit be lost.
  if (heldOpenByProgram(QFileInfo(ScratchpadPath).absoluteFilePath())) {
    ShowOpenTableCannotTake(QStringLiteral("the text"), QDir::toNativeSeparators(ScratchpadPath), this);
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool saved = TXTextControl1->save(ScratchpadPath, scratchpadFormatFor(ScratchpadPath));
  QApplication::restoreOverrideCursor();
  if (!saved) return false;  // the control has named the problem; the text stays altered
  TXTextControl1->setDataChanged(false);
  ScratchpadAltered = 0;
  setCurrentFile(QFileInfo(ScratchpadPath).absoluteFilePath());
  return true;
}

bool frmScratchpad::SaveAs() {
  FileDialogRequest ask;
  ask.kind = FileDialogRequest::Save;
  ask.title = QStringLiteral("Save text file to disk");
  ask.fileName = ScratchpadPath;
  ask.filters = dialogFilters(QStringLiteral("All files (*.*)|*.*"));
  const std::optional<QString> answer = RunFileDialog(ask);
  if (!answer || answer->isEmpty()) return false;
  // The dialog proposes the text's own name: a file not held whole stays
  // as it is under that name too.
  if (refusesSaveOver(*answer)) return false;
  const QString before = ScratchpadPath, lossBefore = loadLoss_;
  ScratchpadPath = *answer;
  loadLoss_.clear();
  setCaption();
  if (SaveScratchpadFile()) return true;
  // A failed save keeps the name and state the text had.
  ScratchpadPath = before;
  loadLoss_ = lossBefore;
  setCaption();
  return false;
}

void frmScratchpad::Save() {
  if (ScratchpadPath == QLatin1String("Untitled.rtf") || refusesSaveOver(ScratchpadPath))
    SaveAs();
  else
    SaveScratchpadFile();
}

bool frmScratchpad::AskSaveAlteredText() {
  QApplication::beep();
  const int answer = msgBox(ScratchpadPath + QStringLiteral("\r\n\r\nThis text has been altered. Save it to disk?\r\n"),
                            mb::YesNoCancel | mb::Question, QString(), this);
  if (answer == mb::Cancel) return false;
  if (answer == mb::No) return true;
  // The dialog proposes the text's name; cancelled, the text stays altered
  // and the command stops.
  return SaveAs();
}

void frmScratchpad::NewFile() {
  if (ScratchpadAltered == 1 && !AskSaveAlteredText()) return;
  ScratchpadPath = QStringLiteral("Untitled.rtf");
  loadLoss_.clear();
  setCaption();
  TXTextControl1->setText(QString());
  // The form of the file shown before (its encoding, its line ends) is not
  // this text's.
  TXTextControl1->forgetLoadedFile();
  TXTextControl1->setDataChanged(false);
  ScratchpadAltered = 0;
}

void frmScratchpad::OpenFile() {
  if (ScratchpadAltered == 1 && !AskSaveAlteredText()) return;
  FileDialogRequest ask;
  ask.title = QStringLiteral("Load a file from disk");
  ask.filters = dialogFilters(QStringLiteral(
      "All files (*.*)|*.*|RTF files (*.rtf)|*.rtf|Delimited text files (*.txt;*.dtx)|*.txt;*.dtx"));
  const std::optional<QString> answer = RunFileDialog(ask);
  if (!answer || answer->isEmpty()) return;
  const QString before = ScratchpadPath;
  ScratchpadPath = *answer;
  if (!LoadScratchpadFile()) {
    // What could not be shown is not taken as the window's file, so no
    // save ever writes the old text over it.
    ScratchpadPath = before;
    setCaption();
  }
  // Loading clears only the component's mark.
}

void frmScratchpad::PrintScratchpad() {
  QPrinter printer;
  const int pages = std::max(1, TXTextControl1->currentPages());
  PrintRange range;
  range.from = 1;
  range.to = pages;
  if (!RunPrintDialog(printer, pages, range, this)) return;
  printer.setCopyCount(std::max(1, range.copies));
  if (!TXTextControl1->printPages(printer, range.from, range.to))
    msgBox(QStringLiteral("The text could not be printed."), mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmScratchpad::ShowScratchpadFileInfo() {
  QStringList texts = fileInformationTexts(ScratchpadPath, QDateTime::currentDateTime());
  // A text not yet saved has no size at all.
  if (!QFileInfo::exists(ScratchpadPath) && texts.size() > 2) texts[2].clear();
  ShowFileInformationTexts(texts, this);
}

void frmScratchpad::DirectoryListing() {
  const QString before = QDir::currentPath();
  ShowDirectoryLister(this, settings_);
  QDir::setCurrent(before);
}

void frmScratchpad::InsertText() {
  FileDialogRequest ask;
  ask.title = QStringLiteral("Insert a file from disk");
  ask.filters = dialogFilters(QStringLiteral("All files (*.*)|*.*"));
  const std::optional<QString> answer = RunFileDialog(ask);
  if (!answer || answer->isEmpty()) return;
  const QString file = *answer;
  if (QFileInfo(file).size() > kScratchpadLargestFile || fileTextKind(file) == TextFileKind::Binary) {
    msgBox(QStringLiteral("This file cannot be put into the text:\r\n\r\n") + QDir::toNativeSeparators(file),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  TextControl hidden;
  hidden.setVisible(false);
  connect(&hidden, &TextControl::Error, this, [this](int, const QString &description) {
    msgBox(description, mb::OkOnly | mb::Exclamation, QString(), this);
  });
  const int format = scratchpadFormatFor(file);
  if (!hidden.load(file, format)) return;
  if (format == textformat::Rtf) {
    hidden.selectAll();
    TXTextControl1->setRtfSelText(hidden.rtfSelText());
  } else {
    TXTextControl1->setSelText(hidden.text());
  }
  ScratchpadAltered = 1;
}

void frmScratchpad::InsertDateTime() {
  Host &h = Host::current();
  h.DialogResult = 0;
  frmDateType::showModal(this, true);
  if (h.DialogResult != 1) return;
  TXTextControl1->setSelText(h.value(QStringLiteral("DateStampText")).toString());
  ScratchpadAltered = 1;
}

// --- View --------------------------------------------------------------------

void frmScratchpad::layoutText() {
  const int inner = pixelsToTwips(TXTextControl1->width());
  if (ViewMode == 0) {
    TXTextControl1->setPageWidth(std::max(1440, inner - 240));
    TXTextControl1->setPageMarginL(320);
    TXTextControl1->setPageMarginR(320);
  } else {
    TXTextControl1->setPageWidth(std::max(1440, inner - 640));
    TXTextControl1->setPageMarginL(640);
    TXTextControl1->setPageMarginR(640);
  }
}

void frmScratchpad::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  layoutText();
}

void frmScratchpad::ToggleViewMode() {
  ViewMode = ViewMode == 0 ? 2 : 0;
  TXTextControl1->setViewMode(ViewMode);
  layoutText();
}

void frmScratchpad::SetZoom(int zoom) {
  Zoom = zoom;
  TXTextControl1->setZoomFactor(zoom);
}

void frmScratchpad::CentreScreen() {
  QWidget *frame = parentWidget() ? parentWidget()->window() : nullptr;
  if (!frame) return;
  if (isMaximized()) showNormal();
  const QRect f = frame->geometry();
  const int h = f.height() * 95 / 100, w = f.width() * 95 / 100;
  setGeometry(f.left() + (f.width() - w) / 2, f.top() + (f.height() - h) / 2, w, h);
}

void frmScratchpad::applyBackground() {
  const long colour = long(settings_.number(kBackColourLine));
  if (colour <= 0) return;
  TXTextControl1->setTextBkColor(-1);
  QPalette p = TXTextControl1->editor()->palette();
  p.setColor(QPalette::Base, colourFromValue(colour));
  TXTextControl1->editor()->setPalette(p);
}

void frmScratchpad::ChooseBackground() {
  // 0 in the setting stands for no colour of the window's own, so black
  // would show now and be gone at the next opening: it is not taken.
  if (!ChooseColourLine(settings_, kBackColourLine, this)) return;
  QPalette p = TXTextControl1->editor()->palette();
  p.setColor(QPalette::Base, colourFromValue(long(settings_.number(kBackColourLine))));
  TXTextControl1->editor()->setPalette(p);
}

void frmScratchpad::ShowSmartQuotes() {
  frmSmartQuotes::showModal(*TXTextControl1, settings_, ScratchpadAltered, LoadedFilesListChanged, this);
}

// --- Format ------------------------------------------------------------------

void frmScratchpad::AllFonts() {
  if (FontDialog::run(*TXTextControl1, this)) ScratchpadAltered = 1;
}

void frmScratchpad::FontNameAndSize() {
  const FontChoice c = ChooseFontNameAndSize(settings_, this);
  TextControl &t = *TXTextControl1;
  if (c.made && t.selLength() > 0) {
    ScratchpadAltered = 1;
    if (!c.name.isEmpty()) t.setFontName(c.name);
    if (c.size > 0) t.setFontSize(c.size);
    const QHash<QString, std::function<void()>> attributes = {
        {QStringLiteral("Normal"), [this] { MakePlainCharacters(); }},
        {QStringLiteral("Boldface"), [&t] { t.setFontBold(1); }},
        {QStringLiteral("Italic"), [&t] { t.setFontItalic(1); }},
        {QStringLiteral("Underline"), [&t] { t.setFontUnderline(1); }},
        {QStringLiteral("Superscript"), [this] { MakeSuperscript(); }},
        {QStringLiteral("Subscript"), [this] { MakeSubscript(); }},
        {QStringLiteral("Uppercase"), [this] { MakeUpperCase(); }},
        {QStringLiteral("Lowercase"), [this] { MakeLowerCase(); }},
        {QStringLiteral("SmallCaps"), [this] { MakeSmallCaps(); }},
        {QStringLiteral("StrikeThru"), [&t] { t.setFontStrikethru(1); }},
    };
    if (const auto a = attributes.find(c.style); a != attributes.end()) a.value()();
  }
  t.setFocus();
}

void frmScratchpad::TableSettings() {
  if (TXTextControl1->tableAtInputPos() == 0) {
    WarnNotInTableCell();
    return;
  }
  if (TableFormatDialog::run(*TXTextControl1, this)) ScratchpadAltered = 1;
}

void frmScratchpad::ToggleBold() { TXTextControl1->setFontBold(TXTextControl1->fontBold() == 1 ? 0 : 1); }
void frmScratchpad::ToggleItalic() { TXTextControl1->setFontItalic(TXTextControl1->fontItalic() == 1 ? 0 : 1); }
void frmScratchpad::ToggleUnderline() {
  TXTextControl1->setFontUnderline(TXTextControl1->fontUnderline() == 1 ? 0 : 1);
}

void frmScratchpad::caseOfSelection(bool upper) {
  TextControl &t = *TXTextControl1;
  const int start = t.selStart(), length = t.selLength();
  if (length == 0) return;
  const QString text = t.selText();
  t.setSelText(upper ? text.toUpper() : text.toLower());
  t.setSelStart(start);
  t.setSelLength(length);
  ScratchpadAltered = 1;
}

void frmScratchpad::MakeUpperCase() { caseOfSelection(true); }
void frmScratchpad::MakeLowerCase() { caseOfSelection(false); }

void frmScratchpad::MakeSuperscript() {
  if (TXTextControl1->selLength() > 0)
    TXTextControl1->setBaseLine(int(settings_.number(kSuperscriptOffsetLine)));
  ScratchpadAltered = 1;
}

void frmScratchpad::MakeSubscript() {
  if (TXTextControl1->selLength() > 0)
    TXTextControl1->setBaseLine(-int(settings_.number(kSuperscriptOffsetLine)));
  ScratchpadAltered = 1;
}

void frmScratchpad::MakeSmallCaps() {
  TXTextControl1->setSmallCaps(1);
  ScratchpadAltered = 1;
}

void frmScratchpad::MakePlainCharacters() {
  TextControl &t = *TXTextControl1;
  t.setFontItalic(0);
  t.setFontUnderline(0);
  t.setFontBold(0);
  t.setFontStrikethru(0);
  t.setBaseLine(0);
  ScratchpadAltered = 1;
}

// --- Keys --------------------------------------------------------------------

std::function<void()> frmScratchpad::keyCommand(int key, int shift) {
  TextControl &t = *TXTextControl1;
  const bool altOrCtrlShift = shift >= 3;
  if (key == vk::Tab && shift == 0)
    // A selection is not typed over by a Tab.
    return [&t, this] {
      if (t.selLength() > 0) return;
      t.setSelText(QStringLiteral("\t"));
      ScratchpadAltered = 1;
    };
  if (key == vk::Enter && t.selLength() > 0) return [] {};
  if (key == vk::F12 && shift == shift::Ctrl) return [this] { Save(); };
  if (key == vk::F3 && shift == shift::Alt) return [this] { ToggleViewMode(); };
  if (key == vk::F10 && shift == 0) return [this] { SaveAs(); };
  if (shift == shift::Ctrl && key >= '0' && key <= '5') {
    static const char *const menus[] = {"mnuFormat_AllFonts", "mnuFormat_FontNameSize", "mnuFormat_TableSettings",
                                        "mnuFormat_Elements", "mnuFormat_Paragraph", "mnuFormat_PageSetup"};
    const char *menu = menus[key - '0'];
    return [this, menu] { action(QLatin1String(menu))->trigger(); };
  }
  if (altOrCtrlShift) {
    switch (key) {
      case 'B': return [this] { ToggleBold(); };
      case 'I': return [this] { ToggleItalic(); };
      case 'U': return [this] { ToggleUnderline(); };
      case 'P': return [this] { MakeUpperCase(); };
      case 'W': return [this] { MakeLowerCase(); };
      case '1': return [this] { MakeSuperscript(); };
      case '2': return [this] { MakeSubscript(); };
      default: break;
    }
  }
  if (key == vk::Home && shift == (shift::Ctrl | shift::Shift)) return [this] { MakePlainCharacters(); };
  return {};
}

void frmScratchpad::keyDown(int &key, int &shift) {
  if (shift == shift::Ctrl && (key == 'X' || key == 'V')) {
    ScratchpadAltered = 1;
    return;
  }
  if (const std::function<void()> run = keyCommand(key, shift)) {
    key = 0;
    run();
    backToText();
  }
}

void frmScratchpad::backToText() {
  if (!isVisible()) return;
  // The file dialogs belong to the main window, which the desktop
  // activates when one closes: the keys typed next would edit the table.
  activateWindow();
  TXTextControl1->setFocus();
}

void frmScratchpad::keyPress(int &code) {
  if (code == '\t' && TXTextControl1->selLength() > 0) {
    code = 0;
    return;
  }
  if (code == '"' || code == '\'') code = SmartQuoteAtCaret(*TXTextControl1, code);
  ScratchpadAltered = 1;
}

// --- Closing -----------------------------------------------------------------

// A dialog's own reject hides it without a close event, so the altered
// notes would go unasked.
void frmScratchpad::reject() { close(); }

void frmScratchpad::closeEvent(QCloseEvent *event) {
  if (TXTextControl1->dataChanged() && !AskSaveAlteredText()) {
    event->ignore();
    return;
  }
  const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
  settings_.set(kTopLine, pixelsToTwips(g.top()));
  settings_.set(kLeftLine, pixelsToTwips(g.left()));
  settings_.set(kHeightLine, pixelsToTwips(g.height()));
  settings_.set(kWidthLine, pixelsToTwips(g.width()));
  ScratchpadAltered = 0;
  event->accept();
}

}  // namespace vh::vault
