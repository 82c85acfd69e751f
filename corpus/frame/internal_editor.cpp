#include "corpus/frame/internal_editor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/rtf_tables.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_format_helpers.h"
#include "corpus/frame/calculation_options.h"
#include "corpus/frame/clipboard_windows.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/field_windows.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/secondary_window_place.h"
#include "corpus/frame/storage_area.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {

// The field editor saves no field's text over the file the fields are in:
// it is told that file while it is open.
struct FieldDocumentNamed {
  explicit FieldDocumentNamed(const QString &path) { Host::current().setValue(QStringLiteral("FieldTextDocument"), path); }
  ~FieldDocumentNamed() { Host::current().setValue(QStringLiteral("FieldTextDocument"), QVariant()); }
  FieldDocumentNamed(const FieldDocumentNamed &) = delete;
  FieldDocumentNamed &operator=(const FieldDocumentNamed &) = delete;
};

const QString kUntitled = QStringLiteral("Untitled.rtf");
const QString kCrLf = QStringLiteral("\r\n");
// The strip left of the text, and the page's margins, in twips.
inline constexpr int kMarginStripTwips = 240, kPageMarginTwips = 240;
// At least 6,500 x 3,000 twips.
inline constexpr int kMinimumWidth = 6500 / 15, kMinimumHeight = 3000 / 15;
const PlaceLines kPlaceLines{line::SecondaryLeft, line::SecondaryTop, line::SecondaryWidth, line::SecondaryHeight};
// The file-dialog modes of Open and Save as.
inline constexpr int kOpenMode = 8, kSaveMode = 0;

QPointer<frm_RTF_HTM> &shownEditor() {
  static QPointer<frm_RTF_HTM> editor;
  return editor;
}

QList<QStringList> &nextEditorTable() {
  static QList<QStringList> rows;
  return rows;
}

// The width of each cell of a table of returns.
constexpr int kTableCellTwips = 2000;

void insertEditorTable(TextControl &text, const QList<QStringList> &rows) {
  QTextEdit *editor = text.editor();
  editor->setPlainText(QStringLiteral("\n\n"));
  int columns = 0;
  for (const QStringList &row : rows) columns = std::max(columns, int(row.size()));
  if (rows.isEmpty() || columns == 0) return;
  QTextCursor cursor(editor->document());
  cursor.movePosition(QTextCursor::NextBlock);
  QTextTableFormat format;
  format.setColumnWidthConstraints(
      QList<QTextLength>(columns, QTextLength(QTextLength::FixedLength, twipsToPixels(kTableCellTwips))));
  QTextTable *table = cursor.insertTable(int(rows.size()), columns, format);
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < columns; ++c) {
      // The layout takes whole pixels (1,995 twips); the cell keeps its
      // exact width for a saved RTF file.
      QTextTableCell cell = table->cellAt(r, c);
      rtf::setCellLength(cell, rtf::CellPosition, c * kTableCellTwips);
      rtf::setCellLength(cell, rtf::CellWidth, kTableCellTwips);
      if (c < rows[r].size()) cell.firstCursorPosition().insertText(rows[r][c]);
    }
  editor->moveCursor(QTextCursor::Start);
}

// A program command from the editor; the text has the focus afterwards.
void runCommand(const char *id) { CorpusCommands::shared().run(QString::fromLatin1(id)); }

}  // namespace

EditorRequest &editorRequest() {
  static EditorRequest request;
  return request;
}

void setNextEditorTable(const QList<QStringList> &rows) { nextEditorTable() = rows; }

TextControl *openEditorText() { return shownEditor() ? shownEditor()->ThisTextCtrl : nullptr; }

frm_RTF_HTM::frm_RTF_HTM(CorpusMainWindow &window, QWidget *parent) : QDialog(parent), window_(window) {
  setObjectName(QStringLiteral("frm_RTF_HTM"));
  setSizeGripEnabled(true);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  buildWindow();
  buildMenus();
  SharedWindowKeys::installOnly(this, {SharedWindowKey::FileManager, SharedWindowKey::ExploreFolder,
                                       SharedWindowKey::DirectoryLister, SharedWindowKey::Desktop,
                                       SharedWindowKey::WebsiteList});
  placeFromSettings(this, window_.settings, kPlaceLines);
  setUpText();
}

frm_RTF_HTM::~frm_RTF_HTM() = default;

void frm_RTF_HTM::showModal(CorpusMainWindow &window) {
  frm_RTF_HTM editor(window, &window);
  shownEditor() = &editor;
  runModal(editor);
  shownEditor() = nullptr;
}

void frm_RTF_HTM::buildWindow() {
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // The buttons a narrow window cannot show wait behind the bar's arrow.
  auto *bar = new QToolBar(this);
  picToolbar = bar;
  picToolbar->setObjectName(QStringLiteral("picToolbar"));
  auto button = [&](QPushButton *&b, const char *name, const char *face, const char *tip) {
    b = new QPushButton(QString::fromUtf8(face), picToolbar);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromLatin1(tip));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    // As narrow as their faces, so that most of them stand in a small window.
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 14);
    bar->addWidget(b);
  };
  button(cmdOpen, "cmdOpen", "Open", "Open file");
  button(cmdNew, "cmdNew", "New", "New file");
  button(cmdSave, "cmdSave", "Save", "Save");
  button(cmdSaveAs, "cmdSaveAs", "Save as", "Save as...");
  button(cmdCopy, "cmdCopy", "Copy", "Copy");
  button(cmdReplace, "cmdReplace", "Replace", "Replace");
  button(cmdFind, "cmdFind", "Find", "Find");
  button(cmdFonts, "cmdFonts", "Font", "Font selection");
  button(cmdParagraph, "cmdParagraph", "\u00b6", "Paragraph");
  button(cmdWinClip, "cmdWinClip", "Clipboard", "View clipboard / paste text");
  button(cmdCumClip, "cmdCumClip", "Storage", "Goto storage area");
  button(cmdTextWidth, "cmdTextWidth", "Width", "Use window width for text");
  button(cmdControlChars, "cmdControlChars", "\u00b7", "Control characters");
  button(cmdViewMode, "cmdViewMode", "View", "View mode");
  button(cmdCentreOnScreen, "cmdCentreOnScreen", "Centre", "Centre screen");
  button(cmdCalc, "cmdCalc", "Calc", "Run calculator");
  button(cmdColour, "cmdColour", "Colour", "Background colour");
  button(cmdExit, "cmdExit", "Exit", "Exit");
  layout->addWidget(picToolbar);

  ThisTextCtrl = new TextControl(this);
  ThisTextCtrl->setObjectName(QStringLiteral("ThisTextCtrl"));
  // The program's own context menu stands in for the editor's.
  ThisTextCtrl->editor()->setContextMenuPolicy(Qt::NoContextMenu);
  ThisTextCtrl->editor()->installEventFilter(this);
  TXButtonBar1 = new TextButtonBar(this);
  TXRuler1 = new TextRuler(this);
  TXStatusBar1 = new TextStatusBar(this);
  layout->addWidget(TXButtonBar1);
  layout->addWidget(TXRuler1);
  auto *textRow = new QHBoxLayout;
  textRow->setContentsMargins(0, 0, 0, 0);
  textRow->setSpacing(0);
  lblLeftMargin = new QLabel(this);
  lblLeftMargin->setObjectName(QStringLiteral("lblLeftMargin"));
  lblLeftMargin->setFixedWidth(twipsToPixels(kMarginStripTwips));
  lblLeftMargin->setAutoFillBackground(true);
  textRow->addWidget(lblLeftMargin);
  textRow->addWidget(ThisTextCtrl, 1);
  layout->addLayout(textRow, 1);
  layout->addWidget(TXStatusBar1);
  TXButtonBar1->setTextControl(ThisTextCtrl);
  TXRuler1->setTextControl(ThisTextCtrl);
  TXStatusBar1->setTextControl(ThisTextCtrl);
  tabHairline = newTabHairline(ThisTextCtrl);
  connect(TXRuler1, &TextRuler::tabDragged, this, [this](int x) { placeTabHairline(tabHairline, x); });

  connect(ThisTextCtrl, &TextControl::Change, this, [this] {
    if (loading_) return;
    TextAltered = true;
    // The exit asks about the storage contents once the editor was used.
    storageState().altered = 1;
  });
  connect(ThisTextCtrl, &TextControl::Error, this, [this](int, const QString &description) {
    if (loading_) loadIncomplete_ = true;
    msgBox(textControlErrorText(description), mb::OkOnly | mb::Exclamation, QString(), this);
  });
  connect(ThisTextCtrl, &TextControl::KeyDown, this, &frm_RTF_HTM::textKeyDown);
  connect(ThisTextCtrl, &TextControl::KeyPress, this, &frm_RTF_HTM::textKeyPress);
  connect(ThisTextCtrl, &TextControl::MouseDown, this, [this](int button, int, int, int) {
    if (button != Qt::RightButton) return;
    ClickOptions::PopupChoice = 0;
    runPopupChoice(ClickOptions::popup(QStringLiteral("MnuEditor"), this));
  });
  connect(ThisTextCtrl, &TextControl::MouseUp, this, [this](int button, int, int x, int y) {
    if (button == Qt::RightButton && ThisTextCtrl->tableAtInputPos() != 0) TableDialog();
    if (button == Qt::LeftButton && ThisTextCtrl->selLength() == 0) showClickedLink(QPoint(twipsToPixels(x), twipsToPixels(y)));
  });
  connect(ThisTextCtrl, &TextControl::FieldEntered, this, [this](int id) { showFieldTip(id); });
  connect(ThisTextCtrl, &TextControl::FieldLeft, this, [this](int) { ThisTextCtrl->setToolTip(QString()); });
  connect(ThisTextCtrl, &TextControl::FieldClicked, this, [this](int id) {
    ThisTextCtrl->setFieldCurrent(id);
    if (ThisTextCtrl->fieldType() != 0) return;
    ThisTextCtrl->setToolTip(QString());
    EditThisField();
  });
}

QAction *frm_RTF_HTM::menuAction(const QString &caption) const {
  for (QAction *a : OfficeMenu1->findChildren<QAction *>())
    if (a->text() == caption && !a->menu()) return a;
  return nullptr;
}

void frm_RTF_HTM::buildMenus() {
  OfficeMenu1 = new QMenuBar(this);
  OfficeMenu1->setObjectName(QStringLiteral("OfficeMenu1"));
  OfficeMenu1->setFont(menuFontOf(window_.settings, OfficeMenu1->font()));
  static_cast<QVBoxLayout *>(layout())->setMenuBar(OfficeMenu1);
  auto item = [this](QMenu *menu, const char *caption, const char *key, std::function<void()> run) {
    QAction *a = menu->addAction(QString::fromLatin1(caption));
    if (*key) {
      a->setShortcut(QKeySequence(QString::fromLatin1(key)));
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  auto command = [this](const char *id) {
    return [this, id] {
      runCommand(id);
      focusText();
    };
  };

  QMenu *file = OfficeMenu1->addMenu(QStringLiteral("&File"));
  mnuOpen = item(file, "&Open file", "Ctrl+O", [this] { OpenTextFile(); });
  mnuNew = item(file, "&New file", "Ctrl+N", [this] { NewText(); });
  mnuSave = item(file, "&Save", "Ctrl+S", [this] { Save(); });
  mnuSaveAs = item(file, "Sa&ve as...    ( Ctrl-Shift-S )", "F12", [this] { SaveAs(); });
  item(file, "&Directory lister", "F2", command("DirectoryLister"));
  mnuExit = item(file, "E&xit", "Ctrl+Q", [this] { close(); });

  QMenu *edit = OfficeMenu1->addMenu(QStringLiteral("&Edit"));
  item(edit, "&Undo last steps", "Ctrl+Z", [this] { Undo(); });
  QAction *find = item(edit, "&Find", "Ctrl+F", [this] { FindAndReplace(); });
  QAction *replace = item(edit, "&Replace", "Ctrl+R", [this] { FindAndReplace(); });
  item(edit, "Select &all", "Ctrl+A", [this] { SelectAll(); });
  QAction *copy = item(edit, "&Copy", "Ctrl+C", [this] { CopySelection(); });
  item(edit, "Cu&t", "Ctrl+X", [this] { CutSelection(); });
  item(edit, "&Paste", "Ctrl+V", [this] { PasteClipboard(); });
  QAction *winClip = item(edit, "View clip&board / paste text    ( Ctrl-Alt-V )", "", [this] { ViewClipboard(); });
  QAction *cumClip = item(edit, "&Goto storage area", "Ctrl+G", [this] { CumulativeClipboard(); });
  item(edit, "&Insert date / time", "Ctrl+D", [this] { InsertDate(); });

  QMenu *format = OfficeMenu1->addMenu(QStringLiteral("F&ormat"));
  QAction *fonts = item(format, "&Font selection    ( Ctrl-1 )", "", [this] { FontDialog(); });
  QAction *paragraph = item(format, "&Paragraph    ( Ctrl-4 )", "", [this] { ParagraphDialog(); });
  item(format, "&Bullets / numbering", "Ctrl+F5", [this] { BulletsDialog(); });
  item(format, "Page set&up    ( Ctrl-7 )", "", [this] { PageSetup(); });
  item(format, "&Insert field", "Ctrl+F11", [this] { InsertField(); });
  item(format, "&Edit current field", "Ctrl+Shift+F11", [this] { EditThisField(); });
  // The field list works on the main window's text pane.
  item(format, "&List all fields", "Ctrl+Ins", command("ListFields"));
  QAction *textWidth = item(format, "&Use window width for text", "Ctrl+Shift+F2", [this] { UseWindowWidth(); });
  item(format, "&View mode    ( Alt-F3 )", "", [this] { ToggleViewMode(); });
  QAction *controlChars = item(format, "Control c&haracters", "Ctrl+F3", [this] { ToggleControlChars(); });
  QAction *centre = item(format, "&Centre screen", "", [this] { CentreOnScreen(); });
  item(format, "Show time and date", "F11", command("ShowClock"));

  QMenu *misc = OfficeMenu1->addMenu(QStringLiteral("&Miscellaneous"));
  item(misc, "&Help", "F1", command("ContextHelp"));
  item(misc, "Open internal text &editor", "Ctrl+E", command("InternalEditor"));
  item(misc, "Load external &text tool", "Ctrl+J", command("RunTextEditor"));
  item(misc, "&Word processor", "Ctrl+K", command("RunWordProcessor"));
  item(misc, "Clipboard &viewer", "Ctrl+F2", command("RunClipboardViewer"));
  item(misc, "Start &file manager", "Ctrl+F4", command("RunFileManager"));
  item(misc, "Windows E&xplorer", "Ctrl+Shift+F9", command("ExploreCorpusFolder"));
  item(misc, "&Your program", "F9", command("SetMyProgram"));
  item(misc, "&Calculation options    ( Ctrl-Shift-5 )", "", [this] { Calculation(); });
  item(misc, "R&un calculator", "Ctrl+F8", command("RunCalculator"));
  item(misc, "Show wallpaper", "F7", command("ShowWallpaper"));

  const std::pair<QPushButton *, QAction *> buttons[] = {
      {cmdOpen, mnuOpen},       {cmdNew, mnuNew},         {cmdSave, mnuSave},         {cmdSaveAs, mnuSaveAs},
      {cmdCopy, copy},          {cmdReplace, replace},    {cmdFind, find},            {cmdFonts, fonts},
      {cmdParagraph, paragraph}, {cmdWinClip, winClip},   {cmdCumClip, cumClip},      {cmdTextWidth, textWidth},
      {cmdControlChars, controlChars}, {cmdCentreOnScreen, centre}, {cmdExit, mnuExit}};
  for (const auto &[b, action] : buttons) connect(b, &QPushButton::clicked, action, &QAction::trigger);
  connect(cmdCalc, &QPushButton::clicked, this, [this] {
    // The calculator starts in the program's folder; the editor's stays.
    const QString before = QDir::currentPath();
    runCommand("RunCalculator");
    QDir::setCurrent(before);
    focusText();
  });
  connect(cmdColour, &QPushButton::clicked, this, [this] { BackgroundColour(); });
  // The view-mode button has no action in this program.
}

// --- Opening ----------------------------------------------------------------

void frm_RTF_HTM::setUpText() {
  EditorRequest &request = editorRequest();
  if (request.EditorOpenMode == editormode::NewText) request.EditorFileName = kUntitled;
  EditorFileName = request.EditorFileName;
  setWindowTitle(EditorFileName);
  ThisTextCtrl->setViewMode(TextControl::NormalView);
  ThisTextCtrl->setPageMarginL(kPageMarginTwips);
  ThisTextCtrl->setPageMarginT(kPageMarginTwips);
  ThisTextCtrl->setPageMarginR(kPageMarginTwips);
  ThisTextCtrl->setPageMarginB(kPageMarginTwips);
  ThisTextCtrl->setPageWidth(pixelsToTwips(ThisTextCtrl->width()) - 40);
  if (request.EditorOpenMode == editormode::LoadFile) {
    if (EditorFileName.isEmpty() || !QFileInfo(EditorFileName).isFile())
      showCannotLocate(EditorFileName);
    else
      loadIntoText(EditorFileName);
  } else if (!nextEditorTable().isEmpty()) {
    // A table the program hands over is not the user's writing.
    loading_ = true;
    insertEditorTable(*ThisTextCtrl, nextEditorTable());
    loading_ = false;
    nextEditorTable().clear();
  }
  applyBackground();
  ThisTextCtrl->setSelStart(0);
  clearAltered();
}

void frm_RTF_HTM::loadIntoText(const QString &path) {
  loading_ = true;
  loadIncomplete_ = false;
  loadLoss_.clear();
  ThisTextCtrl->setText(QString());
  const int format = textControlFormatOfFile(path);
  if (!loadTextWithPage(*ThisTextCtrl, path, format)) loadIncomplete_ = true;
  loading_ = false;
  if (loadIncomplete_) return;
  // Shown whole, but a save over the file would not give it back (binary
  // bytes, a page's scripts, a PDF shown as its text, lines ended in more
  // than one way, which a save would end all alike).
  loadLoss_ = LoadedFileLoss(*ThisTextCtrl, path, format, false, true);
  loadIncomplete_ = !loadLoss_.isEmpty();
}

void frm_RTF_HTM::applyBackground() {
  // 0 was never chosen: the text stays white.
  const long value = long(window_.settings.number(line::SecondaryBackColour));
  const QColor colour = value > 0 ? colourFromValue(value) : QColor(Qt::white);
  QPalette text = ThisTextCtrl->editor()->palette();
  text.setColor(QPalette::Base, colour);
  ThisTextCtrl->editor()->setPalette(text);
  QPalette strip = lblLeftMargin->palette();
  strip.setColor(QPalette::Window, colour);
  lblLeftMargin->setPalette(strip);
}

void frm_RTF_HTM::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstActivation_) return;
  firstActivation_ = false;
  QCoreApplication::processEvents();
  ThisTextCtrl->setSelStart(0);
  UseWindowWidth();
}

bool frm_RTF_HTM::event(QEvent *event) {
  const bool handled = QDialog::event(event);
  if (event->type() == QEvent::WindowActivate) focusText();
  return handled;
}

bool frm_RTF_HTM::eventFilter(QObject *watched, QEvent *event) {
  // A text box takes Ctrl+Ins as Copy before any shortcut; here the key
  // lists the text's fields, as it does in the main window.
  if (watched == ThisTextCtrl->editor() && event->type() == QEvent::ShortcutOverride) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Insert && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
      event->ignore();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frm_RTF_HTM::focusText() { ThisTextCtrl->editor()->setFocus(); }

void frm_RTF_HTM::clearAltered() {
  TextAltered = false;
  ThisTextCtrl->setDataChanged(false);
}

// --- Closing ----------------------------------------------------------------

bool frm_RTF_HTM::mayDropText(bool first) {
  if (!TextAltered && !ThisTextCtrl->dataChanged()) return true;
  const QString question = EditorFileName + kCrLf + kCrLf + QStringLiteral("This text has been altered. Save it to disk") +
                           (first ? QStringLiteral(" first?") : QStringLiteral("?")) + kCrLf;
  switch (msgBox(question, mb::YesNoCancel | mb::Question, QString(), this)) {
    case mb::No:
      return true;
    case mb::Yes:
      SaveAs();
      return !TextAltered && !ThisTextCtrl->dataChanged();
    default:
      focusText();
      return false;
  }
}

void frm_RTF_HTM::closeEvent(QCloseEvent *event) {
  if (!closing_) {
    if (!mayDropText(false)) {
      event->ignore();
      return;
    }
    keepPlaceInSettings(this, window_.settings, kPlaceLines);
    editorRequest().EditorFileName = EditorFileName;
  }
  closing_ = true;
  QDialog::closeEvent(event);
  closing_ = false;
}

void frm_RTF_HTM::reject() {
  // Whatever way the window is left, it goes through the close check.
  if (closing_)
    QDialog::reject();
  else
    close();
}

void frm_RTF_HTM::keyPressEvent(QKeyEvent *event) {
  if (!escapeFocusesText(event, ThisTextCtrl->editor())) QDialog::keyPressEvent(event);
}

// --- Files ------------------------------------------------------------------

void frm_RTF_HTM::OpenTextFile() {
  if (!mayDropText(true)) return;
  FileDialogState request;
  request.FileDialogSaving = 0;
  request.FileDialogMode = kOpenMode;
  request.DialogResult = 0;
  runFileDialogRequest(request, window_.settings, this);
  if (request.ChosenFile.isEmpty() || request.DialogResult == 0) {
    focusText();
    return;
  }
  EditorFileName = request.ChosenFile;
  loadIntoText(EditorFileName);
  setWindowTitle(EditorFileName);
  clearAltered();
  focusText();
}

void frm_RTF_HTM::NewText() {
  if (!mayDropText(true)) return;
  editorRequest().EditorOpenMode = editormode::NewText;
  EditorFileName = kUntitled;
  setWindowTitle(QStringLiteral("File:  ") + EditorFileName);
  loading_ = true;
  ThisTextCtrl->setText(QString());
  ThisTextCtrl->forgetLoadedFile();
  loading_ = false;
  loadIncomplete_ = false;
  loadLoss_.clear();
  QCoreApplication::processEvents();
  focusText();
  clearAltered();
}

bool frm_RTF_HTM::Save() {
  // What is on disk was never shown here whole: writing this text would
  // destroy the rest of it.
  if (loadIncomplete_) {
    if (!loadLoss_.isEmpty()) SayNotSavedOverLoadedFile(EditorFileName, loadLoss_, this);
    return SaveAs();
  }
  const QString path = QDir::current().absoluteFilePath(EditorFileName);
  // A new text goes to "Untitled.rtf" in the current folder, but never
  // over a file of that name that is already there.
  if (EditorFileName == kUntitled && QFileInfo::exists(path)) return SaveAs();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QElapsedTimer since;
  since.start();
  const bool saved = saveTextWithPage(*ThisTextCtrl, path, textControlFormatOfFile(path));
  // The marks go as the file is written: a change made while the notice
  // stands is not in the file, and the closing must ask about it.
  if (saved) {
    EditorFileName = path;
    clearAltered();
  }
  holdSaveNotice(since);
  QApplication::restoreOverrideCursor();
  return saved;  // if not, the control has said why; the text stays altered
}

bool frm_RTF_HTM::SaveAs() {
  FileDialogState request;
  request.FileDialogSaving = 1;
  request.FileDialogFileName = EditorFileName;
  request.FileDialogMode = kSaveMode;
  request.DialogResult = 1;
  runFileDialogRequest(request, window_.settings, this);
  if (request.DialogResult == 0 || request.FileDialogFileName.isEmpty()) {
    focusText();
    return false;
  }
  const QString before = EditorFileName, captionBefore = windowTitle();
  const bool incompleteBefore = loadIncomplete_;
  const QString lossBefore = loadLoss_;
  EditorFileName = request.FileDialogFileName;
  setWindowTitle(EditorFileName);
  loadIncomplete_ = false;
  loadLoss_.clear();
  if (Save()) return true;
  // Not written: the text still belongs to the file it came from.
  EditorFileName = before;
  loadIncomplete_ = incompleteBefore;
  loadLoss_ = lossBefore;
  setWindowTitle(captionBefore);
  return false;
}

// --- Editing ----------------------------------------------------------------

void frm_RTF_HTM::Undo() {
  focusText();
  ThisTextCtrl->undo();
}

void frm_RTF_HTM::FindAndReplace() {
  FindReplaceDialog::run(*ThisTextCtrl, this);
  focusText();
}

void frm_RTF_HTM::SelectAll() { ThisTextCtrl->selectAll(); }

void frm_RTF_HTM::CopySelection() {
  focusText();
  ThisTextCtrl->copy();
}

void frm_RTF_HTM::CutSelection() {
  focusText();
  ThisTextCtrl->cut();
  TextAltered = true;
}

void frm_RTF_HTM::PasteClipboard() {
  focusText();
  ThisTextCtrl->paste();
  TextAltered = true;
}

void frm_RTF_HTM::ViewClipboard() {
  frmViewAndPaste::showFor(*ThisTextCtrl, corpusViewAndPasteForm(), this);
  focusText();
}

void frm_RTF_HTM::CumulativeClipboard() {
  Host::current().setValue(QStringLiteral("ClipDepositText"), ThisTextCtrl->selLength() == 0
                                                                  ? QString()
                                                                  : QString::fromLatin1(ThisTextCtrl->rtfSelText()));
  showStorageForEditor(window_);
  focusText();
}

void frm_RTF_HTM::InsertDate() {
  if (const QString date = frmDateType::chooseText(this); !date.isEmpty()) ThisTextCtrl->setSelText(date);
  focusText();
}

void frm_RTF_HTM::FontDialog() {
  vh::FontDialog::run(*ThisTextCtrl, this);
  focusText();
}

void frm_RTF_HTM::ParagraphDialog() {
  vh::ParagraphDialog::run(*ThisTextCtrl, this);
  focusText();
}

void frm_RTF_HTM::BulletsDialog() {
  BulletsNumberingDialog::run(*ThisTextCtrl, this);
  focusText();
}

void frm_RTF_HTM::PageSetup() {
  PageSetupDialog::run(*ThisTextCtrl, this);
  focusText();
}

void frm_RTF_HTM::TableDialog() {
  if (ThisTextCtrl->tableAtInputPos() == 0) {
    msgBox(QStringLiteral("Cursor not within a table or more than one cell is selected."), mb::Information,
           QString(), this);
    focusText();
    return;
  }
  TableFormatDialog::run(*ThisTextCtrl, this);
  focusText();
}

void frm_RTF_HTM::UseWindowWidth() {
  ThisTextCtrl->setPageWidth(pixelsToTwips(width()) - kMarginStripTwips);
}

void frm_RTF_HTM::ToggleViewMode() {
  const bool normal = ThisTextCtrl->viewMode() == TextControl::NormalView;
  ThisTextCtrl->setViewMode(normal ? TextControl::PageView : TextControl::NormalView);
  // In page view the text starts at the window's left edge.
  lblLeftMargin->setVisible(!normal);
}

void frm_RTF_HTM::ToggleControlChars() { ThisTextCtrl->setControlChars(!ThisTextCtrl->controlChars()); }

void frm_RTF_HTM::CentreOnScreen() {
  if (isMaximized()) showNormal();
  // Over the file window when it is open, else over the main window.
  const QWidget *over = &window_;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == QLatin1String("frmMyGetFile")) over = w;
  applyPlacement(this, centredOver(placementOf(over), 0.95));
}

void frm_RTF_HTM::Calculation() { calculateInText(*ThisTextCtrl, this); }

void frm_RTF_HTM::BackgroundColour() {
  long colour = long(window_.settings.number(line::SecondaryBackColour));
  if (ChooseColourSetting(this, true, colour)) {
    window_.settings.set(line::SecondaryBackColour, qint64(colour));
    applyBackground();
  }
  focusText();
}

void frm_RTF_HTM::EditThisField() {
  // Outside a field this program only informs, where the suite's helper
  // warns.
  if (ThisTextCtrl->fieldAtInputPos() == 0) {
    msgBox(QStringLiteral("Cursor not within a field."), mb::Information, QString(), this);
    focusText();
    return;
  }
  // The suite's field editor writes the field back itself.
  const FieldDocumentNamed named(documentPath());
  EditFieldAtCaret(*ThisTextCtrl);
  focusText();
}

void frm_RTF_HTM::InsertField() {
  const FieldDocumentNamed named(documentPath());
  InsertFieldAtSelection(*ThisTextCtrl, this);
  focusText();
}

QString frm_RTF_HTM::documentPath() const {
  return EditorFileName.isEmpty() || EditorFileName == kUntitled ? QString()
                                                                 : QDir::current().absoluteFilePath(EditorFileName);
}

void frm_RTF_HTM::showClickedLink(const QPoint &point) {
  if (showLinkUnder(*ThisTextCtrl, point)) focusText();
}

void frm_RTF_HTM::showFieldTip(int fieldId) {
  ThisTextCtrl->setFieldCurrent(fieldId);
  // The field editor keeps a link in the field's type data.
  QString target = ThisTextCtrl->fieldType() != 0 && !ThisTextCtrl->fieldTypeData().isEmpty()
                       ? ThisTextCtrl->fieldTypeData()
                       : ThisTextCtrl->fieldData();
  target.replace(u'\r', u' ').replace(u'\n', u' ');
  ThisTextCtrl->setToolTip(QStringLiteral("Field No. ") + QString::number(fieldId) + QStringLiteral(": ") + target);
}

void frm_RTF_HTM::runPopupChoice(int code) {
  switch (code) {
    case 1: OpenTextFile(); break;
    case 2: NewText(); break;
    case 3: Save(); break;
    case 4: SaveAs(); break;
    case 5: Undo(); break;
    case 6: case 7: FindAndReplace(); break;
    case 8: SelectAll(); break;
    case 9: CopySelection(); break;
    case 10: CutSelection(); break;
    case 11: PasteClipboard(); break;
    case 12: ViewClipboard(); break;
    case 13: CumulativeClipboard(); break;
    case 14: FontDialog(); break;
    case 15: close(); break;
    default: break;  // dismissed
  }
}

// --- Keys -------------------------------------------------------------------

void frm_RTF_HTM::textKeyDown(int &vkCode, int &shiftSum) {
  using namespace vh::shift;
  const int key = vkCode, s = shiftSum;
  auto is = [&](int k, int mods) { return key == k && s == mods; };
  TextControl &t = *ThisTextCtrl;
  if (toggleFormattingByKey(t, key, s)) {
    vkCode = 0;
    return;
  }
  if (is(vk::Tab, 0)) {
    // With a selection the text's own Tab takes it.
    if (t.selLength() > 0) return;
    t.setSelText(QStringLiteral("\t"));
  } else if (is('S', Ctrl | Shift)) {
    SaveAs();
  } else if (is('V', Ctrl | Alt)) {
    ViewClipboard();
  } else if (is('A', Ctrl)) {
    SelectAll();
  } else if (is(vk::F1, Alt | Shift)) {
    InsertField();
  } else if (is(vk::F2, Alt | Shift)) {
    EditThisField();
  } else if (is('1', Ctrl)) {
    FontDialog();
  } else if (is('4', Ctrl)) {
    ParagraphDialog();
  } else if (is('5', Ctrl | Shift)) {
    Calculation();
  } else if (is('7', Ctrl)) {
    PageSetup();
  } else if (is('8', Ctrl)) {
    TableDialog();
  } else if (is(vk::F3, Alt)) {
    ToggleViewMode();
  } else {
    return;
  }
  // The text does nothing more with a key the window has taken.
  vkCode = 0;
}

// Typographic quotes always: the program has no option to type straight ones.
void frm_RTF_HTM::textKeyPress(int &charCode) { charCode = SmartQuoteAtCaret(*ThisTextCtrl, charCode); }

// --- Openers ----------------------------------------------------------------

void showInternalEditor(CorpusMainWindow &window, const QString &file) {
  // One editor at a time: Ctrl+E inside it finds it open.
  if (shownEditor()) return;
  const QString before = QDir::currentPath();
  EditorRequest &request = editorRequest();
  request.EditorOpenMode = file.isEmpty() ? editormode::NewText : editormode::LoadFile;
  request.EditorFileName = file.isEmpty() ? kUntitled : file;
  frm_RTF_HTM::showModal(window);
  QDir::setCurrent(before);
}

void installInternalEditor(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> w(&window);
  CorpusCommands::shared().provide(QStringLiteral("InternalEditor"), [w] {
    if (w) showInternalEditor(*w, QString());
  });
}

void showStorageForEditor(CorpusMainWindow &window) {
  // The hand-over is taken once, also when it cannot go in.
  const QString deposit = Host::current().value(QStringLiteral("ClipDepositText")).toString();
  Host::current().setValue(QStringLiteral("ClipDepositText"), QString());
  QWidget *over = openEditorText() ? openEditorText()->window() : &window;
  if (frmClipTmp::saidOpenAlready(over)) return;
  StorageState &s = storageState();
  if (deposit.isEmpty()) {
    s.mode = storagemode::ForEditor;
  } else {
    s.mode = storagemode::AddRtf;
    s.addText = deposit;
  }
  showStorageArea(s, window.settings, window.fileDialog, over, openEditorText());
}

}  // namespace vh::corpus

#include "moc_internal_editor.cpp"
