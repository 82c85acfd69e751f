#include "text_tool/document/locate_window.h"
#include "text_tool/document/doc_form.h"

#include <algorithm>
#include <QAbstractListModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <cmath>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/analysis/star_search.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

bool PrepareWildcardSearch(const QString &pattern) {
  if (pattern.isEmpty()) return false;
  if (!pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?'))) return true;
  qsizetype others = 0;
  for (QChar c : pattern)
    if (c != QLatin1Char('*') && c != QLatin1Char('?')) ++others;
  if (others == 0) {
    msgBox(QStringLiteral("Search string only contains wildcards !"), mb::OkOnly | mb::Critical);
    return false;
  }
  if (pattern.count(QLatin1Char('*')) > 1) {
    msgBox(QStringLiteral("Search string contains more than one asterisk !"), mb::OkOnly | mb::Critical);
    return false;
  }
  return true;
}

namespace {

bool isWordBreak(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n') ||
         c == QLatin1Char('\f');
}

// A leading asterisk: the next word (between blanks, tabs and line breaks)
// that ends with the rest of the pattern.
StarMatch findWordEndingWith(const QString &text, qsizetype from, const QString &rest, bool ignoreCase) {
  const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
  qsizetype i = from;
  while (i < text.size()) {
    while (i < text.size() && isWordBreak(text[i])) ++i;
    qsizetype end = i;
    while (end < text.size() && !isWordBreak(text[end])) ++end;
    if (end > i && end - i > rest.size() && QStringView(text).mid(i, end - i).endsWith(rest, cs))
      return {i, end - i, text.mid(i, end - i)};
    i = end;
  }
  return {};
}

}  // namespace

QString locateRowText(const QString &text, int offset, int length, const QString &found, int context,
                      const QString &fileName, int shownOffset) {
  const int from = offset < context ? 0 : offset - context + 1;
  auto clean = [](QString s) {
    for (QChar &c : s)
      if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\f')) c = QLatin1Char(' ');
    return s;
  };
  // One string grown in place: a long run makes a row for every find.
  QString row;
  row.reserve((offset - from) + found.size() + context + fileName.size() + 20);
  row += clean(text.mid(from, offset - from));
  row += QChar(0x00AB);
  row += found;
  row += QChar(0x00BB);
  // The row's window of text is the find and twice the context and one
  // more, from the context's start on.
  const qsizetype end = std::min<qsizetype>(text.size(), qsizetype(from) + length + 2 * qsizetype(context) + 1);
  row += clean(text.mid(offset + length, std::max<qsizetype>(0, end - offset - length)));
  row += QStringLiteral("   (");
  row += fileName;
  row += QStringLiteral(" : ");
  row += QString::number(shownOffset < 0 ? offset : shownOffset);
  row += QLatin1Char(')');
  return row;
}

QString noFurtherMatchText(const QString &locateString, bool ignoreCase, int textsSearched) {
  return QStringLiteral("No (further) match for this input string :\r\n\r\n\"") + locateString +
         QStringLiteral("\"\r\n\r\nCase sensitive search?   ") + (ignoreCase ? QStringLiteral("No") : QStringLiteral("Yes")) +
         QStringLiteral("\r\n\r\nTexts searched :   ") + QString::number(textsSearched);
}

void ShowNoFurtherMatch(Workbench &wb, int textsSearched) {
  QApplication::beep();
  msgBox(noFurtherMatchText(wb.settings.text(line::LocateString), wb.settings.number(line::SearchCompare) == 1,
                            textsSearched),
         mb::OkOnly | mb::Exclamation, QString());
  wb.FocusActiveText();
}

class LocateFindsList::Model : public QAbstractListModel {
 public:
  Model(Workbench &wb, QObject *parent) : QAbstractListModel(parent), wb_(wb) {}
  int rowCount(const QModelIndex &parent) const override {
    return parent.isValid() ? 0 : int(wb_.LocateFinds.size());
  }
  QVariant data(const QModelIndex &index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= wb_.LocateFinds.size()) return {};
    Workbench::LocateFind &f = wb_.LocateFinds[index.row()];
    if (f.row.isEmpty() && f.source >= 0 && f.source < wb_.LocateSources.size()) {
      const Workbench::LocateSource &from = wb_.LocateSources[f.source];
      // The offset is the find's position in the text control.
      const int at = from.positions ? int(from.positions->index(f.offset)) : f.offset;
      f.row = locateRowText(from.text, at, int(f.found.size()), f.found, from.context, from.fileName, f.offset);
    }
    return f.row;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole) return QStringLiteral("Context");
    return QAbstractListModel::headerData(section, orientation, role);
  }
  void reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  Workbench &wb_;
};

LocateFindsList::LocateFindsList(Workbench &wb, QWidget *parent) : QTableView(parent), model_(new Model(wb, this)) {
  setModel(model_);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(true);
  setWordWrap(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  verticalHeader()->hide();
  // One row height for all: the list never lays out every row's text.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  fitRowsToFont();
}

void LocateFindsList::fitRowsToFont() { verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4); }

void LocateFindsList::resizeEvent(QResizeEvent *event) {
  QTableView::resizeEvent(event);
  setColumnWidth(0, width() * 11 / 12);
}

void LocateFindsList::changeEvent(QEvent *event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitRowsToFont();
}

void LocateFindsList::refresh() { model_->reset(); }
int LocateFindsList::count() const { return model_->rowCount({}); }
QString LocateFindsList::rowText(int row) const { return model_->data(model_->index(row), Qt::DisplayRole).toString(); }
int LocateFindsList::currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
void LocateFindsList::setCurrentRow(int row, QItemSelectionModel::SelectionFlags how) {
  selectionModel()->setCurrentIndex(model_->index(row), how);
}
QList<int> LocateFindsList::selectedRows() const {
  QList<int> rows;
  for (const QModelIndex &i : selectionModel()->selectedRows()) rows << i.row();
  std::sort(rows.begin(), rows.end());
  return rows;
}

frmLocate::frmLocate(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmLocate"));
  setWindowTitle(QStringLiteral("Locate string (Alt-N = Next when window is closed)"));
  const WorkbenchSettings &s = wb_.settings;
  auto *layout = new QVBoxLayout(this);
  auto *bar = menuBar_ = new QMenuBar(this);
  layout->setMenuBar(bar);
  layout->addWidget(new QLabel(QStringLiteral("Enter string to find ( * and ? are allowed )  -  F12 = Locate"), this));
  auto *row = new QHBoxLayout;
  LocString = objectNamed(new QLineEdit(this), "LocString");
  cmdLocate = objectNamed(new QPushButton(QStringLiteral("Locate"), this), "cmdLocate");
  // Enter belongs to the box and the list (which take it themselves), never
  // to a default button: a new run would clear the collected finds.
  cmdLocate->setAutoDefault(false);
  row->addWidget(LocString, 1);
  row->addWidget(cmdLocate);
  layout->addLayout(row);
  auto *checks = new QGridLayout;
  Check1 = objectNamed(new QCheckBox(QStringLiteral("Case-sensitive search, F3"), this), "Check1");
  Check2 = objectNamed(new QCheckBox(QStringLiteral("Search through all texts, F6"), this), "Check2");
  Check3 = objectNamed(new QCheckBox(QStringLiteral("Collect all finds in list,  F8"), this), "Check3");
  Check4 = objectNamed(new QCheckBox(QStringLiteral("String is whole word"), this), "Check4");
  checks->addWidget(Check1, 0, 0);
  checks->addWidget(Check2, 0, 1);
  checks->addWidget(Check3, 1, 0);
  checks->addWidget(Check4, 1, 1);
  layout->addLayout(checks);
  auto *punct = new QHBoxLayout;
  punct->addWidget(new QLabel(QStringLiteral("Punctuation;       Flanking chars."), this));
  txtWordDelimiters = objectNamed(new QLineEdit(s.text(line::LocateDelimiters), this), "txtWordDelimiters");
  txtFlankingChars = objectNamed(new QLineEdit(this), "txtFlankingChars");
  txtFlankingChars->setMaximumWidth(60);
  punct->addWidget(txtWordDelimiters, 1);
  punct->addWidget(txtFlankingChars);
  punct->addWidget(new QLabel(QStringLiteral("Finds"), this));
  lblFinds = objectNamed(new QLabel(this), "lblFinds");
  punct->addWidget(lblFinds);
  layout->addLayout(punct);
  lstFinds = objectNamed(new LocateFindsList(wb_, this), "lstFinds");
  auto *lists = new QHBoxLayout;
  lists->addWidget(lstFinds, 3);
  UserHistory = objectNamed(new QListWidget(this), "UserHistory");
  UserHistory->setMinimumWidth(150);
  UserHistory->installEventFilter(this);
  lists->addWidget(UserHistory, 1);
  layout->addLayout(lists, 1);
  LocString->installEventFilter(this);
  lstFinds->installEventFilter(this);
  txtWordDelimiters->installEventFilter(this);
  txtFlankingChars->installEventFilter(this);
  frameFiles = objectNamed(new QFrame(this), "frameFiles");
  frameFiles->setFrameShape(QFrame::Box);
  frameFiles->setAutoFillBackground(true);
  {
    auto *box = new QVBoxLayout(frameFiles);
    box->addWidget(new QLabel(QStringLiteral(" Files currently loaded "), frameFiles));
    lstFilesLoaded = objectNamed(new QListWidget(frameFiles), "lstFilesLoaded");
    box->addWidget(lstFilesLoaded, 1);
    cmdCloseFileWindow = objectNamed(new QPushButton(QStringLiteral("Close this &window"), frameFiles), "cmdCloseFileWindow");
    cmdCloseFileWindow->setAutoDefault(false);
    box->addWidget(cmdCloseFileWindow);
    connect(cmdCloseFileWindow, &QPushButton::clicked, frameFiles, &QWidget::hide);
  }
  frameFiles->hide();

  Check1->setChecked(s.number(line::SearchCompare) == 0);
  Check2->setChecked(s.number(line::SearchAllTexts) == 1);
  Check3->setChecked(s.number(line::LocateCollect) == 1);
  Check4->setChecked(s.number(line::LocateWholeWord) == 1);
  const int context = int(s.number(line::LocateContext));
  txtFlankingChars->setText(QString::number(context == 0 ? 64 : context));

  connect(Check1, &QCheckBox::toggled, this, [this](bool on) { wb_.settings.set(line::SearchCompare, on ? 0 : 1); });
  connect(Check2, &QCheckBox::toggled, this, [this](bool on) { wb_.settings.set(line::SearchAllTexts, on ? 1 : 0); });
  connect(Check3, &QCheckBox::toggled, this, [this](bool on) { wb_.settings.set(line::LocateCollect, on ? 1 : 0); });
  connect(Check4, &QCheckBox::toggled, this, [this](bool on) { wb_.settings.set(line::LocateWholeWord, on ? 1 : 0); });
  connect(txtWordDelimiters, &QLineEdit::textEdited, this,
          [this](const QString &t) { wb_.settings.set(line::LocateDelimiters, t); });
  connect(txtFlankingChars, &QLineEdit::textEdited, this,
          [this](const QString &t) { wb_.settings.set(line::LocateContext, int(leadingNumber(t))); });
  connect(LocString, &QLineEdit::textChanged, this, [this](const QString &t) { cmdLocate->setEnabled(!t.isEmpty()); });
  connect(cmdLocate, &QPushButton::clicked, this, [this] {
    if (running_) StopRun();
    else RunLocate();
  });
  connect(UserHistory, &QListWidget::itemDoubleClicked, this, [this] { CopyHistoryItem(); });
  connect(lstFinds, &QAbstractItemView::activated, this, [this] { GotoText(); });

  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Files loaded"), QKeySequence(Qt::Key_F5), this, [this] { ShowFilesLoaded(); });
  file->addAction(QStringLiteral("&Font"), QKeySequence(Qt::Key_F2), this, [this] { ChooseFont(); });
  file->addAction(QStringLiteral("E&xit"), QKeySequence(QStringLiteral("Ctrl+Q")), this, &QWidget::close);
  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  edit->addAction(QStringLiteral("&Goto text"), QKeySequence(QStringLiteral("Ctrl+G")), this, [this] { GotoText(); });
  edit->addAction(QStringLiteral("Te&xt statistics"), QKeySequence(QStringLiteral("Shift+F3")), this, [this] {
    // The statistics of the active text, as its own command shows them.
    if (auto *doc = qobject_cast<mdiDocForm *>(wb_.activeDocument())) doc->MenuTools_TextStats_Clack();
  });
  edit->addAction(QStringLiteral("Copy selected &rows"), QKeySequence(QStringLiteral("F9")), this,
                  [this] { CopySelectedRows(); });
  edit->addAction(QStringLiteral("Clear &list of finds"), QKeySequence(QStringLiteral("Shift+F9")), this, [this] {
    if (msgBox(QStringLiteral("Clear list of finds?"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
    wb_.LocateFinds.clear();
    wb_.LocateSources.clear();
    showFinds();
  });
  edit->addAction(QStringLiteral("&Select &all"), QKeySequence(QStringLiteral("Ctrl+A")), this, [this] { SelectAllFinds(); });
  edit->addAction(QStringLiteral("&Top of text"), QKeySequence(QStringLiteral("Ctrl+T")), this, [this] { TopOfText(); });
  QMenu *more = bar->addMenu(QStringLiteral("&More"));
  more->addAction(QStringLiteral("Resize to &right"), QKeySequence(QStringLiteral("Ctrl+R")), this,
                  [this] { ArrangeBesideMain(1); });
  more->addAction(QStringLiteral("Resize to &left"), QKeySequence(QStringLiteral("Ctrl+L")), this,
                  [this] { ArrangeBesideMain(0); });
  more->addAction(QStringLiteral("Max &height right"), QKeySequence(QStringLiteral("Ctrl+H")), this,
                  [this] { ArrangeBesideMain(3); });
  more->addAction(QStringLiteral("Max height l&eft"), QKeySequence(QStringLiteral("Ctrl+E")), this,
                  [this] { ArrangeBesideMain(2); });
  more->addAction(QStringLiteral("&Copy history item"), QKeySequence(Qt::Key_F4), this, [this] { CopyHistoryItem(); });
  more->addAction(QStringLiteral("Clear &history"), QKeySequence(Qt::SHIFT | Qt::Key_F4), this, [this] { ClearHistory(); });
  auto *locate = bar->addAction(QStringLiteral("&Locate"));
  connect(locate, &QAction::triggered, this, [this] { RunLocate(); });
  auto *f12 = new QAction(this);
  f12->setShortcut(QKeySequence(Qt::Key_F12));
  connect(f12, &QAction::triggered, this, [this] { RunLocate(); });
  addAction(f12);

  // The selection of the text (1 to 79 characters) or the last string.
  QString start = wb_.settings.text(line::LocateString);
  if (DocumentWindow *w = wb_.activeDocument()) {
    const QString sel = w->rtfRichTextBox1->selText();
    if (!sel.isEmpty() && sel.size() < 80) start = sel;
  }
  LocString->setText(start);
  LocString->selectAll();
  cmdLocate->setEnabled(!start.isEmpty());
  showFinds();
  showHistory();
  SetWindowsColours(wb_, this);
  applyFont();
  // High enough for its list; beside the main window it takes the width it
  // is given there.
  setMinimumHeight(twipsToPixels(6000));
  resize(640, 480);
  // The place it had, kept inside the work area.
  restoreWindowPlacement(this,
                         TwipsRect{int(s.number(line::LocateLeft)), int(s.number(line::LocateTop)),
                                   int(s.number(line::LocateWidth)), int(s.number(line::LocateHeight))},
                         &wb_.main());
}

void frmLocate::ShowFilesLoaded() {
  lstFilesLoaded->clear();
  for (int slot = 1; slot <= wb_.slotCount(); ++slot) {
    const DocumentWindow *w = wb_.windowOfSlot(slot);
    if (!w || wb_.DocSlots[slot].Free != 0) continue;
    lstFilesLoaded->addItem(fileNameOf(w->Caption()) +
                            (wb_.DocSlots[slot].Altered != 0 ? QStringLiteral("    * * *") : QString()));
  }
  // Centred, a little above the middle.
  const int w = std::min(width() - 40, 400), h = std::min(height() - 40, 300);
  frameFiles->setGeometry((width() - w) / 2, std::max(0, (height() - h) / 2 - twipsToPixels(120)), w, h);
  frameFiles->show();
  frameFiles->raise();
}

void frmLocate::SelectAllFinds() {
  lstFinds->setUpdatesEnabled(false);
  lstFinds->selectAll();
  lstFinds->setUpdatesEnabled(true);
  if (lstFinds->count() > 0) lstFinds->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void frmLocate::TopOfText() {
  if (DocumentWindow *w = wb_.activeDocument()) {
    w->rtfRichTextBox1->setSelStart(0);
    w->rtfRichTextBox1->setSelLength(0);
  }
}

void frmLocate::ArrangeBesideMain(int where) {
  QWidget *main = &wb_.main();
  const std::optional<TwipsRect> area = workAreaOf(this, main);
  if (!area) return;
  constexpr int kWidth = 6480;
  TwipsRect m = placementOf(main);
  TwipsRect own{0, area->top, kWidth, area->height};
  m.top = area->top;
  m.height = area->height;
  switch (where) {
    case 0:
      m.left = area->left + kWidth;
      m.width = area->width - kWidth;
      own.left = area->left;
      break;
    case 1:
      m.left = area->left;
      m.width = area->width - kWidth;
      own.left = area->left + area->width - kWidth;
      break;
    case 2: own.left = m.left - kWidth; break;
    default: own.left = m.left + m.width; break;
  }
  applyPlacement(main, m);
  applyPlacement(this, own);
}

void frmLocate::RemoveSelectedFinds() {
  QList<int> rows = lstFinds->selectedRows();
  if (rows.isEmpty()) return;
  std::sort(rows.begin(), rows.end(), std::greater<>());
  for (int row : rows)
    if (row >= 0 && row < wb_.LocateFinds.size()) wb_.LocateFinds.removeAt(row);
  showFinds();
  if (lstFinds->count() > 0) lstFinds->setCurrentRow(0);
}

frmLocate *frmLocate::showFor(Workbench &wb, QWidget *parent) {
  static QPointer<frmLocate> window;
  if (!window) window = new frmLocate(wb, parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

void frmLocate::showFinds() {
  lstFinds->refresh();
  lblFinds->setText(formatNumber(double(lstFinds->count()), QStringLiteral("###,###,##0")));
}

void frmLocate::showHistory() {
  UserHistory->clear();
  UserHistory->addItems(wb_.SearchHistory);
}

void frmLocate::CopyHistoryItem() {
  if (QListWidgetItem *item = UserHistory->currentItem()) {
    LocString->setText(item->text());
    LocString->setFocus();
  }
}

void frmLocate::ClearHistory() {
  if (msgBox(QStringLiteral("Clear history list now?"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
  wb_.SearchHistory.clear();
  showHistory();
}

void frmLocate::applyFont() {
  const QString name = wb_.settings.text(line::LocateFontName);
  const int size = int(wb_.settings.number(line::LocateFontSize));
  if (name.isEmpty() && size <= 0) return;
  for (QWidget *w : std::initializer_list<QWidget *>{LocString, UserHistory, lstFinds, txtWordDelimiters}) {
    QFont f = w->font();
    if (!name.isEmpty()) f.setFamily(name);
    if (size > 0) f.setPointSize(size);
    w->setFont(f);
  }
}

void frmLocate::ChooseFont() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("QuickFontApplied"), 0);
  host.setValue(QStringLiteral("QuickFontName"), LocString->font().family());
  host.setValue(QStringLiteral("QuickFontSize"), LocString->font().pointSize());
  host.showQuickFontDialog();
  if (host.value(QStringLiteral("QuickFontApplied")).toInt() != 1) return;
  wb_.settings.set(line::LocateFontName, host.value(QStringLiteral("QuickFontName")).toString());
  wb_.settings.set(line::LocateFontSize, int(std::lround(host.value(QStringLiteral("QuickFontSize")).toDouble())));
  applyFont();
}

bool frmLocate::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit *>(watched)) {
    // The menu's keys work from the boxes as well: a box would take Ctrl+A
    // and Ctrl+E as its own (select all, end of line), and the box for the
    // string holds the focus.
    const auto *key = static_cast<QKeyEvent *>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QAction *action : menuBar_->findChildren<QAction *>())
      if (action->isEnabled() && action->shortcut() == pressed) {
        event->ignore();
        return true;
      }
  }
  if (event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == UserHistory && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                   key->text() == QLatin1String("-"))) {
      CopyHistoryItem();
      return true;
    }
    if (watched == LocString) {
      // F3, F6 and F8 switch the three check boxes; Ctrl+Shift+F2 centres
      // the window on the main window.
      const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
      QCheckBox *box = mods != Qt::NoModifier ? nullptr
                       : key->key() == Qt::Key_F3 ? Check1
                       : key->key() == Qt::Key_F6 ? Check2
                       : key->key() == Qt::Key_F8 ? Check3
                                                  : nullptr;
      if (box) {
        box->toggle();
        return true;
      }
      if (key->key() == Qt::Key_F2 && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        CentreFormOnMain(this, 0);
        return true;
      }
      // Enter runs the search once, taken here before the dialog would
      // press its default button as well.
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        RunLocate();
        return true;
      }
    }
    if (watched == lstFinds) {
      const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
      if (key->key() == Qt::Key_Delete && mods == Qt::NoModifier) {
        RemoveSelectedFinds();
        return true;
      }
      // Docked beside the main window: with Alt filling the room, with Shift
      // keeping the width.
      const bool alt = mods == (Qt::ControlModifier | Qt::AltModifier), shift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
      if ((alt || shift) && (key->key() == Qt::Key_L || key->key() == Qt::Key_R)) {
        if (key->key() == Qt::Key_L) DockFormLeftOfMain(&wb_.main(), this, alt ? 1 : 0);
        else DockFormRightOfMain(&wb_.main(), this, alt ? 1 : 0);
        return true;
      }
    }
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
      // Escape stops a run; without one it closes the window.
      if (running_) StopRun();
      else close();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmLocate::RunLocate() {
  if (running_) return;
  const QString pattern = LocString->text();
  if (!PrepareWildcardSearch(pattern)) return;
  wb_.settings.set(line::LocateString, pattern);
  const bool collect = Check3->isChecked();
  const bool ignoreCase = !Check1->isChecked();
  const bool wildcard = pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('?'));
  // A leading asterisk searches whole words, and whole words stay on for
  // the runs after it; the box shows so.
  if (pattern.startsWith(QLatin1Char('*'))) Check4->setChecked(true);
  const bool wholeWord = Check4->isChecked();
  const bool leadingStar = pattern.startsWith(QLatin1Char('*')) && !pattern.mid(1).contains(QLatin1Char('?'));
  // A leading "?" stands for a character of a word, never for a blank or a
  // line break; the search of that kind tests its own word ends.
  const bool leadingQuestion = pattern.startsWith(QLatin1Char('?'));
  const QString delimiters = txtWordDelimiters->text();
  const int context = std::max(1, int(leadingNumber(txtFlankingChars->text())));
  wb_.LocateFinds.clear();
  wb_.LocateSources.clear();
  lstFinds->refresh();
  DocumentWindow *startWindow = wb_.activeDocument();
  if (!startWindow) return;
  const int startSlot = startWindow->Tag;
  const QPointer<TextControl> startBox = startWindow->rtfRichTextBox1;
  const int keptStart = startBox->selStart(), keptLength = startBox->selLength();
  int finds = 0, visited = 0;
  bool done = false, stopped = false;
  running_ = true;
  breakKey_ = -1;
  if (collect) cmdLocate->setText(QStringLiteral("Esc = Stop"));
  QElapsedTimer sinceYield;
  sinceYield.start();
  unsigned attempts = 0;
  for (int slot = startSlot; !done;) {
    DocumentWindow *w = wb_.windowOfSlot(slot);
    if (w && wb_.DocSlots[slot].Free == 0) {
      ++visited;
      // A text closed while the run yields is not searched further.
      QPointer<TextControl> box = w->rtfRichTextBox1;
      const QString text = box->text();
      const QString fileName = fileNameOf(w->Caption());
      int source = -1;  // the text as searched, kept for the rows once one is found
      // The search runs over the text's indices; the control counts a
      // character outside the Basic Multilingual Plane as one position.
      const StringPositions positions(text);
      const bool paired = positions.position(text.size()) != text.size();
      // Without collecting, a find selected at the caret (the last press's)
      // is passed over, so that each press goes on to the next one.
      qsizetype at = slot != startSlot ? 0 : positions.index(keptStart + (!collect && keptLength > 0 ? 1 : 0));
      while (at < text.size()) {
        // The window stays responsive, and Escape can stop the run; the
        // clock is read every few finds, as a find takes far less time
        // than a reading of it.
        if ((++attempts & 15) == 0 && sinceYield.elapsed() >= yieldEveryMs) {
          QApplication::processEvents();
          sinceYield.restart();
        }
        // Escape ends the scan of this text; a run through all texts goes
        // on with the next one.
        if (!box) break;
        if (breakKey_ == 27) {
          QApplication::beep();
          breakKey_ = -1;
          stopped = true;
          break;
        }
        qsizetype start = -1, length = 0;
        if (leadingStar) {
          const StarMatch m = findWordEndingWith(text, at, pattern.mid(1), ignoreCase);
          start = m.start;
          length = m.length;
        } else if (wildcard) {
          const StarMatch m = findStarPattern(text, at, pattern, ignoreCase, wholeWord || leadingQuestion);
          start = m.start;
          length = m.length;
        } else {
          start = ignoreCase ? text.indexOf(pattern, at, Qt::CaseInsensitive) : findCaseForCase(text, at, pattern);
          length = pattern.size();
        }
        if (start < 0) break;
        // A whole word stands between delimiters, with or without wildcards
        // inside it.
        if (!leadingStar && !leadingQuestion && Check4->isChecked() &&
            !isWholeWordAt(text, start, length, delimiters)) {
          at = start + 1;
          continue;
        }
        ++finds;
        const int position = positions.position(start);
        if (!collect) {
          selectFind(box, position, positions.position(start + length) - position);
          done = true;
          break;
        }
        // A collecting run gives the caret back where it was at its end, so
        // its finds are not selected one by one on the way.
        // A plain string found case for case is the string itself.
        const QString found = !wildcard && !ignoreCase ? pattern : text.mid(start, length);
        if (source < 0) {
          source = int(wb_.LocateSources.size());
          wb_.LocateSources.append(
              {text, fileName, context, w, paired ? std::make_shared<const StringPositions>(positions) : nullptr});
        }
        wb_.LocateFinds.append({QString(), slot, position, found, source});
        at = start + std::max<qsizetype>(1, length);
      }
    }
    // A window being closed ends the whole run, not only this text's scan.
    if (done || closeAfterRun_ || !Check2->isChecked()) break;
    slot = slot % wb_.slotCount() + 1;
    if (slot == startSlot) break;
  }
  running_ = false;
  breakKey_ = -1;
  cmdLocate->setText(QStringLiteral("Locate"));
  if (wb_.SearchHistory.size() <= 23 && !wb_.SearchHistory.contains(pattern)) {
    wb_.SearchHistory.append(pattern);
    showHistory();
  }
  if (finds == 0 && !stopped) ShowNoFurtherMatch(wb_, visited);
  if (collect) {
    if (startBox) {
      startBox->setSelStart(keptStart);
      startBox->setSelLength(keptLength);
    }
    showFinds();
    if (lstFinds->count() > 0) {
      lstFinds->setCurrentRow(0);
      lstFinds->setFocus();
    }
  } else {
    lblFinds->setText(QString::number(finds));
  }
  if (closeAfterRun_) {
    closeAfterRun_ = false;
    close();
  }
}

void frmLocate::GotoText() {
  const int row = lstFinds->currentRow();
  if (row < 0 || row >= wb_.LocateFinds.size()) return;
  const Workbench::LocateFind &f = wb_.LocateFinds[row];
  DocumentWindow *w = wb_.windowOfSlot(f.slot);
  if (!w) return;
  // A find in a text closed since is not looked for in the text that took
  // its slot.
  if (f.source >= 0 && f.source < wb_.LocateSources.size() && wb_.LocateSources[f.source].window != w) return;
  wb_.main().showDocument(w);
  // A text shown for the first time sets itself up first.
  QApplication::processEvents();
  selectFind(w->rtfRichTextBox1, f.offset, StringPositions::length(f.found));
  if (QTextEdit *e = w->rtfRichTextBox1->editor()) e->ensureCursorVisible();
  activateWindow();
}

void frmLocate::selectFind(TextControl *box, int start, int length) {
  box->setSelStart(start);
  box->setSelLength(length);
  if (!box->selectionShownWhileInactive()) {
    box->setSelectionShownWhileInactive(true);
    showingSelection_.append(box);
  }
}

void frmLocate::CopySelectedRows() {
  QString all;
  for (int row : lstFinds->selectedRows()) all += lstFinds->rowText(row) + QStringLiteral("\r\n\r\n");
  if (all.isEmpty()) return;
  QApplication::clipboard()->setText(all);
  ShowPasteHint();
}

void frmLocate::reject() {
  if (running_) {
    StopRun();
    return;
  }
  // Escape from a check box or a button closes the window as its close box
  // does: a dialog's own rejection closes it without the close event.
  keepOnClosing();
  QDialog::reject();
}

void frmLocate::closeEvent(QCloseEvent *event) {
  if (running_) {
    StopRun();
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  keepOnClosing();
  QDialog::closeEvent(event);
}

void frmLocate::keepOnClosing() {
  for (const QPointer<TextControl> &box : showingSelection_)
    if (box) box->setSelectionShownWhileInactive(false);
  showingSelection_.clear();
  wb_.settings.set(line::LocateString, LocString->text());
  const TwipsRect place = placementOf(this);
  wb_.settings.set(line::LocateTop, place.top);
  wb_.settings.set(line::LocateLeft, place.left);
  wb_.settings.set(line::LocateWidth, place.width);
  wb_.settings.set(line::LocateHeight, place.height);
}

}  // namespace vh::workbench

#include "moc_locate_window.cpp"
