#include "corpus/word_lists/cluster_window.h"
#include "corpus/word_lists/context_window.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>
#include <optional>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/find_string_in_list.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/secondary_window_place.h"
#include "corpus/frame/sibling_programs.h"
#include "corpus/frame/window_keys.h"
#include "corpus/search/quick_returns.h"
#include "corpus/search/search_wiring.h"
#include "corpus/word_lists/list_window_helpers.h"

namespace vh::corpus {

namespace {
const QString kClusterWindowCrLf = QStringLiteral("\r\n");
constexpr int kClusterSheetMode = 55;

QPushButton *clusterButton(QWidget *parent, const char *name, const QString &caption) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

QLabel *namedLabel(QWidget *parent, const char *name) {
  auto *l = new QLabel(parent);
  l->setObjectName(QLatin1String(name));
  return l;
}
}  // namespace

ClusterPaths &clusterPaths() {
  static ClusterPaths paths;
  return paths;
}

QString clusterRowsCaption(qsizetype rows) { return QStringLiteral("Rows in list: ") + clusterCountText(rows); }

void openClusterInContext(CorpusMainWindow &window, const ClusterPlace &place, const QString &cluster,
                          QWidget *parent) {
  // The row keeps the text's full path, so a list loaded from a file opens
  // its text even when the path names no node of the open dataset.
  if (!place.valid()) return;
  frmClusterContext::open(window, ContextRequest{place.path, place.position, int(place.length), cluster}, parent);
}

// --- The two list models -----------------------------------------------------------

class ClusterRowsModel : public QAbstractListModel {
 public:
  ClusterRowsModel(ClusterRows &rows, QObject *parent) : QAbstractListModel(parent), rows_(rows) {}
  void reset() {
    beginResetModel();
    endResetModel();
  }
  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex &index, int role) const override {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    if (role == Qt::DisplayRole) return rows_.rowText(index.row());
    if (role == Qt::CheckStateRole) return rows_.checked(index.row()) ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  bool setData(const QModelIndex &index, const QVariant &value, int role) override {
    if (role != Qt::CheckStateRole || !index.isValid()) return false;
    rows_.setChecked(index.row(), value.toInt() == Qt::Checked);
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    return true;
  }
  Qt::ItemFlags flags(const QModelIndex &index) const override {
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (section != 0 || o != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return QStringLiteral("Cluster and context");
  }

 private:
  ClusterRows &rows_;
};

class ClusterFrequencyModel : public QAbstractTableModel {
 public:
  ClusterFrequencyModel(const ClusterRows &rows, QObject *parent) : QAbstractTableModel(parent), rows_(rows) {}
  void setRows(QList<ClusterFrequencyRow> rows) {
    beginResetModel();
    freq_ = std::move(rows);
    checked_.assign(size_t(freq_.size()), false);
    endResetModel();
  }
  void clear() { setRows({}); }
  // The cluster rows were turned round: each frequency keeps the row it
  // took its spelling from, now at the other end of the list.
  void mirrorRows(qsizetype total) {
    for (ClusterFrequencyRow &f : freq_) f.firstRow = total - 1 - f.firstRow;
    if (!freq_.isEmpty()) Q_EMIT dataChanged(index(0, 0), index(int(freq_.size()) - 1, 1));
  }
  const QList<ClusterFrequencyRow> &frequencies() const { return freq_; }
  QString cluster(int r) const { return rows_.clusterText(freq_[r].firstRow); }
  bool checked(int r) const { return checked_[size_t(r)]; }
  void setAllChecked(bool on) {
    std::fill(checked_.begin(), checked_.end(), on);
    if (!freq_.isEmpty()) Q_EMIT dataChanged(index(0, 0), index(int(freq_.size()) - 1, 0), {Qt::CheckStateRole});
  }
  void sortBy(int column, bool descending) {
    beginResetModel();
    QList<std::pair<ClusterFrequencyRow, bool>> rows;
    for (int r = 0; r < freq_.size(); ++r) rows.append({freq_[r], checked_[size_t(r)]});
    if (column == 1) {
      // Counts as numbers: 12,345 above 9,999.
      std::stable_sort(rows.begin(), rows.end(), [descending](const auto &a, const auto &b) {
        return descending ? a.first.count > b.first.count : a.first.count < b.first.count;
      });
    } else {
      QStringList texts;
      std::vector<int> order(size_t(rows.size()));
      for (int r = 0; r < rows.size(); ++r) {
        texts << rows_.clusterText(rows[r].first.firstRow);
        order[size_t(r)] = r;
      }
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = QString::compare(texts[a], texts[b], Qt::CaseInsensitive);
        return descending ? c > 0 : c < 0;
      });
      QList<std::pair<ClusterFrequencyRow, bool>> sorted;
      for (int i : order) sorted.append(rows[i]);
      rows = sorted;
    }
    for (int r = 0; r < rows.size(); ++r) {
      freq_[r] = rows[r].first;
      checked_[size_t(r)] = rows[r].second;
    }
    endResetModel();
  }
  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(freq_.size()); }
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 2; }
  QVariant data(const QModelIndex &index, int role) const override {
    if (!index.isValid() || index.row() >= freq_.size()) return {};
    if (role == Qt::DisplayRole)
      return index.column() == 0 ? cluster(index.row()) : paddedCount(freq_[index.row()].count);
    if (role == Qt::CheckStateRole && index.column() == 0) return checked_[size_t(index.row())] ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  bool setData(const QModelIndex &index, const QVariant &value, int role) override {
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != 0) return false;
    checked_[size_t(index.row())] = value.toInt() == Qt::Checked;
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    return true;
  }
  Qt::ItemFlags flags(const QModelIndex &index) const override {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? QStringLiteral("Cluster") : QStringLiteral("Frequency");
  }

 private:
  const ClusterRows &rows_;
  QList<ClusterFrequencyRow> freq_;
  std::vector<bool> checked_;
};

// --- frmClusterSize -------------------------------------------------------------------

frmClusterSize::frmClusterSize(int limit, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmClusterSize"));
  setWindowTitle(QStringLiteral("Limit frequency"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Only display clusters"), this));
  layout->addWidget(new QLabel(QStringLiteral("of this frequency"), this));
  layout->addWidget(new QLabel(QStringLiteral("or greater"), this));
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  for (int i = 0; i <= 256; ++i) List1->addItem(QStringLiteral("       ") + QString::number(i));
  const int current = std::clamp(limit, 0, 256);
  List1->setCurrentRow(current);
  List1->item(current)->setSelected(true);
  layout->addWidget(List1, 1);
  auto *buttons = new QHBoxLayout;
  cmdAccept = clusterButton(this, "cmdAccept", QStringLiteral("&Accept"));
  cmdCancel = clusterButton(this, "cmdCancel", QStringLiteral("&Cancel"));
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdAccept, &QPushButton::clicked, this, [this] {
    accepted = true;
    chosen = std::max(0, List1->currentRow());
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(List1, &QListWidget::itemDoubleClicked, cmdAccept, &QPushButton::click);
  SharedWindowKeys::install(this);
  resize(260, 360);
}

bool frmClusterSize::ask(int &limit, QWidget *parent) {
  Host::current().DialogResult = 0;
  frmClusterSize d(limit, parent);
  d.run();
  if (!d.accepted) return false;
  limit = d.chosen;
  Host::current().DialogResult = 1;
  return true;
}

// --- frmCluster ---------------------------------------------------------------------------

frmCluster::frmCluster(CorpusMainWindow &window, QWidget *parent) : QDialog(parent), window_(window) {
  setObjectName(QStringLiteral("frmCluster"));
  setWindowTitle(QStringLiteral("Examine texts for lexical clustering"));
  auto *layout = new QVBoxLayout(this);
  buildMenus();
  layout->setMenuBar(menuBar);

  auto *toolBar = listToolBar(this, menuBar,
                              {{"btnLoadList", "&Open cluster list"},
                               {"btnSaveList", "&Save output list as text/HTML"},
                               {"btnSaveToExcel", "Export &returns to E&xcel"},
                               {"btnBuildList", "&Build list of lexical clusters"},
                               {"btnListByFrequency", "List contexts by frequency"},
                               {"btnStats", "Statistics for current list"},
                               {"btnCopyToClip", "Checked items to clip&board"},
                               {"cmdFind", "&Find cluster in list"},
                               {"btnCumulativeClip", "&Goto storage area"},
                               {"btnCumCLip", "&Goto storage area"},
                               {"cmdCentreOnScreen", "&Centre screen"},
                               {"btnQuickHelp", "&Context-sensitive help"},
                               {"btnHelp", "Full &help text"},
                               {"btnTextEditor", "Open internal text &editor"}});
  // The exit button asks to close also while a build runs, so that the
  // user learns why the window stays; the menu entry keeps quiet then.
  QAction *exitNow = toolBar->addAction(QStringLiteral("E&xit this level"));
  if (QWidget *button = toolBar->widgetForAction(exitNow)) button->setObjectName(QStringLiteral("btnExit"));
  connect(exitNow, &QAction::triggered, this, [this] { close(); });
  auto *bar = new QHBoxLayout;
  bar->addWidget(toolBar, 1);
  lblNoOfRows = namedLabel(this, "lblNoOfRows");
  bar->addWidget(lblNoOfRows);
  cmdStop = clusterButton(this, "cmdStop", QStringLiteral("&Stop (click or press Esc)"));
  cmdStop->hide();
  bar->addWidget(cmdStop);
  layout->addLayout(bar);
  connect(cmdStop, &QPushButton::clicked, this, [this] {
    // Only the build itself, once it has ended, clears the running state.
    stopRequested_ = true;
    SetEscapePressed();
  });

  lvContext = new QTreeView(this);
  lvContext->setObjectName(QStringLiteral("lvContext"));
  lvContext->setRootIsDecorated(false);
  lvContext->setUniformRowHeights(true);
  lvContext->setItemsExpandable(false);
  lvContext->header()->setSectionsClickable(true);
  lvContext->header()->setStretchLastSection(true);
  lvContext->setSelectionMode(QAbstractItemView::SingleSelection);
  // Its header and a few rows stay in sight above the parameter frame.
  lvContext->setMinimumHeight(120);
  rowsModel_ = new ClusterRowsModel(rows_, this);
  lvContext->setModel(rowsModel_);
  lvContext->installEventFilter(this);
  lvContext->viewport()->installEventFilter(this);
  {
    QFont f(QStringLiteral("Courier New"), 9);
    f.setStyleHint(QFont::TypeWriter);
    lvContext->setFont(settingsFont(window_.settings, cl_line::GridFontName, cl_line::GridFontSize,
                                    cl_line::GridFontBold, f));
  }
  connect(lvContext, &QTreeView::doubleClicked, this, [this] { ShowInContext(); });
  // A click on the header turns the list's order round.
  connect(lvContext->header(), &QHeaderView::sectionClicked, this, [this] { ReverseOrder(); });
  layout->addWidget(lvContext, 1);

  buildParameterFrame();
  layout->addWidget(frameParameters);
  buildFrames();
  layout->addWidget(frameNotify);
  layout->addWidget(frameContext, 1);
  layout->addWidget(frameStats);

  SharedWindowKeys::install(this);
  // Esc in the frequency list closes its frame before the window's keys
  // see it (the later filter of the application runs first).
  qApp->installEventFilter(this);
  setMinimumSize(twipsToPixels(11028), twipsToPixels(8000));
  resize(twipsToPixels(12000), twipsToPixels(8600));
  placeFromSettings(this, window_.settings,
                    {cl_line::WindowLeft, cl_line::WindowTop, cl_line::WindowWidth, cl_line::WindowHeight},
                    frameParameters);
}

frmCluster::~frmCluster() {
  // Hidden while the rows still exist: the dialog's own destructor hides a
  // window still shown (the program quitting over it), and the lists ask
  // their models for rows as they are laid out then.
  hide();
}

void frmCluster::open(CorpusMainWindow &window) {
  frmCluster w(window, &window);
  w.run();
}

void frmCluster::buildMenus() {
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  menuBar->setFont(menuFontOf(window_.settings, menuBar->font()));
  const auto item = [this](QMenu *menu, const char *name, const char *caption, const char *key,
                           std::function<void()> run) { return addListMenuItem(menu, this, name, caption, key, std::move(run)); };
  const auto program = [](const char *id) { return [id] { runListWindowCommand(QString::fromLatin1(id)); }; };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  item(file, "MnuFile_List", "&Open cluster list", "Ctrl+O", [this] { OpenClusterList(); });
  item(file, "mnuDirList", "&Directory lister", "F2", program("DirectoryLister"));
  item(file, "MnuFile_SaveAsText", "&Save output list as text/HTML", "Ctrl+S", [this] { SaveAsText(); });
  item(file, "MnuFile_ExcelExport", "Export &returns to E&xcel", "Ctrl+Shift+F5", [this] { ExportToSpreadsheet(); });
  item(file, "MnuFile_Exit", "E&xit this level", "Ctrl+Q", [this] {
    if (!running_) close();
  });
  QMenu *action = menuBar->addMenu(QStringLiteral("&Action"));
  item(action, "MnuAction_BuildClusterList", "&Build list of lexical clusters", "F12", [this] { ShowParameterFrame(); });
  item(action, "MnuAction_ListByFrequency", "List contexts by frequency", "Ctrl+F12", [this] { ListByFrequency(); });
  item(action, "MnuAction_ShowStats", "Statistics for current list", "Ctrl+Shift+F12", [this] { ShowStatistics(); });
  item(action, "MnuAction_SelectAll", "Check &all rows of list", "Ctrl+A", [this] { CheckAll(true); });
  item(action, "MnuAction_DeSelectAll", "&Uncheck all rows", "Ctrl+U", [this] { CheckAll(false); });
  item(action, "MnuAction_CopyToClipboard", "Checked items to clip&board", "Ctrl+B", [this] { CopyToClipboard(); });
  item(action, "MnuAction_ClearList", "Clea&r current list", "Shift+Del", [this] { ClearList(); });
  item(action, "mnuFindString", "&Find cluster in list", "Ctrl+F", [this] { FindCluster(); });
  item(action, "MnuAction_Cumulative", "&Goto storage area", "Ctrl+G", program("StorageArea"));
  QMenu *params = menuBar->addMenu(QStringLiteral("&Parameters"));
  item(params, "MnuParams_Delimiters", "Delimiters, &punctuation", "Ctrl+F9", [this] { openDelimiters(window_, this); });
  item(params, "MnuParams_Markup", "&Markup codes", "Ctrl+F6", [this] { openMarkupCodes(window_, this); });
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  item(view, "mnuMoveRight", "Resize to &right    ( Ctrl-Alt-R )", "Ctrl+Alt+R",
       [this] { DockFormRightOfMain(&window_, this, 1); });
  item(view, "mnuMoveLeft", "Resize to &left    ( Ctrl-Alt-L )", "Ctrl+Alt+L",
       [this] { DockFormLeftOfMain(&window_, this, 1); });
  item(view, "mnuCentreScreen", "&Centre screen", "", [this] { CentreOnMain(); });
  item(view, "MnuMisc_ShowWallpaper", "Show wallpaper", "F7", program("ShowWallpaper"));
  QMenu *help = menuBar->addMenu(QStringLiteral("&Help"));
  item(help, "MnuHelp_Quick", "&Context-sensitive help", "Shift+F1", [] { showContextHelpAt(kClusterHelpTopic); });
  item(help, "MnuHelp_Full", "Full &help text", "F1", program("ContextHelp"));
  addListMiscellaneousMenu(menuBar, this, "Start &file manager", "Ctrl+M");
}

QAction *frmCluster::menuAction(const QString &caption) const { return menuActionOf(menuBar, caption); }

void frmCluster::buildParameterFrame() {
  CorpusSettings &s = window_.settings;
  frameParameters = new QGroupBox(QStringLiteral("Parameters"), this);
  frameParameters->setObjectName(QStringLiteral("frameParameters"));
  auto *grid = new QGridLayout(frameParameters);
  auto *sizes = new QGroupBox(QStringLiteral("Cluster size"), frameParameters);
  auto *sizeRow = new QHBoxLayout(sizes);
  qint64 size = s.number(cl_line::Size);
  if (size <= 0) size = 3;
  size = std::clamp<qint64>(size, 1, 8);
  for (int i = 0; i < 8; ++i) {
    Option[i] = new QRadioButton(QStringLiteral("&%1 word").arg(i + 1), sizes);
    Option[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    // A low window shrinks the frames around the sizes, never their captions.
    Option[i]->setMinimumHeight(Option[i]->sizeHint().height());
    sizeRow->addWidget(Option[i]);
    // A click sets the size at once.
    connect(Option[i], &QRadioButton::clicked, this, [this, i] { window_.settings.set(cl_line::Size, i + 1); });
  }
  Option[size - 1]->setChecked(true);
  grid->addWidget(sizes, 0, 0, 1, 3);
  auto *scopes = new QGroupBox(QStringLiteral("Range"), frameParameters);
  auto *scopeCol = new QVBoxLayout(scopes);
  const auto scopeOption = [&](QRadioButton *&b, const char *name, const char *caption) {
    b = new QRadioButton(QString::fromLatin1(caption), scopes);
    b->setObjectName(QString::fromLatin1(name));
    scopeCol->addWidget(b);
  };
  scopeOption(optOnlyCurrentText, "optOnlyCurrentText", "Just current text");
  scopeOption(optOnlyBranch, "optOnlyBranch", "Branch only");
  scopeOption(optFromFirst, "optFromFirst", "From first file");
  scopeOption(optFromHereToEnd, "optFromHereToEnd", "From here to end");
  scopeOption(optCheckedFiles, "optCheckedFiles", "Checked files");
  QRadioButton *byScope[5] = {optOnlyCurrentText, optOnlyBranch, optFromFirst, optFromHereToEnd, optCheckedFiles};
  byScope[std::clamp<qint64>(s.number(cl_line::Scope), 0, 4)]->setChecked(true);
  grid->addWidget(scopes, 1, 0, 3, 1);
  chkRemovePunctuation = new QCheckBox(QStringLiteral("&Remove punctuation"), frameParameters);
  chkRemovePunctuation->setObjectName(QStringLiteral("chkRemovePunctuation"));
  chkRemovePunctuation->setChecked(s.number(cl_line::RemovePunctuation) == 1);
  grid->addWidget(chkRemovePunctuation, 1, 1, 1, 2);
  const auto box = [&](QLineEdit *&e, const char *name, const char *caption, const QString &text, int row) {
    grid->addWidget(new QLabel(QString::fromLatin1(caption), frameParameters), row, 1);
    e = new QLineEdit(text, frameParameters);
    e->setObjectName(QString::fromLatin1(name));
    grid->addWidget(e, row, 2);
  };
  qint64 context = s.number(cl_line::ContextSize);
  if (context == 0) context = 40;
  box(txtContextSize, "txtContextSize", "Context size", QString::number(context), 2);
  box(txtThisPunctuationToSpaces, "txtThisPunctuationToSpaces", "Punctuation to change to spaces",
      s.text(line::PunctuationToSpaces), 3);
  box(txtThisPunctuationToUnderScores, "txtThisPunctuationToUnderScores", "Punctuation to change to underscores",
      s.text(line::PunctuationToUnderscores), 4);
  connect(txtContextSize, &QLineEdit::textChanged, this,
          [this](const QString &t) { window_.settings.set(cl_line::ContextSize, contextSizeOfText(t)); });
  connect(txtThisPunctuationToSpaces, &QLineEdit::textChanged, this,
          [this](const QString &t) { window_.settings.set(line::PunctuationToSpaces, t); });
  connect(txtThisPunctuationToUnderScores, &QLineEdit::textChanged, this,
          [this](const QString &t) { window_.settings.set(line::PunctuationToUnderscores, t); });
  txtTip = namedLabel(frameParameters, "txtTip");
  txtTip->setWordWrap(true);
  grid->addWidget(txtTip, 5, 0, 1, 3);
  auto *buttons = new QHBoxLayout;
  cmdGotoMarkup = clusterButton(frameParameters, "cmdGotoMarkup", QStringLiteral("Markup codes"));
  cmdLimitReturns = clusterButton(frameParameters, "cmdLimitReturns", QStringLiteral("Limit returns"));
  cmdAccept = clusterButton(frameParameters, "cmdAccept", QStringLiteral("&Proceed"));
  cmdCancelOp = clusterButton(frameParameters, "cmdCancelOp", QStringLiteral("&Cancel"));
  for (QPushButton *b : {cmdGotoMarkup, cmdLimitReturns, cmdAccept, cmdCancelOp}) buttons->addWidget(b);
  grid->addLayout(buttons, 6, 0, 1, 3);
  connect(cmdGotoMarkup, &QPushButton::clicked, this, [this] { openMarkupCodes(window_, this); });
  connect(cmdLimitReturns, &QPushButton::clicked, this, [this] { LimitReturns(); });
  connect(cmdAccept, &QPushButton::clicked, this, [this] { Proceed(); });
  connect(cmdCancelOp, &QPushButton::clicked, frameParameters, &QWidget::hide);
  frameParameters->hide();
}

void frmCluster::buildFrames() {
  frameNotify = new QGroupBox(this);
  frameNotify->setObjectName(QStringLiteral("frameNotify"));
  auto *notify = new QGridLayout(frameNotify);
  const auto figure = [&](int row, const char *caption, QLabel *&label, const char *name) {
    notify->addWidget(new QLabel(QString::fromLatin1(caption), frameNotify), row, 0);
    label = namedLabel(frameNotify, name);
    notify->addWidget(label, row, 1);
  };
  figure(0, "Current file name", lblRunningFile, "lblRunningFile");
  figure(1, "Current file number", lblNumberOfFile, "lblNumberOfFile");
  figure(2, "Running count", lblRunningWord, "lblRunningWord");
  figure(3, "Word total", lblWordTotal, "lblWordTotal");
  ProgressBar1 = new QProgressBar(frameNotify);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  notify->addWidget(ProgressBar1, 4, 0, 1, 2);
  notify->addWidget(new QLabel(QStringLiteral("Press Escape to stop operation !"), frameNotify), 5, 0, 1, 2);
  frameNotify->hide();

  frameContext = new QGroupBox(this);
  frameContext->setObjectName(QStringLiteral("frameContext"));
  auto *context = new QVBoxLayout(frameContext);
  lvListByFrequency = new QTableView(frameContext);
  lvListByFrequency->setObjectName(QStringLiteral("lvListByFrequency"));
  frequencyModel_ = new ClusterFrequencyModel(rows_, this);
  lvListByFrequency->setModel(frequencyModel_);
  lvListByFrequency->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvListByFrequency->setSelectionMode(QAbstractItemView::SingleSelection);
  lvListByFrequency->verticalHeader()->hide();
  lvListByFrequency->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  lvListByFrequency->installEventFilter(this);
  connect(lvListByFrequency->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { SortFrequencies(c); });
  context->addWidget(lvListByFrequency, 1);
  lblTotalContexts = namedLabel(frameContext, "lblTotalContexts");
  context->addWidget(lblTotalContexts);
  auto *buttons = new QHBoxLayout;
  cmdFrequencySaveContext = clusterButton(frameContext, "cmdFrequencySaveContext", QStringLiteral("Sa&ve to disk"));
  cmdFrequencyExit = clusterButton(frameContext, "cmdFrequencyExit", QStringLiteral("Cl&ose"));
  cmdFrequencyToClipboard = clusterButton(frameContext, "cmdFrequencyToClipboard", QStringLiteral("&To clipboard"));
  cmdCheckAll = clusterButton(frameContext, "cmdCheckAll", QStringLiteral("Check all"));
  cmdUncheckAll = clusterButton(frameContext, "cmdUncheckAll", QStringLiteral("Uncheck all"));
  for (QPushButton *b : {cmdFrequencySaveContext, cmdFrequencyExit, cmdFrequencyToClipboard, cmdCheckAll, cmdUncheckAll})
    buttons->addWidget(b);
  context->addLayout(buttons);
  connect(cmdFrequencySaveContext, &QPushButton::clicked, this, [this] { FrequencyToFile(); });
  connect(cmdFrequencyToClipboard, &QPushButton::clicked, this, [this] { FrequencyToClipboard(); });
  connect(cmdCheckAll, &QPushButton::clicked, this, [this] { frequencyModel_->setAllChecked(true); });
  connect(cmdUncheckAll, &QPushButton::clicked, this, [this] { frequencyModel_->setAllChecked(false); });
  connect(cmdFrequencyExit, &QPushButton::clicked, this, [this] {
    frameContext->hide();
    lvContext->setFocus();
  });
  frameContext->hide();

  frameStats = new QGroupBox(this);
  frameStats->setObjectName(QStringLiteral("frameStats"));
  auto *stats = new QVBoxLayout(frameStats);
  txtStats = new QTextEdit(frameStats);
  txtStats->setObjectName(QStringLiteral("txtStats"));
  txtStats->setReadOnly(true);
  txtStats->setFont(QFont(QStringLiteral("Courier New"), 10));
  stats->addWidget(txtStats);
  auto *statButtons = new QHBoxLayout;
  cmdClipStats = clusterButton(frameStats, "cmdClipStats", QStringLiteral("P&ut in clipboard"));
  cmdCloseStats = clusterButton(frameStats, "cmdCloseStats", QStringLiteral("C&lose"));
  statButtons->addWidget(cmdClipStats);
  statButtons->addStretch(1);
  statButtons->addWidget(cmdCloseStats);
  stats->addLayout(statButtons);
  connect(cmdClipStats, &QPushButton::clicked, this, [this] {
    putTextOnClipboard(txtStats->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
  });
  connect(cmdCloseStats, &QPushButton::clicked, this, [this] {
    frameStats->hide();
    lvContext->setFocus();
  });
  frameStats->hide();
}

void frmCluster::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (firstActivation_) {
    firstActivation_ = false;
    ShowParameterFrame();
  }
}

void frmCluster::ShowParameterFrame() {
  if (running_) return;
  txtTip->setText(QStringLiteral("Lexical clustering scans entire text(s) for every word in clusters of one to eight "
                                 "words in size. The resulting lists are thus very large and so it is recommended that "
                                 "you do cluster analysis for single texts or groups of small texts."));
  frameParameters->show();
  frameParameters->raise();
}

void frmCluster::ReadClusterSize() {
  for (int i = 0; i < 8; ++i)
    if (Option[i]->isChecked()) {
      window_.settings.set(cl_line::Size, i + 1);
      return;
    }
}

void frmCluster::LimitReturns() {
  limitActive_ = false;
  int limit = int(std::clamp<qint64>(window_.settings.number(cl_line::FrequencyLimit), 0, 256));
  if (frmClusterSize::ask(limit, this)) window_.settings.set(cl_line::FrequencyLimit, limit);
}

void frmCluster::Proceed() {
  frameParameters->hide();
  lvContext->hide();
  BuildClusterList();
  lvContext->show();
}

void frmCluster::BuildClusterList() {
  if (running_ || searchInProgress()) return;
  CorpusSettings &s = window_.settings;
  // Running from the first yield on: Stop, clearing and closing see it.
  std::optional<SearchInProgress> searching(std::in_place);
  running_ = true;
  stopRequested_ = false;
  clearStopRequest();
  QApplication::processEvents();
  s.set(cl_line::RemovePunctuation, chkRemovePunctuation->isChecked() ? 1 : 0);
  ReadClusterSize();
  rows_.clear();
  rowsModel_->reset();
  frequencyModel_->clear();
  frameContext->hide();
  frameStats->hide();
  activeLimit_ = int(std::clamp<qint64>(s.number(cl_line::FrequencyLimit), 0, 256));
  limitActive_ = activeLimit_ != 0;
  wordTotal_ = 0;
  filesVisited_ = 0;

  int scope = 3;
  const std::pair<QRadioButton *, int> kScopes[] = {
      {optFromFirst, 2}, {optOnlyBranch, 1}, {optOnlyCurrentText, 0}, {optCheckedFiles, 4}, {optFromHereToEnd, 3}};
  for (const auto &[b, value] : kScopes)
    if (b->isChecked()) {
      scope = value;
      break;
    }
  s.set(cl_line::Scope, scope);

  ClusterBuildOptions o;
  o.size = int(std::clamp<qint64>(s.number(cl_line::Size), 1, 8));
  o.scope = scope;
  o.contextSize = contextSizeOfText(txtContextSize->text());
  s.set(cl_line::ContextSize, o.contextSize);
  o.removePunctuation = chkRemovePunctuation->isChecked();
  o.toSpaces = s.text(line::PunctuationToSpaces);
  o.toUnderscores = s.text(line::PunctuationToUnderscores);
  o.checkFileNameSection = s.number(line::CheckFileNameSection) == 1;
  o.fileNameSection = s.text(line::FileNameSection);
  if (SearchState *state = searchState(window_)) {
    o.delimiters = state->parameters.delimiterSettings();
    o.comments = state->comments;
  }
  const QString scopeText = clusterScopeText(scope);
  QPointer<frmCluster> self(this);
  o.textStarted = [this, self, scopeText](int k, int count, int node, const QString &fileName) {
    if (!self) return;
    if (window_.NodeTable_.valid(node)) {
      selectNodeInViews(window_, node);
      window_.showNodeFile(node);
    }
    lblRunningFile->setText(fileName);
    ProgressBar1->setRange(0, std::max(1, count));
    ProgressBar1->setValue(std::min(k, ProgressBar1->maximum()));
    lblNumberOfFile->setText(QString::number(k) + QStringLiteral(" of ") + QString::number(count) + scopeText);
  };
  o.clustersCounted = [this, self](qint64 inText) {
    if (self && inText >= 1000) lblRunningWord->setText(clusterCountText(inText / 1000 * 1000));
  };
  o.wordsCounted = [this, self](qint64 total) {
    if (self) lblWordTotal->setText(clusterCountText(total));
  };
  o.keepGoing = [this, self] {
    QApplication::processEvents();
    return self && !stopRequested_ && !stopRequested();
  };

  const SearchCorpus corpus = searchCorpusOf(window_);
  const int startNode = corpus.selectedNode;
  frameNotify->setTitle(QStringLiteral("Analysing lexical clusters ..."));
  frameNotify->show();
  cmdStop->show();
  cmdStop->setFocus();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::shared_ptr<ClusterBuildResult> result = buildClusterList(corpus, o);
  QApplication::restoreOverrideCursor();
  if (!self) return;
  // Only the build, now that it has ended, clears the running state.
  searching.reset();
  running_ = false;
  cmdStop->hide();
  wordTotal_ = result->wordTotal;
  filesVisited_ = result->filesVisited;
  if (result->stopped) {
    InterruptKind() = 2;
    showInterruptNotice(this);
  } else if (result->started) {
    ElapsedSeconds() = result->seconds;
    if (window_.NodeTable_.valid(startNode)) selectNodeInViews(window_, startNode);
  }
  clearStopRequest();
  stopRequested_ = false;
  for (QLabel *l : {lblRunningWord, lblWordTotal, lblNumberOfFile, lblRunningFile}) l->clear();
  frameNotify->hide();
  rows_.setBuild(result, descending_);
  rowsModel_->reset();
  showRowCount();
  if (rows_.size() > 0) lvContext->setCurrentIndex(rowsModel_->index(0));
  lvContext->show();
  lvContext->setFocus();
  if (!result->unreadable.isEmpty())
    msgBox(QStringLiteral("These texts could not be read and were left out:") + kClusterWindowCrLf + kClusterWindowCrLf +
               result->unreadable.join(kClusterWindowCrLf),
           mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmCluster::showRowCount() {
  lblNoOfRows->setText(clusterCountText(rows_.size()) + QStringLiteral(" rows"));
  setWindowTitle(clusterRowsCaption(rows_.size()));
}

void frmCluster::rowsChanged() {
  // The counts of the frequency list no longer hold.
  frequencyModel_->clear();
  rowsModel_->reset();
  showRowCount();
}

void frmCluster::ListByFrequency() {
  if (running_) return;
  if (msgBox(QStringLiteral("The pending operation is very resource-intensive and could take a few minutes to complete, "
                            "depending on the number of rows in the grid.") +
                 kClusterWindowCrLf + kClusterWindowCrLf + QStringLiteral("Do you wish to continue?"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes) {
    lvContext->setFocus();
    return;
  }
  frameContext->show();
  const int current = lvContext->currentIndex().isValid() ? lvContext->currentIndex().row() : -1;
  const QString currentCluster = current >= 0 && current < rows_.size() ? rows_.clusterText(current) : QString();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (frequencyModel_->rowCount() == 0) {
    bool stopped = false;
    frequencyModel_->setRows(clusterFrequencies(rows_, limitActive_ ? activeLimit_ : 0, {}, &stopped));
  } else {
    lvListByFrequency->clearSelection();
  }
  for (int r = 0; r < frequencyModel_->rowCount() && !currentCluster.isEmpty(); ++r)
    if (frequencyModel_->cluster(r).compare(currentCluster, Qt::CaseInsensitive) == 0) {
      lvListByFrequency->selectRow(r);
      lvListByFrequency->scrollTo(frequencyModel_->index(r, 0));
      break;
    }
  lblTotalContexts->setText(clusterCountText(frequencyModel_->rowCount()) + QStringLiteral(" rows"));
  QApplication::restoreOverrideCursor();
  lvListByFrequency->setFocus();
}

void frmCluster::SortFrequencies(int column) {
  if (frequencyModel_->rowCount() < 2) return;
  // The first click gives descending, each further click the other way.
  frequencyDescending_ = column == frequencySortColumn_ ? !frequencyDescending_ : true;
  frequencySortColumn_ = column;
  frequencyModel_->sortBy(column, frequencyDescending_);
}

void frmCluster::ReverseOrder() {
  if (running_ || rows_.size() < 2) return;
  descending_ = !descending_;
  rows_.reverse();
  frequencyModel_->mirrorRows(rows_.size());
  rowsModel_->reset();
}

void frmCluster::ShowStatistics() {
  const QString big = QStringLiteral("###,###,###");
  const QString text = kClusterWindowCrLf + QStringLiteral("Word total \t") + formatNumber(double(wordTotal_), big) +
                       QStringLiteral("\t") + kClusterWindowCrLf + QStringLiteral("Cluster size \t") +
                       formatNumber(double(window_.settings.number(cl_line::Size)), big) + QStringLiteral("\t") +
                       kClusterWindowCrLf + kClusterWindowCrLf + QStringLiteral("Items in list \t") +
                       formatNumber(double(rows_.size()), big) + QStringLiteral("\t") + kClusterWindowCrLf +
                       QStringLiteral("Files searched \t") + QString::number(filesVisited_) + QStringLiteral("\t") +
                       kClusterWindowCrLf + kClusterWindowCrLf + QStringLiteral("Time taken   \t") +
                       formatNumber(ElapsedSeconds(), QStringLiteral("####.##")) + QStringLiteral(" secs.") +
                       kClusterWindowCrLf;
  txtStats->setPlainText(QString(text).replace(kClusterWindowCrLf, QStringLiteral("\n")));
  frameStats->show();
  frameStats->raise();
}

void frmCluster::FindCluster() {
  if (rows_.size() == 0) {
    msgBox(QStringLiteral("No returns present."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  const int selected = lvContext->currentIndex().isValid() ? lvContext->currentIndex().row() : -1;
  if (selected == rows_.size() - 1) {
    msgBox(QStringLiteral("Move to beginning of list for search."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  Host &host = Host::current();
  host.DialogResult = 0;
  frmFindStingInList::showModal(this, QStringLiteral("Find file in list"));
  if (host.DialogResult != 1) return;
  const QString text = host.value(QStringLiteral("ListSearchText")).toString();
  lvContext->clearSelection();
  for (qsizetype r = selected + 1; r < rows_.size(); ++r) {
    // Only the cluster part of the row, never its context.
    if (rows_.findText(r).contains(text, Qt::CaseInsensitive)) {
      const QModelIndex i = rowsModel_->index(int(r));
      lvContext->setCurrentIndex(i);
      lvContext->scrollTo(i);
      lvContext->setFocus();
      return;
    }
  }
  msgBox(QStringLiteral("No (further) find for:") + kClusterWindowCrLf + kClusterWindowCrLf + u'"' + text + u'"',
         mb::OkOnly | mb::Information, QString(), this);
  lvContext->setFocus();
}

void frmCluster::ClearList() {
  // Never while a build adds rows.
  if (running_ || rows_.size() == 0) return;
  if (msgBox(QStringLiteral("Clear current list?"), mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) !=
      mb::Yes)
    return;
  rows_.clear();
  rowsChanged();
}

void frmCluster::DeleteRow() {
  if (running_ || rows_.size() == 0 || !lvContext->currentIndex().isValid()) return;
  const int row = lvContext->currentIndex().row();
  if (window_.settings.number(cl_line::ConfirmDelete) == 1 &&
      msgBox(QStringLiteral("Delete this item from grid?") + kClusterWindowCrLf + kClusterWindowCrLf + u'"' +
                 rows_.rowText(row) + u'"',
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  rows_.removeRow(row);
  rowsChanged();
  if (rows_.size() > 0) lvContext->setCurrentIndex(rowsModel_->index(std::min<int>(row, int(rows_.size()) - 1)));
  lvContext->setFocus();
}

void frmCluster::CheckAll(bool on) {
  if (running_) return;
  rows_.setAllChecked(on);
  if (rows_.size() > 0) Q_EMIT rowsModel_->dataChanged(rowsModel_->index(0), rowsModel_->index(int(rows_.size()) - 1));
}

std::vector<bool> frmCluster::chosenRows(bool frequency) const {
  std::vector<bool> chosen;
  if (frequency) {
    for (int r = 0; r < frequencyModel_->rowCount(); ++r) chosen.push_back(frequencyModel_->checked(r));
  } else {
    chosen.reserve(size_t(rows_.size()));
    for (qsizetype r = 0; r < rows_.size(); ++r) chosen.push_back(rows_.checked(r));
  }
  return chosen;
}

std::vector<bool> frmCluster::chosenFor(int only, bool frequency) const {
  return only ? chosenRows(frequency) : std::vector<bool>();
}

int frmCluster::askRows() { return askSaveSelectedRows(true, this); }

QStringList frmCluster::rowTexts() const {
  QStringList out;
  for (qsizetype r = 0; r < rows_.size(); ++r) out << rows_.rowText(r);
  return out;
}

QList<ClusterFrequencyLine> frmCluster::frequencyLines() const {
  QList<ClusterFrequencyLine> out;
  for (int r = 0; r < frequencyModel_->rowCount(); ++r)
    out.append({frequencyModel_->cluster(r), frequencyModel_->frequencies()[r].count});
  return out;
}

QString frmCluster::askOutputPath(int mode, QString &kept, const QString &proposed) {
  const QString path = chooseListFile(window_, mode, true, kept.isEmpty() ? proposed : kept, this);
  if (!path.isEmpty()) kept = path;
  return path;
}

bool frmCluster::writeOutput(const QString &path, const QString &text) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString error;
  const bool ok = writeListOutput(window_, path, listFileBytes(text), &error);
  QApplication::restoreOverrideCursor();
  if (!ok) reportSaveDeleteFailure(path, false, error);
  return ok;
}

void frmCluster::SaveAsText() {
  if (running_) return;
  const int only = askRows();
  if (only < 0) return;
  const QString path = askOutputPath(kFileModeOpenList, clusterPaths().output, QStringLiteral("ClusterList.lst"));
  if (path.isEmpty()) return;
  if (!writeOutput(path, clusterListFileText(rows_, chosenFor(only, false),
                                             int(window_.settings.number(cl_line::FrequencyLimit)))))
    return;
  if (msgBox(QStringLiteral("Text file created:") + kClusterWindowCrLf + kClusterWindowCrLf + path + kClusterWindowCrLf +
                 kClusterWindowCrLf + QStringLiteral("View it with the internal text editor?"),
             mb::YesNo | mb::Question, QString(), this) == mb::Yes)
    showInternalEditor(window_, path);
}

void frmCluster::OpenClusterList() {
  if (running_) return;
  const QString path = chooseListFile(window_, kFileModeOpenList, false, QString(), this);
  if (path.isEmpty()) return;
  clusterPaths().list = path;
  if (refusedOnCdRom(path)) return;
  if (rows_.size() > 0)
    clearBeforeLoading_ = msgBox(QStringLiteral("Clear existing list before loading this one?\t") + kClusterWindowCrLf +
                                     kClusterWindowCrLf + path,
                                 mb::YesNo | mb::Question, QString(), this) == mb::Yes;
  const std::optional<QByteArray> bytes = readListToLoad(path);
  if (!bytes) return;
  QString ci = window_.settings.text(line::CommentIndicator);
  const QStringList loaded = readClusterListFile(*bytes, ci);
  if (clearBeforeLoading_) rows_.clear();
  rows_.appendLoaded(loaded);
  rowsChanged();
  if (rows_.size() > 0) lvContext->setCurrentIndex(rowsModel_->index(0));
}

void frmCluster::CopyToClipboard() {
  const int only = askRows();
  if (only < 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString text = clusterListClipboardText(rows_, chosenFor(only, false));
  QApplication::restoreOverrideCursor();
  putTextOnClipboard(text);
}

void frmCluster::ExportToSpreadsheet() {
  if (running_) return;
  const int only = askRows();
  if (only < 0) return;
  const QString path = askOutputPath(kClusterSheetMode, clusterPaths().sheet, QStringLiteral("ClusterList.xls"));
  if (path.isEmpty()) return;
  // The workbook is written as .xlsx: the dialog asked about the name as
  // chosen, not about the file written.
  if (!mayReplaceRenamed(path, xlsxFileName(path), this)) return;
  if (const QString why = corpusFileReplacedBy(window_, xlsxFileName(path)); !why.isEmpty()) {
    reportSaveDeleteFailure(xlsxFileName(path), false, why);
    return;
  }
  XlsxWriter::Options options;
  options.rowsInOrder = true;
  XlsxWriter writer(path, options);
  const int written = fillClusterSheet(writer, rows_, chosenFor(only, false));
  finishSpreadsheetExport(writer, written, writer.rowLimitReached());
}

void frmCluster::FrequencyToClipboard() {
  const int only = askRows();
  if (only < 0) return;
  putTextOnClipboard(clusterFrequencyText(frequencyLines(), chosenFor(only, true), false));
}

void frmCluster::FrequencyToFile() {
  if (running_) return;
  const int only = askRows();
  if (only < 0) return;
  const QString path = askOutputPath(kFileModeOpenList, clusterPaths().output, QStringLiteral("ClusterList.lst"));
  if (path.isEmpty()) return;
  if (!writeOutput(path, clusterFrequencyText(frequencyLines(), chosenFor(only, true), true)))
    return;
  runSiblingProgram(QStringLiteral("VH_Workbench"), path);
}

void frmCluster::ShowInContext() {
  if (!lvContext->currentIndex().isValid()) return;
  const int row = lvContext->currentIndex().row();
  const ClusterPlace place = rows_.place(row, window_.BaseFolder, &window_.NodeTable_);
  openClusterInContext(window_, place, rows_.clusterText(row), this);
}

void frmCluster::CentreOnMain() { centreOverMainWindow(this, window_, 95); }

void frmCluster::runPopup(int choice) {
  switch (choice) {
    case 1: ShowParameterFrame(); break;
    case 2: ListByFrequency(); break;
    case 3: ShowStatistics(); break;
    case 4: SaveAsText(); break;
    case 5: ExportToSpreadsheet(); break;
    case 6: runListWindowCommand(QStringLiteral("StorageArea")); break;
    case 7: runListWindowCommand(QStringLiteral("RunTextEditor")); break;
    case 8: runListWindowCommand(QStringLiteral("DirectoryLister")); break;
    case 9: runListWindowCommand(QStringLiteral("Settings")); break;
    case 10: runListWindowCommand(QStringLiteral("ContextHelp")); break;
    case 11: close(); break;
    default: break;
  }
}

bool frmCluster::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lvContext && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ShowInContext();
      return true;
    }
    if (key == Qt::Key_Delete && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
      DeleteRow();
      return true;
    }
  }
  if (watched == lvContext->viewport() && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    runPopup(ClickOptions::popup(QStringLiteral("MnuCluster"), this));
    return true;
  }
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
      (watched == lvListByFrequency || watched == lvListByFrequency->viewport())) {
    frameContext->hide();
    lvContext->setFocus();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmCluster::storeOnClose() {
  ReadClusterSize();
  window_.settings.set(cl_line::RemovePunctuation, chkRemovePunctuation->isChecked() ? 1 : 0);
  keepPlaceInSettings(this, window_.settings,
                      {cl_line::WindowLeft, cl_line::WindowTop, cl_line::WindowWidth, cl_line::WindowHeight});
}

void frmCluster::reject() {
  storeOnClose();
  if (running_) {
    // Esc during a build asks it to stop; the window stays.
    stopRequested_ = true;
    SetEscapePressed();
    return;
  }
  QDialog::reject();
}

void frmCluster::closeEvent(QCloseEvent *event) {
  storeOnClose();
  if (running_) {
    event->ignore();
    msgBox(QStringLiteral("Lexical clustering still in progress.") + kClusterWindowCrLf + kClusterWindowCrLf +
               QStringLiteral("Wait until completed or cancel\t") + kClusterWindowCrLf +
               QStringLiteral("by clicking on Stop button.\t"),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QDialog::closeEvent(event);
}

void installClusterWiring(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> guard(&window);
  CorpusCommands::shared().provide(QStringLiteral("Clusters"), [guard] {
    if (guard) frmCluster::open(*guard);
  });
}

}  // namespace vh::corpus
