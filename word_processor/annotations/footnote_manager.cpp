#include "word_processor/annotations/footnote_manager.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/date_stamp_window.h"
#include "common/core/text_helpers.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/text_format_helpers.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "common/core/host.h"
#include "common/core/text_receivers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/storage_area_text.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/smart_quotes.h"
#include "word_processor/text_stores/small_strings.h"

namespace vh::scribe {

namespace {
// The caller code under which the shared insertion windows write into the
// new-footnote box.
constexpr int kNewFootnoteCallerCode = -11, kAllFootnotesViewerMode = -13;
}  // namespace

frmFootnoteManage::frmFootnoteManage(TextControl *document, QWidget *parent) : vh::frmFootnoteManage(document, parent) {
  AnnotationValues &v = annotationValues();
  SetDialogStatus(0);
  v.FootnoteAction = 0;
  v.FootnoteNumber = 0;
  v.NewFootnoteRtf.clear();
  QAction *recover = new QAction(QStringLiteral("R&ecover previous footnote"), this);
  recover->setObjectName(QStringLiteral("mnuRecover"));
  recover->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
  recover->setShortcutContext(Qt::WindowShortcut);
  connect(recover, &QAction::triggered, this, [this] { RecoverPreviousFootnote(); });
  mnuFile->insertAction(mnuSetFontZoom, recover);
  addEditingAids();
  cmdOpen->setToolTip(QStringLiteral("Open footnote from disk"));
  cmdSaveAs->setToolTip(QStringLiteral("Save footnote to disk"));

  AttachSmartQuotes(TXNewFootnote);
  AttachSmartQuotes(TXAllFootnotes);
  // The shared insertion windows write into the new-footnote box while the
  // manager is open.
  G().InsertCallerCode = kNewFootnoteCallerCode;
  SetSmallStringsTarget(kNewFootnoteCallerCode, [this](const QString &fontName, const QString &text) {
    if (!fontName.isEmpty()) TXNewFootnote->setFontName(fontName);
    TXNewFootnote->setSelText(text);
  });
  registerTextReceiver(kNewFootnoteCallerCode, [this] { return TextReceiver{TXNewFootnote, {}}; });
  registerTextReceiver(kAllFootnotesViewerMode, [this] { return TextReceiver{TXAllFootnotes, {}}; });
  connect(TXNewFootnote, &TextControl::KeyDown, this, [this](int &key, int &shift) { newFootnoteKeyDown(key, shift); });
  connect(TXAllFootnotes, &TextControl::KeyDown, this, [this](int &key, int &shift) { allFootnotesKeyDown(key, shift); });
  for (TextControl *box : {TXNewFootnote, TXAllFootnotes}) box->editor()->installEventFilter(this);

  connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    if (Loading || !doc_) return;
    annotationValues().FootnoteNumber = List1->row(item) + 1;
    if (doc_->footnoteGoto(annotationValues().FootnoteNumber)) ScrollToCharPosition(doc_, doc_->selStart(), 1);
  });

  FillFootnoteList();
  const ScribeSettings &s = G().settings;
  const int width = int(s.number(line::FootnoteWidth)), height = int(s.number(line::FootnoteHeight));
  resize(width >= 10600 ? width / 15 : 10600 / 15, height >= 6000 ? height / 15 : 6000 / 15);
  if (s.number(line::FootnoteLeft) > 0 || s.number(line::FootnoteTop) > 0)
    move(int(s.number(line::FootnoteLeft)) / 15, int(s.number(line::FootnoteTop)) / 15);
  // A place kept on a larger screen, or a size larger than this one, comes
  // back inside the work area.
  if (QWidget *main = Host::current().mainWindow()) FitFormIntoWorkArea(main, this);
  ApplyWindowStyle(this);
}

frmFootnoteManage::~frmFootnoteManage() {
  SetSmallStringsTarget(kNewFootnoteCallerCode, {});
  unregisterTextReceiver(kNewFootnoteCallerCode);
  unregisterTextReceiver(kAllFootnotesViewerMode);
}

void frmFootnoteManage::ViewAndPaste() {
  const bool all = lastBox_ == TXAllFootnotes;
  showClipboardViewerFor(0, all ? kAllFootnotesViewerMode : kNewFootnoteCallerCode);
  (all ? TXAllFootnotes : TXNewFootnote)->setFocus();
}

void frmFootnoteManage::ShowSmallStrings() {
  G().InsertCallerCode = kNewFootnoteCallerCode;
  frmSmallStrings::showModal(this);
  TXNewFootnote->setFocus();
}

void frmFootnoteManage::showModal(TextControl *document, QWidget *parent) {
  frmFootnoteManage w(document, parent);
  w.Form_Activate();
  runModal(w);
  w.keepOnClosing();
}

void frmFootnoteManage::showEvent(QShowEvent *event) {
  vh::frmFootnoteManage::showEvent(event);
  if (splitterPlaced_) return;
  splitterPlaced_ = true;
  if (QLayout *l = layout()) l->activate();
  // A bar saved too near the top or the bottom starts in the middle.
  int top = int(G().settings.number(line::FootnoteSplitterTop));
  if (top < 40 || top > height() - 80) top = height() / 2;
  setSplitterBarTop(top);
}

void frmFootnoteManage::Form_Activate() {
  if (!Loading) return;
  const ScribeSettings &s = G().settings;
  if (s.number(line::FootnoteBoxZoom) >= 10) TXNewFootnote->setZoomFactor(int(s.number(line::FootnoteBoxZoom)));
  if (!s.text(line::FootnoteBoxFontName).isEmpty()) TXNewFootnote->setFontName(s.text(line::FootnoteBoxFontName));
  if (s.real(line::FootnoteBoxFontSize) > 0) TXNewFootnote->setFontSize(s.real(line::FootnoteBoxFontSize));
  TXNewFootnote->setFocus();
  TXNewFootnote->setDataChanged(false);
  QString name;
  if (DocumentWindowBase *w = ActiveDocument()) name = w->caption().mid(w->caption().lastIndexOf(QLatin1Char('/')) + 1);
  setCountCaption(name);
  Loading = false;
}

void frmFootnoteManage::handOver(int action, int number, const QByteArray &rtf) {
  AnnotationValues &v = annotationValues();
  if (action == 1 && TXNewFootnote->textLength() == 0) {
    // Nothing written in the box: the footnote takes what the clipboard
    // holds, as a paste into it would.
    TextControl scratch(this);
    scratch.paste();
    v.NewFootnoteRtf = scratch.rtfSelText();
  } else if (action == 1) {
    v.NewFootnoteRtf = rtf;
  } else {
    v.FootnoteNumber = number;
  }
  v.FootnoteAction = action;
  SetDialogStatus(1);
}

void frmFootnoteManage::handOverNothing() { SetDialogStatus(0); }

void frmFootnoteManage::RecoverPreviousFootnote() {
  const QByteArray &previous = annotationValues().PreviousFootnoteRtf;
  if (!previous.isEmpty()) TXNewFootnote->setRtfSelText(previous);
}

void frmFootnoteManage::keepBoxDefaults(int zoom, const QString &fontName, double fontSize) {
  ScribeSettings &s = G().settings;
  s.set(line::FootnoteBoxZoom, zoom);
  s.set(line::FootnoteBoxFontName, fontName);
  s.set(line::FootnoteBoxFontSize, fontSize);
}

QString frmFootnoteManage::pickFootnoteFile(const QString &title, const QString &proposed, bool save) {
  Host &h = Host::current();
  const QString folder = QDir::currentPath();
  h.FileDialogMode = 0;
  h.FileDialogSaveMode = save ? 1 : 0;
  h.FileDialogPattern = QStringLiteral("*.rtf;*.doc;*.docx");
  h.setValue(QStringLiteral("FileDialogTitle"), title);
  h.setValue(QStringLiteral("FileDialogSaveName"), proposed);
  h.ChosenFile.clear();
  RunChosenFileDialog();
  h.FileDialogSaveMode = 0;
  QString chosen;
  if (h.DialogResult != 0) chosen = h.ChosenFile.isEmpty() ? h.value(QStringLiteral("FileDialogSaveName")).toString() : h.ChosenFile;
  QDir::setCurrent(folder);
  return chosen;
}

bool frmFootnoteManage::loadBox(TextControl &box, const QString &path, int format) {
  SetLoadSaveAttributes(&box, format);
  return box.load(path, format);
}

bool frmFootnoteManage::saveBox(TextControl &box, const QString &path, int format) {
  SetLoadSaveAttributes(&box, format);
  return box.save(path, format);
}

void frmFootnoteManage::closing() {
  // The boxes are going: the shared insertion windows write into the
  // active text again.
  G().InsertCallerCode = 0;
  SetSmallStringsTarget(kNewFootnoteCallerCode, {});
  TXNewFootnote->setSelStart(0);
  TXNewFootnote->setSelLength(0);
  annotationValues().PreviousFootnoteRtf = TXNewFootnote->textLength() > 0 ? TXNewFootnote->rtfSelText() : QByteArray();
  ScribeSettings &s = G().settings;
  s.set(line::FootnoteTop, y() * 15);
  s.set(line::FootnoteLeft, x() * 15);
  s.set(line::FootnoteWidth, width() * 15);
  s.set(line::FootnoteHeight, height() * 15);
  if (splitterPlaced_) s.set(line::FootnoteSplitterTop, splitterBarTop());
}

bool frmFootnoteManage::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == TXNewFootnote->editor()) lastBox_ = TXNewFootnote;
    if (watched == TXAllFootnotes->editor()) lastBox_ = TXAllFootnotes;
  }
  return vh::frmFootnoteManage::eventFilter(watched, event);
}

void frmFootnoteManage::addEditingAids() {
  // Copy, cut, paste and select all act on the box last typed in, so the
  // all-footnotes box keeps its own Ctrl+A and clipboard keys.
  const auto focused = [this] { return lastBox_ ? lastBox_ : TXNewFootnote; };
  const auto onNew = [this](std::function<void(TextControl &)> f) {
    return [this, f = std::move(f)] {
      TXNewFootnote->setFocus();
      f(*TXNewFootnote);
      TXNewFootnote->setFocus();
    };
  };
  QMenu *edit = mnuEdit;
  windowMenuCommand(this, edit, "mnuFind", QStringLiteral("&Find string"), QStringLiteral("Ctrl+F"),
                    onNew([this](TextControl &box) { FindReplaceDialog::runFind(box, this); }));
  windowMenuCommand(this, edit, "mnuReplace", QStringLiteral("&Replace strings"), QStringLiteral("Ctrl+R"),
                    onNew([this](TextControl &box) { FindReplaceDialog::run(box, this); }));
  windowMenuCommand(this, edit, "mnuFont", QStringLiteral("F&ont    ( Ctrl-1 )"), QString(),
                    onNew([this](TextControl &box) { FontDialog::run(box, this); }));
  windowMenuCommand(this, edit, "mnuSelectAll", QStringLiteral("Select &all"), QStringLiteral("Ctrl+A"), [focused] {
    focused()->setFocus();
    focused()->selectAll();
  });
  windowMenuCommand(this, edit, "mnuCopy", QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"), [focused] {
    focused()->setFocus();
    focused()->copy();
  });
  windowMenuCommand(this, edit, "mnuCut", QStringLiteral("C&ut"), QStringLiteral("Ctrl+X"), [focused] {
    focused()->setFocus();
    focused()->cut();
  });
  windowMenuCommand(this, edit, "mnuPaste", QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"), [focused] {
    focused()->setFocus();
    focused()->paste();
  });
  windowMenuCommand(this, edit, "mnuCumulative", QStringLiteral("Cumulative c&lip"), QStringLiteral("Ctrl+Y"),
                    [this] { CumulativeClip(); });
  windowMenuCommand(this, edit, "mnuViewAndPaste", QStringLiteral("&View and paste    ( Ctrl-Alt-V )"), QString(), [this] {
    lastBox_ = TXNewFootnote;
    ViewAndPaste();
  });
  windowMenuCommand(this, edit, "mnuDate", QStringLiteral("Enter &date"), QStringLiteral("Ctrl+D"), [this] { EnterDate(); });
  windowMenuCommand(this, edit, "mnuWordList", QStringLiteral("&Word list"), QStringLiteral("Ctrl+K"), [this] { WordList(); });
  windowMenuCommand(this, edit, "mnuSmallStrings", QStringLiteral("&Small strings    ( Ctrl-9 )"), QString(),
                    [this] { ShowSmallStrings(); });
  windowMenuCommand(this, edit, "mnuAscii", QStringLiteral("ASCII s&ymbols"), QStringLiteral("Shift+F6"), [this] { AsciiSymbols(); });
  windowMenuCommand(this, edit, "mnuUnicode", QStringLiteral("U&nicode"), QStringLiteral("Ctrl+U"), [this] { UnicodeTables(); });

  QMenu *format = menuBar->addMenu(QStringLiteral("F&ormat"));
  windowMenuCommand(this, format, "mnuParagraph", QStringLiteral("&Paragraph    ( Ctrl-4 )"), QString(),
                    onNew([this](TextControl &box) { ParagraphDialog::run(box, this); }));
  windowMenuCommand(this, format, "mnuNumbering", QStringLiteral("&Numbering"), QStringLiteral("Ctrl+F5"),
                    onNew([this](TextControl &box) { BulletsNumberingDialog::run(box, this); }));
  windowMenuCommand(this, format, "mnuBold", QStringLiteral("&Bold    ( Ctrl-Shift-B )"), QString(),
                    onNew([](TextControl &box) { box.setFontBold(box.fontBold() == 1 ? 0 : 1); }));
  windowMenuCommand(this, format, "mnuItalic", QStringLiteral("&Italic    ( Ctrl-Shift-I )"), QString(),
                    onNew([](TextControl &box) { box.setFontItalic(box.fontItalic() == 1 ? 0 : 1); }));
  windowMenuCommand(this, format, "mnuUnderline", QStringLiteral("&Underline    ( Ctrl-Shift-U )"), QString(),
                    onNew([](TextControl &box) { box.setFontUnderline(box.fontUnderline() == 1 ? 0 : 1); }));
  windowMenuCommand(this, format, "mnuStrikethru", QStringLiteral("&Strikethru    ( Ctrl-Shift-X )"), QString(),
                    onNew([](TextControl &box) { box.setFontStrikethru(box.fontStrikethru() == 1 ? 0 : 1); }));
  windowMenuCommand(this, format, "mnuClearFormatting", QStringLiteral("&Clear formatting    ( Ctrl-0 )"), QString(),
                    onNew([](TextControl &box) {
                      box.setFontItalic(0);
                      box.setFontUnderline(0);
                      box.setFontBold(0);
                      box.setFontStrikethru(0);
                    }));

  QMenu *misc = menuBar->addMenu(QStringLiteral("&Miscellaneous"));
  // "Text &editor" has no key: Ctrl+E is the recovery of the last footnote.
  windowMenuCommand(this, misc, "mnuDirLister", QStringLiteral("&Directory lister"), QStringLiteral("F2"), [] { DirectoryLister(); });
  windowMenuCommand(this, misc, "mnuBrowser", QStringLiteral("&Browser"), QStringLiteral("Ctrl+B"), [] { RunBrowserProgram(); });
  windowMenuCommand(this, misc, "mnuExplorer", QStringLiteral("&Explorer"), QStringLiteral("Ctrl+Shift+F9"), [] { ExploreTextFolder(); });
  windowMenuCommand(this, misc, "mnuSmallExplorer", QStringLiteral("&Small Explorer"), QStringLiteral("Ctrl+F1"),
                    [] { SmallExplorerOnTextFolder(); });
  windowMenuCommand(this, misc, "mnuTextEditor", QStringLiteral("Text &editor"), QString(), [] { RunTextEditor(); });
  windowMenuCommand(this, misc, "mnuDesktop", QStringLiteral("&Desktop    ( Ctrl-Alt-D )"), QString(), [] { ToggleDesktop(); });

  // The tool buttons, in a column beside the boxes.
  auto *tools = new QVBoxLayout;
  const auto tool = [this, tools](const char *name, const char *caption, const char *tip, std::function<void()> f) {
    auto *b = new QPushButton(QLatin1String(caption), this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(QLatin1String(tip));
    b->setAutoDefault(false);
    tools->addWidget(b);
    connect(b, &QPushButton::clicked, this, std::move(f));
    return b;
  };
  cmdDirLister = tool("cmdDirLister", "Folder", "Directory lister", [] { DirectoryLister(); });
  cmdYourBrowser = tool("cmdYourBrowser", "Browser", "Load your browser", [] { RunBrowserProgram(); });
  cmdExplorer = tool("cmdExplorer", "Explorer", "Windows Explorer", [] { ExploreTextFolder(); });
  cmdFileScanner = tool("cmdFileScanner", "Small Explorer", "Small Explorer", [] { SmallExplorerOnTextFolder(); });
  cmdDesktop = tool("cmdDesktop", "Desktop", "Windows desktop", [] { ToggleDesktop(); });
  cmdASCII = tool("cmdASCII", "ASCII", "Ascii symbols", [this] { AsciiSymbols(); });
  cmdCumulativeClip = tool("cmdCumulativeClip", "Clip", "Cumulative clipboard", [this] { CumulativeClip(); });
  cmdwordList = tool("cmdwordList", "Words", "Open word list", [this] { WordList(); });
  cmdViewAndPaste = tool("cmdViewAndPaste", "Paste", "View and paste from clipboard", [this] {
    lastBox_ = TXNewFootnote;
    ViewAndPaste();
  });
  cmdUnicode = tool("cmdUnicode", "Unicode", "Unicode symbols", [this] { UnicodeTables(); });
  tools->addStretch(1);
  letButtonsNarrowToCaptions(findChildren<QPushButton *>());
  if (auto *box = qobject_cast<QBoxLayout *>(layout())) {
    const int at = box->indexOf(imgSplitH);
    box->removeWidget(imgSplitH);
    auto *beside = new QHBoxLayout;
    beside->addWidget(imgSplitH, 1);
    beside->addLayout(tools);
    box->insertLayout(at, beside, 1);
  }
}

void frmFootnoteManage::DirectoryLister() {
  if (ActiveDocument()) ShowDirectoryLister(1, FolderOfActiveText());
}

void frmFootnoteManage::RunBrowserProgram() { RunSuiteProgram(G().settings.text(line::BrowserProgram)); }

void frmFootnoteManage::ExploreTextFolder() {
  if (ActiveDocument()) ExploreFolder(FolderOfActiveText());
}

void frmFootnoteManage::SmallExplorerOnTextFolder() {
  if (ActiveDocument()) Host::current().runSmallExplorer(FolderOfActiveText());
}

void frmFootnoteManage::InsertBracketPair(int kind) {
  TextControl &box = *TXNewFootnote;
  if (box.selLength() > 0) return;
  static const char16_t *const pairs[] = {u"//", u"[]", u"{}", u"\u201C\u201D"};
  if (kind < 0 || kind > 3) return;
  box.setFontItalic(0);
  box.setFontUnderline(0);
  box.setFontBold(0);
  box.setSelText(QString::fromUtf16(pairs[kind]));
  box.setSelStart(box.selStart() - 1);
  box.setSelLength(0);
  box.setFocus();
}

void frmFootnoteManage::ChangeCase(TextControl &box, bool upper) {
  if (box.selLength() == 0) return;
  const int start = box.selStart(), length = box.selLength();
  // Each character keeps its own format.
  if (!ReplaceSelectionCharacters(box, [upper](const QString &t) { return upper ? t.toUpper() : t.toLower(); })) {
    box.setSelStart(start);
    box.setSelLength(length);
  }
}

void frmFootnoteManage::WordList() {
  TextControl &box = *TXNewFootnote;
  G().InsertCallerCode = kNewFootnoteCallerCode;
  HeldWordListHooks hooks = WordListFileHooks(this);
  HeldWordListState &state = findState().WordList;
  if (box.selLength() > 0) {
    // Each selected line joins the list (a long line in parts of 1,024
    // characters), which then shows them.
    for (const QString &line : box.selText().split(QLatin1Char('\n'))) {
      if (line.isEmpty()) state.waitingLines += QLatin1Char('\r');
      for (qsizetype at = 0; at < line.size(); at += 1024) state.waitingLines += line.mid(at, 1024).trimmed() + QLatin1Char('\r');
    }
    frmHoldWordList::pickEntry(state, std::move(hooks), this);
  } else {
    const QString word = frmHoldWordList::pickEntry(state, std::move(hooks), this);
    if (!word.isEmpty()) box.setSelText(word);
  }
  box.setFocus();
}

void frmFootnoteManage::AsciiSymbols() {
  const QString c = frmASCIIBox::ask({}, this);
  // Nothing chosen leaves the selection as it was.
  if (!c.isEmpty()) TXNewFootnote->setSelText(c);
  TXNewFootnote->setFocus();
}

void frmFootnoteManage::UnicodeTables() {
  G().InsertCallerCode = kNewFootnoteCallerCode;
  frmSymbolTables::showModal(TXNewFootnote, 0, this);
  G().InsertCallerCode = kNewFootnoteCallerCode;
  TXNewFootnote->setFocus();
}

void frmFootnoteManage::CumulativeClip() {
  showStorageAreaFor(kNewFootnoteCallerCode, *TXNewFootnote);
  TXNewFootnote->setFocus();
}

void frmFootnoteManage::EnterDate() {
  if (const QString date = frmDateType::chooseText(this); !date.isEmpty()) TXNewFootnote->setSelText(date);
  TXNewFootnote->setFocus();
}

void frmFootnoteManage::newFootnoteKeyDown(int &key, int &shift) {
  using namespace shift;
  TextControl &box = *TXNewFootnote;
  const auto is = [&](int k, int s) { return key == k && shift == s; };
  const int raise = int(G().settings.number(line::SuperscriptOffset));
  bool taken = true;
  if (is(vk::Tab, 0)) box.setSelText(QStringLiteral("\t"));
  else if (is(vk::F2, 0)) DirectoryLister();
  else if (is('4', Ctrl) || is('2', Ctrl)) ParagraphDialog::run(box, this);
  else if (is('A', Alt)) InsertBracketPair(3);
  else if (is('K', Ctrl)) WordList();
  else if (is('X', Ctrl | Shift)) box.setFontStrikethru(box.fontStrikethru() == 1 ? 0 : 1);
  else if (is('T', Ctrl)) TabsDialog::run(box, this);
  else if (is(vk::F3, Ctrl)) box.setControlChars(!box.controlChars());
  else if (is(vk::F5, Ctrl)) BulletsNumberingDialog::run(box, this);
  else if (is('3', Ctrl) || is('Y', Ctrl | Alt)) SymbolDialog::run(box, this);
  else if (is('S', Ctrl) || is(vk::F10, 0)) SaveFootnote();
  else if (is('O', Ctrl)) OpenFootnote();
  else if (is('0', Ctrl) || is('1', Ctrl)) FontDialog::run(box, this);
  else if (is('7', Ctrl | Shift)) InsertBracketPair(0);
  else if (is('8', Ctrl | Shift)) InsertBracketPair(1);
  else if (is('9', Ctrl | Shift)) InsertBracketPair(2);
  else if (is('S', Alt)) SwapCharactersAtCaret(box);
  else if (is('B', Ctrl | Shift)) box.setFontBold(box.fontBold() == 1 ? 0 : 1);
  else if (is('I', Ctrl | Shift)) box.setFontItalic(box.fontItalic() == 1 ? 0 : 1);
  else if (is('U', Ctrl | Shift)) box.setFontUnderline(box.fontUnderline() == 1 ? 0 : 1);
  else if (is(vk::Up, Alt)) box.setBaseLine(raise);
  else if (is(vk::Down, Alt)) box.setBaseLine(-raise);
  else if (is(vk::Right, Alt)) ChangeCase(box, true);
  else if (is(vk::Left, Alt)) ChangeCase(box, false);
  else if (is(vk::Home, Ctrl | Shift)) SetPlainCharacters(box);
  else if (is('Y', Alt)) {
  } else if (is('V', Ctrl | Alt)) {
    lastBox_ = TXNewFootnote;
    ViewAndPaste();
  } else if (is(vk::F5, Ctrl | Alt)) OpenWebmail();
  else if (is('D', Ctrl | Alt)) ToggleDesktop();
  else if (is('X', Ctrl | Alt) || is(vk::F9, Ctrl | Shift)) ExploreTextFolder();
  else if (is('B', Alt)) RunBrowserProgram();
  else if (key == vk::F11 && shift != 0) frmShowTimer::showModal(this);
  else if (is('9', Ctrl)) ShowSmallStrings();
  else if (is(vk::F1, Ctrl | Shift)) SmallExplorerOnTextFolder();
  else if (is('U', Alt)) FollowLinkInText(box, 0);
  else if (is('U', Ctrl)) UnicodeTables();
  else if (is('Y', Ctrl)) CumulativeClip();
  else if (is(vk::F6, Shift)) AsciiSymbols();
  else if (is('F', Ctrl)) FindReplaceDialog::runFind(box, this);
  else if (is('R', Ctrl)) FindReplaceDialog::run(box, this);
  else if (is('A', Ctrl)) box.selectAll();
  else if (is('C', Ctrl)) box.copy();
  else if (is('X', Ctrl) || is(vk::Delete, Shift)) box.cut();
  else if (is('V', Ctrl)) box.paste();
  else taken = false;
  if (taken) key = 0;
}

void frmFootnoteManage::allFootnotesKeyDown(int &key, int &shift) {
  using namespace shift;
  TextControl &box = *TXAllFootnotes;
  const auto is = [&](int k, int s) { return key == k && shift == s; };
  bool taken = true;
  if (is(vk::Tab, 0)) box.setSelText(QStringLiteral("\t"));
  else if (is('A', Ctrl)) box.selectAll();
  else if (is(vk::F3, Ctrl)) box.setControlChars(!box.controlChars());
  else if (is('Y', Ctrl | Alt)) SymbolDialog::run(box, this);
  else if (is('S', Alt)) SwapCharactersAtCaret(box);
  else if (is('B', Ctrl | Shift)) box.setFontBold(box.fontBold() == 1 ? 0 : 1);
  else if (is('I', Ctrl | Shift)) box.setFontItalic(box.fontItalic() == 1 ? 0 : 1);
  else if (is('U', Ctrl | Shift)) box.setFontUnderline(box.fontUnderline() == 1 ? 0 : 1);
  else if (is('V', Ctrl | Alt)) {
    lastBox_ = TXAllFootnotes;
    ViewAndPaste();
  } else if (is(vk::F2, 0)) DirectoryLister();
  else taken = false;
  if (taken) key = 0;
}

}  // namespace vh::scribe
