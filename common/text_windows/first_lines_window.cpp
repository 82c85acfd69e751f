#include "common/text_windows/first_lines_window.h"
#include "common/text_windows/keyword_ops.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QFileInfo>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/text_helpers.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control_dialogs.h"

namespace vh {

namespace {

const QString kMode = QStringLiteral("FirstLines.Mode"), kMaxLength = QStringLiteral("FirstLines.MaxLength"),
              kInitial = QStringLiteral("FirstLines.InitialString"), kPlace = QStringLiteral("FirstLines");

bool isBreak(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\f'); }
bool isLineEndChar(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\f'); }

QString withoutLineEnds(const QString &s) {
  qsizetype a = 0, b = s.size();
  while (a < b && isLineEndChar(s[a])) ++a;
  while (b > a && isLineEndChar(s[b - 1])) --b;
  return s.mid(a, b - a);
}

// Bytes of a file these windows write: Windows-1252, or UTF-8 where the
// code page cannot hold the text.
QByteArray fileBytes(const QString &text) { return ansiCanHold(text) ? toAnsi(text) : text.toUtf8(); }

QPushButton *button(QWidget *parent, const char *name, const QString &caption) {
  auto *b = objectNamed(new QPushButton(caption, parent), name);
  b->setAutoDefault(false);
  return b;
}

QPointer<frmGetFirstLines> &modeless() {
  static QPointer<frmGetFirstLines> window;
  return window;
}

// The UTF-16 units of the character at `at` (two for a pair), 1 past the end.
int characterUnits(const QString &s, qsizetype at) {
  return at + 1 < s.size() && s[at].isHighSurrogate() && s[at + 1].isLowSurrogate() ? 2 : 1;
}

// The first `count` characters, a pair never cut in two.
QString leftCharacters(const QString &s, int count) {
  qsizetype at = 0;
  for (int k = 0; k < count && at < s.size(); ++k) at += characterUnits(s, at);
  return s.left(at);
}

QString tabsAsBlanks(QString s) {
  s.replace(QLatin1Char('\t'), QStringLiteral("   "));
  s.replace(QLatin1Char('\f'), QStringLiteral("   "));
  return s;
}

}  // namespace

// --- Collecting ----------------------------------------------------------------------

int usableLineLength(int length) { return length < 4 || length > 1024 ? 48 : length; }

QList<CollectedLine> collectParagraphLines(const QString &text, int maxLength, const QString &marker) {
  QList<CollectedLine> out;
  const int n = int(text.size());
  int i = 0;
  while (i < n && isLineEndChar(text[i])) ++i;
  while (i < n) {
    int j = i;
    while (j < n && !isBreak(text[j])) ++j;  // j: the break, or n
    int content = j - i;
    if (content > 0 && text[j - 1] == QLatin1Char('\r')) --content;
    // Measured in characters: one beyond the basic plane is one, not two.
    if (content >= 1 && StringPositions::length(QStringView(text).sliced(i, content)) <= maxLength) {
      QString entry = text.mid(i, (j < n ? j + 1 : n) - i);
      if (!marker.isEmpty() && entry.startsWith(marker)) entry = entry.mid(marker.size() + characterUnits(entry, marker.size()));
      out.append({trimBlankEnds(entry), i, i, j - i});
    }
    i = j;
    while (i < n && isLineEndChar(text[i])) ++i;
  }
  return out;
}

QList<CollectedLine> collectInitialStringLines(const QString &text, const QString &initial, int maxLength) {
  QList<CollectedLine> out;
  if (initial.isEmpty()) return out;
  const int n = int(text.size());
  int s = 0;  // a line's first character
  while (s < n) {
    qsizetype lf = text.indexOf(QLatin1Char('\n'), s);
    const int end = lf < 0 ? n : int(lf);
    if (QStringView(text).sliced(s).startsWith(initial)) {
      // The line feed before the line goes with it (the first line has none).
      const int from = s > 0 && text[s - 1] == QLatin1Char('\n') ? s - 1 : s;
      const QString selected = text.mid(from, end - from);
      // The stretch of formatted text is the line itself, without its line end.
      const int length = end > s && text[end - 1] == QLatin1Char('\r') ? end - 1 - s : end - s;
      out.append({leftCharacters(selected, maxLength), s, s, length});
    }
    if (lf < 0) break;
    s = end + 1;
  }
  return out;
}

std::pair<int, int> collectedLineTarget(const QString &documentText, const CollectedLine &line, const QString &marker) {
  // The line's place is the control's (a pair counts once); the text's
  // string is read by its own indices.
  const StringPositions places(documentText);
  qsizetype at = std::min<qsizetype>(places.index(line.location), documentText.size());
  if (!marker.isEmpty() && QStringView(documentText).sliced(at).startsWith(marker))
    at = std::min<qsizetype>(at + marker.size() + characterUnits(documentText, at + marker.size()), documentText.size());
  return {places.position(at), StringPositions::length(withoutLineEnds(trimBlankEnds(line.text)))};
}

QStringList firstLineItems(const QString &text) {
  QStringList out;
  // Each line is named by its place in the text, where a character beyond
  // the Basic Multilingual Plane counts once.
  const StringPositions places(text);
  const int n = int(text.size());
  int s = 0;
  while (s < n) {
    const qsizetype lf = text.indexOf(QLatin1Char('\n'), s);
    if (text[s] == QLatin1Char('\r') || text[s] == QLatin1Char('\n')) {
      // An empty line.
      if (lf < 0) break;
      s = int(lf) + 1;
      continue;
    }
    // The line's own text: tabs left out, 40 characters read.
    const QString piece = text.mid(s, 40);
    int k = 0;
    while (k < piece.size() && (isLineEndChar(piece[k]) || piece[k] == QLatin1Char('\t'))) ++k;
    QString got;
    for (; k < piece.size() && piece[k] != QLatin1Char('\r') && piece[k] != QLatin1Char('\n'); ++k)
      if (piece[k] != QLatin1Char('\t')) got += piece[k];
    const QString shown = got;
    qsizetype firstNonBlank = 0;
    while (firstNonBlank < shown.size() && shown[firstNonBlank] == QLatin1Char(' ')) ++firstNonBlank;
    if (firstNonBlank < shown.size()) out << shown + QStringLiteral("\t>") + QString::number(places.position(s));
    if (lf < 0) break;
    s = int(lf) + 1;
  }
  return out;
}

int firstLineItemOffset(const QString &item) {
  const qsizetype at = item.lastIndexOf(QLatin1Char('>'));
  if (at < 0) return -1;
  bool ok = false;
  const int v = item.mid(at + 1).toInt(&ok);
  return ok ? v : -1;
}

QList<HeadingRow> buildHeadingRows(const QString &text, const QString &marker1, const QString &marker2, int choice) {
  QList<HeadingRow> rows;
  const int n = int(text.size());
  const bool use1 = (choice == 1 || choice == 3) && !marker1.isEmpty();
  const bool use2 = (choice == 2 || choice == 3) && !marker2.isEmpty();
  const auto nextMarker = [&](int from, int *length) -> int {
    int best = -1;
    if (use1) {
      const qsizetype a = text.indexOf(marker1, from);
      if (a >= 0) best = int(a), *length = int(marker1.size());
    }
    if (use2) {
      const qsizetype b = text.indexOf(marker2, from);
      if (b >= 0 && (best < 0 || b < best)) best = int(b), *length = int(marker2.size());
    }
    return best;
  };
  const auto startsWithMarker = [&](int at) {
    const QStringView rest = QStringView(text).sliced(at);
    return (use1 && rest.startsWith(marker1)) || (use2 && rest.startsWith(marker2));
  };
  const QString emptyLine = QStringLiteral("\r\n\r\n");
  const auto emptyLineFrom = [&](int from) -> int {
    // An empty line in either form of line end.
    const qsizetype a = text.indexOf(emptyLine, from), b = text.indexOf(QStringLiteral("\n\n"), from);
    if (a < 0) return int(b);
    if (b < 0) return int(a);
    return int(std::min(a, b));
  };
  const auto skipLineEnds = [&](int at) {
    while (at < n && (text[at] == QLatin1Char('\r') || text[at] == QLatin1Char('\n'))) ++at;
    return at;
  };
  int scan = 0;
  while (scan < n) {
    int ml = 1;
    const int m = nextMarker(scan, &ml);
    if (m < 0 || m + ml >= n) break;
    const QChar levelChar = text[m + ml];
    const int level = levelChar.isDigit() ? levelChar.digitValue() : 0;
    const QString indent(level > 1 ? 5 * (level - 1) : 0, QLatin1Char(' '));
    const int headStart = m + ml + 1;
    const int blank = emptyLineFrom(headStart);
    HeadingRow row;
    row.position = headStart;
    if (blank < 0) {
      row.headingText = text.mid(headStart);
      row.heading = indent + row.headingText;
      rows << row;
      break;
    }
    row.headingText = text.mid(headStart, blank - headStart);
    row.heading = indent + row.headingText;
    int body = skipLineEnds(blank);
    if (body < n && (text[body] == QLatin1Char('[') || text[body] == QLatin1Char('('))) {
      const int next = emptyLineFrom(body);
      body = next < 0 ? n : skipLineEnds(next);
    }
    if (body < n && !startsWithMarker(body)) {
      int e = body;
      while (e < n && text[e] != QLatin1Char('\r') && text[e] != QLatin1Char('\n')) ++e;
      row.beginning = text.mid(body, e - body);
    }
    // Where the section ends.
    int ml2 = 1;
    int sectionEnd = nextMarker(body, &ml2);
    if (sectionEnd < 0) {
      const qsizetype ff = text.indexOf(QLatin1Char('\f'), body);
      const int nextBlank = emptyLineFrom(body);
      if (ff >= 0 && (nextBlank < 0 || ff < nextBlank)) sectionEnd = int(ff);
      else if (nextBlank >= 0) sectionEnd = nextBlank;
      else sectionEnd = n;
    }
    int last = sectionEnd;
    while (last > body && isLineEndChar(text[last - 1])) --last;
    if (last > body) {
      int lineStart = last - 1;
      while (lineStart > 0 && text[lineStart - 1] != QLatin1Char('\n') && text[lineStart - 1] != QLatin1Char('\r')) --lineStart;
      if (!startsWithMarker(lineStart)) row.end = text.mid(lineStart, last - lineStart);
    }
    rows << row;
    if (body >= n) break;
    scan = body;
  }
  // The go-to place in the text, where a character beyond the Basic
  // Multilingual Plane counts once.
  const StringPositions places(text);
  for (HeadingRow &r : rows) {
    r.position = places.position(r.position);
    r.heading = tabsAsBlanks(r.heading);
    r.beginning = tabsAsBlanks(r.beginning);
    r.end = tabsAsBlanks(r.end);
  }
  return rows;
}

QString headingRowsClipText(const QList<HeadingRow> &rows) {
  QString text = kCrLf + kCrLf;
  for (const HeadingRow &r : rows) {
    text += QStringLiteral("Heading :   ") + r.heading + kCrLf + kCrLf;
    if (!r.beginning.isEmpty()) text += QStringLiteral("Beginning :   ") + r.beginning + kCrLf;
    if (!r.end.isEmpty()) text += QStringLiteral("End :   ") + r.end + kCrLf + kCrLf;
    else text += kCrLf;
  }
  return text;
}

// --- The first-line list ----------------------------------------------------------

frmGetFirstLines::frmGetFirstLines(FirstLinesEdition edition, QWidget *parent)
    : QDialog(parent), edition_(std::move(edition)) {
  setObjectName(QStringLiteral("frmGetFirstLines"));
  lstFirstLines = objectNamed(new QTreeWidget(this), "lstFirstLines");
  lstFirstLines->setRootIsDecorated(false);
  lstFirstLines->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstFirstLines->setSelectionBehavior(QAbstractItemView::SelectRows);
  lstFirstLines->installEventFilter(this);
  connect(lstFirstLines, &QTreeWidget::itemDoubleClicked, this, [this] { Goto(); });
  if (edition_.wordProcessor) buildWordProcessorForm();
  else buildTextToolForm();
  // The word processor's window opens in its appearance; the text tool's
  // keeps its own look.
  if (edition_.wordProcessor) ApplyWindowStyle(this);
  // Beside the text, the list's and the pane's keys and the menu's come
  // before the main window's.
  keepWindowKeysFirst(this, [this](QWidget *focus, QKeyCombination key) {
    const Qt::KeyboardModifiers mods =
        key.keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (focus == lstFirstLines) return listKey(key.key(), mods);
    if (pane && focus == pane->editor()) return paneKey(key.key(), mods);
    return false;
  });
}

frmGetFirstLines::~frmGetFirstLines() = default;

void frmGetFirstLines::buildWordProcessorForm() {
  setWindowTitle(QStringLiteral("Collect lines from text"));
  auto *outer = new QVBoxLayout(this);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  outer->setMenuBar(menuBar);
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  const auto item = [this](QMenu *menu, const char *name, const QString &caption, const QString &key, auto &&action) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(QKeySequence(key));
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, action);
    return a;
  };
  item(file, "mnuRefresh", QStringLiteral("&Make list"), QStringLiteral("F12"), [this] { Refresh(); });
  item(file, "mnuGoto", QStringLiteral("&Goto"), QStringLiteral("Ctrl+G"), [this] { Goto(); });
  item(file, "mnuSelecteAll", QStringLiteral("Select &all"), QString(), [this] { SelectAll(); });
  item(file, "mnuClip", QStringLiteral("&Clip"), QStringLiteral("F8"), [this] { Clip(); });
  item(file, "mnuSaveList", QStringLiteral("Save &list"), QStringLiteral("Ctrl+L"), [this] { SaveList(); });
  item(file, "mnuSaveText", QStringLiteral("Save &text"), QStringLiteral("Ctrl+T"), [this] { SaveText(); });
  file->addSeparator();
  item(file, "mnuExit", QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [this] { close(); });
  QMenu *tools = menuBar->addMenu(QStringLiteral("&Tools"));
  item(tools, "mnuViewClop", QStringLiteral("Vie&w clipboard"), QStringLiteral("Ctrl+W"),
       [] { Host::current().showClipboardViewer(); });
  item(tools, "mnuTextEditor", QStringLiteral("Text &editor"), QStringLiteral("Ctrl+E"), [this] {
    if (edition_.runTextEditor) edition_.runTextEditor();
    else RunTextEditor();
  });
  item(tools, "mnuYourProgram", QStringLiteral("&Your program"), QStringLiteral("F9"), [] { Host::current().showYourProgram(); });
  item(tools, "mnuSmallExplorer", QStringLiteral("&Small Explorer"), QStringLiteral("Ctrl+F9"), [this] {
    Host::current().runSmallExplorer(edition_.folder ? edition_.folder() : QString());
  });
  item(tools, "mnuExplorer", QStringLiteral("E&xplorer"), QStringLiteral("Ctrl+Shift+F9"), [this] {
    const QString folder = edition_.folder ? edition_.folder() : QString();
    if (!folder.isEmpty()) ExploreFolder(folder, this);
  });
  item(tools, "mnuDesktop", QStringLiteral("&Desktop"), QStringLiteral("Ctrl+D"), [] { ToggleDesktop(); });
  item(tools, "mnuBrowser", QStringLiteral("&Browser"), QStringLiteral("Ctrl+B"), [this] {
    if (edition_.runBrowser) edition_.runBrowser();
    else ShowOptionNotAvailable();
  });
  item(menuBar->addMenu(QStringLiteral("&Help")), "mnuShowHelp", QStringLiteral("&Help"), QStringLiteral("F1"), [this] {
    if (edition_.showHelp) edition_.showHelp();
    else ShowHelpTree();
  });

  auto *top = new QGridLayout;
  optFirstLines = objectNamed(new QRadioButton(QStringLiteral("Collect first lines of all paragraphs"), this), "optFirstLines");
  optInitialString =
      objectNamed(new QRadioButton(QStringLiteral("Collect all lines with initial string"), this), "optInitialString");
  top->addWidget(optFirstLines, 0, 0);
  top->addWidget(optInitialString, 1, 0);
  top->addWidget(new QLabel(QStringLiteral("Max. single line length"), this), 0, 1);
  txtMaxSinglleLineLength = objectNamed(new QLineEdit(this), "txtMaxSinglleLineLength");
  top->addWidget(txtMaxSinglleLineLength, 0, 2);
  top->addWidget(new QLabel(QStringLiteral("Initial string"), this), 1, 1);
  txtInitialString = objectNamed(new QLineEdit(this), "txtInitialString");
  top->addWidget(txtInitialString, 1, 2);
  top->addWidget(new QLabel(QStringLiteral("Grid lines"), this), 0, 3);
  txtGridLines = objectNamed(new QLineEdit(this), "txtGridLines");
  txtGridLines->setReadOnly(true);
  top->addWidget(txtGridLines, 0, 4);
  outer->addLayout(top);
  lstFirstLines->setColumnCount(2);
  outer->addWidget(lstFirstLines, 1);
  pane = objectNamed(new TextControl(this), "TXTextControl1");
  pane->editor()->installEventFilter(this);
  outer->addWidget(pane, 1);
  auto *buttons = new QHBoxLayout;
  cmdRefresh = button(this, "cmdRefresh", QStringLiteral("&Make list"));
  cmdStop = button(this, "cmdStop", QStringLiteral("&Stop"));
  cmdGoto = button(this, "cmdGoto", QStringLiteral("&Goto"));
  cmdSelectAll = button(this, "cmdSelectAll", QStringLiteral("Select &all"));
  cmdClip = button(this, "cmdClip", QStringLiteral("&Clip"));
  cmdExit = button(this, "cmdExit", QStringLiteral("E&xit"));
  for (QPushButton *b : {cmdRefresh, cmdStop, cmdGoto, cmdSelectAll, cmdClip, cmdExit}) buttons->addWidget(b);
  outer->addLayout(buttons);
  cmdStop->setEnabled(false);
  connect(cmdRefresh, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(cmdStop, &QPushButton::clicked, this, [this] { StopFlag = 1; });
  connect(cmdGoto, &QPushButton::clicked, this, [this] { Goto(); });
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] { SelectAll(); });
  connect(cmdClip, &QPushButton::clicked, this, [this] { Clip(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });

  const Host &h = Host::current();
  txtInitialString->setText(h.setting(kInitial).toString());
  (h.setting(kMode, 0).toInt() == 1 ? optInitialString : optFirstLines)->setChecked(true);
  txtMaxSinglleLineLength->setText(QString::number(usableLineLength(h.setting(kMaxLength, 48).toInt())));
  // The boxes are their settings on every change; the length as the number it begins with.
  connect(txtInitialString, &QLineEdit::textChanged, this, [](const QString &t) { Host::current().setSetting(kInitial, t); });
  connect(txtMaxSinglleLineLength, &QLineEdit::textChanged, this, [](const QString &t) {
    int k = 0;
    while (k < t.size() && t[k].isDigit()) ++k;
    Host::current().setSetting(kMaxLength, std::clamp(t.left(k).toInt(), 0, 32767));
  });
  for (QRadioButton *o : {optFirstLines, optInitialString})
    connect(o, &QRadioButton::toggled, this, [this](bool on) {
      if (!on) return;
      Host::current().setSetting(kMode, optInitialString->isChecked() ? 1 : 0);
      layOut();
    });
  setMinimumSize(twipsToPixels(7160), twipsToPixels(6400));
  resize(minimumSize());
  QWidget *main = Host::current().mainWindow();
  restoreWindowPlacement(this, kPlace, main ? main : parentWidget());
  layOut();
}

void frmGetFirstLines::buildTextToolForm() {
  setWindowTitle(QStringLiteral("List of first lines in text"));
  auto *outer = new QVBoxLayout(this);
  lstFirstLines->setColumnCount(1);
  lstFirstLines->setHeaderHidden(true);
  if (!edition_.fontName.isEmpty() && edition_.fontSize > 0) lstFirstLines->setFont(QFont(edition_.fontName, edition_.fontSize));
  outer->addWidget(lstFirstLines, 1);
  auto *buttons = new QHBoxLayout;
  cmdGoto = button(this, "cmdGoto", QStringLiteral("&Goto"));
  cmdSelectAll = button(this, "cmdSelectAll", QStringLiteral("Select &all"));
  cmdClip = button(this, "cmdClip", QStringLiteral("To &clipboard"));
  cmdExit = button(this, "cmdExit", QStringLiteral("&Exit"));
  for (QPushButton *b : {cmdGoto, cmdSelectAll, cmdClip, cmdExit}) buttons->addWidget(b);
  outer->addLayout(buttons);
  connect(cmdGoto, &QPushButton::clicked, this, [this] { Goto(); });
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] { SelectAll(); });
  connect(cmdClip, &QPushButton::clicked, this, [this] { Clip(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
  // Along the right edge of the work area, as wide as its row of buttons
  // needs: a narrower place would let the window grow past the edge.
  outer->activate();
  resize(std::max(twipsToPixels(5200), minimumSizeHint().width()), height());
  if (const std::optional<TwipsRect> wa = workAreaOf(this, Host::current().mainWindow())) {
    TwipsRect place = placementOf(this);
    place.top = wa->top + 660;
    place.height = wa->height - 660;
    place.left = wa->left + wa->width - place.width - 60;
    applyPlacement(this, place);
  }
  MakeListOfFirstLines();
  if (lstFirstLines->topLevelItemCount() > 0) lstFirstLines->setCurrentItem(lstFirstLines->topLevelItem(0));
}

void frmGetFirstLines::layOut() {
  if (!edition_.wordProcessor) return;
  const bool initial = optInitialString->isChecked();
  pane->setVisible(initial);
  lstFirstLines->setHeaderLabels({initial ? QStringLiteral("Line with initial string")
                                          : QStringLiteral("First line (of paragraph)"),
                                  QStringLiteral("Location")});
  lstFirstLines->setColumnWidth(0, int(lstFirstLines->width() * 0.85));
}

void frmGetFirstLines::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  layOut();
}

void frmGetFirstLines::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (lstFirstLines->topLevelItemCount() > 0) lstFirstLines->setFocus();
}

void frmGetFirstLines::MakeListOfFirstLines() {
  if (running_) return;
  TextControl *doc = edition_.document ? edition_.document() : nullptr;
  lstFirstLines->clear();
  lines.clear();
  if (!edition_.wordProcessor) {
    if (!doc) return;
    for (const QString &item : firstLineItems(doc->text())) new QTreeWidgetItem(lstFirstLines, {item});
    return;
  }
  running_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  cmdStop->setEnabled(true);
  const int typed = txtMaxSinglleLineLength->text().left(6).toInt();
  const int maxLength = usableLineLength(typed);
  if (maxLength != typed) txtMaxSinglleLineLength->setText(QString::number(maxLength));
  cmdStop->setFocus();
  StopFlag = 0;
  QApplication::processEvents();
  const QString text = doc ? doc->text() : QString();
  const QString marker = edition_.marker ? edition_.marker() : QString();
  QList<CollectedLine> found;
  if (!optInitialString->isChecked()) {
    found = collectParagraphLines(text, maxLength, marker);
  } else if (txtInitialString->text().isEmpty()) {
    msgBox(QStringLiteral("No \"Initial String\" specified."), mb::OkOnly | mb::Exclamation, QString(), this);
  } else {
    found = collectInitialStringLines(text, txtInitialString->text(), maxLength);
  }
  // The collectors give indices of the text's string; the list, "&Goto"
  // and the copied stretches take the control's places, where a character
  // beyond the basic plane counts once.
  const StringPositions places(text);
  for (CollectedLine &l : found) {
    const int end = places.position(l.selStart + l.selLength);
    l.location = places.position(l.location);
    l.selStart = places.position(l.selStart);
    l.selLength = end - l.selStart;
  }
  const bool initial = optInitialString->isChecked();
  if (initial) pane->setText(QString());
  int taken = 0;
  for (const CollectedLine &l : found) {
    // The Stop button and Esc get their turn now and then.
    if ((taken & 255) == 0) {
      QApplication::processEvents();
      if (StopFlag == 1) break;
    }
    if (initial && doc) {
      doc->setSelStart(l.selStart);
      doc->setSelLength(l.selLength);
      const QByteArray rtf = doc->rtfSelText();
      pane->setSelStart(pane->textLength());
      if (taken > 0) pane->setSelText(QStringLiteral("\r\n"));
      pane->setRtfSelText(rtf);
    }
    lines << l;
    // Shown without its line ends; copied and saved as it is.
    new QTreeWidgetItem(lstFirstLines, {withoutLineEnds(l.text), QString::number(l.location)});
    ++taken;
  }
  if (initial) {
    pane->setSelStart(pane->textLength());
    pane->setSelText(QStringLiteral("\r\n\r\n"));
    pane->setSelStart(0);
  }
  if (!initial && lstFirstLines->topLevelItemCount() >= 2) lstFirstLines->setCurrentItem(lstFirstLines->topLevelItem(0));
  txtGridLines->setText(QString::number(lstFirstLines->topLevelItemCount()));
  QApplication::restoreOverrideCursor();
  cmdStop->setEnabled(false);
  running_ = false;
  if (StopFlag == 1) msgBox(QStringLiteral("\"Make List\" aborted."), mb::OkOnly | mb::Information, QString(), this);
  if (lstFirstLines->topLevelItemCount() > 0) lstFirstLines->setFocus();
}

void frmGetFirstLines::Refresh() {
  QTreeWidgetItem *current = lstFirstLines->currentItem();
  const int row = current ? lstFirstLines->indexOfTopLevelItem(current) : -1;
  MakeListOfFirstLines();
  lstFirstLines->setFocus();
  // The entry chosen before stays chosen where the new list has one there.
  if (row >= 0 && row < lstFirstLines->topLevelItemCount()) lstFirstLines->setCurrentItem(lstFirstLines->topLevelItem(row));
}

QList<int> frmGetFirstLines::selectedRows() const {
  QList<int> rows;
  for (int i = 0; i < lstFirstLines->topLevelItemCount(); ++i)
    if (lstFirstLines->topLevelItem(i)->isSelected()) rows << i;
  return rows;
}

void frmGetFirstLines::Goto() {
  TextControl *doc = edition_.document ? edition_.document() : nullptr;
  if (!doc) return;
  QTreeWidgetItem *current = lstFirstLines->currentItem();
  const int row = current ? lstFirstLines->indexOfTopLevelItem(current) : -1;
  if (!edition_.wordProcessor) {
    const int at = current ? firstLineItemOffset(current->text(0)) : -1;
    if (at < 0 || at > doc->textLength()) return;
    doc->setSelStart(at);
    doc->setSelLength(std::min(8, doc->textLength() - at));
    return;
  }
  if (row < 0 || row >= lines.size()) {
    doc->setSelStart(0);
    return;
  }
  const auto [at, length] =
      collectedLineTarget(doc->text(), lines[row], optInitialString->isChecked() ? QString() : (edition_.marker ? edition_.marker() : QString()));
  if (at > doc->textLength()) return;
  doc->setSelStart(at);
  doc->setSelLength(std::min(length, doc->textLength() - at));
}

void frmGetFirstLines::SelectAll() {
  lstFirstLines->hide();
  lstFirstLines->selectAll();
  lstFirstLines->show();
}

void frmGetFirstLines::Clip() {
  const QList<int> rows = selectedRows();
  if (!edition_.wordProcessor && rows.isEmpty()) {
    // Nothing chosen leaves the clipboard as it is.
    WarnNoItemsSelected();
    return;
  }
  QString text;
  for (const int r : rows)
    text += edition_.wordProcessor ? lines.value(r).text : lstFirstLines->topLevelItem(r)->text(0) + kCrLf;
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  if (edition_.wordProcessor) Host::current().showClipboardViewer();
  else if (edition_.afterCopy) edition_.afterCopy();
}

bool frmGetFirstLines::SaveList() {
  const QList<int> rows = selectedRows();
  if (rows.isEmpty()) {
    msgBox(QStringLiteral("No entries of the list are selected: there is nothing to save."), mb::OkOnly | mb::Exclamation,
           QString(), this);
    return false;
  }
  const std::optional<QString> path =
      pickTextWindowFile({true, QStringLiteral("*.lst;*.cfl;*.txt;*.asc"), QStringLiteral("Save list"), QString(), QString()});
  if (!path || path->isEmpty()) return false;
  // A text open in a document window is that window's to save.
  if (SayIfDocumentWindowHolds(QFileInfo(*path).absoluteFilePath(), this)) return false;
  QString text;
  for (const int r : rows) text += lines.value(r).text;
  QString error;
  if (!writeWholeFile(*path, fileBytes(text), &error)) {
    msgBox(QStringLiteral("The file could not be saved:") + kCrLf + kCrLf + *path + kCrLf + kCrLf + error,
           mb::OkOnly | mb::Critical, QString(), this);
    return false;
  }
  msgBox(QString::number(rows.size()) + QStringLiteral(" items save to file: ") + kCrLf + kCrLf + *path, mb::OkOnly,
         QString(), this);
  return true;
}

bool frmGetFirstLines::SaveText() {
  if (!pane) return false;
  const std::optional<QString> path =
      pickTextWindowFile({true, QStringLiteral("*.*"), QStringLiteral("Save text"), QString(), QString()});
  if (!path || path->isEmpty()) return false;
  if (SayIfDocumentWindowHolds(QFileInfo(*path).absoluteFilePath(), this)) return false;
  const int format = TextFormatFromExtension(*path, 0);
  pane->setLoadSaveAttribute(TextControl::PageWidthAttr, pane->pageWidth());
  pane->setLoadSaveAttribute(TextControl::PageHeightAttr, pane->pageHeight());
  pane->setLoadSaveAttribute(TextControl::PageMarginLAttr, pane->pageMarginL());
  pane->setLoadSaveAttribute(TextControl::PageMarginTAttr, pane->pageMarginT());
  pane->setLoadSaveAttribute(TextControl::PageMarginRAttr, pane->pageMarginR());
  pane->setLoadSaveAttribute(TextControl::PageMarginBAttr, pane->pageMarginB());
  if (!pane->save(*path, format)) {
    msgBox(QStringLiteral("The file could not be saved:") + kCrLf + kCrLf + *path, mb::OkOnly | mb::Critical, QString(), this);
    return false;
  }
  return true;
}

bool frmGetFirstLines::runMenuCommand(const QString &name) {
  if (!menuBar) return false;
  for (QAction *a : menuBar->findChildren<QAction *>(name)) {
    a->trigger();
    return true;
  }
  return false;
}

bool frmGetFirstLines::listKey(int key, Qt::KeyboardModifiers mods) {
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
    Goto();
    return true;
  }
  if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
    if (running_) StopFlag = 1;
    else if (!edition_.wordProcessor) close();
    return running_ || !edition_.wordProcessor;
  }
  // Ctrl+L in the list docks the window; "Save &list" is on the menu.
  if (DockFormByKey(Host::current().mainWindow(), this, key, mods)) return true;
  if (key == Qt::Key_F2 && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
    CentreFormOnMain(this, 0);
    return true;
  }
  if (edition_.wordProcessor && key == Qt::Key_V && mods == (Qt::ControlModifier | Qt::AltModifier)) {
    Host::current().showClipboardViewer();
    return true;
  }
  return false;
}

bool frmGetFirstLines::paneKey(int key, Qt::KeyboardModifiers mods) {
  TextControl &t = *pane;
  const auto ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
  const auto toggle = [](int v) { return v == 1 ? 0 : 1; };
  if (key == Qt::Key_Tab && mods == Qt::NoModifier) return t.setSelText(QStringLiteral("\t")), true;
  if (key == Qt::Key_F3 && mods == alt) {
    // Page view and back to the draft view; the page on the dark background
    // when the user chose it.
    if (t.viewMode() == 0)
      t.setDarkPageBackground(Host::current().keptValue(QStringLiteral("DarkPageViewBackground"), 0).toInt() == 1);
    t.setViewMode(t.viewMode() != 0 ? 0 : 2);
    return true;
  }
  if (key == Qt::Key_S && mods == alt) return SwapCharactersAtCaret(t), true;
  if (key == Qt::Key_Y && mods == (ctrl | alt)) return SymbolDialog::run(t, this), true;
  if (key == Qt::Key_B && mods == (ctrl | shift)) return t.setFontBold(toggle(t.fontBold())), true;
  if (key == Qt::Key_I && mods == (ctrl | shift)) return t.setFontItalic(toggle(t.fontItalic())), true;
  if (key == Qt::Key_U && mods == (ctrl | shift)) return t.setFontUnderline(toggle(t.fontUnderline())), true;
  if (key == Qt::Key_1 && mods == ctrl) return FontDialog::run(t, this), true;
  if (key == Qt::Key_4 && mods == ctrl) return ParagraphDialog::run(t, this), true;
  if (key == Qt::Key_7 && mods == ctrl) return PageSetupDialog::run(t, this), true;
  if (key == Qt::Key_F3 && mods == ctrl) return t.setControlChars(!t.controlChars()), true;
  if (key == Qt::Key_F5 && mods == ctrl) return BulletsNumberingDialog::run(t, this), true;
  if (key == Qt::Key_F && mods == ctrl) return FindReplaceDialog::runFind(t, this), true;
  if (key == Qt::Key_R && mods == ctrl) return FindReplaceDialog::run(t, this), true;
  if (key == Qt::Key_A && mods == ctrl) return t.selectAll(), true;
  if (key == Qt::Key_D && mods == (ctrl | alt)) return ToggleDesktop(), true;
  if ((key == Qt::Key_X && mods == (ctrl | alt)) || (key == Qt::Key_F9 && mods == (ctrl | shift))) {
    const QString folder = edition_.folder ? edition_.folder() : QString();
    if (!folder.isEmpty()) ExploreFolder(folder, this);
    return true;
  }
  if (key == Qt::Key_B && mods == alt) {
    if (edition_.runBrowser) edition_.runBrowser();
    else ShowOptionNotAvailable();
    return true;
  }
  if (key == Qt::Key_F11 && mods == shift) return Host::current().showClock(), true;
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
      (mods == (ctrl | shift) || mods == alt || mods == (alt | shift))) {
    // The strings kept in "Strings for various key presses", each ending its line.
    const int which = mods == (ctrl | shift) ? 1 : mods == alt ? 2 : 3;
    t.setSelText(Host::current().setting(QStringLiteral("ReturnText%1").arg(which)).toString() + kCrLf);
    return true;
  }
  if (key == Qt::Key_F5 && mods == (ctrl | alt)) return OpenWebmail(), true;
  if (key == Qt::Key_F1 && mods == (ctrl | shift))
    return Host::current().runSmallExplorer(edition_.folder ? edition_.folder() : QString()), true;
  return false;
}

bool frmGetFirstLines::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (watched == lstFirstLines && listKey(k->key(), mods)) return true;
    if (pane && watched == pane->editor() && paneKey(k->key(), mods)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmGetFirstLines::done(int result) {
  if (running_) {
    StopFlag = 1;
    return;
  }
  if (edition_.wordProcessor) saveWindowPlacement(this, kPlace);
  QDialog::done(result);
  if (!isModal()) deleteLater();
}

void frmGetFirstLines::showModal(const FirstLinesEdition &edition, QWidget *parent) {
  frmGetFirstLines window(edition, parent ? parent : Host::current().mainWindow());
  window.setModal(true);
  runModal(window);
}

frmGetFirstLines *frmGetFirstLines::showModeless(const FirstLinesEdition &edition, QWidget *parent) {
  if (modeless()) {
    modeless()->raise();
    modeless()->activateWindow();
    return modeless();
  }
  auto *window = new frmGetFirstLines(edition, parent ? parent : Host::current().mainWindow());
  window->setModal(false);
  modeless() = window;
  window->show();
  return window;
}

frmGetFirstLines *frmGetFirstLines::loaded() { return modeless(); }

// --- The heading list -------------------------------------------------------------

frmFirstLastLines::frmFirstLastLines(HeadingListEdition edition, QWidget *parent)
    : QDialog(parent), edition_(std::move(edition)) {
  setObjectName(QStringLiteral("frmFirstLastLines"));
  auto *outer = new QVBoxLayout(this);
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setRootIsDecorated(false);
  ListView1->setColumnCount(3);
  ListView1->setHeaderLabels({QStringLiteral("Heading"), QStringLiteral("Beginning"), QStringLiteral("End")});
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->installEventFilter(this);
  outer->addWidget(ListView1, 1);
  Frame1 = objectNamed(new QGroupBox(QStringLiteral("First level headings"), this), "Frame1");
  auto *fl = new QVBoxLayout(Frame1);
  List1 = objectNamed(new QListWidget(Frame1), "List1");
  fl->addWidget(List1);
  cmdHide = button(Frame1, "cmdHide", QStringLiteral("&Hide window"));
  fl->addWidget(cmdHide);
  Frame1->hide();
  auto *buttons = new QHBoxLayout;
  cmdFirstLevels = button(this, "cmdFirstLevels", QStringLiteral("Show first le&vels"));
  cmdSelectAll = button(this, "cmdSelectAll", QStringLiteral("Select all &rows"));
  cmdGotoText = button(this, "cmdGotoText", QStringLiteral("&Goto text entry"));
  cmdClip = button(this, "cmdClip", QStringLiteral("&Selected rows to clipboard"));
  cmdExit = button(this, "cmdExit", QStringLiteral("E&xit"));
  for (QPushButton *b : {cmdFirstLevels, cmdSelectAll, cmdGotoText, cmdClip, cmdExit}) buttons->addWidget(b);
  outer->addLayout(buttons);
  connect(cmdFirstLevels, &QPushButton::clicked, this, [this] { ShowFirstLevels(); });
  connect(cmdHide, &QPushButton::clicked, Frame1, &QWidget::hide);
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
    ListView1->hide();
    ListView1->selectAll();
    ListView1->show();
  });
  connect(cmdGotoText, &QPushButton::clicked, this, [this] { GotoTextEntry(); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { GotoTextEntry(); });
  connect(cmdClip, &QPushButton::clicked, this, [this] { SelectedRowsToClipboard(); });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

  QApplication::setOverrideCursor(Qt::WaitCursor);
  TextControl *doc = edition_.document ? edition_.document() : nullptr;
  rows = buildHeadingRows(doc ? doc->text() : QString(), edition_.marker1, edition_.marker2, edition_.markerChoice);
  for (int i = 0; i < rows.size(); ++i) {
    auto *item = new QTreeWidgetItem(ListView1, {rows[i].heading, rows[i].beginning, rows[i].end});
    item->setData(0, Qt::UserRole, QString(QStringLiteral("K_") + QString::number(i + 1)));
  }
  if (!rows.isEmpty()) ListView1->setCurrentItem(ListView1->topLevelItem(0));
  setWindowTitle(QStringLiteral("Headings in text :  ") + QString::number(rows.size()));
  QApplication::restoreOverrideCursor();
  resize(twipsToPixels(11000), twipsToPixels(6500));
}

void frmFirstLastLines::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  const int w = ListView1->width();
  ListView1->setColumnWidth(0, w / 31 * 9);
  ListView1->setColumnWidth(1, w / 128 * 36);
  ListView1->setColumnWidth(2, w / 31 * 10);
}

void frmFirstLastLines::GotoTextEntry() {
  QTreeWidgetItem *current = ListView1->currentItem();
  const int row = current ? ListView1->indexOfTopLevelItem(current) : -1;
  if (row < 0 || row >= rows.size() || rows[row].headingText.isEmpty()) return;
  // Each row goes to its own heading, also where a heading text repeats.
  GotoPosition = rows[row].position;
  accept();
}

void frmFirstLastLines::ShowFirstLevels() {
  List1->clear();
  for (const HeadingRow &r : rows)
    if (!r.heading.startsWith(QLatin1Char(' '))) List1->addItem(QLatin1Char('\t') + r.heading);
  Frame1->adjustSize();
  Frame1->move((width() - Frame1->width()) / 2, (height() - Frame1->height()) / 2);
  Frame1->show();
  Frame1->raise();
  if (List1->count() > 0) List1->setCurrentRow(0);
  cmdHide->setFocus();
}

void frmFirstLastLines::SelectedRowsToClipboard() {
  QList<HeadingRow> chosen;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->isSelected() && i < rows.size()) chosen << rows[i];
  if (chosen.isEmpty()) return;
  QApplication::clipboard()->setText(headingRowsClipText(chosen));
  QApplication::beep();
  msgBox(QLatin1Char(' ') + QString::number(chosen.size()) + QStringLiteral(" rows stored in Windows clipboard."),
         mb::OkOnly | mb::Information, QString(), this);
  ListView1->setFocus();
}

bool frmFirstLastLines::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
      GotoTextEntry();
      return true;
    }
    if (DockFormByKey(Host::current().mainWindow(), this, k->key(), mods)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

int frmFirstLastLines::showModal(const HeadingListEdition &edition, QWidget *parent) {
  frmFirstLastLines window(edition, parent ? parent : Host::current().mainWindow());
  runModal(window);
  return window.GotoPosition;
}

}  // namespace vh

#include "moc_first_lines_window.cpp"
