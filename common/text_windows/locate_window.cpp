#include "common/text_windows/locate_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <cmath>
#include <tuple>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_keys.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"

namespace vh {
namespace {

const QString kLocatePlace = QStringLiteral("Locate");
inline constexpr int kFindIndent = 10;  // pixels before a find's row text
const QString kString = QStringLiteral("Locate.String");
const QString kIgnoreCase = QStringLiteral("IgnoreCase");
const QString kWholeWord = QStringLiteral("WholeWord");
const QString kDelimiters = QStringLiteral("WordDelimiterChars");
const QString kPunctuation = QStringLiteral("PunctuationChars");
const QString kAllTexts = QStringLiteral("Locate.SearchAllTexts");
const QString kCollect = QStringLiteral("Locate.CollectAllFinds");
const QString kHighlight = QStringLiteral("Locate.HighlightFinds");
const QString kFlanking = QStringLiteral("Locate.FlankingChars");
const QString kFore = QStringLiteral("Locate.HighlightFore");
const QString kBack = QStringLiteral("Locate.HighlightBack");
const QString kFontName = QStringLiteral("Locate.FontName");
const QString kFontSize = QStringLiteral("Locate.FontSize");
const QString kNoWildcards = QStringLiteral("Locate.NoWildcards");

// The documents of the kept finds, for the program's run as the host
// values are: a find whose text closed since is not looked for in the text
// that took its slot.
QList<std::pair<QPointer<TextControl>, bool>> &keptFindDocuments() {
  static QList<std::pair<QPointer<TextControl>, bool>> documents;
  return documents;
}

const QString kRows = QStringLiteral("LocateFindRows");
const QString kTexts = QStringLiteral("LocateFindTexts");
const QString kPositions = QStringLiteral("LocateFindPositions");
const QString kStrings = QStringLiteral("LocateFindStrings");
const QString kHistory = QStringLiteral("LocateHistory");

// Every entry followed by a carriage return.
QString crList(const QStringList &entries) {
  QString text;
  for (const QString &e : entries) text += e + u'\r';
  return text;
}
QStringList crEntries(const QString &text) {
  QStringList entries = text.split(u'\r');
  entries.removeLast();  // after the last carriage return
  return entries;
}

int settingInt(const QString &role, int fallback) {
  bool ok = false;
  const int value = Host::current().setting(role, fallback).toInt(&ok);
  return ok ? value : fallback;
}

long settingColour(const QString &role, long fallback) {
  bool ok = false;
  const long long value = Host::current().setting(role, qlonglong(fallback)).toLongLong(&ok);
  return ok && value >= 0 ? long(value) : fallback;
}

}  // namespace

std::pair<TwipsRect, TwipsRect> ArrangeBesideFrame(const TwipsRect &work, const TwipsRect &frameIn, int mode) {
  TwipsRect frame = frameIn;
  frame.top = work.top;
  frame.height = work.height;
  if (mode == 0 || mode == 1) frame.width = work.width - kLocateWindowWidth;
  TwipsRect window{0, work.top, kLocateWindowWidth, work.height};
  switch (mode) {
    case 1:
      frame.left = work.left;
      window.left = work.left + work.width - kLocateWindowWidth;
      break;
    case 3: window.left = frame.left + frame.width; break;
    case 0:
      frame.left = work.left + kLocateWindowWidth;
      window.left = work.left;
      break;
    default: window.left = frame.left - kLocateWindowWidth; break;
  }
  return {frame, window};
}

LocateWindow::LocateWindow(LocateDocuments &documents, QWidget *parent, LocateWindowForm form)
    : QDialog(parent), docs_(documents), search_(documents), form_(form) {
  search_.options.resumeAfterSelection = form_.singleText;
  if (form_.singleText) {
    search_.options.contextLeftExtra = -1;
    search_.options.contextRightExtra = 2;
    search_.options.signPaddedTextCount = true;
    search_.options.wholeWordRefusesSpacedQuestionFinds = true;
  }
  search_.onFind = [this](int count) { lblFinds->setText(formatNumber(count, QStringLiteral("###,###"))); };
  setWindowTitle(QStringLiteral("Locate string") + QStringLiteral(" (Alt-N = Next when window is closed)"));
  buildControls();
  buildMenu();
  // Beside the main window its keys are this window's, not the program's
  // menu keys: the string box's and the grid's own first, then the menu's.
  keepWindowKeysFirst(this, [this](QWidget *focus, QKeyCombination key) {
    const KeyCode k = keyCodeOf(int(key.key()), key.keyboardModifiers());
    if (focus == LocString) return handleStringBoxKey(k.key, k.shift);
    if (focus == igFinds || igFinds->isAncestorOf(focus))
      return (k.key == vk::Delete && k.shift == 0) || k.key == vk::Enter ? handleGridKey(k.key, k.shift) : false;
    return false;
  });
  ApplyUserFontToControls(this, 0);
  setMinimumSize(twipsToPixels(kLocateWindowWidth), twipsToPixels(kLocateWindowHeight));
  restoreWindowPlacement(this, kLocatePlace, Host::current().mainWindow());
  loadState();
  ApplyWindowStyle(this);
}

LocateWindow::~LocateWindow() = default;

void LocateWindow::buildControls() {
  auto *layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Enter string to find ( * and ? are allowed )"), this), 0, 0, 1, 2);
  LocString = new QLineEdit(this);
  LocString->installEventFilter(this);
  layout->addWidget(LocString, 1, 0, 1, 2);
  Check1 = new QCheckBox(QStringLiteral("Case-sensitive search, F3"), this);
  Check2 = new QCheckBox(QStringLiteral("Search through all texts, F6"), this);
  Check3 = new QCheckBox(QStringLiteral("Collect all finds in list,  F8"), this);
  Check4 = new QCheckBox(QStringLiteral("String is whole word"), this);
  chkNoWildCards = new QCheckBox(QStringLiteral("? and * not wildcards"), this);
  chkHighlightFinds = new QCheckBox(QStringLiteral("Highlight f&inds"), this);
  int row = 2;
  for (QCheckBox *box : {Check1, Check2, Check3, Check4, chkNoWildCards, chkHighlightFinds})
    layout->addWidget(box, row++, 0, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("Punctuation        Flanking chars."), this), row++, 0, 1, 2);
  txtWordDelimiters = new QLineEdit(this);
  txtFlankingChars = new QLineEdit(this);
  layout->addWidget(txtWordDelimiters, row, 0);
  layout->addWidget(txtFlankingChars, row++, 1);
  UserHistory = new QListWidget(this);
  UserHistory->setFixedHeight(twipsToPixels(2000));
  UserHistory->installEventFilter(this);
  layout->addWidget(UserHistory, row++, 0, 1, 2);

  cmdLocate = new QPushButton(QStringLiteral("Locate"), this);
  cmdStop = new QPushButton(QStringLiteral("--  STOP  --"), this);
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  cmdTop = new QPushButton(QStringLiteral("&Top of text"), this);
  cmdColour = new QPushButton(QStringLiteral("Hi&ghlight colour"), this);
  cmdStatistics = new QPushButton(QStringLiteral("Statistics"), this);
  cmdInfo = new QPushButton(QStringLiteral("Info"), this);
  lblColour = new QLabel(QStringLiteral("Text"), this);
  lblColour->setAutoFillBackground(true);
  cmdStop->hide();
  cmdLocate->installEventFilter(this);
  cmdStop->installEventFilter(this);
  int side = 1;
  for (QWidget *w : std::initializer_list<QWidget *>{cmdLocate, cmdStop, cmdExit, cmdTop, cmdColour, lblColour,
                                                     cmdStatistics, cmdInfo})
    layout->addWidget(w, side++, 2);
  layout->addWidget(new QLabel(QStringLiteral("Finds"), this), side++, 2);
  lblFinds = new QLabel(this);
  layout->addWidget(lblFinds, side++, 2);

  igFinds = new Grid(this);
  igFinds->AddCol(QStringLiteral("context"), QStringLiteral("Context"));
  igFinds->setEditable(false);
  igFinds->setMultiSelect(true);
  igFinds->setRowMode(true);
  igFinds->setGridLineColor(0xC00000);
  // The program's grid colour and row height, where it keeps them.
  if (const QVariant back = Host::current().setting(QStringLiteral("GridBackColour")); !back.toString().isEmpty())
    igFinds->setBackColor(back.toLongLong());
  if (const int height = Host::current().setting(QStringLiteral("GridRowHeight"), 0).toInt(); height > 0)
    igFinds->setDefaultRowHeight(height);
  layout->addWidget(igFinds, row++, 0, 1, 3);
  // The one column follows the grid's width.
  igFinds->installEventFilter(this);
  lblUniqueTxt = new QLabel(QStringLiteral("Unique items:"), this);
  lblUniqueItems = new QLabel(this);
  lstUnique = new QListWidget(this);
  lstUnique->setSelectionMode(QAbstractItemView::ExtendedSelection);
  layout->addWidget(lblUniqueTxt, row, 0);
  layout->addWidget(lblUniqueItems, row++, 1);
  layout->addWidget(lstUnique, row++, 0, 1, 3);
  // Only the list shown takes the height left: an empty row that stretches
  // keeps its share, and the finds would get half the window.
  layout->setRowStretch(row - 3, 1);
  layout->setRowStretch(row - 1, 0);
  for (QWidget *w : std::initializer_list<QWidget *>{lblUniqueTxt, lblUniqueItems, lstUnique}) w->hide();
  if (form_.singleText) {
    for (QWidget *w : std::initializer_list<QWidget *>{Check2, cmdStatistics, cmdInfo}) w->hide();
    const std::tuple<QPushButton *, const char *, QStyle::StandardPixmap> pictures[] = {
        {cmdExit, "Close window", QStyle::SP_DialogCloseButton},
        {cmdTop, "Goto top of text", QStyle::SP_ArrowUp},
        {cmdColour, "Set colours for highlighting", QStyle::SP_DesktopIcon}};
    for (const auto &[button, tip, picture] : pictures) {
      button->setText(QString());
      button->setToolTip(QString::fromLatin1(tip));
      button->setIcon(style()->standardIcon(picture));
    }
    igFinds->setBackColor(0xFFFFFF);
    igFinds->setDefaultRowHeight(36);
    igFinds->setFont(QFont(QStringLiteral("Calibri"), 11));
  }

  connect(LocString, &QLineEdit::textChanged, this, [this](const QString &t) { cmdLocate->setEnabled(!t.isEmpty()); });
  connect(cmdLocate, &QPushButton::clicked, this, [this] {
    if (search_.running())
      search_.requestStop();
    else
      runLocate();
  });
  connect(cmdStop, &QPushButton::clicked, this, &LocateWindow::stop);
  connect(cmdExit, &QPushButton::clicked, this, &LocateWindow::exitWindow);
  connect(cmdTop, &QPushButton::clicked, this, &LocateWindow::topOfText);
  connect(cmdColour, &QPushButton::clicked, this, &LocateWindow::chooseHighlightColour);
  connect(cmdStatistics, &QPushButton::clicked, this, [this] { docs_.showTextStatistics(); });
  connect(cmdInfo, &QPushButton::clicked, this, [this] { docs_.showFileInformation(docs_.activeSlot()); });
  // Each click sets its flag at once.
  const std::pair<QCheckBox *, QString> flags[] = {{Check2, kAllTexts}, {Check3, kCollect}, {Check4, kWholeWord}};
  for (const auto &[box, role] : flags)
    // clang 14 cannot capture a structured binding by name.
    connect(box, &QCheckBox::toggled, this, [r = role](bool on) { Host::current().setSetting(r, on ? 1 : 0); });
  connect(Check1, &QCheckBox::toggled, this, [](bool on) { Host::current().setSetting(kIgnoreCase, on ? 0 : 1); });
  connect(txtWordDelimiters, &QLineEdit::textChanged, this, [this](const QString &t) {
    search_.options.WordDelimiterChars = t;
    Host::current().setSetting(kDelimiters, t);
    if (form_.singleText) Host::current().setSetting(kPunctuation, t);
  });
  connect(txtFlankingChars, &QLineEdit::textChanged, this, [this](const QString &t) {
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || value < 0 || value >= 1e6) return;
    search_.options.FlankingChars = static_cast<int>(std::lround(value));
    Host::current().setSetting(kFlanking, search_.options.FlankingChars);
  });
  connect(UserHistory, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    LocString->setText(item->text());
    LocString->setCursorPosition(static_cast<int>(LocString->text().size()));
    LocString->setFocus();
  });
  connect(igFinds, &Grid::Click, this, [this](int, int) { gotoText(); });
  connect(igFinds, &Grid::KeyDown, this, [this](int &key, int &shift) {
    if (handleGridKey(key, shift)) key = 0;
  });
}

void LocateWindow::buildMenu() {
  auto *bar = new QMenuBar(this);
  static_cast<QGridLayout *>(layout())->setMenuBar(bar);
  QMenu *menu = nullptr;
  const auto item = [&](const char *caption, const QKeySequence &keys, auto command) {
    QAction *a = menu->addAction(QString::fromUtf8(caption), keys);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, command);
    menuActions.append(a);
  };
  // The smaller form keeps the commands on one text and puts the history's
  // two in "&Edit".
  const bool full = !form_.singleText;
  menu = bar->addMenu(QStringLiteral("&File"));
  item("&Info on current file", Qt::CTRL | Qt::Key_I, [this] { docs_.showFileInformation(docs_.activeSlot()); });
  if (full) item("Te&xt statistics", Qt::SHIFT | Qt::Key_F3, [this] { docs_.showTextStatistics(); });
  item("&Help", Qt::Key_F1, [this] { docs_.showHelp(); });
  if (full) item("&Font", Qt::Key_F2, [this] { chooseFont(); });
  item("E&xit", Qt::CTRL | Qt::Key_Q, [this] { exitWindow(); });
  menu = bar->addMenu(QStringLiteral("&Edit"));
  item("&Goto text", Qt::CTRL | Qt::Key_G, [this] { gotoText(); });
  item("Toggle &unique items", Qt::CTRL | Qt::SHIFT | Qt::Key_F3, [this] { toggleUniqueItems(); });
  item("Copy selected &rows", Qt::Key_F9, [this] { copySelectedRows(); });
  item("Clear &list of finds", Qt::SHIFT | Qt::Key_F9, [this] { clearListOfFinds(); });
  if (!full) menu->addSeparator();
  item("&Select &all", Qt::CTRL | Qt::Key_A, [this] { selectAllRows(); });
  item("&Top of text", Qt::CTRL | Qt::Key_T, [this] { topOfText(); });
  if (full) {
    item("&Word list", Qt::CTRL | Qt::Key_K, [this] {
      if (const auto word = docs_.pickFromWordList(LocString->text())) LocString->setText(*word);
    });
    item("&Ascii characters", Qt::SHIFT | Qt::Key_F6, [this] {
      Host::current().setValue(QStringLiteral("SymbolTarget"), 64);
      if (const auto c = docs_.pickCharacter()) LocString->insert(*c);
    });
    menu = bar->addMenu(QStringLiteral("&More"));
    item("Resize to &right", Qt::CTRL | Qt::Key_R, [this] { arrangeBesideFrame(1); });
    item("Resize to &left", Qt::CTRL | Qt::Key_L, [this] { arrangeBesideFrame(0); });
    item("Max &height right", Qt::CTRL | Qt::Key_H, [this] { arrangeBesideFrame(3); });
    item("Max height l&eft", Qt::CTRL | Qt::Key_E, [this] { arrangeBesideFrame(2); });
  } else {
    menu->addSeparator();
  }
  item("&Copy history item", Qt::Key_F4, [this] { copyHistoryItem(); });
  item("Clear &history", Qt::SHIFT | Qt::Key_F4, [this] { clearHistory(); });
  if (full) {
    item("Hi&ghlight colour", Qt::CTRL | Qt::SHIFT | Qt::Key_F8, [this] { chooseHighlightColour(); });
    item("&Remove colour", Qt::SHIFT | Qt::Key_F8, [this] { removeColour(); });
    item("&Quick remove", Qt::CTRL | Qt::Key_F8, [this] { quickRemove(); });
  }
  QAction *locate = bar->addAction(QStringLiteral("&Locate ( F12 )"));
  // The caption's key is the window's wherever its focus is: left to the
  // string box alone, F12 on the finds or a button reached the program's own.
  locate->setShortcut(Qt::Key_F12);
  locate->setShortcutContext(Qt::WindowShortcut);
  connect(locate, &QAction::triggered, this, &LocateWindow::runLocate);
  menuActions.append(locate);
}

void LocateWindow::loadState() {
  Host &host = Host::current();
  LocateOptions &o = search_.options;
  chkNoWildCards->setChecked(false);
  if (form_.singleText) host.setSetting(kNoWildcards, 0);
  Check1->setChecked(settingInt(kIgnoreCase, 1) != 1);
  Check2->setChecked(settingInt(kAllTexts, 0) == 1);
  Check3->setChecked(settingInt(kCollect, 0) == 1);
  Check4->setChecked(settingInt(kWholeWord, 0) == 1);
  chkHighlightFinds->setChecked(settingInt(kHighlight, 0) != 0);
  o.LocateHighlightFore = settingColour(kFore, o.LocateHighlightFore);
  o.LocateHighlightBack = settingColour(kBack, o.LocateHighlightBack);
  o.PunctuationChars = host.setting(kPunctuation).toString();

  // The grid and its companion lists as the window left them.
  const QStringList rows = crEntries(host.value(kRows).toString());
  const QStringList slots = crEntries(host.value(kTexts).toString());
  const QStringList positions = crEntries(host.value(kPositions).toString());
  const QStringList strings = crEntries(host.value(kStrings).toString());
  search_.finds.clear();
  for (qsizetype i = 0; i < rows.size() && i < slots.size() && i < positions.size() && i < strings.size(); ++i) {
    // A find's length counts positions, where a character beyond the Basic
    // Multilingual Plane is one.
    LocateFind find{LocateRow(rows[i]), slots[i].toInt(), positions[i].toInt(), StringPositions::length(strings[i]),
                    strings[i]};
    if (i < keptFindDocuments().size() && keptFindDocuments().size() == rows.size())
      std::tie(find.document, find.documentKnown) = keptFindDocuments()[i];
    search_.finds.append(find);
  }
  search_.history = crEntries(host.value(kHistory).toString());
  showFinds();
  lblFinds->setText(formatNumber(static_cast<double>(search_.finds.size()), QStringLiteral("###,###")));
  showHistory();

  const int flanking = settingInt(kFlanking, 0);
  txtFlankingChars->setText(QString::number(flanking == 0 ? 64 : flanking));
  // The active document's selection is proposed when it is short enough.
  QString proposal = host.setting(kString).toString();
  if (TextControl *doc = form_.singleText ? nullptr : docs_.document(docs_.activeSlot())) {
    const QString selected = doc->selText();
    if (!selected.isEmpty() && selected.size() <= 95) proposal = selected;
  }
  LocString->setText(proposal);
  LocString->selectAll();
  // The one-text form opens with "Locate" at hand even on an empty box,
  // which reports the last string again; emptying the box later disables it.
  cmdLocate->setEnabled(form_.singleText || !LocString->text().isEmpty());
  fontName_ = host.setting(kFontName).toString();
  fontSize_ = settingInt(kFontSize, 0);
  applyLocateFont();
  txtWordDelimiters->setText(host.setting(kDelimiters).toString());
  o.WordDelimiterChars = txtWordDelimiters->text();
  if (form_.singleText) o.PunctuationChars = o.WordDelimiterChars;
  host.setValue(QStringLiteral("CallerCode"), 40);
  showColourSample();
}

void LocateWindow::saveState() {
  Host &host = Host::current();
  host.setSetting(kString, LocString->text());
  QStringList rows, slots, positions, strings;
  keptFindDocuments().clear();
  for (const LocateFind &find : search_.finds) {
    keptFindDocuments().append({find.document, find.documentKnown});
    rows << find.row.text();
    slots << QString::number(find.slot);
    positions << QString::number(find.position);
    strings << find.text();
  }
  host.setValue(kRows, crList(rows));
  host.setValue(kTexts, crList(slots));
  host.setValue(kPositions, crList(positions));
  host.setValue(kStrings, crList(strings));
  host.setSetting(kHighlight, chkHighlightFinds->isChecked() ? 1 : 0);
  host.setSetting(kFore, qlonglong(search_.options.LocateHighlightFore));
  host.setSetting(kBack, qlonglong(search_.options.LocateHighlightBack));
  host.setSetting(kFontName, fontName_);
  host.setSetting(kFontSize, fontSize_);
  saveWindowPlacement(this, kLocatePlace);
  host.setValue(QStringLiteral("CallerCode"), 0);
}

void LocateWindow::done(int result) {
  if (search_.running() && testAttribute(Qt::WA_DeleteOnClose)) {
    // The search's loop still runs on this window: it goes once the loop
    // has come back.
    setAttribute(Qt::WA_DeleteOnClose, false);
    deleteWhenSearchEnds_ = true;
  }
  search_.abort();
  saveState();
  QDialog::done(result);
}

void LocateWindow::applyLocateFont() {
  for (QWidget *w : std::initializer_list<QWidget *>{LocString, UserHistory, igFinds, txtWordDelimiters}) {
    QFont f = w->font();
    if (!fontName_.isEmpty()) f.setFamily(fontName_);
    if (fontSize_ > 0) f.setPointSize(fontSize_);
    f.setBold(false);
    w->setFont(f);
  }
}

void LocateWindow::showColourSample() {
  lblColour->setStyleSheet(QStringLiteral("color: %1; background-color: %2")
                               .arg(colourFromValue(search_.options.LocateHighlightFore).name(),
                                    colourFromValue(search_.options.LocateHighlightBack).name()));
}

void LocateWindow::optionsFromControls() {
  LocateOptions &o = search_.options;
  o.IgnoreCase = Check1->isChecked() ? 0 : 1;
  o.SearchAllTexts = Check2->isChecked() ? 1 : 0;
  o.CollectAllFinds = Check3->isChecked() ? 1 : 0;
  o.WholeWord = Check4->isChecked() ? 1 : 0;
  o.NoWildcards = chkNoWildCards->isChecked();
  if (form_.singleText) Host::current().setSetting(kNoWildcards, o.NoWildcards ? 1 : 0);
  o.HighlightFinds = chkHighlightFinds->isChecked();
  o.PunctuationChars = Host::current().setting(kPunctuation).toString();
}

void LocateWindow::runLocate() {
  if (search_.running()) return;
  if (form_.singleText && LocString->text().isEmpty()) {
    reportEmptyBox();
    return;
  }
  // A leading "*" searches whole words and leaves the box ticked.
  if (form_.singleText && !chkNoWildCards->isChecked() && LocString->text().startsWith(u'*')) Check4->setChecked(true);
  optionsFromControls();
  const bool collecting = search_.options.CollectAllFinds == 1;
  if (collecting) cmdStop->show();
  Host::current().setValue(QStringLiteral("LocateString"), LocString->text());
  const auto outcome = search_.RunLocateSearch(LocString->text());
  if (deleteWhenSearchEnds_) {
    deleteLater();
    return;
  }
  cmdStop->hide();
  if (outcome == LocateSearch::Outcome::NotStarted || outcome == LocateSearch::Outcome::Cancelled) return;
  showFinds();
  showHistory();
  KeepSearchHistory();
  if (collecting && igFinds->RowCount() > 0) {
    igFinds->setCurRow(1);
    igFinds->setFocus();
  }
}

void LocateWindow::stop() { search_.requestStop(); }

void LocateWindow::showFinds() {
  igFinds->BeginUpdate();
  igFinds->Clear();
  for (const LocateFind &find : search_.finds) {
    const int row = igFinds->AddRow();
    igFinds->setCellValue(row, 1, find.row.value());
    igFinds->setCellAlignV(row, 1, grid::AlignVCenter);
    igFinds->setCellIndent(row, 1, kFindIndent);
  }
  igFinds->EndUpdate();
  const auto count = search_.finds.size();
  lblFinds->setText(search_.options.CollectAllFinds == 1 && count > 0
                        ? QString::number(count)
                        : formatNumber(static_cast<double>(search_.findsCount()), QStringLiteral("###,###")));
}

void LocateWindow::showHistory() {
  UserHistory->clear();
  UserHistory->addItems(search_.history);
}

void LocateWindow::KeepSearchHistory() { Host::current().setValue(kHistory, crList(search_.history)); }

void LocateWindow::exitWindow() {
  KeepSearchHistory();
  close();
}

void LocateWindow::gotoText() {
  const int row = igFinds->CurRow();
  if (!igFinds->isVisibleTo(this)) return;
  if (row >= 1 && search_.gotoFind(row - 1)) activateWindow();
}

void LocateWindow::deleteCurrentRow() {
  const int row = igFinds->CurRow();
  // The single text's count after a deletion is a plain number: an
  // emptied list says 0.
  const auto count = [this] {
    return form_.singleText ? QString::number(igFinds->RowCount())
                            : formatNumber(igFinds->RowCount(), QStringLiteral("###,###"));
  };
  if (row < 1 || row > igFinds->RowCount()) {
    if (form_.singleText && igFinds->RowCount() == 0) lblFinds->setText(count());
    return;
  }
  search_.removeFind(row - 1);
  igFinds->RemoveRow(row);
  lblFinds->setText(count());
  if (igFinds->RowCount() > 0) igFinds->setCurRow(std::min(row, igFinds->RowCount()));
}

void LocateWindow::toggleUniqueItems() {
  const bool toList = !lstUnique->isVisibleTo(this);
  igFinds->setVisible(!toList);
  for (QWidget *w : std::initializer_list<QWidget *>{lstUnique, lblUniqueTxt, lblUniqueItems}) w->setVisible(toList);
  auto *grid = static_cast<QGridLayout *>(layout());
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(grid->indexOf(igFinds), &row, &column, &rows, &columns);
  grid->setRowStretch(row, toList ? 0 : 1);
  grid->getItemPosition(grid->indexOf(lstUnique), &row, &column, &rows, &columns);
  grid->setRowStretch(row, toList ? 1 : 0);
  if (!toList) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lstUnique->clear();
  lstUnique->addItems(search_.uniqueRows());
  lblUniqueItems->setText(QString::number(lstUnique->count()));
  QApplication::restoreOverrideCursor();
}

void LocateWindow::copySelectedRows() {
  QString text;
  if (lstUnique->isVisibleTo(this)) {
    for (int i = 0; i < lstUnique->count(); ++i)
      if (lstUnique->item(i)->isSelected()) text += lstUnique->item(i)->text() + QStringLiteral("\r\n");
  } else {
    for (int row = 1; row <= igFinds->RowCount(); ++row)
      if (igFinds->CellSelected(row, 1)) text += igFinds->CellText(row, 1) + QStringLiteral("\r\n");
  }
  // Nothing chosen is no reason to throw away what the clipboard holds.
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
  docs_.tellRowsCopied();
}

void LocateWindow::clearListOfFinds() {
  if (search_.finds.isEmpty()) return;
  if (msgBox(QStringLiteral("Clear list of finds?"), mb::YesNo + mb::Question + mb::DefaultButton2) != mb::Yes) return;
  search_.ClearFindsList();
  showFinds();
}

void LocateWindow::topOfText() {
  if (TextControl *doc = docs_.document(docs_.activeSlot())) {
    doc->setSelStart(0);
    doc->setSelLength(0);
  }
}

void LocateWindow::selectAllRows() {
  for (int row = 1; row <= igFinds->RowCount(); ++row) igFinds->setCellSelected(row, 1, true);
}

void LocateWindow::chooseFont() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("QuickFontApplied"), 0);
  host.setValue(QStringLiteral("QuickFontName"), fontName_.isEmpty() ? LocString->font().family() : fontName_);
  host.setValue(QStringLiteral("QuickFontSize"), fontSize_ > 0 ? fontSize_ : LocString->font().pointSize());
  docs_.showQuickFontDialog();
  if (host.value(QStringLiteral("QuickFontApplied")).toInt() != 1) return;
  fontName_ = host.value(QStringLiteral("QuickFontName")).toString();
  fontSize_ = static_cast<int>(std::lround(host.value(QStringLiteral("QuickFontSize")).toDouble()));
  applyLocateFont();
}

void LocateWindow::reportEmptyBox() {
  // Nothing is searched; the last string is reported as not found (again).
  Host &host = Host::current();
  const QString last = host.value(QStringLiteral("LocateString"), host.setting(kString)).toString();
  ReportNoMoreMatches(last, Check1->isChecked() ? 0 : 1, Check4->isChecked() ? 1 : 0, 1,
                      search_.options.signPaddedTextCount);
  if (!last.isEmpty()) addToHistory(search_.history, last);
  showHistory();
  KeepSearchHistory();
}

void LocateWindow::chooseBackgroundThenForeground() {
  if (msgBox(QStringLiteral("Choose the background colour for text highlighting and then the foreground colour. Continue?"),
             mb::YesNo + mb::Question) != mb::Yes)
    return;
  LocateOptions &o = search_.options;
  QWidget *owner = Host::current().mainWindow();
  // Cancel, or black, keeps the colour; a new background stays when the
  // second choice is cancelled.
  const long back = PickColour(owner, true, o.LocateHighlightBack);
  if (back <= 0) return;
  o.LocateHighlightBack = back;
  Host::current().setSetting(kBack, qlonglong(back));
  showColourSample();
  const long fore = PickColour(owner, true, o.LocateHighlightFore);
  if (fore <= 0) return;
  o.LocateHighlightFore = fore;
  Host::current().setSetting(kFore, qlonglong(fore));
  showColourSample();
}

void LocateWindow::chooseHighlightColour() {
  if (form_.singleText) {
    chooseBackgroundThenForeground();
    return;
  }
  Host &host = Host::current();
  host.DialogResult = -1;
  docs_.showTextColoursDialog();
  if (host.DialogResult < 0) return;
  LocateOptions &o = search_.options;
  const int target = host.value(QStringLiteral("ColourTarget"), 0).toInt();
  if (target != 2) o.LocateHighlightFore = long(host.value(QStringLiteral("TextForeColour")).toLongLong());
  if (target != 1) o.LocateHighlightBack = long(host.value(QStringLiteral("TextBackColour")).toLongLong());
  host.setSetting(kFore, qlonglong(o.LocateHighlightFore));
  host.setSetting(kBack, qlonglong(o.LocateHighlightBack));
  showColourSample();
}

void LocateWindow::removeColour() {
  if (msgBox(QStringLiteral("Remove colouring marking from finds ?\r\n(Works across sessions with word processor.)"),
             mb::YesNo + mb::Question) != mb::Yes)
    return;
  TextControl *doc = docs_.document(docs_.activeSlot());
  if (!doc) return;
  cmdLocate->hide();
  cmdStop->show();
  cmdStop->setFocus();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool all = search_.removeHighlightColours(*doc, doc->selStart());
  QApplication::restoreOverrideCursor();
  cmdStop->hide();
  cmdLocate->show();
  msgBox(QStringLiteral("Colour marking removed.\r\n\r\n") +
             (all ? QStringLiteral("[ all instances ]") : QStringLiteral("[ only some instances ]")),
         mb::Information);
}

void LocateWindow::quickRemove() {
  if (search_.finds.isEmpty()) return;
  if (msgBox(QStringLiteral("Remove colour marking from finds?\r\n(Only works during current work session.)"),
             mb::YesNo + mb::Question) != mb::Yes)
    return;
  const int row = std::clamp(igFinds->CurRow(), 1, static_cast<int>(search_.finds.size()));
  docs_.showMaximised(search_.finds[row - 1].slot);
  search_.quickRemoveColours();
}

void LocateWindow::copyHistoryItem() {
  if (QListWidgetItem *item = UserHistory->currentItem()) {
    LocString->setText(item->text());
    LocString->setFocus();
  }
}

void LocateWindow::clearHistory() {
  if (msgBox(QStringLiteral("Clear history list now?"), mb::YesNo + mb::Question + mb::DefaultButton2) != mb::Yes)
    return;
  search_.history.clear();
  showHistory();
}

void LocateWindow::arrangeBesideFrame(int mode) {
  QWidget *frame = Host::current().mainWindow();
  if (!frame) return;
  const std::optional<TwipsRect> work = workAreaOf(frame);
  if (!work) return;
  const auto [framePlace, windowPlace] = ArrangeBesideFrame(*work, placementOf(frame), mode);
  applyPlacement(frame, framePlace);
  applyPlacement(this, windowPlace);
}

bool LocateWindow::handleStringBoxKey(int key, int shift) {
  if (shift == 0) {
    QCheckBox *box = key == vk::F3                          ? Check1
                     : key == vk::F6 && !form_.singleText ? Check2
                     : key == vk::F8                        ? Check3
                                                            : nullptr;
    if (box) {
      box->toggle();
      return true;
    }
  }
  if (key == vk::F12 || key == vk::Enter) {
    runLocate();
    return true;
  }
  // The one-text form's "&Select &all" key is the menu's here too, not the
  // box's own select-all.
  if (form_.singleText && key == 'A' && shift == shift::Ctrl) {
    selectAllRows();
    return true;
  }
  if (!form_.singleText && key == vk::F2 && shift == shift::Ctrl + shift::Shift) {
    CentreFormOnMain(this, 0);
    return true;
  }
  return false;
}

bool LocateWindow::handleGridKey(int key, int shift) {
  if (key == vk::Delete && shift == 0) {
    deleteCurrentRow();
    return true;
  }
  if (key == vk::Enter) {
    gotoText();
    return true;
  }
  // The one-text form arranges no windows.
  if (form_.singleText || (key != 'L' && key != 'R')) return false;
  // Ctrl+L and Ctrl+R reach the menu first; these dock beside the frame.
  int mode = -1;
  if (shift == shift::Ctrl + shift::Alt || shift == shift::Ctrl) mode = 1;
  if (shift == shift::Ctrl + shift::Shift) mode = 0;
  QWidget *frame = Host::current().mainWindow();
  if (mode < 0 || !frame) return false;
  if (key == 'L')
    DockFormLeftOfMain(frame, this, mode);
  else
    DockFormRightOfMain(frame, this, mode);
  return true;
}

int findsColumnWidth(int gridPixels) { return int(std::lround(pixelsToTwips(gridPixels) / 800.0 * 53)); }

bool LocateWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == igFinds && event->type() == QEvent::Resize) igFinds->setColWidth(1, findsColumnWidth(igFinds->width()));
  if (event->type() == QEvent::KeyPress) {
    const KeyCode code = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (watched == LocString && handleStringBoxKey(code.key, code.shift)) return true;
    if (watched == UserHistory) {
      if (UserHistory->currentItem() && (code.key == vk::Enter || code.key == vk::Subtract || code.key == vk::Minus)) {
        LocString->setText(UserHistory->currentItem()->text());
        return true;
      }
      if (code.key == vk::Escape) {
        KeepSearchHistory();
        return true;
      }
    }
    if ((watched == cmdLocate || watched == cmdStop) && code.key == vk::Escape) {
      search_.requestStop();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void LocateWindow::keyPressEvent(QKeyEvent *event) {
  const KeyCode code = keyCodeOf(*event);
  // Esc stops a running search first; only then does it close the window.
  if (code.key == vk::Escape && search_.running()) {
    search_.requestStop();
    return;
  }
  if (code.key == vk::F12) {
    runLocate();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace vh
