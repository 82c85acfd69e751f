#include "corpus/search/returns_grid.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSlider>
#include <QTableView>
#include <array>

#include "common/platform/system/ansi.h"
#include "common/core/control_helpers.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "corpus/frame/corpus_settings.h"
#include "common/datasets/dataset.h"
#include "corpus/search/returns_dialogs.h"

namespace vh::corpus {

namespace {

constexpr std::array<int, kReturnsColumns> kDefaultWidths{280, 110, 280, 90, 160, 160};
constexpr long kGridLineColour = 0xC00000;
constexpr int kLocationColumn = 4, kFileColumn = 5, kLabelColumn = 6;

// The hourglass for the span of one command.
class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer &) = delete;
  BusyPointer &operator=(const BusyPointer &) = delete;
};

QString withoutTrailingCrLf(QString text) {
  if (text.endsWith(kCrLf)) text.chop(2);
  return text;
}

}  // namespace

qint64 locationOffset(const QString &location) {
  const QString cell = location.trimmed();
  if (location.contains(QStringLiteral(" :"))) return cell.section(QLatin1Char(' '), 0, 0).toLongLong();
  return qint64(leadingNumber(cell));
}

qint64 locationFindNumber(const QString &location) {
  const qsizetype at = location.indexOf(QStringLiteral(": "));
  if (at < 0) return 0;
  return qint64(leadingNumber(location.mid(at + 2)));
}

qint64 nthOccurrence(const QString &text, const QString &needle, qint64 n) {
  if (needle.isEmpty() || n < 1) return -1;
  qsizetype at = -1;
  for (qint64 i = 0; i < n; ++i) {
    at = text.indexOf(needle, at + 1, Qt::CaseSensitive);
    if (at < 0) return -1;
  }
  return at;
}

// ---------------------------------------------------------------- building

ReturnsGridPanel::ReturnsGridPanel(CorpusSettings &settings, ReturnsHandOver &handOver,
                                   ReturnsGridServices services, QWidget *parent)
    : QWidget(parent), settings_(settings), handOver_(handOver), services_(std::move(services)) {
  setObjectName(QStringLiteral("ReturnsGridPanel"));
  ReturnsGrid = new Grid(this);
  ReturnsGrid->setObjectName(QStringLiteral("ReturnsGrid"));
  ZoomSlider = new QSlider(Qt::Vertical, this);
  ZoomSlider->setObjectName(QStringLiteral("ZoomSlider"));
  ZoomSlider->setRange(kMinRowHeight - 1, kMaxRowHeight);
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ReturnsGrid, 1);
  layout->addWidget(ZoomSlider);

  const int stored = int(settings_.number(returns_line::ReturnsRowHeight));
  if (stored >= kMinRowHeight && stored <= kMaxRowHeight) rowHeight_ = stored;
  ZoomSlider->setValue(rowHeight_);
  setUpGrid();

  connect(ZoomSlider, &QSlider::valueChanged, this, [this](int value) {
    setReturnsRowHeight(value);
    ApplyRowHeight();
  });
  connect(ReturnsGrid, &Grid::Click, this, [this](int row, int) {
    if (row >= 1) ShowFindInText();
  });
  connect(ReturnsGrid, &Grid::ColHeaderClick, this, [this](int) { ReturnsGrid->view()->setFocus(); });
  connect(ReturnsGrid, &Grid::KeyDown, this, &ReturnsGridPanel::onKeyDown, Qt::DirectConnection);
  connect(ReturnsGrid, &Grid::MouseDown, this, [this](int button, int, int, int) {
    if ((button & grid::RightButton) && services_.popupMenu) services_.popupMenu();
  });
}

ReturnsGridPanel::~ReturnsGridPanel() = default;

void ReturnsGridPanel::setUpGrid() {
  Grid &g = *ReturnsGrid;
  g.BeginUpdate();
  g.Clear(true);
  const QStringList &titles = returnsColumnTitles();
  for (int c = 0; c < kReturnsColumns; ++c)
    g.AddCol(QStringLiteral("no%1").arg(c + 1), titles[c], kDefaultWidths[size_t(c)]);
  g.setAllowSorting(false);
  g.setEditable(false);
  g.setMultiSelect(true);
  g.setRowMode(true);
  g.setGridLines(grid::LinesBoth);
  g.setGridLineColor(kGridLineColour);
  defaultBack_ = g.BackColor();
  defaultFont_ = g.font();
  applyGridLook();
  g.EndUpdate();
}

void ReturnsGridPanel::applyGridLook() {
  const long back = long(settings_.number(returns_grid_line::GridBackColour));
  ReturnsGrid->setBackColor(back > 0 ? back : defaultBack_);
  applyGridFont();
}

void ReturnsGridPanel::applyGridFont() {
  Grid &g = *ReturnsGrid;
  QFont font = defaultFont_;
  const QString fontName = settings_.text(returns_grid_line::GridFontName).trimmed();
  if (!fontName.isEmpty()) font.setFamily(fontName);
  const int fontSize = int(settings_.number(returns_grid_line::GridFontSize));
  if (fontSize > 0) font.setPointSize(fontSize);
  g.setFont(font);
}

void ReturnsGridPanel::setSearchStrings(const QString &string1, const QString &string2) {
  string1_ = string1;
  string2_ = string2;
}

void ReturnsGridPanel::beginFill(int rows) {
  // A reloaded table's colour and font belong to its rows only.
  applyGridLook();
  ReturnsGrid->hide();
  ReturnsGrid->BeginUpdate();
  ReturnsGrid->Clear();
  ReturnsGrid->setRowCount(rows);
}

void ReturnsGridPanel::endFill() {
  Grid &g = *ReturnsGrid;
  for (int r = 1; r <= g.RowCount(); ++r) {
    g.setCellCheckVisible(r, 1, true);
    g.setCellAlignH(r, 1, grid::AlignRight);
    g.setCellAlignH(r, 2, grid::AlignHCenter);
  }
  g.EndUpdate();
  returnCount_ = g.RowCount();
  searchDone_ = true;
  ZoomSlider->blockSignals(true);
  ZoomSlider->setValue(rowHeight_);
  ZoomSlider->blockSignals(false);
  applyColumnWidths();
  ApplyRowHeight();
  g.show();
  if (g.RowCount() > 0) {
    g.setCurRow(1);
    g.view()->setFocus();
  }
}

void ReturnsGridPanel::fillReturnsGrid(const QList<Return> &returns) {
  BusyPointer busy;
  const int rows = int(returns.size());
  beginFill(rows);
  places_.assign(size_t(rows), ReturnPlace{});
  Grid &g = *ReturnsGrid;
  for (int r = 0; r < rows; ++r) {
    const Return &ret = returns[r];
    const int row = r + 1;
    g.setCellValue(row, 1, ret.leftFlank);
    g.setCellValue(row, 2, ret.find);
    g.setCellValue(row, 3, ret.rightFlank);
    g.setCellValue(row, kLocationColumn, ret.location);
    g.setCellValue(row, kFileColumn, ret.fileName);
    g.setCellValue(row, kLabelColumn, ret.nodeLabel);
    places_[size_t(r)] = ReturnPlace{ret.node, ret.position, ret.length, ret.position2, ret.length2};
  }
  endFill();
}

void ReturnsGridPanel::fillReturnsGrid(const QList<QStringList> &rows, const QStringList &rowTickStates) {
  BusyPointer busy;
  const int count = int(rows.size());
  beginFill(count);
  places_.assign(size_t(count), ReturnPlace{});
  Grid &g = *ReturnsGrid;
  for (int r = 0; r < count; ++r) {
    for (int c = 0; c < kReturnsColumns && c < rows[r].size(); ++c) g.setCellValue(r + 1, c + 1, rows[r][c]);
    if (r < rowTickStates.size() && rowTickStates[r].trimmed() == QStringLiteral("1"))
      g.setCellCheckState(r + 1, 1, 1);
  }
  endFill();
}

void ReturnsGridPanel::setReturnsRowHeight(int height) {
  if (height >= kMinRowHeight && height <= kMaxRowHeight) rowHeight_ = height;
}

void ReturnsGridPanel::ApplyRowHeight() {
  Grid &g = *ReturnsGrid;
  const int current = g.CurRow();
  const bool hadFocus = g.view()->hasFocus();
  g.BeginUpdate();
  g.setDefaultRowHeight(rowHeight_);
  for (int r = 1; r <= g.RowCount(); ++r) g.setRowHeight(r, rowHeight_);
  g.EndUpdate();
  if (current >= 1) g.setCurRow(current);
  if (hadFocus) g.view()->setFocus();
}

void ReturnsGridPanel::applyColumnWidths() {
  for (int c = 0; c < kReturnsColumns; ++c) {
    int width = int(settings_.number(returns_grid_line::FirstColumnWidth + c));
    if (width <= 0) width = kDefaultWidths[size_t(c)];
    if (c == 0 && width < 20) width = 120;
    ReturnsGrid->setColWidth(c + 1, width);
  }
}

void ReturnsGridPanel::storeColumnWidths() {
  for (int c = 0; c < kReturnsColumns; ++c) {
    int width = ReturnsGrid->ColWidth(c + 1);
    if (c == 0 && width < 20) width = 120;
    settings_.set(returns_grid_line::FirstColumnWidth + c, width);
  }
  if (ReturnsGrid->RowCount() > 0) settings_.set(returns_line::ReturnsRowHeight, ReturnsGrid->RowHeight(1));
}

// ---------------------------------------------------------------- state

bool ReturnsGridPanel::running() const { return services_.searchRunning && services_.searchRunning(); }

bool ReturnsGridPanel::runDialog(QDialog &dialog) {
  if (services_.runDialog) return services_.runDialog(dialog);
  return dialog.exec() == QDialog::Accepted;
}

int ReturnsGridPanel::tickedCount() const {
  int count = 0;
  for (int r = 1; r <= ReturnsGrid->RowCount(); ++r)
    if (isTicked(r)) ++count;
  return count;
}

bool ReturnsGridPanel::isTicked(int row) const { return ReturnsGrid->CellCheckState(row, 1) == 1; }

void ReturnsGridPanel::setTicked(int row, bool ticked) { ReturnsGrid->setCellCheckState(row, 1, ticked ? 1 : 0); }

void ReturnsGridPanel::removeRowAt(int row) {
  if (row < 1 || row > ReturnsGrid->RowCount()) return;
  ReturnsGrid->RemoveRow(row);
  if (size_t(row) <= places_.size()) places_.erase(places_.begin() + (row - 1));
}

// ---------------------------------------------------------------- showing a find

QString ReturnsGridPanel::rowTextPath(int row) const {
  const QString name = withoutTrailingCrLf(ReturnsGrid->CellText(row, kFileColumn));
  return resolveListedPath(datasetFolder, name);
}

ShownFind ReturnsGridPanel::findOfRow(int row) const {
  ShownFind find;
  find.path = rowTextPath(row);
  find.markupShown = MarkupShown;
  const ReturnPlace place = size_t(row) <= places_.size() ? places_[size_t(row - 1)] : ReturnPlace{};
  if (place.node > 0) {
    find.node = place.node;
    find.position = place.position;
    find.length = place.length;
    find.position2 = place.position2;
    find.length2 = place.length2;
    return find;
  }
  // A reloaded or handed-over row: the run's location numbers are one less
  // than the pane position; the quick search's are the position itself.  A
  // handed-over return keeps its bare position when it is saved, so a bare
  // number read back from a file is the quick search's too.
  const QString location = ReturnsGrid->CellText(row, kLocationColumn);
  const bool quickPosition = ReturnsTransferred || !location.contains(QStringLiteral(" :"));
  find.position = locationOffset(location) + (quickPosition ? 0 : 1);
  find.length = int(string1_.size());
  return find;
}

void ReturnsGridPanel::ShowFindInText() {
  if (running()) return;
  const int row = ReturnsGrid->CurRow();
  if (row < 1 || row > ReturnsGrid->RowCount()) return;
  ShownFind find = findOfRow(row);
  if (!QFileInfo::exists(find.path)) {
    msgBox(QStringLiteral("Cannot locate this file:") + kCrLf + kCrLf + find.path, mb::Exclamation);
    return;
  }
  BusyPointer busy;
  if (services_.paneText && (MarkupShown != MarkupAtSearch || (find.node == 0 && !string2_.isEmpty()))) {
    const QString text = services_.paneText(find);
    if (MarkupShown != MarkupAtSearch) {
      // The stored offsets belong to the other display: count occurrences.
      const qint64 n = locationFindNumber(ReturnsGrid->CellText(row, kLocationColumn));
      const qint64 at = nthOccurrence(text, string1_, n);
      if (at >= 0) {
        find.position = at;
        find.length = int(string1_.size());
        find.position2 = -1;
        find.length2 = 0;
      }
    } else {
      // String 2 of a reloaded double-search return: only within the span
      // of the row's right flank, so a far occurrence is not taken for it.
      const qint64 from = find.position + find.length;
      const qint64 at = text.indexOf(string2_, from, Qt::CaseInsensitive);
      const qint64 span = ReturnsGrid->CellText(row, 3).size();
      if (at >= 0 && at - from <= span) {
        find.position2 = at;
        find.length2 = int(string2_.size());
      }
    }
  }
  if (services_.showFind && !services_.showFind(find)) return;
  OriginalSelection = find.position2 >= 0 ? Selection{find.position2, find.length2}
                                          : Selection{find.position, find.length};
}

// ---------------------------------------------------------------- commands

void ReturnsGridPanel::MarkAll() {
  Grid &g = *ReturnsGrid;
  g.hide();
  g.BeginUpdate();
  for (int r = 1; r <= g.RowCount(); ++r) setTicked(r, true);
  g.EndUpdate();
  g.show();
  g.view()->setFocus();
}

QString ReturnsGridPanel::howManySelectedText() const {
  const int count = tickedCount();
  const double share = returnCount_ > 0 ? double(count) / returnCount_ * 100.0 : 0.0;
  return formatNumber(count, QStringLiteral("###,###")) + QStringLiteral(" items (") +
         formatNumber(share, QStringLiteral(".0")) + QStringLiteral("%) checked from a total of ") +
         formatNumber(returnCount_, QStringLiteral("###,###"));
}

void ReturnsGridPanel::HowManySelected() {
  if (tickedCount() == 0) {
    msgBox(QStringLiteral("No items checked in returns list."));
    return;
  }
  handOver_.HowManySelectedText = howManySelectedText();
  frmHowManySelected dialog(handOver_, this);
  runDialog(dialog);
}

void ReturnsGridPanel::EmptyCurrentRow() {
  const int row = ReturnsGrid->CurRow();
  if (row < 1) return;
  for (int c = 1; c <= kReturnsColumns; ++c) ReturnsGrid->setCellValue(row, c, QString::fromLatin1(kEmptyRowMarker));
  if (size_t(row) <= places_.size()) places_[size_t(row - 1)] = ReturnPlace{};
}

void ReturnsGridPanel::DeleteCurrentRow() {
  if (running()) return;
  removeRowAt(ReturnsGrid->CurRow());
}

void ReturnsGridPanel::DeleteTickedRows() {
  if (running()) return;
  const int count = tickedCount();
  if (count == 0) return;
  if (settings_.number(returns_line::AlwaysConfirmDelete) == 1) {
    const int answer = msgBox(QStringLiteral("Delete [ %1 ] checked rows ?").arg(count),
                              mb::YesNo + mb::Question + mb::DefaultButton2);
    if (answer != mb::Yes) return;
  }
  Grid &g = *ReturnsGrid;
  g.BeginUpdate();
  for (int r = g.RowCount(); r >= 1; --r)
    if (isTicked(r)) removeRowAt(r);
  g.EndUpdate();
}

QString ReturnsGridPanel::currentCellText() const {
  const int row = ReturnsGrid->CurRow();
  auto cell = [&](int c) { return ReturnsGrid->CellText(row, c); };
  return kCrLf + QStringLiteral("... ") + cell(1) + cell(2) + cell(3) + QStringLiteral(" ...") + kCrLf + kCrLf +
         QStringLiteral("Location: ") + cell(kLocationColumn) + kCrLf + QStringLiteral("Work: ") + cell(kLabelColumn) +
         kCrLf + QStringLiteral("File: ") + rowTextPath(row) + kCrLf + kCrLf +
         QStringLiteral("+-+-+-+-+-+-+-+-+-+-+-+-+") + kCrLf;
}

void ReturnsGridPanel::CopyToText() {
  if (ReturnsGrid->CurRow() < 1) return;
  handOver_.CurrentCellText = currentCellText();
  frmViewCell dialog(handOver_, settings_, window(), this);
  runDialog(dialog);
}

void ReturnsGridPanel::ShowTextInWindow() {
  const int row = ReturnsGrid->CurRow();
  if (row < 1 || !services_.showTextWindow) return;
  services_.showTextWindow(string1_, locationFindNumber(ReturnsGrid->CellText(row, kLocationColumn)),
                           rowTextPath(row));
}

void ReturnsGridPanel::OriginalPosition() {
  if (!services_.paneHasText || !services_.paneHasText()) {
    msgBox(QStringLiteral("Only possible when text window has contents."));
    return;
  }
  if (services_.selectInPane) services_.selectInPane(OriginalSelection.start, OriginalSelection.length);
  if (services_.focusPane) services_.focusPane();
}

void ReturnsGridPanel::GotoString() {
  if (!services_.paneHasText || !services_.paneHasText()) {
    msgBox(QStringLiteral("Only possible when text window has contents."));
    return;
  }
  if (services_.findInPane) services_.findInPane();
}

int ReturnsGridPanel::runReturnsSearch(const QString &text, QString *deposit) {
  Grid &g = *ReturnsGrid;
  const Qt::CaseSensitivity cs = handOver_.ReturnsSearchCaseSensitive == 1 ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const bool all = handOver_.ReturnsSearchAll == 1;
  const bool tick = settings_.number(returns_line::ReturnsSearchTickFinds) == 1;
  const bool collect = deposit && handOver_.ReturnsSearchDeposit == 1;
  if (handOver_.ReturnsSearchClearTicks == 1)
    for (int r = 1; r <= g.RowCount(); ++r) setTicked(r, false);
  // Step by step the walk goes on after the current row; from the last
  // row there is nothing further, so the walk ends with its message.
  const int first = all ? 1 : std::max(g.CurRow(), 0) + 1;
  int matches = 0;
  for (int r = first; r <= g.RowCount(); ++r) {
    const QString left = g.CellText(r, 1), find = g.CellText(r, 2), right = g.CellText(r, 3);
    if (!left.contains(text, cs) && !find.contains(text, cs) && !right.contains(text, cs)) continue;
    ++matches;
    g.setCurRow(r);
    if (tick) setTicked(r, true);
    g.EnsureVisibleRow(r);
    g.view()->setFocus();
    if (collect) *deposit += left + QLatin1Char(' ') + find + QLatin1Char(' ') + right + QLatin1Char(' ') + kCrLf;
    if (!all) break;
  }
  return matches;
}

void ReturnsGridPanel::SearchInReturns() {
  if (!searchDone_) {
    msgBox(QStringLiteral("No search carried out yet."), mb::Information);
    return;
  }
  frmReturnsSearch dialog(handOver_, settings_, this);
  if (!runDialog(dialog) || handOver_.DialogAccepted != 1) return;
  const QString text = settings_.text(returns_line::ReturnsSearchString);
  QString collected;
  int matches = 0;
  {
    BusyPointer busy;
    matches = runReturnsSearch(text, &collected);
  }
  if (matches == 0) {
    msgBox(QStringLiteral("No (further) find for:") + kCrLf + kCrLf + QLatin1Char('"') + text + QLatin1Char('"') + kCrLf,
           mb::Information);
    return;
  }
  if (handOver_.ReturnsSearchDeposit != 1) return;
  if (!services_.storageAreaAvailable || !services_.storageAreaAvailable()) {
    // Nothing may be said to be kept where it cannot be.
    msgBox(QStringLiteral("[ %1 ] finds, none deposited: the storage area is not available in the Varnholt suite.")
               .arg(matches),
           mb::Information);
    return;
  }
  msgBox(QStringLiteral("[ %1 ] finds deposited in storage area.").arg(matches), mb::Information);
  if (services_.depositInStorageArea)
    services_.depositInStorageArea(kCrLf + collected + kCrLf + QStringLiteral("[ %1 ] finds for: \"").arg(matches) +
                                   text + QStringLiteral("\", returns total : ") +
                                   formatNumber(ReturnsGrid->RowCount(), QStringLiteral("###,###")) + kCrLf);
}

void ReturnsGridPanel::RestructureGrid() {
  if (running()) return;
  handOver_.DialogAccepted = 0;
  frmRestructure dialog(handOver_, settings_, this);
  runDialog(dialog);
  if (handOver_.DialogAccepted == 1 && services_.openCollocates) services_.openCollocates();
}

void ReturnsGridPanel::ToggleMarkup() {
  const int answer = msgBox(QStringLiteral("Display markup (comment codes) in texts?") + kCrLf + kCrLf +
                                QStringLiteral("Current value: ") +
                                (MarkupShown ? QStringLiteral("YES") : QStringLiteral("NO")),
                            mb::YesNo + mb::Question);
  MarkupShown = answer == mb::Yes;
}

void ReturnsGridPanel::MarkupCodes() {
  if (services_.openMarkupCodes) MarkupShown = services_.openMarkupCodes();
}

void ReturnsGridPanel::CocoaSettings() {
  if (services_.openCocoaSettings) services_.openCocoaSettings();
}

void ReturnsGridPanel::TogglePanes() {
  if (ReturnsGrid->view()->hasFocus()) {
    if (services_.focusPane) services_.focusPane();
  } else {
    ReturnsGrid->view()->setFocus();
  }
}

int ReturnsGridPanel::ChooseExport() {
  handOver_.ExportCaller = 1;
  ExportRowAccess rows{[this] { return tickedCount(); }, [this] { MarkAll(); },
                       [this] { return ReturnsGrid->RowCount(); }};
  frmRetrieveExport dialog(handOver_, std::move(rows), this);
  runDialog(dialog);
  return handOver_.DialogAccepted;
}

void ReturnsGridPanel::toggleCurrentRowTick() {
  const int row = ReturnsGrid->CurRow();
  if (row >= 1) setTicked(row, !isTicked(row));
}

void ReturnsGridPanel::onKeyDown(int &vkCode, int &shift) {
  const int key = vkCode;
  bool handled = true;
  if ((key == 'S' && shift == shift::Ctrl + shift::Shift) || (key == 'X' && shift == shift::Alt)) {
    if (services_.focusPane) services_.focusPane();
  } else if (key == vk::Space && shift == 0) {
    toggleCurrentRowTick();
  } else if (key == vk::Enter && shift == 0) {
    ShowFindInText();
    ReturnsGrid->view()->setFocus();
  } else if (key == '1' && shift == shift::Ctrl) {
    if (services_.chooseGridFont) services_.chooseGridFont();
  } else if (key == 'D' && shift == shift::Alt) {
    ToggleDesktop();
  } else if (key == 'B' && shift == shift::Alt) {
    if (services_.showBrowserSetting) services_.showBrowserSetting();
  } else {
    handled = false;
  }
  if (handled) vkCode = 0;
}

}  // namespace vh::corpus

#include "moc_returns_grid.cpp"
