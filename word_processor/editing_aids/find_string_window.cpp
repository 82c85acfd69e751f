#include "word_processor/editing_aids/find_string_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/text_receivers.h"
#include "common/core/window_keys.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/text_windows/character_table.h"
#include "common/core/window_placement.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/widgets/flow_layout.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/platform/widgets/text_control_positions.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {
constexpr int kSelectFindTextLine = 1068;
// The window's lines of the settings file.
constexpr int kCompareModeLine = 106, kFirstFindLine = 491, kDelimitersLine = 495, kCaseLine = 514, kWholeWordLine = 515,
              kHistoryFileLine = 516, kFindJokerLine = 76;
// Where the window stood, its go-to choice and its two panes, kept between runs.
constexpr int kFindStringTopLine = 109, kFindStringLeftLine = 110, kFindStringWidthLine = 513,
              kFindStringHeightLine = 699, kFindOptionsShownLine = 1054, kFindGotoIndexLine = 1055,
              kFindHistoryShownLine = 1064;
constexpr int kOptionsStep = 1820;  // twips the options panel adds
}  // namespace

QStringList recordSearch(QStringList history, const QString &s) {
  if (s.isEmpty()) return history;
  history.removeOne(s);
  history.append(s);
  return history;
}

QStringList historyFromText(const QString &text) {
  if (text.isEmpty()) return {};
  QStringList rows = text.split(QLatin1Char('\n'));
  for (QString &r : rows)
    if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
  if (rows.last().isEmpty()) rows.removeLast();
  return rows;
}

QString restartQuestion(const QString &s) {
  return QStringLiteral("No (further) find for :\r\n\r\n\t\"") + s + QStringLiteral("\"\r\n\r\nGoto top and search again?");
}

FindStringState &findStringState() {
  static FindStringState state;
  return state;
}

frmFindString::frmFindString(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFindString"));
  setWindowTitle(QStringLiteral("Find string   (Alt-N = find string when window closed)"));
  FindStringState &st = findStringState();
  auto *outer = new QGridLayout(this);
  auto *bar = new QMenuBar(this);
  outer->setMenuBar(bar);
  auto menuItem = [&](QMenu *menu, const char *name, const QString &caption, const QString &keys, std::function<void()> handler) {
    QAction *a = menu ? menu->addAction(caption) : bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!keys.isEmpty()) a->setShortcut(QKeySequence(keys));
    connect(a, &QAction::triggered, this, std::move(handler));
    return a;
  };
  // Each Alt letter of the window is one control's or one menu's: a letter
  // two share ("&File" and "&Find", "M&ove" and "&Options", "&History"
  // and "W&hole words") only moves the focus between them.
  QMenu *file = bar->addMenu(QStringLiteral("Fil&e"));
  menuItem(file, "mnuOpen", QStringLiteral("&Open  history file"), QStringLiteral("Ctrl+O"), [this] { mnuOpen_Click(); });
  menuItem(file, "mnuSave", QStringLiteral("&Save  history file"), QStringLiteral("Ctrl+S"), [this] { mnuSave_Click(); });
  menuItem(file, "mnuInfo", QStringLiteral("&Info on history file"), QStringLiteral("Ctrl+I"), [this] { mnuInfo_Click(); });
  menuItem(file, "mnuExit", QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [this] { close(); });
  QMenu *misc = bar->addMenu(QStringLiteral("&Misc"));
  menuItem(misc, "mnuHelp", QStringLiteral("&Help"), QStringLiteral("F1"), [this] { ShowFindReplaceHelp(this); });
  menuItem(misc, "mnuWordList", QStringLiteral("&Word list"), QStringLiteral("Ctrl+K"), [this] {
    const QString word = PickWordFromList(this);
    if (!word.isEmpty()) txtFindString->insert(word);
    txtFindString->setFocus();
  });
  menuItem(misc, "mnuSmallExplorer", QStringLiteral("&Small Explorer"), QStringLiteral("Ctrl+F1"), [] {
    const QString folder = FolderOfActiveText();
    if (!folder.isEmpty()) OpenSmallExplorer(folder);
  });
  menuItem(misc, "mnuExplorer", QStringLiteral("Windows explorer"), QStringLiteral("Ctrl+Shift+F9"), [this] {
    const QString folder = FolderOfActiveText();
    if (!folder.isEmpty()) ExploreFolder(folder, this);
  });
  // The other find tools are the active text's own commands; a tool not
  // built yet says so.
  auto documentCommand = [this](const char *command) {
    return [this, command] {
      if (G().frame) G().frame->RunDocumentCommand(QLatin1String(command));
      txtFindString->setFocus();
    };
  };
  QMenu *search = bar->addMenu(QStringLiteral("&Search"));
  menuItem(search, "mnuInbuiltFind", QStringLiteral("&Inbuilt find function"), QStringLiteral("F12"),
           [this] { mnuInbuiltFind_Click(); });
  menuItem(search, "mnuExtendedFind", QStringLiteral("&Extended find"), QStringLiteral("Ctrl+E"),
           documentCommand("mnuEdit_ExtendedSearch_Clack"));
  menuItem(search, "mnuLocate", QStringLiteral("&Locate string"), QStringLiteral("Ctrl+L"), documentCommand("mnuEdit_Locate_Clack"));
  menuItem(search, "mnuFindReplace", QStringLiteral("Find + &replace"), QStringLiteral("Ctrl+R"),
           documentCommand("mnuEdit_ExtendedReplace_Clack"));
  menuItem(search, "mnuAutoReplace", QStringLiteral("A&uto replace"), QStringLiteral("F11"),
           documentCommand("mnuEdit_AutoReplace_Clack"));
  menuItem(search, "mnuSelectText", QStringLiteral("Alwa&ys select text"), QStringLiteral("Ctrl+Y"), [this] { mnuSelectText_Click(); });
  QMenu *move = bar->addMenu(QStringLiteral("Mo&ve"));
  menuItem(move, "mnuTop", QStringLiteral("&Top"), QStringLiteral("F8"), [this] { mnuTop_Click(); });
  menuItem(move, "mnuOutset", QStringLiteral("&Outset"), QStringLiteral("Ctrl+F8"), [this] { mnuOutset_Click(); });
  menuItem(move, "mnuGotoPage", QStringLiteral("&Goto page"), QStringLiteral("Ctrl+G"), documentCommand("GotoPage"));
  QMenu *fonts = bar->addMenu(QStringLiteral("Fo&nts"));
  menuItem(fonts, "mnuUnicode", QStringLiteral("&Unicode"), QStringLiteral("Ctrl+U"), [this] { mnuUnicode_Click(); });
  menuItem(fonts, "mnuChars", QStringLiteral("C&hars"), QStringLiteral("Shift+F6"), [this] { mnuChars_Click(); });
  menuItem(nullptr, "mnuOptions", QStringLiteral("&Options"), QString(), [this] { mnuOptions_Click(); });
  menuItem(nullptr, "mnuFind", QStringLiteral("&Find"), QString(), [this] { mnuFind_Click(); });

  Frame1 = objectNamed(new QFrame(this), "Frame1");
  auto *f1 = new QGridLayout(Frame1);
  txtFindString = objectNamed(new QLineEdit(Frame1), "txtFindString");
  f1->addWidget(new QLabel(QStringLiteral("Find:"), Frame1), 0, 0);
  f1->addWidget(txtFindString, 0, 1, 1, 3);
  optDown = objectNamed(new QRadioButton(QStringLiteral("&Down"), Frame1), "optDown");
  optUp = objectNamed(new QRadioButton(QStringLiteral("&Up"), Frame1), "optUp");
  chkCase = objectNamed(new QCheckBox(QStringLiteral("&Case sensitive search ?"), Frame1), "chkCase");
  chkWholeWord = objectNamed(new QCheckBox(QStringLiteral("W&hole words;    Puncutation:"), Frame1), "chkWholeWord");
  txtWordDelimiters = objectNamed(new QLineEdit(Frame1), "txtWordDelimiters");
  f1->addWidget(optDown, 1, 0);
  f1->addWidget(optUp, 1, 1);
  f1->addWidget(chkCase, 1, 2, 1, 2);
  f1->addWidget(chkWholeWord, 2, 0, 1, 2);
  f1->addWidget(txtWordDelimiters, 2, 2, 1, 2);
  // Alt+F is the menu bar's "&Find", the same command.
  auto *btnFind = objectNamed(new QPushButton(QStringLiteral("Find"), Frame1), "btnFind");
  btnFind->setAutoDefault(false);
  auto *cmdShowHistory = objectNamed(new QPushButton(QStringLiteral("Histor&y"), Frame1), "cmdShowHistory");
  cmdShowHistory->setAutoDefault(false);
  f1->addWidget(btnFind, 3, 2);
  f1->addWidget(cmdShowHistory, 3, 3);
  outer->addWidget(Frame1, 0, 0);

  Frame2 = objectNamed(new QFrame(this), "Frame2");
  auto *f2 = new QGridLayout(Frame2);
  List1 = objectNamed(new QListWidget(Frame2), "List1");
  f2->addWidget(List1, 0, 0);
  outer->addWidget(Frame2, 0, 1);

  Frame3 = objectNamed(new QGroupBox(this), "Frame3");
  auto *f3 = new QGridLayout(Frame3);
  igFindStrings = objectNamed(new Grid(Frame3), "igFindStrings");
  f3->addWidget(igFindStrings, 0, 0);
  outer->addWidget(Frame3, 1, 0, 1, 2);

  // The bar of small buttons, each the menu command it names.
  auto *toolBar = objectNamed(new QWidget(this), "picTools");
  auto *tools = new FlowLayout(toolBar, 2);
  static const struct {
    const char *name, *action, *tip;
  } kFindTools[] = {
      {"btnOptions", "mnuOptions", "&Options"},
      {"btnTop", "mnuTop", "&Top"},
      {"btnOutset", "mnuOutset", "&Outset"},
      {"cmdGotoPage", "mnuGotoPage", "&Goto page"},
      {"btnFindReplce", "mnuFindReplace", "Find + &replace"},
      {"btnLocate", "mnuLocate", "&Locate string"},
      {"btnExtendedFind", "mnuExtendedFind", "&Extended find"},
      {"btnAutoReplace", "mnuAutoReplace", "A&uto replace"},
      {"btnChars", "mnuChars", "C&hars"},
      {"btnUnicode", "mnuUnicode", "&Unicode"},
      {"btnInbuiltFind", "mnuInbuiltFind", "&Inbuilt find function"},
      {"cmdOpen", "mnuOpen", "&Open  history file"},
      {"cmdSave", "mnuSave", "&Save  history file"},
      {"btnDesktop", nullptr, "Desktop"},
      {"btnExplorer", "mnuExplorer", "Windows explorer"},
      {"btnExit", "mnuExit", "E&xit"},
  };
  for (const auto &t : kFindTools) {
    auto *b = objectNamed(new QToolButton(this), t.name);
    if (t.action) b->setDefaultAction(findChild<QAction *>(QLatin1String(t.action)));
    else connect(b, &QToolButton::clicked, this, [] { ToggleDesktop(); });
    b->setText(QString::fromUtf8(t.tip).remove(QLatin1Char('&')));
    b->setToolTip(b->text());
    b->setAutoRaise(true);
    tools->addWidget(b);
  }
  outer->addWidget(toolBar, 2, 0, 1, 2);

  connect(btnFind, &QPushButton::clicked, this, [this] { mnuFind_Click(); });
  connect(cmdShowHistory, &QPushButton::clicked, this, [this] {
    FindStringState &s = findStringState();
    s.HistoryShown = s.HistoryShown ? 0 : 1;
    Frame3->setVisible(s.HistoryShown != 0);
  });
  // The compare mode is the extended find window's too, at once.
  connect(chkCase, &QCheckBox::clicked, this, [this](bool on) {
    G().settings.set(kCompareModeLine, on ? 0 : 1);
    txtFindString->setFocus();
  });
  for (QRadioButton *way : {optUp, optDown})
    connect(way, &QRadioButton::clicked, this, [this] { txtFindString->setFocus(); });
  connect(chkWholeWord, &QCheckBox::clicked, this, [this](bool on) {
    findStringState().WholeWord = on ? 1 : 0;
    if (on) PrepareWholeWordSearch();
    txtFindString->setFocus();
  });
  connect(txtWordDelimiters, &QLineEdit::textEdited, this, [this](const QString &t) {
    findStringState().WordDelimiters = t;
    whole_.setDelimiters(t);
  });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { GotoKind(); });
  connect(igFindStrings, &Grid::DblClick, this, [this](int, int) { TakeHistoryRow(); });
  connect(igFindStrings, &Grid::KeyDown, this, [this](int &key, int &shift) {
    if (key == vk::Enter && shift == 0) {
      key = 0;
      TakeHistoryRow();
    } else if (key == vk::Delete && shift == 0) {
      key = 0;
      DeleteHistoryRow();
    }
  });
  txtFindString->installEventFilter(this);
  List1->installEventFilter(this);
  igFindStrings->installEventFilter(this);
  // The menu's keys are the window's even in the find box, whose own
  // editing keys would take some of them (Ctrl+U emptied the box, Ctrl+Y
  // redid an edit) and run nothing of the menu.
  keepMenuKeysFirst(this);

  // Load: the options the settings file keeps.
  {
    const ScribeSettings &set = G().settings;
    st.CaseSensitive = set.number(kCaseLine) == 1 ? 1 : 0;
    st.WholeWord = set.number(kWholeWordLine) == 1 ? 1 : 0;
    if (!set.text(kDelimitersLine).isEmpty()) st.WordDelimiters = set.text(kDelimitersLine);
    st.HistoryFile = set.text(kHistoryFileLine);
    st.GotoIndex = int(set.number(kFindGotoIndexLine));
    st.OptionsShown = set.number(kFindOptionsShownLine) == 1 ? 1 : 0;
    st.HistoryShown = set.number(kFindHistoryShownLine) == 1 ? 1 : 0;
  }
  firstFind_ = 0;
  igFindStrings->AddCol(QStringLiteral("string"), QStringLiteral("Find history"));
  LoadHistory();
  (st.Up ? optUp : optDown)->setChecked(true);
  chkCase->setChecked(st.CaseSensitive == 1);
  PrepareWholeWordSearch();
  // The compare mode is shared with the find-and-replace window.
  G().settings.set(kCompareModeLine, chkCase->isChecked() ? 0 : 1);
  txtWordDelimiters->setText(st.WordDelimiters);
  txtFindString->setCursorPosition(0);
  if (G().settings.number(kSelectFindTextLine) == 1) txtFindString->selectAll();
  for (const char *kind : {"Page", "Section", "Page break", "ToC marker 1", "ToC marker 2", "Comment", "Joker", "Keyword", "Endnote"})
    List1->addItem(QLatin1String(kind));
  if (st.GotoIndex >= 0 && st.GotoIndex <= 8) List1->setCurrentRow(st.GotoIndex);
  Frame3->setVisible(st.HistoryShown != 0);
  Frame2->setVisible(st.OptionsShown != 0);
  if (!st.Suggested.isEmpty()) txtFindString->setText(st.Suggested);
  setMinimumSize(twipsToPixels(7635), twipsToPixels(st.OptionsShown ? 4680 : 4060));
  const TwipsRect kept{int(G().settings.number(kFindStringLeftLine)), int(G().settings.number(kFindStringTopLine)),
                       int(G().settings.number(kFindStringWidthLine)), int(G().settings.number(kFindStringHeightLine))};
  if (kept.width > 0 && kept.height > 0) applyPlacement(this, kept);
  else resize(560, 420);
  FitFormIntoWorkArea(Host::current().mainWindow(), this);
  ApplyWindowStyle(this);
}

namespace {
// The secondary text window asks for the window over its own text, which
// it registered as text receiver 1; otherwise the active document's.
bool searchesTextWindow() { return Host::current().value(QStringLiteral("FindTargetIsTextWindow"), 0).toInt() == 1; }
TextControl *findTargetText() {
  if (searchesTextWindow()) {
    const std::optional<TextReceiver> window = textReceiver(1);
    return window ? window->text.data() : nullptr;
  }
  DocumentWindowBase *w = ActiveDocument();
  return w ? w->TXTextControl1 : nullptr;
}
}  // namespace

void frmFindString::showModal(QWidget *parent) {
  FindStringState &st = findStringState();
  TextControl *t = findTargetText();
  if (!t) return;
  st.Suggested = t->selLength() > 0 ? t->selText() : QString();
  // "Outset" goes back to where the secondary text window's caret stood.
  st.OutsetOffset = searchesTextWindow()
                        ? Host::current().value(QStringLiteral("FindStartPosition"), t->selStart()).toInt()
                        : t->selStart();
  frmFindString window(parent ? parent : Host::current().mainWindow());
  window.txtFindString->setFocus();
  // Each find is left selected in the text, which has given the focus to
  // this window: it must be seen selected all the same.
  const QPointer<TextControl> searched = t;
  const bool selectionWasShown = t->selectionShownWhileInactive();
  t->setSelectionShownWhileInactive(true);
  runModal(window);
  if (searched) searched->setSelectionShownWhileInactive(selectionWasShown);
}

TextControl *frmFindString::target() const { return findTargetText(); }

QStringList frmFindString::history() const {
  QStringList h;
  for (int r = 1; r <= igFindStrings->RowCount(); ++r) h << igFindStrings->CellText(r, 1);
  return h;
}

QString frmFindString::historyPath() const {
  const QString kept = findStringState().HistoryFile;
  return kept.isEmpty() ? G().programFolder + QLatin1Char('/') + QLatin1String(kFindStringsFileName) : kept;
}

void frmFindString::mnuFind_Click() {
  TextControl *t = target();
  for (;;) {
    const QString s = txtFindString->text();
    txtFindString->setCursorPosition(int(s.size()));
    // A phrase is never searched as a whole word.
    if (s.contains(QLatin1Char(' ')) || s.contains(QLatin1Char('\t'))) {
      chkWholeWord->setChecked(false);
      findStringState().WholeWord = 0;
    }
    if (!t) return;
    if (firstFind_ == 0) {
      findStringState().FirstFindOffset = t->selStart();
      G().settings.set(kFirstFindLine, t->selStart());
      firstFind_ = 1;
    }
    const QStringList h = recordSearch(history(), s);
    if (h != history()) {
      showHistoryRows(h);
      historyChanged_ = true;
      ShowHistoryCaption();
      igFindStrings->EnsureVisibleRow(igFindStrings->RowCount());
    }
    FindStringState &st = findStringState();
    st.Up = optUp->isChecked() ? 1 : 0;
    st.CaseSensitive = chkCase->isChecked() ? 1 : 0;
    st.WholeWord = chkWholeWord->isChecked() ? 1 : 0;
    int found = -1;
    if (st.WholeWord == 1 && !s.isEmpty()) {
      optDown->setChecked(true);
      st.Up = 0;
      found = whole_.next(s, st.CaseSensitive == 1);
    } else {
      text_.invalidate();
      found = st.Up ? text_.findUp(*t, s, t->selStart(), st.CaseSensitive == 1)
                    : text_.findDown(*t, s, t->selStart() + t->selLength(), st.CaseSensitive == 1);
    }
    if (found >= 0) {
      t->setSelStart(found);
      // A character beyond the basic plane is one position of the text.
      t->setSelLength(int(QStringView(s).toUcs4().size()));
      t->editor()->ensureCursorVisible();
      break;
    }
    if (msgBox(restartQuestion(s), mb::YesNo | mb::DefaultButton2 | mb::Information, QString(), this) != mb::Yes) break;
    mnuTop_Click();
  }
  txtFindString->setFocus();
}

void frmFindString::GotoKind() {
  const int kind = List1->currentRow();
  findStringState().GotoIndex = std::max(kind, 0);
  const ScribeSettings &s = G().settings;
  QString marker;
  switch (kind) {
    case 0:
      if (G().frame) G().frame->RunDocumentCommand(QStringLiteral("GotoPage"));
      txtFindString->setFocus();
      return;
    case 2: marker = QStringLiteral("\f"); break;
    case 3: marker = s.text(line::TocMarker); break;
    case 4: marker = s.text(line::SecondOutlineMarker); break;
    case 5: marker = s.text(line::CommentMarker); break;
    case 6: marker = s.text(kFindJokerLine); break;
    case 7: marker = s.text(line::KeywordBeginMarker); break;
    case 1: GotoSection(); return;
    default:
      // The program keeps no anchor marker to look for.
      ShowOptionUnavailable();
      return;
  }
  if (marker.isEmpty()) return;
  const QString kept = txtFindString->text();
  txtFindString->setText(marker);
  mnuFind_Click();
  if (!kept.isEmpty()) txtFindString->setText(kept);
}

int sectionStart(const TextControl &t, int section) {
  // A section begins at the paragraph that carries a section break.
  if (section <= 1) return 0;
  int n = 1;
  for (QTextBlock b = t.document()->begin(); b.isValid(); b = b.next()) {
    n += b.blockFormat().intProperty(rtf::kSectionBreakProperty) > 0;
    if (n == section) return TextPositions(t.document()).toControl(b.position());
  }
  return -1;
}

void frmFindString::GotoSection() {
  TextControl *t = target();
  if (!t) return;
  bool number = false;
  const int wanted = txtFindString->text().trimmed().toInt(&number);
  const int at = sectionStart(*t, number && wanted > 0 ? wanted : t->sectionAtInputPos());
  if (at < 0) return;
  t->setSelStart(at);
  t->editor()->ensureCursorVisible();
}

bool historyFileIsForeign(const QByteArray &bytes) {
  if (!bytes.startsWith("{\\rtf")) return false;
  for (const char *word : {"\\pict", "\\trowd", "\\object", "\\field", "\\footnote", "\\shp", "\\annotation"})
    if (bytes.contains(word)) return true;
  return false;
}

bool historyIsFormatted(const QTextDocument &document) {
  // A list of strings is written as paragraphs in one format; a text with
  // more than one (bold words, colours, fonts, indents, headings) is some
  // document, whose formats the list written back would drop.
  std::optional<QTextCharFormat> chars;
  std::optional<QTextBlockFormat> blocks;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    if (b.length() > 1 || b.next().isValid()) {
      if (!blocks) blocks = b.blockFormat();
      else if (b.blockFormat() != *blocks) return true;
    }
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (!chars) chars = f;
      else if (f != *chars) return true;
    }
  }
  return false;
}

bool historyFileIsCutShort(const QByteArray &bytes) {
  if (!bytes.startsWith("{\\rtf")) return false;
  int depth = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    switch (bytes[i]) {
      case '\\': ++i; break;  // an escaped brace or backslash
      case '{': ++depth; break;
      case '}': --depth; break;
      default: break;
    }
  }
  return depth > 0;
}

void frmFindString::showHistoryRows(const QStringList &rows) {
  igFindStrings->Clear();
  for (const QString &e : rows) igFindStrings->setCellValue(igFindStrings->AddRow(), 1, e);
}

bool frmFindString::LoadHistory(const QString &path) {
  const QFileInfo info(path);
  if (!info.isFile()) {
    ReportMissingFile(path);
    if (path == historyPath()) historyRead_ = info.exists() ? HistoryRead::Refused : HistoryRead::Missing;
    ShowHistoryCaption();
    return false;
  }
  if (info.size() > kLargestHistoryFile) {
    msgBox(QStringLiteral("This file is too large for a find history ( ") + QLocale().toString(info.size()) +
               QStringLiteral(" bytes; at most ") + QLocale().toString(kLargestHistoryFile) +
               QStringLiteral(" ):\r\n\r\n") + path + QStringLiteral("\r\n\r\nIt is neither read nor written."),
           mb::Exclamation, QString(), this);
    if (path == historyPath()) historyRead_ = HistoryRead::Refused;
    ShowHistoryCaption();
    return false;
  }
  QByteArray head;
  {
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) head = f.readAll();
  }
  // A file with zero bytes is a picture or a program chosen by mistake, not
  // searched strings: shown as a list it would be written over on closing.
  // An editor's UTF-16 text holds them by its form.
  if (!isListFileBytes(head) && !isWideTextFile(path)) {
    msgBox(QStringLiteral("This file holds zero bytes: it is no list of searched strings:\r\n\r\n") + path +
               QStringLiteral("\r\n\r\nIt is neither read nor written."),
           mb::Exclamation, QString(), this);
    if (path == historyPath()) historyRead_ = HistoryRead::Refused;
    ShowHistoryCaption();
    return false;
  }
  TextControl box;
  const int format = TextFormatFromExtension(path);
  SetLoadSaveAttributes(&box, format);
  if (!box.load(path, format)) {
    // The text control has said why.
    if (path == historyPath()) historyRead_ = HistoryRead::Refused;
    ShowHistoryCaption();
    return false;
  }
  showHistoryRows(historyFromText(box.text().replace(QChar(0x2028), QLatin1Char('\n'))));
  historyEncoding_ = box.plainTextEncoding();
  historyChanged_ = false;
  const bool cutShort = historyFileIsCutShort(head);
  historyRead_ = historyFileIsForeign(head) || cutShort || historyIsFormatted(*box.document()) ? HistoryRead::Foreign
                                                                                                : HistoryRead::Loaded;
  // A file cut short: the text control has said that it read only a part.
  if (historyRead_ == HistoryRead::Foreign && !cutShort)
    msgBox(QStringLiteral("This file holds more than a list of strings (formatting, pictures, tables, fields or notes):\r\n\r\n") + path +
               QStringLiteral("\r\n\r\nIts strings are shown, but the window does not write over it. "
                              "\"Save  history file\" keeps the list in a file of its own."),
           mb::Information, QString(), this);
  ShowHistoryCaption();
  const int n = igFindStrings->RowCount();
  if (n >= 2) txtFindString->setText(igFindStrings->CellText(n, 1));
  if (n > 0) igFindStrings->setCurRow(n);
  return true;
}

bool frmFindString::SaveHistory() {
  const QString path = historyPath();
  TextControl box;
  QString all;
  // A paragraph end after each entry: a lone line feed would make a line
  // break, and the whole history one paragraph of the file.
  for (const QString &e : history()) all += e + QStringLiteral("\r\n");
  box.setText(all);
  // A UTF-16 or Windows-1252 list stays so (a character Windows-1252 lacks
  // makes it UTF-8); a new one is written as any new text is.
  if (historyEncoding_) box.setPlainTextEncoding(*historyEncoding_);
  const int format = TextFormatFromExtension(path);
  SetLoadSaveAttributes(&box, format);
  // The control writes the file whole or not at all, and says why not.
  const bool saved = box.save(path, format);
  if (saved) {
    historyRead_ = HistoryRead::Loaded;
    historyChanged_ = false;
  }
  ShowHistoryCaption();
  return saved;
}

void frmFindString::TakeHistoryRow() {
  const int row = igFindStrings->CurRow();
  if (row >= 1 && row <= igFindStrings->RowCount()) txtFindString->insert(igFindStrings->CellText(row, 1));
  txtFindString->setFocus();
}

void frmFindString::DeleteHistoryRow() {
  const int row = igFindStrings->CurRow();
  if (row < 1 || row > igFindStrings->RowCount()) return;
  igFindStrings->RemoveRow(row);
  historyChanged_ = true;
  QApplication::processEvents();
  // The row below takes its place, the last one when it was the last.
  const int n = igFindStrings->RowCount();
  if (n > 0) igFindStrings->setCurRow(std::min(row, n));
  ShowHistoryCaption();
  igFindStrings->setFocus();
}

void frmFindString::mnuUnicode_Click() {
  // The symbol tables write into a scratch text of their own; what they
  // put there goes into the find box as plain text.
  TextControl scratch;
  G().InsertCallerCode = 20;
  frmSymbolTables::showModal(&scratch, 0, this);
  G().InsertCallerCode = 0;
  QString chosen = scratch.document()->toPlainText();
  txtFindString->insert(chosen.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
  txtFindString->setFocus();
}

void frmFindString::mnuChars_Click() {
  const QString chosen = frmASCIIBox::ask({}, this);
  if (!chosen.isEmpty()) txtFindString->insert(chosen);
  txtFindString->setFocus();
}

void frmFindString::ShowHistoryCaption() {
  const QString path = historyPath();
  const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  Frame3->setTitle(path.mid(slash + 1) + QStringLiteral("   [ ") + QString::number(igFindStrings->RowCount()) +
                   QStringLiteral(" items ]"));
}

void frmFindString::mnuInbuiltFind_Click() {
  if (QWidget *main = Host::current().mainWindow())
    move(findWindowPlace(main->frameGeometry(), frameGeometry().size(), 1));
  if (TextControl *t = target()) FindReplaceDialog::runFind(*t, this);
}

void frmFindString::mnuTop_Click() {
  if (TextControl *t = target()) {
    t->setFocus();
    t->setSelStart(0);
  }
  whole_.setSearchStart(0);
  txtFindString->setFocus();
}

void frmFindString::mnuOutset_Click() {
  if (TextControl *t = target()) t->setSelStart(std::min(findStringState().OutsetOffset, t->textLength()));
  txtFindString->setFocus();
}

void frmFindString::mnuOptions_Click() {
  FindStringState &st = findStringState();
  st.OptionsShown = st.OptionsShown ? 0 : 1;
  Frame2->setVisible(st.OptionsShown != 0);
  setMinimumSize(twipsToPixels(7635), twipsToPixels(st.OptionsShown ? 4680 : 4060));
  const int step = twipsToPixels(kOptionsStep);
  resize(width(), height() + (st.OptionsShown ? step : -step));
  if (st.OptionsShown) List1->setFocus();
  else txtFindString->setFocus();
}

void frmFindString::mnuOpen_Click() {
  const QString chosen = PickFileFromTree(this, QStringLiteral("Open history file"), QStringLiteral("*.*"), historyPath(), false);
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  // A file that cannot be read changes neither the list nor its file.
  const QString before = findStringState().HistoryFile;
  findStringState().HistoryFile = chosen;
  const HistoryRead read = historyRead_;
  if (!LoadHistory(chosen)) {
    findStringState().HistoryFile = before;
    historyRead_ = read;
    ShowHistoryCaption();
  }
}

void frmFindString::mnuSave_Click() {
  const QString chosen = PickFileFromTree(this, QStringLiteral("Save history file"), QStringLiteral("*.*"), historyPath(), true);
  // An open text's file is its window's to save.
  if (chosen.isEmpty() || SayIfDocumentWindowHolds(QFileInfo(chosen).absoluteFilePath(), this)) return;
  const QString before = findStringState().HistoryFile;
  findStringState().HistoryFile = chosen;
  if (!SaveHistory()) {
    findStringState().HistoryFile = before;
    ShowHistoryCaption();
  }
}

void frmFindString::mnuInfo_Click() {
  const QString path = historyPath();
  const QFileInfo info(path);
  const QString text = QStringLiteral("File:  ") + path + QStringLiteral("\r\nDate:  ") +
                       QLocale().toString(info.lastModified(), QLocale::ShortFormat) + QStringLiteral("\r\nSize:  ") +
                       formatCount(double(info.size()), QStringLiteral("###,###")) + QStringLiteral(" bytes\r\nEntries:  ") +
                       QString::number(igFindStrings->RowCount()) + QStringLiteral("\r\n");
  if (msgBox(text + QStringLiteral("\r\nPut info in clipboard ?"), mb::YesNo | mb::DefaultButton2 | mb::Information, QString(),
             this) == mb::Yes) {
    QApplication::clipboard()->setText(text);
    ShowClipboardContents();
  }
}

void frmFindString::mnuSelectText_Click() {
  ScribeSettings &s = G().settings;
  const bool on = s.number(kSelectFindTextLine) == 1;
  const int answer = msgBox(QStringLiteral("Always select text when window opens ?\r\n\r\nCurrent value = ") +
                                (on ? QStringLiteral("YES") : QStringLiteral("NO")),
                            mb::YesNo | mb::Question, QString(), this);
  s.set(kSelectFindTextLine, answer == mb::Yes ? 1 : 0);
}

void frmFindString::PrepareWholeWordSearch() {
  const FindStringState &st = findStringState();
  if (st.WholeWord != 1) {
    chkWholeWord->setChecked(false);
    return;
  }
  TextControl *t = target();
  whole_.prepare(t ? t->text() : QString(), st.WordDelimiters, t ? t->selStart() : 0);
  chkWholeWord->setChecked(true);
}

bool frmFindString::eventFilter(QObject *watched, QEvent *event) {
  // The history's single column is as wide as its grid.
  if (watched == igFindStrings && event->type() == QEvent::Resize)
    igFindStrings->setColWidth(
        1, std::max(igFindStrings->contentsRect().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4, 20));
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *key = static_cast<QKeyEvent *>(event);
  if (watched == txtFindString) {
    const bool ctrl = key->modifiers() == Qt::ControlModifier;
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: mnuFind_Click(); return true;
      case Qt::Key_Tab: List1->setFocus(); return true;
      case Qt::Key_F5:
        if (key->modifiers() != Qt::NoModifier) break;
        if (G().frame) G().frame->RunDocumentCommand(QStringLiteral("GotoPage"));
        return true;
      case Qt::Key_Escape: close(); return true;
      case Qt::Key_A:
        if (!ctrl) break;
        txtFindString->selectAll();
        return true;
      case Qt::Key_F2:
        if (key->modifiers() != (Qt::ControlModifier | Qt::ShiftModifier)) break;
        CentreFormOnMain(this, 0);
        return true;
      case Qt::Key_0:
      case Qt::Key_1:
        if (!ctrl) break;
        txtFindString->selectAll();
        {
          QFont f = txtFindString->font();
          f.setPointSize(12);
          f.setBold(false);
          f.setItalic(false);
          txtFindString->setFont(f);
        }
        return true;
      default: break;
    }
  } else if (watched == List1) {
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: GotoKind(); return true;
      case Qt::Key_Tab: txtFindString->setFocus(); return true;
      case Qt::Key_Escape: close(); return true;
      case Qt::Key_D:
        if (key->modifiers() != (Qt::ControlModifier | Qt::AltModifier)) break;
        ToggleDesktop();
        return true;
      case Qt::Key_X:
        if (key->modifiers() != (Qt::ControlModifier | Qt::AltModifier)) break;
        if (const QString folder = FolderOfActiveText(); !folder.isEmpty()) ExploreFolder(folder, this);
        return true;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmFindString::keepState() {
  if (kept_) return;
  kept_ = true;
  FindStringState &st = findStringState();
  st.GotoIndex = std::max(List1->currentRow(), 0);
  st.Up = optUp->isChecked() ? 1 : 0;
  st.CaseSensitive = chkCase->isChecked() ? 1 : 0;
  st.WholeWord = chkWholeWord->isChecked() ? 1 : 0;
  st.Suggested.clear();
  ScribeSettings &set = G().settings;
  set.set(kCaseLine, st.CaseSensitive);
  set.set(kWholeWordLine, st.WholeWord);
  set.set(kCompareModeLine, st.CaseSensitive == 1 ? 0 : 1);
  set.set(kDelimitersLine, st.WordDelimiters);
  set.set(kHistoryFileLine, st.HistoryFile);
  const TwipsRect place = placementOf(this);
  set.set(kFindStringTopLine, place.top);
  set.set(kFindStringLeftLine, place.left);
  set.set(kFindStringWidthLine, place.width);
  set.set(kFindStringHeightLine, place.height);
  set.set(kFindGotoIndexLine, st.GotoIndex);
  set.set(kFindOptionsShownLine, st.OptionsShown);
  set.set(kFindHistoryShownLine, st.HistoryShown);
  // The list goes back to its file only when it changed, and never over a
  // file that was not read as a list.
  if (!historyChanged_) return;
  if (historyRead_ == HistoryRead::Loaded || historyRead_ == HistoryRead::Missing) {
    SaveHistory();
  } else {
    msgBox(QStringLiteral("The find history was not written to\r\n\r\n") + historyPath() +
               QStringLiteral("\r\n\r\nbecause that file was not read as a list of strings; it is left as it was."),
           mb::Exclamation, QString(), this);
  }
}

void frmFindString::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (findStringState().OptionsShown) List1->setFocus();
  else txtFindString->setFocus();
}

void frmFindString::closeEvent(QCloseEvent *event) {
  keepState();
  QDialog::closeEvent(event);
}

void frmFindString::done(int result) {
  keepState();
  QDialog::done(result);
}

}  // namespace vh::scribe
