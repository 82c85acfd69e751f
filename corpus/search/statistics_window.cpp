#include "corpus/search/statistics_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSplitter>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/platform/documents/xlsx_writer.h"
#include "corpus/frame/ask_excel_window.h"
#include "corpus/frame/command_bar.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/column_widths.h"
#include "common/platform/widgets/item_grid_lines.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/secondary_window_place.h"
#include "corpus/frame/window_keys.h"
#include "corpus/search/quick_returns.h"
#include "corpus/search/quick_search_window.h"
#include "corpus/search/returns_grid.h"
#include "corpus/search/search_helpers.h"
#include "corpus/search/search_menus.h"

namespace vh::corpus {

namespace {

constexpr int kFigureRole = Qt::UserRole;      // a cell's number, for sorting
constexpr int kEntryRole = Qt::UserRole + 1;   // the hand-over entry of a row
constexpr int kMinWidthTwips = 9360, kMinHeightTwips = 7000;
constexpr int kStatsExcelSelectedRows = 512;

void runStatsCommand(const char *id) { CorpusCommands::shared().run(QString::fromLatin1(id)); }

// Rows sort by the numbers of their figure columns and by the text of the
// label: a text sort would put 10,000 returns among the four-digit counts.
class StatsItem : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem &other) const override {
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    const QVariant a = data(column, kFigureRole), b = other.data(column, kFigureRole);
    if (a.isValid() || b.isValid()) {
      if (!a.isValid()) return true;
      if (!b.isValid()) return false;
      return a.toDouble() < b.toDouble();
    }
    return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
  }
};

void setFigure(QTreeWidgetItem *item, int column, std::optional<double> value, const QString &text) {
  item->setText(column, text);
  item->setData(column, kFigureRole, value ? QVariant(*value) : QVariant());
}

QPushButton *statsButton(QWidget *parent, const char *name, const QString &caption) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

// The parts of the width, but no figure cut short: a zero-padded figure
// shown as "00000..." tells nothing, so the figure columns (and every
// header) keep the width they need and the label columns give way.
void shareColumnsKeepingFigures(QTreeWidget *tree, std::vector<int> widths) {
  std::vector<int> needs = headerCaptionNeeds(tree->header());
  for (int c = 0; c < int(needs.size()); ++c) {
    bool figures = false;
    for (int r = 0; r < tree->topLevelItemCount() && !figures; ++r)
      figures = tree->topLevelItem(r)->data(c, kFigureRole).isValid();
    if (figures) needs[size_t(c)] = std::max(needs[size_t(c)], static_cast<QAbstractItemView *>(tree)->sizeHintForColumn(c));
  }
  widths = keepCaptionsWhole(widths, needs);
  for (int c = 0; c < int(widths.size()); ++c) tree->setColumnWidth(c, widths[size_t(c)]);
}

// The selection as the clipboard should hold it: its line ends as line
// ends, not the editor's paragraph separators.
QString selectedPaneText(const QTextEdit *pane) { return pane->textCursor().selection().toPlainText(); }

const char *const kBarCaptions[] = {"Your browser",    "Windows Explorer", "File manager", "Save text",
                                    "Save table",      "Save to Excel",    "Internal editor", "External editor",
                                    "Storage area",    "Settings",         "Show desktop", "Close window"};

}  // namespace

// ---------------------------------------------------------------- building

frmShowStats::frmShowStats(CorpusSettings &settings, const StatisticsHandOver &handOver, const QString &searchReport,
                           const QString &searchStringsLine, bool sentenceColumns, StatsSource source,
                           StatsWindowServices services, QWidget *parent)
    : QDialog(parent),
      settings_(settings),
      handOver_(handOver),
      searchStringsLine_(searchStringsLine),
      sentenceColumns_(sentenceColumns),
      source_(source),
      services_(std::move(services)) {
  setObjectName(QStringLiteral("frmShowStats"));
  setWindowTitle(QStringLiteral("Tip: in Advanced Search tick box \"Do word and sentence count\" in Parameters window"));
  buildControls();
  buildMenus();
  buildCommandBar();
  placeFromSettings(this, settings_, {stats_line::Left, stats_line::Top, stats_line::Width, stats_line::Height});
  setMinimumSize(twipsToPixels(kMinWidthTwips), twipsToPixels(kMinHeightTwips));
  rtfTextBox->setPlainText(QStringLiteral("\n") + QString(searchReport).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  for (int i = 0; i < kWordDividers; ++i) lstDividerValue->addItem(wordDividerAt(i)->entry);
  for (int i = 0; i < kSentenceDividers; ++i) lstDividerValueForSentences->addItem(sentenceDividerAt(i)->entry);
  wordDivider_ = *wordDividerAt(0);
  sentenceDivider_ = *sentenceDividerAt(0);
  lookUpDividers();
  lstDividerValue->setCurrentRow(std::clamp(int(settings_.number(stats_line::WordDividerIndex)), 0, kWordDividers - 1));
  lstDividerValueForSentences->setCurrentRow(
      std::clamp(int(settings_.number(stats_line::SentenceDividerIndex)), 0, kSentenceDividers - 1));
  fillTable();
  if (handOver_.inputFormStatsAvailable) fillInputForms();
  cmdWordListData->setVisible(handOver_.inputFormStatsAvailable);
  const qint64 height = settings_.number(stats_line::InputFormsRowHeight);
  ZoomSlider->setValue(height > 12 && height <= 320 ? int(height) : 18);
}

void frmShowStats::open(CorpusSettings &settings, bool sentenceColumns, StatsSource source,
                        StatsWindowServices services, QWidget *parent) {
  const QString report = Host::current().value(QStringLiteral("SearchReport")).toString();
  const QString strings = Host::current().value(QStringLiteral("SearchStringsLine")).toString();
  frmShowStats window(settings, statisticsHandOver(), report, strings, sentenceColumns, source, std::move(services),
                      parent);
  runModal(window);
}

void frmShowStats::buildControls() {
  auto *outer = new QHBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  iGridListBar = new QListWidget(this);
  iGridListBar->setObjectName(QStringLiteral("iGridListBar"));
  // The bar's column is 146 pixels wide, as in the file window's bar; its
  // frame and a scroll bar come on top.
  iGridListBar->setFixedWidth(146 + 2 * iGridListBar->frameWidth() +
                              style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, iGridListBar));
  auto *barColumn = new QVBoxLayout;
  auto *lblListBar = new QLabel(this);
  lblListBar->setObjectName(QStringLiteral("lblListBar"));
  lblListBar->setFixedWidth(iGridListBar->width());
  barColumn->addWidget(lblListBar);
  barColumn->addWidget(iGridListBar, 1);
  outer->addLayout(barColumn);

  auto *right = new QVBoxLayout;
  outer->addLayout(right, 1);
  auto *buttons = new QHBoxLayout;
  cmdSaveText = statsButton(this, "cmdSaveText", QStringLiteral("Save text"));
  cmdTextToClip = statsButton(this, "cmdTextToClip", QStringLiteral("Text to storage"));
  cmdSaveTable = statsButton(this, "cmdSaveTable", QStringLiteral("Save table"));
  cmdTableToClip = statsButton(this, "cmdTableToClip", QStringLiteral("Table to storage"));
  cmdExcel = statsButton(this, "cmdExcel", QStringLiteral("Excel"));
  cmdRworkspace = statsButton(this, "cmdRworkspace", QStringLiteral("R"));
  cmdDivider = statsButton(this, "cmdDivider", QStringLiteral("Divider"));
  cmdResetSplitter = statsButton(this, "cmdResetSplitter", QStringLiteral("Split"));
  cmdCentreOnScreen = statsButton(this, "cmdCentreOnScreen", QStringLiteral("Centre"));
  cmdQuickHelp = statsButton(this, "cmdQuickHelp", QStringLiteral("?"));
  cmdExit = statsButton(this, "cmdExit", QStringLiteral("Exit"));
  cmdWordListData = statsButton(this, "cmdWordListData", QStringLiteral("Individual &word forms"));
  auto *buttonGrid = new QGridLayout;
  const QList<QPushButton *> all = {cmdSaveText, cmdTextToClip, cmdSaveTable, cmdTableToClip, cmdExcel, cmdRworkspace,
                                    cmdDivider, cmdResetSplitter, cmdCentreOnScreen, cmdQuickHelp, cmdExit, cmdWordListData};
  for (int i = 0; i < all.size(); ++i) buttonGrid->addWidget(all[i], i / 6, i % 6);
  buttons->addLayout(buttonGrid);
  buttons->addStretch(1);
  right->addLayout(buttons);

  imgSplitH = new QSplitter(Qt::Vertical, this);
  imgSplitH->setObjectName(QStringLiteral("imgSplitH"));
  auto *frame1 = new QGroupBox(QStringLiteral("Text"), imgSplitH);
  frame1->setObjectName(QStringLiteral("Frame1"));
  auto *textLayout = new QVBoxLayout(frame1);
  rtfTextBox = new QTextEdit(frame1);
  rtfTextBox->setObjectName(QStringLiteral("rtfTextBox"));
  rtfTextBox->setAcceptRichText(false);
  textLayout->addWidget(rtfTextBox);
  auto *frame2 = new QGroupBox(QStringLiteral("Table"), imgSplitH);
  frame2->setObjectName(QStringLiteral("Frame2"));
  auto *tableLayout = new QVBoxLayout(frame2);
  ListView1 = new QTreeWidget(frame2);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setAllColumnsShowFocus(true);
  InputFormsGrid = new QTreeWidget(frame2);
  InputFormsGrid->setObjectName(QStringLiteral("InputFormsGrid"));
  InputFormsGrid->setRootIsDecorated(false);
  InputFormsGrid->setWordWrap(true);
  InputFormsGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
  InputFormsGrid->setSortingEnabled(false);
  // Dark blue lines both ways on a pale cream ground, a bold header, and
  // the grid font of the settings window.
  constexpr long kFormsGridLines = 0xC00000, kFormsGridBack = 0xF7FFFF;
  showItemGridLines(InputFormsGrid, item_lines::Both, colourFromValue(kFormsGridLines));
  QPalette formsPalette = InputFormsGrid->palette();
  formsPalette.setColor(QPalette::Base, colourFromValue(kFormsGridBack));
  InputFormsGrid->setPalette(formsPalette);
  QFont formsFont = InputFormsGrid->font();
  if (const QString name = settings_.text(returns_grid_line::GridFontName); !name.trimmed().isEmpty())
    formsFont.setFamily(name);
  if (const qint64 size = settings_.number(returns_grid_line::GridFontSize); size > 0 && size <= 400)
    formsFont.setPointSize(int(size));
  InputFormsGrid->setFont(formsFont);
  QFont formsHeader = InputFormsGrid->header()->font();
  formsHeader.setBold(true);
  InputFormsGrid->header()->setFont(formsHeader);
  InputFormsGrid->hide();
  ZoomSlider = new QSlider(Qt::Horizontal, frame2);
  ZoomSlider->setObjectName(QStringLiteral("ZoomSlider"));
  ZoomSlider->setRange(1, 320);
  ZoomSlider->hide();
  tableLayout->addWidget(ZoomSlider);
  tableLayout->addWidget(ListView1);
  tableLayout->addWidget(InputFormsGrid);
  right->addWidget(imgSplitH, 1);

  DividerFrame = new QFrame(this);
  DividerFrame->setObjectName(QStringLiteral("DividerFrame"));
  DividerFrame->setFrameShape(QFrame::Box);
  DividerFrame->setAutoFillBackground(true);
  auto *dividers = new QGridLayout(DividerFrame);
  lstDividerValue = new QListWidget(DividerFrame);
  lstDividerValue->setObjectName(QStringLiteral("lstDividerValue"));
  lstDividerValueForSentences = new QListWidget(DividerFrame);
  lstDividerValueForSentences->setObjectName(QStringLiteral("lstDividerValueForSentences"));
  cmdAccept = statsButton(DividerFrame, "cmdAccept", QStringLiteral("&Accept"));
  cmdClose = statsButton(DividerFrame, "cmdClose", QStringLiteral("C&lose"));
  dividers->addWidget(new QLabel(QStringLiteral("Returns per number of  words?"), DividerFrame), 0, 0);
  dividers->addWidget(new QLabel(QStringLiteral("Returns per number of  sentences?"), DividerFrame), 0, 1);
  dividers->addWidget(lstDividerValue, 1, 0);
  dividers->addWidget(lstDividerValueForSentences, 1, 1);
  dividers->addWidget(cmdAccept, 2, 0);
  dividers->addWidget(cmdClose, 2, 1);
  // The panel floats over the window, outside its layout: it takes the
  // size its questions and lists need, so that neither is cut short.
  DividerFrame->resize(DividerFrame->sizeHint().expandedTo(QSize(360, 260)));
  DividerFrame->hide();

  // A text pane would type Alt+L and Alt+W as letters: they are taken for
  // the window first.  Alt+X is the window's own focus key here.
  SharedWindowKeys::installOnly(this, {SharedWindowKey::DirectoryLister, SharedWindowKey::WebsiteList});
  for (QWidget *w : {static_cast<QWidget *>(ListView1), static_cast<QWidget *>(InputFormsGrid),
                     static_cast<QWidget *>(rtfTextBox), static_cast<QWidget *>(iGridListBar),
                     static_cast<QWidget *>(lstDividerValue)})
    w->installEventFilter(this);

  connect(cmdSaveText, &QPushButton::clicked, this, &frmShowStats::saveText);
  connect(cmdTextToClip, &QPushButton::clicked, this, &frmShowStats::textToStorage);
  connect(cmdSaveTable, &QPushButton::clicked, this, &frmShowStats::saveTable);
  connect(cmdTableToClip, &QPushButton::clicked, this, &frmShowStats::tableToStorage);
  connect(cmdExcel, &QPushButton::clicked, this, &frmShowStats::exportExcel);
  connect(cmdRworkspace, &QPushButton::clicked, this, &frmShowStats::toRWorkspace);
  connect(cmdDivider, &QPushButton::clicked, this, &frmShowStats::showDividerPanel);
  connect(cmdResetSplitter, &QPushButton::clicked, this, &frmShowStats::resetSplitter);
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, &frmShowStats::centreWindow);
  connect(cmdQuickHelp, &QPushButton::clicked, this, programCommand("ContextHelp"));
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdWordListData, &QPushButton::clicked, this, &frmShowStats::switchTables);
  connect(cmdAccept, &QPushButton::clicked, this, &frmShowStats::acceptDividers);
  connect(cmdClose, &QPushButton::clicked, DividerFrame, &QWidget::hide);
  connect(lstDividerValue, &QListWidget::itemDoubleClicked, this, &frmShowStats::acceptDividers);
  connect(lstDividerValueForSentences, &QListWidget::itemDoubleClicked, this, &frmShowStats::acceptDividers);
  // A tree's header takes no clicks of its own unless it sorts by itself;
  // these tables sort by their own rules when a header is clicked.
  ListView1->header()->setSectionsClickable(true);
  InputFormsGrid->header()->setSectionsClickable(true);
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, &frmShowStats::sortByColumn);
  connect(InputFormsGrid->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    // Sorting switches on at the first click and flips with each on the
    // same column.  The header's own indicator has already moved on by the
    // time the click arrives, so the order is kept here.
    formsDescending_ = formsSortColumn_ == column && !formsDescending_;
    formsSortColumn_ = column;
    InputFormsGrid->sortItems(column, formsDescending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
  });
  connect(ZoomSlider, &QSlider::valueChanged, this, [this](int value) {
    if (value <= 12 || value > 320) return;
    settings_.set(stats_line::InputFormsRowHeight, value);
    for (int i = 0; i < InputFormsGrid->topLevelItemCount(); ++i)
      for (int c = 0; c < InputFormsGrid->columnCount(); ++c)
        InputFormsGrid->topLevelItem(i)->setSizeHint(c, QSize(0, value));
  });
  // Once the slider is let go the grid has the focus again, on the row it
  // had.
  connect(ZoomSlider, &QSlider::sliderReleased, InputFormsGrid, [this] { InputFormsGrid->setFocus(); });
  connect(iGridListBar, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { runBarRow(iGridListBar->row(item)); });
}

void frmShowStats::buildMenus() {
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("menuBar"));
  layout()->setMenuBar(menuBar_);
  QList<QAction *> added;
  using Item = SearchMenuItem;
  addSearchMenu(menuBar_, this, QStringLiteral("&File"), "mnuFile",
                {Item{"mnuDirLister", QStringLiteral("&Directory lister"), "F2", programCommand("DirectoryLister")},
                 Item{"mnuStorage", QStringLiteral("&Goto storage area"), "Ctrl+G",
                      [this] { if (services_.storageArea) services_.storageArea(QString()); }},
                 Item{"mnuClose", QStringLiteral("&Close"), "", [this] { close(); }}},
                added);
  addSearchMenu(menuBar_, this, QStringLiteral("&Text (top)"), "mnuText",
                {Item{"mnuSaveText", QStringLiteral("&Save text to file"), "Ctrl+S", [this] { saveText(); }},
                 Item{"mnuTextToClip", QStringLiteral("Copy text  to clip&board"), "Ctrl+B", [this] { textToStorage(); }},
                 Item{"mnuSelectAll", QStringLiteral("Select &all    ( Ctrl-A )"), "", [this] { rtfTextBox->selectAll(); }},
                 Item{"mnuCopy", QStringLiteral("&Copy    ( Ctrl-C )"), "",
                      [this] {
                        QApplication::clipboard()->clear();
                        QApplication::clipboard()->setText(selectedPaneText(rtfTextBox));
                      }},
                 Item{"mnuCut", QStringLiteral("C&ut    ( Ctrl-X )"), "",
                      [this] {
                        QApplication::clipboard()->clear();
                        QApplication::clipboard()->setText(selectedPaneText(rtfTextBox));
                        rtfTextBox->textCursor().removeSelectedText();
                      }},
                 Item{"mnuPaste", QStringLiteral("&Paste    ( Ctrl-V )"), "",
                      [this] { rtfTextBox->insertPlainText(QApplication::clipboard()->text()); }}},
                added);
  addSearchMenu(menuBar_, this, QStringLiteral("Ta&ble (bottom)"), "mnuTable",
                {Item{"mnuSaveTable", QStringLiteral("&Save table to file"), "F12", [this] { saveTable(); }},
                 Item{"mnuTableToClip", QStringLiteral("Copy table to clip&board"), "Ctrl+F12", [this] { tableToStorage(); }},
                 Item{"mnuExcel", QStringLiteral("Copy to &Excel table"), "Ctrl+Shift+F5", [this] { exportExcel(); }},
                 Item{"mnuCheckAll", QStringLiteral("Chec&k all rows    ( Ctrl-K )"), "", [this] { checkAllRows(); }},
                 Item{"mnuUncheckAll", QStringLiteral("&Uncheck all rows    ( Ctrl-U )"), "", [this] { uncheckAllRows(); }},
                 Item{"mnuDelete", QStringLiteral("Delete &items from grid    ( Delete )"), "", [this] { deleteCheckedRows(); }},
                 Item{"mnuDirectCopy", QStringLiteral("Direct copy of c&hecked items    ( Ctrl-C )"), "", [this] { directCopy(); }},
                 Item{"mnuDivider", QStringLiteral("&Divider value"), "Ctrl+D", [this] { showDividerPanel(); }},
                 Item{"mnuRworkspace", QStringLiteral("To &R workspace"), "Ctrl+R", [this] { toRWorkspace(); }}},
                added);
  QList<Item> misc = {Item{"mnuHelp", QStringLiteral("&Help"), "F1", programCommand("HelpText")},
                 Item{"mnuContextHelp", QStringLiteral("&Context-sensitive help"), "Shift+F1", programCommand("ContextHelp")},
                 Item{"mnuEditor", QStringLiteral("Internal text &editor"), "Ctrl+E",
                      [] {
                        const QString folder = QDir::currentPath();
                        runStatsCommand("InternalEditor");
                        QDir::setCurrent(folder);
                      }}};
  misc << suiteProgramItems(QStringLiteral("Ca&lculation options"));
  misc << QList<Item>{Item{"mnuResetSplitter", QStringLiteral("&Reset division of screen"), "", [this] { resetSplitter(); }},
                 Item{"mnuCentre", QStringLiteral("Centre &window"), "", [this] { centreWindow(); }},
                 Item{"mnuWallpaper", QStringLiteral("Show wallpaper"), "F7", programCommand("ShowWallpaper")}};
  addSearchMenu(menuBar_, this, QStringLiteral("&Miscellaneous"), "mnuMisc", misc, added);
}

void frmShowStats::buildCommandBar() {
  static const QStyle::StandardPixmap icons[] = {
      QStyle::SP_DriveNetIcon,       QStyle::SP_DirOpenIcon,        QStyle::SP_DirHomeIcon,
      QStyle::SP_DialogSaveButton,   QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogListView,
      QStyle::SP_FileIcon,           QStyle::SP_FileDialogContentsView, QStyle::SP_DriveFDIcon,
      QStyle::SP_FileDialogInfoView, QStyle::SP_DesktopIcon,        QStyle::SP_DialogCloseButton};
  static_assert(std::size(icons) == std::size(kBarCaptions));
  dressCommandBar(iGridListBar, findChild<QLabel *>(QStringLiteral("lblListBar")));
  for (size_t i = 0; i < std::size(kBarCaptions); ++i)
    addCommandBarRow(iGridListBar, style()->standardIcon(icons[i]), QString::fromLatin1(kBarCaptions[i]));
  iGridListBar->setCurrentRow(0);
}

QAction *frmShowStats::menuAction(const QString &name) const { return findChild<QAction *>(name); }

void frmShowStats::lookUpDividers() {
  if (const auto d = wordDividerAt(int(settings_.number(stats_line::WordDividerIndex)))) wordDivider_ = *d;
  if (const auto d = sentenceDividerAt(int(settings_.number(stats_line::SentenceDividerIndex)))) sentenceDivider_ = *d;
}

void frmShowStats::fillTable() {
  ListView1->clear();
  QStringList headers = {QStringLiteral("File name"), QStringLiteral("Returns"), QStringLiteral("Word total"),
                         QStringLiteral("Percent"), wordDivider_.label};
  if (sentenceColumns_) headers << QStringLiteral("Sentences") << QStringLiteral("Percent") << sentenceDivider_.label;
  ListView1->setColumnCount(int(headers.size()));
  ListView1->setHeaderLabels(headers);
  for (const auto &[entry, f] : textFiguresOf(handOver_)) {
    auto *item = new StatsItem(ListView1);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    item->setText(0, f.label);
    item->setData(0, kEntryRole, entry);
    if (!f.figures) continue;
    setFigure(item, 1, f.returns, paddedFigure(f.returns, 4, 0));
    setFigure(item, 2, f.words, paddedFigure(f.words, 7, 0));
    setFigure(item, 3, f.percent(), paddedFigure(f.percent(), 2, 4));
    setFigure(item, 4, f.perWords(wordDivider_.value), paddedFigure(f.perWords(wordDivider_.value), 6, 4));
    if (sentenceColumns_) {
      setFigure(item, 5, f.sentences, paddedFigure(f.sentences, 6, 0));
      bool ok = false;
      const double percent = f.sentencePercent.trimmed().toDouble(&ok);
      setFigure(item, 6, ok ? std::optional<double>(percent) : std::nullopt,
                ok ? paddedFigure(percent, 2, 4) : QString());
      setFigure(item, 7, f.perSentences(sentenceDivider_.value),
                paddedFigure(f.perSentences(sentenceDivider_.value), 5, 4));
    }
  }
  const int w = std::max(ListView1->width(), 600);
  const QList<int> widths = sentenceColumns_ ? QList<int>{w / 30 * 11, w / 14, w / 12, w / 14, w / 10, w / 12, w / 12, w / 12}
                                             : QList<int>{w / 30 * 11, w / 14, w / 12, w / 14, w / 10};
  for (int c = 0; c < widths.size(); ++c) ListView1->setColumnWidth(c, widths[c]);
}

void frmShowStats::fillInputForms() {
  InputFormsGrid->clear();
  InputFormsGrid->setHeaderLabels({QStringLiteral("Input form"), QStringLiteral("Files with form"),
                                   QStringLiteral("Finds"), QStringLiteral("Word total"), QStringLiteral("Percent")});
  for (int i = 0; i < handOver_.inputFormsFound.size(); ++i) {
    auto *item = new StatsItem(InputFormsGrid);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    item->setText(0, handOver_.inputFormsFound[i]);
    item->setText(1, handOver_.nodesWithInputForm.value(i));
    TextFigures f;
    f.returns = handOver_.inputFormsStats.value(i).trimmed().toDouble();
    f.words = handOver_.inputFormWordTotal.value(i).trimmed().toDouble();
    setFigure(item, 2, f.returns, paddedFigure(f.returns, 4, 0));
    setFigure(item, 3, f.words, paddedFigure(f.words, 7, 0));
    setFigure(item, 4, f.percent(), paddedFigure(f.percent(), 2, 4));
  }
  if (InputFormsGrid->topLevelItemCount() > 0) InputFormsGrid->setCurrentItem(InputFormsGrid->topLevelItem(0));
}

void frmShowStats::applyColumnWidths() {
  // The columns share the table's width in fixed parts: the width the
  // layout has given the table, which its viewport learns only when shown.
  const int w = ListView1->maximumViewportSize().width();
  const QList<double> parts = sentenceColumns_ ? QList<double>{30.0 / 13, 16, 13, 13, 12, 13, 13, 10}
                                               : QList<double>{30.0 / 17, 11, 10, 10, 9};
  std::vector<int> widths;
  for (int c = 0; c < parts.size() && c < ListView1->columnCount(); ++c) widths.push_back(int(w / parts[c]));
  shareColumnsKeepingFigures(ListView1, widths);
  const int g = InputFormsGrid->maximumViewportSize().width();
  const QList<double> gridParts = {5, 18, 2.5, 2.5, 2.5};
  double sum = 0;
  for (double p : gridParts) sum += p;
  std::vector<int> gridWidths;
  for (int c = 0; c < gridParts.size() && c < InputFormsGrid->columnCount(); ++c)
    gridWidths.push_back(int(g * gridParts[c] / sum));
  shareColumnsKeepingFigures(InputFormsGrid, gridWidths);
}

void frmShowStats::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  const qint64 top = settings_.number(stats_line::SplitterTop);
  if (top > 40 && top < height() - 40) imgSplitH->setSizes({int(top), std::max(40, height() - int(top))});
}

// ---------------------------------------------------------------- the table

QTreeWidget *frmShowStats::visibleTree() const { return inputFormsShown() ? InputFormsGrid : ListView1; }

bool frmShowStats::inputFormsShown() const { return !InputFormsGrid->isHidden(); }

StatsTableText frmShowStats::visibleTable() const {
  StatsTableText t;
  const QTreeWidget *tree = visibleTree();
  t.sentenceColumns = !inputFormsShown() && sentenceColumns_;
  for (int c = 0; c < tree->columnCount(); ++c) t.headers << tree->headerItem()->text(c);
  for (int r = 0; r < tree->topLevelItemCount(); ++r) {
    const QTreeWidgetItem *item = tree->topLevelItem(r);
    QStringList cells;
    for (int c = 0; c < tree->columnCount(); ++c) cells << item->text(c);
    t.rows << cells;
    t.ticked << (item->checkState(0) == Qt::Checked);
  }
  return t;
}

void frmShowStats::sortByColumn(int column) {
  if (ListView1->topLevelItemCount() < 2) return;
  // One order for the whole table, flipped by every click on any header;
  // it starts ascending, so the first click sorts descending.
  descending_ = !descending_;
  sortColumn_ = column;
  ListView1->sortItems(column, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmShowStats::checkAllRows() {
  QTreeWidget *tree = visibleTree();
  for (int r = 0; r < tree->topLevelItemCount(); ++r) tree->topLevelItem(r)->setCheckState(0, Qt::Checked);
}

void frmShowStats::uncheckAllRows() {
  QTreeWidget *tree = visibleTree();
  int n = 0;
  for (int r = 0; r < tree->topLevelItemCount(); ++r) n += tree->topLevelItem(r)->checkState(0) == Qt::Checked;
  if (msgBox(QStringLiteral("Remove ticks form [ ") + QString::number(n) + QStringLiteral(" ] rows?"),
             mb::YesNo + mb::Question, QString(), this) != mb::Yes)
    return;
  for (int r = 0; r < tree->topLevelItemCount(); ++r) tree->topLevelItem(r)->setCheckState(0, Qt::Unchecked);
}

void frmShowStats::deleteCheckedRows() {
  QTreeWidget *tree = visibleTree();
  int n = 0;
  for (int r = 0; r < tree->topLevelItemCount(); ++r) n += tree->topLevelItem(r)->checkState(0) == Qt::Checked;
  if (n == 0) {
    msgBox(QStringLiteral("No items selected (no ticks in checkboxes on left)."), mb::Information, QString(), this);
    return;
  }
  if (msgBox(QStringLiteral("Delete [ ") + QString::number(n) + QStringLiteral(" ] rows from grid?"),
             mb::YesNo + mb::Question, QString(), this) != mb::Yes)
    return;
  for (int r = tree->topLevelItemCount() - 1; r >= 0; --r)
    if (tree->topLevelItem(r)->checkState(0) == Qt::Checked) delete tree->takeTopLevelItem(r);
}

void frmShowStats::switchTables() {
  const bool toForms = !inputFormsShown();
  ListView1->setVisible(!toForms);
  InputFormsGrid->setVisible(toForms);
  ZoomSlider->setVisible(toForms);
  (toForms ? static_cast<QWidget *>(InputFormsGrid) : ListView1)->setFocus();
}

void frmShowStats::showDividerPanel() {
  DividerFrame->move((width() - DividerFrame->width()) / 2, (height() - DividerFrame->height()) / 2);
  DividerFrame->show();
  DividerFrame->raise();
  lstDividerValue->setFocus();
}

void frmShowStats::acceptDividers() {
  settings_.set(stats_line::WordDividerIndex, lstDividerValue->currentRow());
  settings_.set(stats_line::SentenceDividerIndex, lstDividerValueForSentences->currentRow());
  DividerFrame->hide();
  lookUpDividers();
  ListView1->headerItem()->setText(4, wordDivider_.label);
  if (sentenceColumns_) ListView1->headerItem()->setText(7, sentenceDivider_.label);
  recalculated_ = true;
  // Each row keeps the figures of its own text, however the table was
  // sorted or thinned since it was filled.
  const QList<QPair<int, TextFigures>> figures = textFiguresOf(handOver_);
  QHash<int, TextFigures> byEntry;
  for (const auto &[entry, f] : figures) byEntry.insert(entry, f);
  for (int r = 0; r < ListView1->topLevelItemCount(); ++r) {
    QTreeWidgetItem *item = ListView1->topLevelItem(r);
    const auto it = byEntry.constFind(item->data(0, kEntryRole).toInt());
    if (it == byEntry.cend() || !it->figures) continue;
    const auto perWords = it->perWords(wordDivider_.value);
    setFigure(item, 4, perWords, recalculatedFigure(perWords));
    if (sentenceColumns_) {
      const auto perSentences = it->perSentences(sentenceDivider_.value);
      setFigure(item, 7, perSentences, recalculatedFigure(perSentences));
    }
  }
  applyColumnWidths();
}

// ---------------------------------------------------------------- outputs

QString frmShowStats::textReport() const {
  StatsOutputContext context;
  context.summary = rtfTextBox->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
  context.wordLabel = wordDivider_.label;
  context.sentenceLabel = sentenceDivider_.label;
  context.searchStringsLine = searchStringsLine_;
  // The report reads the statistics table whichever table is shown.
  StatsTableText table;
  table.sentenceColumns = sentenceColumns_;
  for (int r = 0; r < ListView1->topLevelItemCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < ListView1->columnCount(); ++c) cells << ListView1->topLevelItem(r)->text(c);
    table.rows << cells;
    table.ticked << (ListView1->topLevelItem(r)->checkState(0) == Qt::Checked);
  }
  return statisticsTextReport(table, context);
}

void frmShowStats::writeFile(const QString &text) {
  const QString folder = QDir::currentPath();
  const QString path = services_.chooseSaveFile ? services_.chooseSaveFile(savePath_) : QString();
  QDir::setCurrent(folder);
  if (path.isEmpty()) return;
  savePath_ = path;
  QString error;
  if (!writeWholeFile(path, keptWhole(text, false), &error)) ReportSaveDeleteFailure(path, false, error);
}

void frmShowStats::saveText() { writeFile(textReport()); }

void frmShowStats::textToStorage() {
  if (services_.storageArea) services_.storageArea(textReport());
}

namespace {

TableTextOptions tableOptionsOf(const CorpusSettings &settings) {
  TableTextOptions o;
  o.separator = int(settings.number(stats_line::TableSeparator));
  o.fieldPerLine = settings.number(stats_line::FieldPerLine) == 1;
  o.newLineAfterRow = settings.number(stats_line::NewLineAfterRow) == 1;
  o.onlyChecked = settings.number(stats_line::OnlyCheckedRows) == 1;
  return o;
}

}  // namespace

void frmShowStats::saveTable() {
  if (!frmShowStatsCopy::ask(settings_, this)) return;
  writeFile(statisticsTableText(visibleTable(), tableOptionsOf(settings_)));
}

void frmShowStats::tableToStorage() {
  if (!frmShowStatsCopy::ask(settings_, this)) return;
  if (services_.storageArea) services_.storageArea(statisticsTableText(visibleTable(), tableOptionsOf(settings_)));
}

void frmShowStats::exportExcel() {
  AskExcelState &state = askExcelState();
  if (!frmAskExcel::ask(state, settings_, excel_kind::Statistics, this)) return;
  const bool onlyTicked = settings_.number(kStatsExcelSelectedRows) == 1;
  const StatsTableText table = visibleTable();
  const bool forms = inputFormsShown();
  XlsxWriter writer(state.ExcelFilePath);
  const XlsxStyle header = spreadsheetHeaderStyle();
  XlsxStyle cell;
  cell.fontName = QStringLiteral("Arial");
  cell.fontSize = 10;
  cell.bold = true;
  for (int c = 0; c < table.headers.size(); ++c) {
    const bool wide = forms ? c == 1 : c == 0;
    writer.setColumnWidth(c, c, wide ? 60 : 10);
    writer.writeText(0, c, table.headers[c], header);
  }
  int row = 1;
  for (qsizetype r = 0; r < table.rows.size(); ++r) {
    if (onlyTicked && !table.ticked.value(r)) continue;
    for (int c = 0; c < table.rows[r].size(); ++c) {
      // The figures go in as numbers, so that the sheet sums and sorts
      // them: "0004" is 4 there, not a text.  Labels and the files of a
      // form stay texts, even when they read as numbers ("1901").
      const QString &text = table.rows[r][c];
      const bool figureColumn = forms ? c >= 2 : c >= 1;
      const auto value = figureColumn ? statisticsFigureOf(text) : std::nullopt;
      if (value)
        writer.writeNumber(row, c, *value, cell);
      else
        writer.writeText(row, c, text, cell);
    }
    ++row;
  }
  if (!forms) {
    XlsxStyle strings = cell;
    strings.fillColourIndex = 19;
    for (int c = 0; c < table.headers.size(); ++c)
      writer.writeText(row, c, c == 0 ? searchStringsLine_ : QString(), strings);
  }
  finishSpreadsheetExport(writer, row - 1, false);
}

void frmShowStats::toRWorkspace() {
  if (inputFormsShown()) {
    msgBox(QStringLiteral("Option not available for grid of individual forms."), mb::Information, QString(), this);
    return;
  }
  if (source_ == StatsSource::None) return;
  StatsOutputContext context;
  context.searchStringsLine = searchStringsLine_;
  const QString script =
      statisticsRScript(visibleTable(), context, source_ == StatsSource::AdvancedSearch, QDateTime::currentDateTime());
  if (services_.openRWorkspace) services_.openRWorkspace(script);
}

void frmShowStats::directCopy() {
  int n = 0;
  const QString text = statisticsDirectCopy(visibleTable(), &n);
  if (n == 0) {
    msgBox(QStringLiteral("No items selected (no ticks in checkboxes on left)."), mb::Information, QString(), this);
    return;
  }
  msgBox(QStringLiteral("Contents of [ ") + QString::number(n) +
             QStringLiteral(" ] rows copied to clipboard as tabbed text. These can be retrieved elsewhere, e.g. in an "
                            "Excel spreadsheet, via Ctrl-V."),
         mb::Information, QString(), this);
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
}

// ---------------------------------------------------------------- window

void frmShowStats::runBarRow(int row) {
  switch (row) {
    case 0: runStatsCommand("SetBrowser"); break;
    case 1: runStatsCommand("ExploreCurrentFolder"); break;
    case 2: runStatsCommand("RunFileManager"); break;
    case 3: saveText(); break;
    case 4: saveTable(); break;
    case 5: exportExcel(); break;
    case 6: runStatsCommand("InternalEditor"); break;
    case 7: runStatsCommand("RunTextEditor"); break;
    case 8:
      if (services_.storageArea) services_.storageArea(QString());
      break;
    case 9: runStatsCommand("Settings"); break;
    case 10: ToggleDesktop(); break;
    case 11: close(); break;
    default: break;
  }
}

void frmShowStats::nextFocus() {
  switch (focusCycle_) {
    case 0:
      rtfTextBox->setFocus();
      focusCycle_ = 1;
      break;
    case 1:
      visibleTree()->setFocus();
      focusCycle_ = 2;
      break;
    default:
      if (iGridListBar->isVisible()) iGridListBar->setFocus();
      focusCycle_ = 0;
      break;
  }
}

void frmShowStats::centreWindow() {
  if (services_.centreOn) return centreWindowOn(this, services_.centreOn);
  // Opened from the main window, the figures are the quick search's: the
  // window centres on the place that search window keeps.
  const auto px = [this](int line) { return twipsToPixels(int(settings_.number(line))); };
  const QRect place(px(quick_line::WindowLeft), px(quick_line::WindowTop), px(quick_line::WindowWidth),
                    px(quick_line::WindowHeight));
  // A search window never opened has no place to centre on.
  if (place.isEmpty()) return centreWindowOn(this, static_cast<QWidget *>(nullptr));
  centreWindowOn(this, place);
}

void frmShowStats::resetSplitter() {
  const int h = imgSplitH->height();
  imgSplitH->setSizes({h / 2, h - h / 2});
}

bool frmShowStats::takeTableKey(QTreeWidget *table, const KeyCode &key) {
  if (key.key == vk::Delete && key.shift == 0) return deleteCheckedRows(), true;
  if (key.key == 'C' && key.shift == shift::Ctrl) return directCopy(), true;
  if (key.key == 'K' && key.shift == shift::Ctrl) return checkAllRows(), true;
  if (key.key == 'U' && key.shift == shift::Ctrl) return uncheckAllRows(), true;
  if (key.key == 'B' && key.shift == shift::Alt) return runStatsCommand("SetBrowser"), true;
  if (table == InputFormsGrid && key.key == vk::Space && key.shift == 0) {
    if (QTreeWidgetItem *item = InputFormsGrid->currentItem())
      item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    return true;
  }
  return false;
}

bool frmShowStats::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Resize && (watched == ListView1 || watched == InputFormsGrid)) applyColumnWidths();
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
    return QDialog::eventFilter(watched, event);
  const KeyCode key = keyCodeOf(*static_cast<QKeyEvent *>(event));
  const bool override = event->type() == QEvent::ShortcutOverride;
  const bool focusKey = (key.key == 'S' && key.shift == shift::Ctrl + shift::Alt) || (key.key == 'X' && key.shift == shift::Alt);
  bool taken = false;
  if (focusKey) {
    taken = true;
    if (!override) nextFocus();
  } else if (watched == ListView1 || watched == InputFormsGrid) {
    auto *tree = static_cast<QTreeWidget *>(watched);
    // The table's own keys come before the menus' (Ctrl+K ticks here).
    static const QList<QPair<int, int>> own = {{vk::Delete, 0},      {'C', shift::Ctrl}, {'K', shift::Ctrl},
                                               {'U', shift::Ctrl},   {'B', shift::Alt},  {vk::Space, 0}};
    if (own.contains({key.key, key.shift}) && (key.key != vk::Space || tree == InputFormsGrid))
      taken = override ? true : takeTableKey(tree, key);
  } else if (watched == rtfTextBox) {
    if (key.key == 'B' && key.shift == shift::Alt) {
      taken = true;
      if (!override) runStatsCommand("SetBrowser");
    } else if (key.key == 'D' && key.shift == shift::Alt) {
      taken = true;
      if (!override) ToggleDesktop();
    }
  } else if (watched == iGridListBar) {
    if ((key.key == vk::Space || key.key == vk::Enter) && key.shift == 0) {
      taken = true;
      if (!override) runBarRow(iGridListBar->currentRow());
    }
  } else if (watched == lstDividerValue) {
    if (key.key == vk::Enter && key.shift == 0) {
      taken = true;
      if (!override) acceptDividers();
    }
  }
  if (!taken) return QDialog::eventFilter(watched, event);
  event->accept();
  return !override;
}

void frmShowStats::keyPressEvent(QKeyEvent *event) {
  const KeyCode code = keyCodeOf(*event);
  if (code.key == vk::Escape && code.shift == 0) {
    close();
    return;
  }
  if ((code.key == 'S' && code.shift == shift::Ctrl + shift::Alt) || (code.key == 'X' && code.shift == shift::Alt)) {
    nextFocus();
    return;
  }
  if (handleSharedWindowKey(this, code, false)) return;
  QDialog::keyPressEvent(event);
}

void frmShowStats::closeEvent(QCloseEvent *event) {
  keepPlaceInSettings(this, settings_, {stats_line::Left, stats_line::Top, stats_line::Width, stats_line::Height});
  if (!imgSplitH->sizes().isEmpty()) settings_.set(stats_line::SplitterTop, imgSplitH->sizes().first());
  statisticsHandOver().inputFormStatsAvailable = false;
  QDialog::closeEvent(event);
}

// ---------------------------------------------------------------- frmShowStatsCopy

frmShowStatsCopy::frmShowStatsCopy(CorpusSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmShowStatsCopy"));
  setWindowTitle(QStringLiteral("Save table"));
  auto *frame = new QGroupBox(QStringLiteral(" Options for saving table to disk/clipboard "), this);
  chkOnlySelected = new QCheckBox(QStringLiteral("Only save selected rows"), frame);
  chkNewLineAfterRow = new QCheckBox(QStringLiteral("Add new line after each row"), frame);
  chkFieldPerLine = new QCheckBox(QStringLiteral("Each field on a new line"), frame);
  optTab = new QRadioButton(QStringLiteral("Tabulator"), frame);
  optComma = new QRadioButton(QStringLiteral("Comma"), frame);
  optSemicolon = new QRadioButton(QStringLiteral("Semi-colon"), frame);
  cmdProceed = statsButton(this, "cmdProceed", QStringLiteral("&Proceed to save"));
  cmdCancel = statsButton(this, "cmdCancel", QStringLiteral("&Cancel"));
  chkOnlySelected->setObjectName(QStringLiteral("chkOnlySelected"));
  chkNewLineAfterRow->setObjectName(QStringLiteral("chkNewLineAfterRow"));
  chkFieldPerLine->setObjectName(QStringLiteral("chkFieldPerLine"));
  auto *inner = new QVBoxLayout(frame);
  for (QWidget *w : {static_cast<QWidget *>(chkOnlySelected), static_cast<QWidget *>(chkNewLineAfterRow),
                     static_cast<QWidget *>(chkFieldPerLine)})
    inner->addWidget(w);
  inner->addWidget(new QLabel(QStringLiteral("If fields of row are on one line, separate fields by:"), frame));
  for (QRadioButton *b : {optTab, optComma, optSemicolon}) inner->addWidget(b);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);

  chkOnlySelected->setChecked(settings_.number(stats_line::OnlyCheckedRows) == 1);
  chkNewLineAfterRow->setChecked(settings_.number(stats_line::NewLineAfterRow) == 1);
  chkFieldPerLine->setChecked(settings_.number(stats_line::FieldPerLine) == 1);
  const qint64 separator = settings_.number(stats_line::TableSeparator);
  (separator == 6 ? optComma : separator == 7 ? optSemicolon : optTab)->setChecked(true);
  connect(cmdProceed, &QPushButton::clicked, this, &frmShowStatsCopy::proceed);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmShowStatsCopy::ask(CorpusSettings &settings, QWidget *parent) {
  frmShowStatsCopy window(settings, parent);
  runModal(window);
  return window.accepted();
}

void frmShowStatsCopy::proceed() {
  settings_.set(stats_line::OnlyCheckedRows, chkOnlySelected->isChecked() ? 1 : 0);
  settings_.set(stats_line::NewLineAfterRow, chkNewLineAfterRow->isChecked() ? 1 : 0);
  settings_.set(stats_line::FieldPerLine, chkFieldPerLine->isChecked() ? 1 : 0);
  settings_.set(stats_line::TableSeparator, optTab->isChecked() ? 5 : optComma->isChecked() ? 6 : 7);
  accepted_ = true;
  accept();
}

void frmShowStatsCopy::keyPressEvent(QKeyEvent *event) {
  if (!searchWindowKey(this, *event)) QDialog::keyPressEvent(event);
}

}  // namespace vh::corpus

#include "moc_statistics_window.cpp"
