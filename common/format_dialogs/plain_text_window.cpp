#include "common/format_dialogs/plain_text_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextEdit>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_keys.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/format_dialogs/alt_macro_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/format_dialogs/text_array_window.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/text_windows/block_buffers_finder.h"
#include "common/text_windows/block_buffers_window.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/cumulative_clipboard_finder.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/finder_paragraph_windows.h"
#include "common/text_windows/search_halt_bar.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh {

namespace {
const QString kFontName = QStringLiteral("PlainWindow.FontName");
const QString kFontSize = QStringLiteral("PlainWindow.FontSize");
const QString kBackColour = QStringLiteral("PlainWindow.BackColour");
}  // namespace

frm_RTF_ASC::frm_RTF_ASC(const QString &path, QWidget *parent) : QDialog(parent), FilePath(path), loadedPath_(path) {
  init(path);
}

frm_RTF_ASC::frm_RTF_ASC(const QString &path, QWidget *parent, const PlainViewerForm &form)
    : QDialog(parent), FilePath(form.newText ? QStringLiteral("Untitled.Txt") : path), loadedPath_(FilePath) {
  viewerForm_ = true;
  clip_ = form.clip;
  if (form.newText) {
    // Nothing to read: a new text may be saved wherever the user says.
    readable_ = true;
    init(QString());
    loadedPath_.clear();
  } else {
    init(path);
  }
}

void frm_RTF_ASC::init(const QString &path) {
  setObjectName(QStringLiteral("frm_RTF_ASC"));
  setWindowTitle(viewerForm_ ? QStringLiteral("File :  ") + FilePath : QStringLiteral("File: ") + path);
  setSizeGripEnabled(true);
  auto *layout = new QVBoxLayout(this);
  ThisTextCtrl = objectNamed(new QTextEdit(this), "ThisTextCtrl");
  // What is pasted comes as text, as in the file.
  ThisTextCtrl->setAcceptRichText(false);
  layout->addWidget(ThisTextCtrl, 1);
  staStatusBar1 = objectNamed(new QStatusBar(this), "staStatusBar1");
  layout->addWidget(staStatusBar1);
  if (QWidget *main = Host::current().mainWindow()) resize(main->size());
  QByteArray bytes;
  QString readError;
  if (viewerForm_ && path.isEmpty() && readable_) {
    // A new text.
  } else if (path.isEmpty() || !QFileInfo::exists(path)) {
    ShowCannotLocate(path);
    // Nothing was there to lose: a save makes the file.
    readable_ = !path.isEmpty();
  } else if (readListFileBytes(path, &bytes, &readError) != ListFileStatus::Ok) {
    // A pipe or a device is never waited on, and a read that failed part
    // way is not shown as if it were the whole file.
    msgBox(QStringLiteral("The file could not be read:\r\n\r\n") + path + QStringLiteral("\r\n\r\n") + readError,
           mb::OkOnly | mb::Exclamation, QString(), this);
    staStatusBar1->showMessage(QStringLiteral("This file could not be read exactly: it is not saved over."));
  } else {
    const DecodedText decoded = decodePlainText(bytes);
    readable_ = !decoded.text.contains(QChar(0)) && plainTextReadsBackExactly(bytes, decoded);
    encoding_ = int(decoded.encoding);
    // The box knows one line end; the file's own is put back on saving.
    const qsizetype cr = decoded.text.indexOf(QLatin1Char('\r'));
    const qsizetype lf = decoded.text.indexOf(QLatin1Char('\n'));
    lineEnd_ = cr >= 0 && (lf < 0 || cr < lf) ? (lf == cr + 1 ? QStringLiteral("\r\n") : QStringLiteral("\r"))
                                              : QStringLiteral("\n");
    QString shown = decoded.text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    ThisTextCtrl->setPlainText(shown);
    // Mixed line ends, or characters the box would change, could not be
    // written back as they came.
    if (withLineEnds(ThisTextCtrl->toPlainText()) != decoded.text) readable_ = false;
    if (!readable_)
      staStatusBar1->showMessage(QStringLiteral("This file could not be read exactly: it is not saved over."));
  }
  ThisTextCtrl->document()->setModified(false);
  if (viewerForm_)
    buildViewerMenus();
  else
    buildMenus();
  ThisTextCtrl->installEventFilter(this);
  applyLook();
}

void frm_RTF_ASC::buildViewerMenus() {
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  layout()->setMenuBar(menuBar);
  const auto top = [this](const char *name, const QString &caption, std::function<void()> run) {
    QAction *a = menuBar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return a;
  };
  const auto keys = [this](const QList<QKeySequence> &sequences, std::function<void()> run) {
    auto *a = new QAction(this);
    a->setShortcuts(sequences);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    addAction(a);
    return a;
  };
  mnuExit = top("mnuExit", QStringLiteral("E&xit"), [this] { close(); });
  mnuBackColour = top("mnuBackColour", QStringLiteral("&Back colour"), [this] { BackColour(); });
  mnuFind = top("mnuFind", QStringLiteral("&Find"), [this] { FindString(); });
  mnuSaveAs = top("mnuSave", QStringLiteral("&Save"), [this] { SaveAs(); });
  mnuClipboard = top("mnuClip", QStringLiteral("&Clip"), [this] { ClipSelection(); });
  keys({QKeySequence(QStringLiteral("Ctrl+F"))}, [this] { FindString(); });
  mnuSave = keys({QKeySequence(QStringLiteral("Ctrl+S")), QKeySequence(QStringLiteral("Ctrl+F12"))}, [this] {
    // An untitled text has no name to save under yet.
    if (loadedPath_.isEmpty() && FilePath == QLatin1String("Untitled.Txt"))
      SaveAs();
    else
      SaveText();
  });
  keys({QKeySequence(QStringLiteral("Ctrl+Alt+D"))}, [] { ToggleDesktop(); });
  keys({QKeySequence(QStringLiteral("Ctrl+Alt+X"))}, [this] { ExploreFolder(QFileInfo(FilePath).absolutePath(), this); });
}

void frm_RTF_ASC::buildMenus() {
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  layout()->setMenuBar(menuBar);
  auto item = [](QMenu *menu, const QString &caption, const QList<QKeySequence> &keys, std::function<void()> run) {
    return addWindowMenuCommand(menu, caption, keys, std::move(run));
  };
  auto key = [](const char *k) { return QList<QKeySequence>{QKeySequence(QLatin1String(k))}; };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  mnuInfo = item(file, QStringLiteral("&Info on file"), key("Ctrl+I"), [this] { InfoOnFile(); });
  mnuSave = item(file, QStringLiteral("&Save file"),
                 {QKeySequence(QStringLiteral("Ctrl+S")), QKeySequence(QStringLiteral("Ctrl+F12"))}, [this] { SaveText(); });
  mnuSaveAs = item(file, QStringLiteral("Sa&ve as"), key("F12"), [this] { SaveAs(); });
  // Without a search both close the window; a halted search's bar takes
  // their keys.
  mnuNextFile = item(file, QStringLiteral("&Goto to next file"), key("Ctrl+G"), [this] { close(); });
  mnuQuitSearch = item(file, QStringLiteral("&Quit search"), key("Ctrl+Q"), [this] {
    if (searchBar)
      searchBar->quit();
    else
      close();
  });

  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  mnuFind = item(edit, QStringLiteral("&Find"), {QKeySequence(QStringLiteral("Ctrl+F")), QKeySequence(QStringLiteral("Alt+F"))},
                 [this] { FindString(); });
  mnuNext = item(edit, QStringLiteral("&Next find"),
                 {QKeySequence(QStringLiteral("Ctrl+N")), QKeySequence(QStringLiteral("Alt+N"))}, [this] { FindNext(); });
  mnuClipboard = item(edit, QStringLiteral("&Clipboard"), key("Ctrl+Y"), [this] { ClipSelection(); });
  mnuToBuffers = item(edit, QStringLiteral("To &buffers"), key("F4"), [this] { ToBuffers(); });
  mnuFromBuffers = item(edit, QStringLiteral("From b&uffers"), key("F5"), [this] { FromBuffers(); });
  mnuArray = item(edit, QStringLiteral("&Array"), key("Ctrl+F5"), [this] { TextArray(); });
  mnuMacros = item(edit, QStringLiteral("&Macros"), key("F8"), [this] { AltMacros(); });
  mnuWordList = item(edit, QStringLiteral("&Word list"), key("Ctrl+K"), [this] { WordList(); });

  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  mnuDefaultFont = item(view, QStringLiteral("&Default font    ( Ctrl-0 )"), key("Ctrl+0"), [this] { DefaultFont(); });
  mnuFonts = item(view, QStringLiteral("&Fonts    ( Ctrl-1 )"), key("Ctrl+1"), [this] { QuickFonts(); });
  mnuAlign = item(view, QStringLiteral("&Align    ( Ctrl-2 )"), key("Ctrl+2"), [this] { Align(); });
  mnuSymbols = item(view, QStringLiteral("&Symbols    ( Ctrl-3 )"), key("Ctrl+3"), [this] { Symbols(); });
  mnuIndent = item(view, QStringLiteral("&Indent"), key("F2"), [this] { Indent(); });
  mnuColour = item(view, QStringLiteral("&Colour"), key("F3"), [this] { BackColour(); });
  mnuTable = item(view, QStringLiteral("&Table"), key("F6"), [this] { CharacterTable(); });
  // Alt+F is the find dialog's key here, ahead of the "&File" menu's letter,
  // which would leave Qt with two commands for it and run neither.
  keepWindowKeysFirst(this);
  // The selection's character formatting, by key alone.
  auto formatKey = [this](const char *k, std::function<void(QTextCursor &)> change) {
    auto *a = new QAction(this);
    a->setShortcut(QKeySequence(QLatin1String(k)));
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [this, change = std::move(change)] {
      QTextCursor cursor = ThisTextCtrl->textCursor();
      if (!cursor.hasSelection()) return;
      change(cursor);
      ThisTextCtrl->document()->setModified(true);
    });
    addAction(a);
  };
  auto toggle = [](auto isOn, auto set) {
    return [isOn, set](QTextCursor &cursor) {
      QTextCharFormat f;
      set(f, !isOn(cursor.charFormat()));
      cursor.mergeCharFormat(f);
    };
  };
  formatKey("Ctrl+Shift+B", toggle([](const QTextCharFormat &f) { return f.fontWeight() >= QFont::Bold; },
                                   [](QTextCharFormat &f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); }));
  formatKey("Ctrl+Shift+I", toggle([](const QTextCharFormat &f) { return f.fontItalic(); },
                                   [](QTextCharFormat &f, bool on) { f.setFontItalic(on); }));
  formatKey("Ctrl+Shift+U", toggle([](const QTextCharFormat &f) { return f.fontUnderline(); },
                                   [](QTextCharFormat &f, bool on) { f.setFontUnderline(on); }));
  // Ctrl+Shift+Home, which the box would take as a selection to the start,
  // comes through the key filter.
  for (int n = 0; n <= 9; ++n) {
    auto *macro = new QAction(this);
    macro->setObjectName(QStringLiteral("mnuAltMacro%1").arg(n));
    macro->setShortcut(QKeySequence(QStringLiteral("Alt+%1").arg(n)));
    macro->setShortcutContext(Qt::WindowShortcut);
    connect(macro, &QAction::triggered, this, [this, n] { PlayAltMacro(n); });
    addAction(macro);
  }
}

void frm_RTF_ASC::applyLook() {
  Host &host = Host::current();
  const QString name = viewerForm_ ? QStringLiteral("Courier New") : host.keptValue(kFontName).toString();
  const int size = viewerForm_ ? 9 : host.keptValue(kFontSize, 0).toInt();
  if (!name.isEmpty()) {
    QFont font(name);
    if (size > 0) font.setPointSize(size);
    ThisTextCtrl->setFont(font);
  }
  // 0 (what a fresh settings file holds) leaves the box its own colour.
  const long colour = long(host.keptValue(kBackColour, 0).toLongLong());
  if (colour <= 0) return;
  if (const std::optional<QColor> c = resolveColourValue(colour)) {
    QPalette box = ThisTextCtrl->palette();
    box.setColor(QPalette::Base, *c);
    ThisTextCtrl->setPalette(box);
    QPalette window = palette();
    window.setColor(QPalette::Window, *c);
    setPalette(window);
  }
}

void frm_RTF_ASC::InfoOnFile() {
  ShowTextFileInformation(FilePath);
  ThisTextCtrl->setFocus();
}

void frm_RTF_ASC::FindString() {
  findDialogState().resultStart = -1;
  frmFindString::showFor(findTargetOf(ThisTextCtrl), this);
  ThisTextCtrl->setFocus();
}

bool frm_RTF_ASC::FindNext() {
  ThisTextCtrl->setFocus();
  if (FindNextInTarget(findTargetOf(ThisTextCtrl))) return true;
  if (findDialogState().searchActive) close();
  return false;
}

void frm_RTF_ASC::DefaultFont() {
  Host &host = Host::current();
  const FontSetting current{host.keptValue(kFontName).toString(), host.keptValue(kFontSize, 0).toInt(), false};
  const std::optional<FontSetting> chosen = ChooseFontSetting(this, current);
  if (chosen && !chosen->name.isEmpty()) {
    host.keepValue(kFontName, chosen->name);
    host.keepValue(kFontSize, chosen->size);
    applyLook();
  }
  ThisTextCtrl->setFocus();
}

void frm_RTF_ASC::BackColour() {
  Host &host = Host::current();
  long colour = long(host.keptValue(kBackColour, 0).toLongLong());
  if (colour <= 0) colour = 0xFFFFFF;
  if (ChooseColourSetting(this, false, colour)) {
    host.keepValue(kBackColour, qint64(colour));
    applyLook();
  }
  ThisTextCtrl->setFocus();
}

frm_RTF_ASC::~frm_RTF_ASC() = default;

void frm_RTF_ASC::selectFind(qint64 start, qint64 length) {
  if (start < 0) return;
  QTextCursor cursor(ThisTextCtrl->document());
  cursor.setPosition(int(std::min<qint64>(start, ThisTextCtrl->document()->characterCount() - 1)));
  cursor.setPosition(int(std::min<qint64>(start + length, ThisTextCtrl->document()->characterCount() - 1)),
                     QTextCursor::KeepAnchor);
  ThisTextCtrl->setTextCursor(cursor);
  ThisTextCtrl->ensureCursorVisible();
}

void frm_RTF_ASC::ShowSearchBar(const QString &findString) {
  if (searchBar) return;
  searchBar = new SearchHaltBar(findString, this);
  static_cast<QVBoxLayout *>(layout())->insertWidget(0, searchBar);
  mnuNextFile->setShortcuts({});
  mnuQuitSearch->setShortcuts({});
}

bool frm_RTF_ASC::searchCancelled() const { return searchBar && searchBar->cancelled(); }

QString frm_RTF_ASC::withLineEnds(QString text) const {
  if (lineEnd_ != QLatin1String("\n")) text.replace(QLatin1Char('\n'), lineEnd_);
  return text;
}

bool frm_RTF_ASC::eventFilter(QObject *watched, QEvent *event) {
  const bool overriding = event->type() == QEvent::ShortcutOverride;
  if (watched == ThisTextCtrl && (overriding || event->type() == QEvent::KeyPress)) {
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool altDigit = mods == Qt::AltModifier && key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9;
    const bool ctrlK = mods == Qt::ControlModifier && key->key() == Qt::Key_K;
    // Where the platform makes Ctrl+Y the box's redo, the window's command
    // still takes it.
    const bool ctrlY = mods == Qt::ControlModifier && key->key() == Qt::Key_Y;
    const bool clearFormat = mods == (Qt::ControlModifier | Qt::ShiftModifier) && key->key() == Qt::Key_Home;
    // A blank typed alone does not count as altering the text: closing
    // asks only after something more than blanks was typed.
    if (!overriding && mods == Qt::NoModifier && key->key() == Qt::Key_Space) {
      const bool wasAltered = altered();
      ThisTextCtrl->textCursor().insertText(QStringLiteral(" "));
      ThisTextCtrl->document()->setModified(wasAltered);
      return true;
    }
    if (viewerForm_ && (altDigit || ctrlK || clearFormat)) return QDialog::eventFilter(watched, event);
    if (altDigit || ctrlK || ctrlY || clearFormat) {
      // The key comes here as a key press, whatever the box would do with it.
      if (overriding) {
        key->accept();
      } else if (altDigit) {
        PlayAltMacro(key->key() - Qt::Key_0);
      } else if (ctrlY) {
        ClipSelection();
      } else if (clearFormat) {
        ClearSelectionFormatting();
      } else {
        WordList();
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frm_RTF_ASC::ClearSelectionFormatting() {
  QTextCursor cursor = ThisTextCtrl->textCursor();
  if (!cursor.hasSelection()) return;
  cursor.setCharFormat(QTextCharFormat());
  ThisTextCtrl->document()->setModified(true);
}

void frm_RTF_ASC::replaceSelection(const QString &text) {
  ThisTextCtrl->textCursor().insertText(text);
  ThisTextCtrl->document()->setModified(true);
}

namespace {
void applyPlainQuickFont(QTextCursor cursor, const QuickFontFormResult &choice) {
  QTextCharFormat format;
  if (!choice.fontName.isEmpty()) format.setFontFamilies({choice.fontName});
  if (choice.size > 0) format.setFontPointSize(choice.size);
  const auto normal = [&format] {
    format.setForeground(QColor(Qt::black));
    format.setFontStrikeOut(false);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setFontWeight(QFont::Normal);
    format.setVerticalAlignment(QTextCharFormat::AlignNormal);
  };
  if (choice.onlyThis && choice.attribute > 1) normal();
  switch (choice.attribute) {
    case 1:
      if (cursor.hasSelection()) normal();
      break;
    case 2: format.setFontWeight(QFont::Bold); break;
    case 3: format.setFontItalic(true); break;
    case 4: format.setFontUnderline(true); break;
    case 5:
    case 6: {
      // The case changes the text itself; its formats go with it.
      if (!cursor.hasSelection()) break;
      const QString text = cursor.selectedText();
      const QTextCharFormat kept = cursor.charFormat();
      const int start = cursor.selectionStart();
      cursor.insertText(choice.attribute == 5 ? text.toUpper() : text.toLower(), kept);
      cursor.setPosition(start);
      cursor.setPosition(start + int(text.size()), QTextCursor::KeepAnchor);
      break;
    }
    case 8: format.setVerticalAlignment(QTextCharFormat::AlignSuperScript); break;
    case 9: format.setVerticalAlignment(QTextCharFormat::AlignSubScript); break;
    case 10: format.setFontStrikeOut(true); break;
    case 11: format.setForeground(QApplication::palette().color(QPalette::Button)); break;
    default: break;
  }
  cursor.mergeCharFormat(format);
}
}  // namespace

void frm_RTF_ASC::QuickFonts() {
  QuickFontForm form = finderQuickFontForm();
  form.placement = QuickFontForm::Placement::OverParent;
  const QuickFontFormResult choice = frmQuickNameSize::showForm(form, this);
  if (choice.applied) {
    QTextCursor cursor = ThisTextCtrl->textCursor();
    if (cursor.hasSelection()) {
      applyPlainQuickFont(cursor, choice);
    } else {
      // Without a selection the choice is what the caret types next.
      QTextCharFormat next = cursor.charFormat();
      if (!choice.fontName.isEmpty()) next.setFontFamilies({choice.fontName});
      if (choice.size > 0) next.setFontPointSize(choice.size);
      ThisTextCtrl->setCurrentCharFormat(next);
    }
    ThisTextCtrl->document()->setModified(true);
  }
  ThisTextCtrl->setFocus();
}

void frm_RTF_ASC::Symbols() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("SymbolTarget"), 0);
  host.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(ThisTextCtrl));
  host.showSymbolsWindow();
  host.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
  ThisTextCtrl->document()->setModified(true);
  ThisTextCtrl->setFocus();
}

void frm_RTF_ASC::CharacterTable() {
  Host::current().setValue(QStringLiteral("CharsCaller"), 4);
  CharacterTableOptions options;
  options.targetFont = ThisTextCtrl->font().family();
  // The character takes the font box's font; the text after it goes on in
  // its own.
  options.insertInFont = [this](const QString &character, const QString &font) {
    QTextCursor cursor = ThisTextCtrl->textCursor();
    QTextCharFormat format = cursor.charFormat();
    if (!font.isEmpty()) format.setFontFamilies({font});
    cursor.insertText(character, format);
    ThisTextCtrl->setTextCursor(cursor);
  };
  frmASCIIBox::ask(std::move(options), this);
  ThisTextCtrl->document()->setModified(true);
  ThisTextCtrl->setFocus();
}

// The tools that work on the text count as changing it, whatever they did,
// so that closing asks before the text goes.
void frm_RTF_ASC::Align() {
  frmParagraphFinder::showFor(*ThisTextCtrl, this);
  ThisTextCtrl->document()->setModified(true);
  ThisTextCtrl->setFocus();
}

void frm_RTF_ASC::Indent() {
  frmIndentFinder::showFor(*ThisTextCtrl, this);
  ThisTextCtrl->document()->setModified(true);
  ThisTextCtrl->setFocus();
}

void frm_RTF_ASC::TextArray() {
  const TextArrayChoice choice = frmListBox::choose(this);
  if (!choice.text.isEmpty()) replaceSelection(choice.text);
  ThisTextCtrl->document()->setModified(true);
  ThisTextCtrl->setFocus();
}

void frm_RTF_ASC::AltMacros() {
  frmAltMacro::showModal(this);
  ThisTextCtrl->setFocus();
}

void frm_RTF_ASC::PlayAltMacro(int n) {
  // Codes such as "^p" go in as they were typed.
  replaceSelection(altMacroText(n));
  ThisTextCtrl->setFocus();
}

void frm_RTF_ASC::WordList() {
  Host &host = Host::current();
  const QTextCursor cursor = ThisTextCtrl->textCursor();
  if (cursor.hasSelection()) {
    QString selected = cursor.selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    AddSelectionToWordList(selected);
  } else {
    host.setValue(QStringLiteral("WordListPick"), QString());
    host.showWordList();
    const QString pick = host.value(QStringLiteral("WordListPick")).toString();
    if (!pick.isEmpty()) replaceSelection(pick);
  }
  ThisTextCtrl->setFocus();
}

namespace {
// The box's selection as the rich text the stores keep, and back.
QString selectedPlain(const QTextEdit &box) {
  QString selected = box.textCursor().selectedText();
  selected.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  return selected;
}
QByteArray plainAsRtf(const QString &plain) {
  TextControl rich;
  rich.setText(plain);
  rich.selectAll();
  return rich.rtfSelText();
}
QString rtfAsPlain(const QByteArray &rtf) {
  TextControl rich;
  rich.setRtfSelText(rtf);
  QString plain = rich.text();
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return plain;
}
QString boxLines(QString plain) {
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return plain;
}
}  // namespace

void frm_RTF_ASC::ClipSelection() {
  const QString selected = selectedPlain(*ThisTextCtrl);
  const QByteArray rtf = selected.isEmpty() ? QByteArray() : plainAsRtf(selected);
  if (clip_)
    clip_(rtf, [this](const QString &plain) { replaceSelection(boxLines(plain)); });
  else
    vh::ClipSelection(rtf, [this](const QByteArray &, const QString &plain) { replaceSelection(boxLines(plain)); },
                      this);
  ThisTextCtrl->setFocus();
}

void frm_RTF_ASC::ToBuffers() {
  const QString selected = selectedPlain(*ThisTextCtrl);
  if (!selected.isEmpty()) {
    TextControl rich;
    rich.setText(selected);
    rich.selectAll();
    if (StoreSelectionInNextBuffer(rich)) frmBlockBuffsFinder::show(false, this);
  }
  ThisTextCtrl->setFocus();
}

void frm_RTF_ASC::FromBuffers() {
  const int buffer = frmBlockBuffsFinder::show(true, this);
  if (buffer > 0) {
    const QByteArray &rtf = blockBuffers().text[size_t(buffer - 1)];
    if (!rtf.isEmpty()) replaceSelection(rtfAsPlain(rtf));
  }
  ThisTextCtrl->setFocus();
}

bool frm_RTF_ASC::altered() const { return ThisTextCtrl->document()->isModified(); }

bool frm_RTF_ASC::SaveText() {
  // Under any name that reaches the file the text came from.
  if (!readable_ && WritesOverLoadedFile(FilePath, loadedPath_)) {
    msgBox(QStringLiteral("This file could not be read exactly; saving it would change what was not shown:\r\n\r\n") +
               FilePath,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  staStatusBar1->showMessage(QStringLiteral("Saving :  ") + FilePath);
  TextEncoding encoding = TextEncoding(encoding_);
  QString error;
  if (!writeWholeFile(FilePath, encodePlainText(withLineEnds(ThisTextCtrl->toPlainText()), encoding), &error)) {
    staStatusBar1->clearMessage();
    // The text stays altered, so that closing asks again.
    msgBox(QStringLiteral("The file could not be saved:\r\n\r\n") + FilePath + QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Critical, QString(), this);
    return false;
  }
  staStatusBar1->clearMessage();
  ThisTextCtrl->document()->setModified(false);
  return true;
}

bool frm_RTF_ASC::SaveAs() {
  const std::optional<QString> chosen =
      viewerForm_ ? pickTextWindowFile({true,
                                        QStringLiteral("Web files (*.xml;*.htm;*.html;*.xhtml)|*.xml;*.htm;*.html;*.xhtml"),
                                        QStringLiteral("Save view file to disk"), FilePath, QString(), true})
                  : pickTextWindowFile({true, QStringLiteral("All files (*.*)|*.*"), QStringLiteral("Save file to disk"),
                                        FilePath, QString(), true});
  if (!chosen) return false;
  const QString before = FilePath;
  FilePath = QDir::isAbsolutePath(*chosen) ? *chosen : QDir::current().filePath(*chosen);
  if (!SaveText()) {
    FilePath = before;
    return false;
  }
  setWindowTitle(QStringLiteral("File :  ") + FilePath);
  return true;
}

bool frm_RTF_ASC::actOnCloseDecision(int decision) {
  switch (decision) {
    case closedecision::DirectSave:
      return SaveText();
    case closedecision::Save:
      return SaveAs();
    case closedecision::NoSave:
      return true;
    default:
      return false;
  }
}

bool frm_RTF_ASC::mayClose() {
  if (!altered()) return true;
  const int decision = AskCloseDecision(this, FilePath);
  // "No" lets the text go; a save that left it altered keeps the window.
  if (decision == closedecision::NoSave) return true;
  if (actOnCloseDecision(decision) && !altered()) return true;
  ThisTextCtrl->setFocus();
  return false;
}

void frm_RTF_ASC::closeEvent(QCloseEvent *event) {
  if (!closeDecided_ && !mayClose()) {
    event->ignore();
    return;
  }
  // The dialog's own closing rejects the window: decided once, asked once.
  closeDecided_ = true;
  QDialog::closeEvent(event);
  closeDecided_ = false;
}

void frm_RTF_ASC::reject() {
  if (!closeDecided_ && !mayClose()) return;
  closeDecided_ = true;
  QDialog::reject();
  closeDecided_ = false;
}

}  // namespace vh
