#include "text_tool/analysis/cluster_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QAbstractListModel>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QItemSelectionModel>
#include <algorithm>
#include <memory>
#include <vector>

#include "common/core/text_characters.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/interrupt_notice.h"
#include "text_tool/analysis/punctuation_window.h"
#include "text_tool/frame/document_window.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {

QPushButton *clusterButton(QWidget *parent, const char *name, const QString &caption) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// One order of the clusters: by cluster, the text padded to the longest and
// the count; by frequency, the count padded to four digits and the text.
class ClusterRowsModel : public QAbstractListModel {
 public:
  ClusterRowsModel(bool byFrequency, QObject *parent) : QAbstractListModel(parent), byFrequency_(byFrequency) {}
  void setRows(ClusterList rows) {
    beginResetModel();
    rows_ = std::move(rows);
    width_ = byFrequency_ ? 0 : rows_.longest();
    endResetModel();
  }
  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex &index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_.size()) return {};
    const qint64 count = rows_.count(index.row());
    if (byFrequency_) return QString(paddedCount(count) + QLatin1Char('\t') + rows_.text(index.row()));
    return QString(rows_.text(index.row()).leftJustified(width_) + QLatin1Char('\t') + QString::number(count));
  }

 private:
  bool byFrequency_;
  ClusterList rows_;
  qsizetype width_ = 0;
};

frmCluster::frmCluster(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmCluster"));
  setWindowTitle(QStringLiteral("Lexical clusters"));
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  auto add = [this](QMenu *menu, const char *name, const QString &caption, const QString &key) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(QKeySequence(key));
    addAction(a);
    return a;
  };
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  M_Save = add(file, "M_Save", QStringLiteral("&Save returns to disk"), QStringLiteral("Ctrl+S"));
  M_SaveAsDelimitedText = add(file, "M_SaveAsDelimitedText", QStringLiteral("As &delimited text"), QStringLiteral("Ctrl+D"));
  M_MarkAll = add(file, "M_MarkAll", QStringLiteral("Select &all rows"), QStringLiteral("Ctrl+A"));
  M_Statistics = add(file, "M_Statistics", QStringLiteral("A&nalysis statistics"), QStringLiteral("Ctrl+N"));
  M_Punctuation = add(file, "M_Punctuation", QStringLiteral("&Punctuation"), QString());
  M_Exit = add(file, "M_Exit", QStringLiteral("E&xit this level"), QStringLiteral("Ctrl+X"));
  // "&Context" and "&Help" are commands of the bar itself, not menus.
  auto barItem = [bar](const char *name, const QString &caption) {
    QAction *a = bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
  };
  M_ViewContext = barItem("M_ViewContext", QStringLiteral("&Context"));
  M_Help = barItem("M_Help", QStringLiteral("&Help"));

  auto *size = new QHBoxLayout;
  size->addWidget(new QLabel(QStringLiteral("Size of\nCluster"), this));
  for (int i = 0; i < 8; ++i) {
    Option[i] = new QRadioButton(QStringLiteral("&%1 word").arg(i + 1), this);
    Option[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    size->addWidget(Option[i]);
  }
  layout->addLayout(size);
  auto *boxes = new QHBoxLayout;
  chkRemovePunctuation = new QCheckBox(QStringLiteral("&Remove punctuation"), this);
  chkRemovePunctuation->setObjectName(QStringLiteral("chkRemovePunctuation"));
  chkAnalyseAllTexts = new QCheckBox(QStringLiteral("&Analyse all loaded texts"), this);
  chkAnalyseAllTexts->setObjectName(QStringLiteral("chkAnalyseAllTexts"));
  boxes->addWidget(chkRemovePunctuation);
  boxes->addWidget(chkAnalyseAllTexts);
  layout->addLayout(boxes);

  frameNotify = new QGroupBox(this);
  frameNotify->setObjectName(QStringLiteral("frameNotify"));
  auto *notify = new QVBoxLayout(frameNotify);
  notify->addWidget(new QLabel(QStringLiteral("Analysing lexical clusters ..."), frameNotify));
  notify->addWidget(new QLabel(QStringLiteral("Press Escape to stop operation !"), frameNotify));
  notify->addWidget(lblWordTotal = new QLabel(frameNotify));
  notify->addWidget(lblRunning = new QLabel(frameNotify));
  frameNotify->hide();
  layout->addWidget(frameNotify);

  lstClusters = new QListView(this);
  lstClusters->setObjectName(QStringLiteral("lstClusters"));
  lstClusters->setModel(clusterRows_ = new ClusterRowsModel(false, this));
  lstFrequency = new QListView(this);
  lstFrequency->setObjectName(QStringLiteral("lstFrequency"));
  lstFrequency->setModel(frequencyRows_ = new ClusterRowsModel(true, this));
  for (QListView *l : {lstClusters, lstFrequency}) {
    l->setUniformItemSizes(true);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setFont(QFont(QStringLiteral("Monospace")));
    layout->addWidget(l, 1);
  }
  lstFrequency->hide();

  auto *buttons = new QHBoxLayout;
  cmdOk = clusterButton(this, "cmdOk", QStringLiteral("&Proceed"));
  cmdSortCluster = clusterButton(this, "cmdSortCluster", QStringLiteral("&Sort by cluster"));
  cmdSortFrequency = clusterButton(this, "cmdSortFrequency", QStringLiteral("Sort &by frequency"));
  cmdExit = clusterButton(this, "cmdExit", QStringLiteral("E&xit"));
  for (QPushButton *b : {cmdOk, cmdSortCluster, cmdSortFrequency, cmdExit}) buttons->addWidget(b);
  layout->addLayout(buttons);

  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cmdSortCluster, &QPushButton::clicked, this, [this] {
    if (busy_) return;
    lstFrequency->hide();
    lstClusters->show();
  });
  connect(cmdSortFrequency, &QPushButton::clicked, this, [this] {
    if (busy_) return;
    lstClusters->hide();
    lstFrequency->show();
  });
  connect(cmdExit, &QPushButton::clicked, this, [this] { askToLeave(true); });
  connect(M_Exit, &QAction::triggered, this, [this] { askToLeave(false); });
  connect(M_MarkAll, &QAction::triggered, this, [this] {
    if (!busy_) (lstClusters->isVisible() || !lstFrequency->isVisible() ? lstClusters : lstFrequency)->selectAll();
  });
  connect(M_Statistics, &QAction::triggered, this, [this] {
    if (!busy_) ShowStatistics(QString());
  });
  // The contexts and the saving of rows come later.
  connect(M_Punctuation, &QAction::triggered, this, [this] {
    if (busy_) return;
    frmPunctuation window(wb_, false, this);
    window.run();
  });
  frameContext = new QGroupBox(QStringLiteral(" Contexts "), this);
  frameContext->setObjectName(QStringLiteral("frameContext"));
  frameContext->setAutoFillBackground(true);
  auto *contextLayout = new QVBoxLayout(frameContext);
  lstContext = new QListWidget(frameContext);
  lstContext->setObjectName(QStringLiteral("lstContext"));
  lstContext->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstContext->setFont(QFont(QStringLiteral("Monospace")));
  contextLayout->addWidget(lstContext, 1);
  auto *contextButtons = new QHBoxLayout;
  lblTotalContexts = new QLabel(frameContext);
  lblTotalContexts->setObjectName(QStringLiteral("lblTotalContexts"));
  cmdGotoText = new QPushButton(QStringLiteral("&Goto text"), frameContext);
  cmdGotoText->setObjectName(QStringLiteral("cmdGotoText"));
  cmdSaveContext = new QPushButton(QStringLiteral("Sa&ve to disk"), frameContext);
  cmdSaveContext->setObjectName(QStringLiteral("cmdSaveContext"));
  cmdContextExit = new QPushButton(QStringLiteral("Cl&ose"), frameContext);
  cmdContextExit->setObjectName(QStringLiteral("cmdContextExit"));
  contextButtons->addWidget(lblTotalContexts, 1);
  for (QPushButton *b : {cmdGotoText, cmdSaveContext, cmdContextExit}) {
    b->setAutoDefault(false);
    contextButtons->addWidget(b);
  }
  contextLayout->addLayout(contextButtons);
  frameContext->hide();
  connect(cmdGotoText, &QPushButton::clicked, this, [this] { GotoText(); });
  connect(lstContext, &QListWidget::itemDoubleClicked, this, [this] { GotoText(); });
  connect(cmdSaveContext, &QPushButton::clicked, this, [this] { SaveContext(); });
  connect(cmdContextExit, &QPushButton::clicked, frameContext, &QWidget::hide);
  connect(M_ViewContext, &QAction::triggered, this, [this] { ViewContext(); });
  connect(M_Save, &QAction::triggered, this, [this] { SaveRows(false); });
  connect(M_SaveAsDelimitedText, &QAction::triggered, this, [this] { SaveRows(true); });
  connect(M_Help, &QAction::triggered, this, [this] {
    if (!busy_) ShowHelpTree();
  });
  connect(lstClusters, &QListView::activated, this, [this] { ViewContext(); });

  const qint64 stored = wb_.settings.number(line::ClusterLength);
  Option[(stored <= 0 || stored > 8 ? 3 : int(stored)) - 1]->setChecked(true);
  chkRemovePunctuation->setChecked(wb_.settings.number(line::ClusterRemovePunctuation) == 1);
  chkAnalyseAllTexts->setChecked(wb_.settings.number(line::ClusterAllTexts) == 1);
  // The two lists and the button row need this much room.
  setMinimumSize(twipsToPixels(11028), twipsToPixels(8000));
  resize(760, 560);
  // The program's window colours, the user's menu font on the menus and
  // the user's control font on the controls, as every tool window has them.
  SetWindowsColours(wb_, this);
  ApplyMenuFont(bar);
  ApplyUserFontToControls(this, 0);
}

namespace {
constexpr qsizetype kMostContextLines = 32000;
constexpr int kContextReach = 40;
const QString kContextSeparator = QStringLiteral("   :      ");
}  // namespace

namespace {

// Steps of whole characters: a character beyond the Basic Multilingual
// Plane is one, as it is one position of the text, and is never cut in two.
qsizetype charactersBack(QStringView s, qsizetype at, int n) {
  for (; n > 0 && at > 0; --n) {
    --at;
    if (at > 0 && s[at].isLowSurrogate() && s[at - 1].isHighSurrogate()) --at;
  }
  return at;
}

qsizetype charactersOn(QStringView s, qsizetype at, int n) {
  for (; n > 0 && at < s.size(); --n) at = characterEnd(s, at);
  return at;
}

}  // namespace

QString clusterContextLine(const QString &cluster, const QString &text, qsizetype start, qsizetype end, int slot,
                           int position) {
  if (position < 0) position = StringPositions(text).position(start);
  const qsizetype from = charactersBack(text, start, kContextReach);
  const qsizetype to = charactersOn(text, end, kContextReach);
  QString context = text.mid(from, start - from) + QStringLiteral("<<") + text.mid(start, end - start) +
                    QStringLiteral(">>") + text.mid(end, to - end);
  // The text as the count saw it: every line end, page break and tab a blank.
  for (QChar &c : context)
    if (isClusterBlank(c.unicode())) c = QLatin1Char(' ');
  return cluster + kContextSeparator + context + QStringLiteral("   || ") + QString::number(position) +
         QStringLiteral(" [") + QString::number(slot) + QLatin1Char(']');
}

ClusterContextPlace placeOfContextLine(const QString &line) {
  ClusterContextPlace p;
  const qsizetype bars = line.lastIndexOf(QStringLiteral("|| ")), open = line.lastIndexOf(QLatin1Char('['));
  const qsizetype separator = line.indexOf(kContextSeparator);
  if (bars < 0 || open < bars || separator < 0) return p;
  bool ok = false, slotOk = false;
  const int position = line.mid(bars + 3, open - bars - 3).trimmed().toInt(&ok);
  const int slot = line.mid(open + 1, line.size() - open - 2).toInt(&slotOk);
  if (!ok || !slotOk || position < 0) return p;
  // The marks stand where clusterContextLine put them, not at the first
  // "<<" of the line: a cluster or its left context may hold "<<" itself.
  const qsizetype contextStart = separator + kContextSeparator.size();
  const qsizetype from = charactersOn(line, contextStart, std::min(position, kContextReach));
  const qsizetype rightEnd = bars - 3;  // before "   || "
  // A whole right context puts the closing mark exactly before it, whatever
  // ">>" that context holds; a shorter one (the text ends there) leaves the
  // last ">>" before the bars.
  qsizetype to = charactersBack(line, rightEnd, kContextReach) - 2;
  if (to < from + 2 || !QStringView(line).sliced(to).startsWith(u">>")) to = line.lastIndexOf(QStringLiteral(">>"), bars);
  if (!QStringView(line).sliced(from).startsWith(u"<<") || to < from + 2) return p;
  p.position = position;
  p.length = StringPositions::length(QStringView(line).sliced(from + 2, to - from - 2));
  p.slot = slot;
  return p;
}

namespace {

// Both names of the cluster window's disk files are asked the same way: the
// name in a box, the count of selected rows beside "&Accept" and "&Reject";
// accepting keeps the name in its settings line.
template <class Window>
void buildFileNameEntry(Window &w, Workbench &wb, QLineEdit *&box, const char *boxName, int settingsLine,
                        int selectedRows) {
  box = new QLineEdit(wb.settings.text(settingsLine), &w);
  box->setObjectName(QLatin1String(boxName));
  w.lblSelRows = new QLabel(QStringLiteral("Selected rows : ") + formatNumber(double(selectedRows), QStringLiteral("###,###")), &w);
  w.lblSelRows->setObjectName(QStringLiteral("lblSelRows"));
  w.cmdAccept = new QPushButton(QStringLiteral("&Accept"), &w);
  w.cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
  w.cmdReject = new QPushButton(QStringLiteral("&Reject"), &w);
  w.cmdReject->setObjectName(QStringLiteral("cmdReject"));
  auto *layout = new QVBoxLayout(&w);
  layout->addWidget(box);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(w.lblSelRows, 1);
  buttons->addWidget(w.cmdAccept);
  buttons->addWidget(w.cmdReject);
  layout->addLayout(buttons);
  QLineEdit *entered = box;
  QObject::connect(w.cmdAccept, &QPushButton::clicked, &w, [&w, &wb, entered, settingsLine] {
    wb.settings.set(settingsLine, entered->text());
    w.accepted = true;
    w.accept();
  });
  QObject::connect(w.cmdReject, &QPushButton::clicked, &w, &QDialog::reject);
  w.resize(std::max(w.sizeHint().width(), 520), w.sizeHint().height());
  SetWindowsColours(wb, &w);
  ApplyUserFontToControls(&w, 0);
}

}  // namespace

frmContextSave::frmContextSave(Workbench &wb, int selectedRows, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmContextSave"));
  setWindowTitle(QStringLiteral("Entry name for contexts disk file"));
  buildFileNameEntry(*this, wb, txtContext, "txtContext", line::ClusterContextsFile, selectedRows);
}

frmClusterContext::frmClusterContext(Workbench &wb, int slot, int position, int length, QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmClusterContext"));
  auto *bar = new QMenuBar(this);
  mnuExit = bar->addAction(QStringLiteral("E&xit"));
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  connect(mnuExit, &QAction::triggered, this, &QDialog::accept);
  RichTextBox1 = new TextControl(this);
  RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
  lblPosition = new QLabel(this);
  lblPosition->setObjectName(QStringLiteral("lblPosition"));
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addWidget(RichTextBox1, 1);
  layout->addWidget(lblPosition);
  resize(760, 520);
  SetWindowsColours(wb, this);
  ApplyMenuFont(bar);
  DocumentWindow *doc = wb.windowOfSlot(slot);
  if (doc && doc->rtfRichTextBox1) {
    setWindowTitle(doc->Caption());
    // The whole formatted text: the document's selection is put aside a moment.
    TextControl *source = doc->rtfRichTextBox1;
    const int start = source->selStart(), selected = source->selLength();
    source->setSelLength(0);
    const QByteArray rtf = source->rtfSelText();
    source->setSelStart(start);
    source->setSelLength(selected);
    RichTextBox1->setRtfSelText(rtf);
  }
  const QString plain = RichTextBox1->text();
  lblPosition->setText(QStringLiteral("Cluster at ") + formatNumber(double(position), QStringLiteral("###,###,###")) +
                       QStringLiteral(" of ") + formatNumber(double(StringPositions::length(plain)), QStringLiteral("###,###,###")) +
                       QStringLiteral(" bytes."));
  RichTextBox1->setSelStart(position);
  RichTextBox1->setSelLength(length);
}

void frmCluster::ViewContext() {
  if (busy_) return;
  const bool frequencyList = !lstFrequency->isHidden();
  QListView *list = frequencyList ? lstFrequency : lstClusters;
  QString cluster;
  // The last of the selected rows in list order; the current row when none is.
  QModelIndex at = list->currentIndex();
  if (list->selectionModel()) {
    int last = -1;
    for (const QModelIndex &i : list->selectionModel()->selectedRows()) last = std::max(last, i.row());
    if (last >= 0) at = list->model()->index(last, 0);
  }
  if (at.isValid()) {
    const QString row = at.data().toString();
    if (frequencyList) {
      // After the count and its tab: a count of five digits or more is
      // wider than the four it is padded to.
      cluster = row.mid(row.indexOf(QLatin1Char('\t')) + 1);
    } else {
      cluster = row.left(row.indexOf(QLatin1Char('\t')));
      while (cluster.endsWith(QLatin1Char(' '))) cluster.chop(1);
    }
  }
  int current = 0;
  for (int i = 0; i < lstContext->count() && !cluster.isEmpty(); ++i)
    if (lstContext->item(i)->text().left(cluster.size()).compare(cluster, Qt::CaseInsensitive) == 0) {
      current = i;
      break;
    }
  frameContext->setGeometry(20, 40, width() - 40, height() - 80);
  frameContext->show();
  frameContext->raise();
  lstContext->setFocus();
  lstContext->clearSelection();
  if (lstContext->count() > 0) lstContext->setCurrentRow(current);
}

void frmCluster::GotoText() {
  QListWidgetItem *item = lstContext->currentItem();
  if (!item) return;
  const ClusterContextPlace p = placeOfContextLine(item->text());
  if (p.position < 0) return;
  frmClusterContext window(wb_, p.slot, p.position, p.length, this);
  window.run();
}

namespace {
// A link whose target is gone is a name in use all the same: the save
// would write through it, to wherever it points, with no question asked.
bool clusterFileNameInUse(const QString &path) {
  const QFileInfo target(path);
  return target.exists() || target.isSymLink();
}
}  // namespace

void frmCluster::SaveContext() {
  QStringList picked;
  for (int i = 0; i < lstContext->count(); ++i)
    if (lstContext->item(i)->isSelected()) picked << lstContext->item(i)->text();
  if (picked.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("You must select some rows before saving to disk !"), mb::OkOnly | mb::Exclamation);
    return;
  }
  frmContextSave naming(wb_, int(picked.size()), this);
  naming.run();
  if (!naming.accepted) return;
  const QString path = wb_.settings.text(line::ClusterContextsFile).trimmed();
  if (RefusedFolderAsSaveTarget(path)) return;
  if (clusterFileNameInUse(path)) {
    QApplication::beep();
    // Unlike the list rows' question, this one has Yes preset.
    if (msgBox(QStringLiteral("Do you wish to overwrite this file? \r\n\r\n") + path + kCrLf,
               mb::YesNo | mb::Question | mb::DefaultButton1) != mb::Yes)
      return;
  }
  QString error;
  if (path.isEmpty() || !writeWholeFile(path, clusterRowsFileBytes(picked), &error))
    ReportSaveDeleteFailure(path, false, error);
}

QByteArray clusterRowsFileBytes(const QStringList &rows) {
  QString text;
  for (const QString &row : rows) text += row + kCrLf;
  // The code page where it holds every cluster, else UTF-8: a word it
  // cannot hold would be written as question marks.
  return encodeFileLine(text);
}

QByteArray clusterRowsDelimitedBytes(const QStringList &rows, bool frequencyList) {
  QString text;
  for (const QString &row : rows) {
    const qsizetype tab = row.indexOf(QLatin1Char('\t'));
    QString first = tab < 0 ? row : row.left(tab), second = tab < 0 ? QString() : row.mid(tab + 1);
    if (frequencyList) {
      first = formatNumber(first.toDouble(), QStringLiteral("####"));
    } else {
      while (first.endsWith(QLatin1Char(' '))) first.chop(1);
    }
    text += QLatin1Char('|') + first + QStringLiteral("|,|") + second + QLatin1Char('|') + kCrLf;
  }
  return encodeFileLine(text);
}

frmGridSave::frmGridSave(Workbench &wb, int selectedRows, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmGridSave"));
  setWindowTitle(QStringLiteral("Entry name for grid contents disk file"));
  buildFileNameEntry(*this, wb, txtGridSave, "txtGridSave", line::ClusterRowsFile, selectedRows);
}

void frmCluster::SaveRows(bool delimited) {
  if (busy_) return;
  const bool frequencyList = !lstFrequency->isHidden();
  QListView *list = frequencyList ? lstFrequency : lstClusters;
  QList<int> chosen;
  if (list->selectionModel())
    for (const QModelIndex &i : list->selectionModel()->selectedRows()) chosen << i.row();
  std::sort(chosen.begin(), chosen.end());
  if (chosen.isEmpty()) {
    QApplication::beep();
    if (msgBox(QStringLiteral("No rows in the grid have been selected ! \r\n\r\nDo you want to do this now ?\r\n"),
               mb::YesNo | mb::Question) == mb::Yes)
      return;
  }
  frmGridSave naming(wb_, int(chosen.size()), this);
  naming.run();
  if (!naming.accepted) return;
  const QString path = wb_.settings.text(line::ClusterRowsFile).trimmed();
  if (RefusedFolderAsSaveTarget(path)) return;
  if (clusterFileNameInUse(path)) {
    QApplication::beep();
    if (msgBox(QStringLiteral("Do you wish to overwrite this file? \r\n\r\n") + path + kCrLf,
               mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
      return;
  }
  const QAbstractItemModel *m = list->model();
  QStringList picked;
  for (int r : chosen) picked << m->index(r, 0).data().toString();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The file is replaced whole or left as it was.
  QString error;
  const bool written = !path.isEmpty() &&
      writeWholeFile(path, delimited ? clusterRowsDelimitedBytes(picked, frequencyList) : clusterRowsFileBytes(picked), &error);
  QApplication::restoreOverrideCursor();
  if (!written) ReportSaveDeleteFailure(path, false, error);
}

QStringList frmCluster::rows(const QListView &list) const {
  QStringList rows;
  const QAbstractItemModel *m = list.model();
  for (int r = 0; r < m->rowCount(); ++r) rows << m->index(r, 0).data().toString();
  return rows;
}

int frmCluster::clusterLength() const {
  for (int i = 0; i < 8; ++i)
    if (Option[i]->isChecked()) return i + 1;
  return 3;
}

void frmCluster::cmdOk_Click() {
  if (busy_) return;
  QApplication::beep();
  if (msgBox(QStringLiteral("Do you wish to begin now ? "), mb::YesNo | mb::Question) == mb::Yes) Proceed();
}

void frmCluster::Proceed() {
  if (busy_) return;
  WorkbenchSettings &s = wb_.settings;
  s.set(line::ClusterRemovePunctuation, chkRemovePunctuation->isChecked() ? 1 : 0);
  s.set(line::ClusterAllTexts, chkAnalyseAllTexts->isChecked() ? 1 : 0);
  busy_ = true;
  escape_ = false;
  interrupted_ = false;
  clusterRows_->setRows({});
  frequencyRows_->setRows({});
  lstClusters->hide();
  lstFrequency->hide();
  frameNotify->show();
  const int n = clusterLength();
  s.set(line::ClusterLength, n);
  words_ = examined_ = 0;
  textsFinished_ = 0;
  QElapsedTimer clock;
  clock.start();

  // The active text first, then the other loaded texts in slot order.
  QList<DocumentWindow *> texts;
  DocumentWindow *active = wb_.activeDocument();
  const int first = active ? active->Tag : 0;
  const int slots = wb_.slotCount();
  if (active) texts.append(active);
  if (chkAnalyseAllTexts->isChecked() && slots > 0) {
    for (int k = 1; k < slots; ++k) {
      const int slot = (first - 1 + k) % slots + 1;
      if (DocumentWindow *w = wb_.windowOfSlot(slot); w && w != active) texts.append(w);
    }
  }

  // The occurrences are kept for their context lines.
  auto counted = std::make_shared<ClusterCount>(n, ClusterCount::Spelling::Last, true);
  QList<int> slotsOfTexts;
  ClusterCount &count = *counted;
  qint64 before = 0;
  const auto showCounts = [this, &count, &before] {
    lblWordTotal->setText(QStringLiteral("Word total :  ") +
                          formatNumber(double(count.words() - before), QStringLiteral("###,###")));
    lblRunning->setText(formatNumber(double(count.examined() / 1000 * 1000), QStringLiteral("###,###")));
  };
  const KeepGoing keepGoing = [this, &showCounts] {
    // The running number moves on in whole thousands.
    showCounts();
    QApplication::processEvents();
    return !escape_;
  };
  for (DocumentWindow *w : texts) {
    QApplication::processEvents();
    if (escape_) {
      interrupted_ = true;
      break;
    }
    frameNotify->setTitle(w->Caption());
    QString text = w->rtfRichTextBox1 ? w->rtfRichTextBox1->text() : QString();
    blankObjects(text);
    if (chkRemovePunctuation->isChecked())
      replacePunctuation(text, s.text(line::PunctuationToBlanks), s.text(line::PunctuationToUnderscores),
                         tocMarkersOf(wb_));
    before = count.words();
    slotsOfTexts << w->Tag;
    const bool finished = count.addText(text, keepGoing);
    showCounts();
    if (!finished) {
      interrupted_ = true;
      break;
    }
    ++textsFinished_;
  }
  if (interrupted_) frmInterrupt::showNotice(this);
  words_ = count.words();
  examined_ = count.examined();

  QStringList contexts;
  const qsizetype lines = std::min<qsizetype>(count.occurrenceCount(), kMostContextLines);
  // A line names the text's own position, where a character beyond the
  // Basic Multilingual Plane is one: the places of each text, once.
  std::vector<std::unique_ptr<StringPositions>> placesOfTexts(size_t(count.textCount()));
  for (qsizetype i = 0; i < lines; ++i) {
    const quint32 t = count.textOfOccurrence(i);
    const QString &source = count.text(t);
    const auto [start, end] = count.spanOfOccurrence(i);
    std::unique_ptr<StringPositions> &places = placesOfTexts[t];
    if (!places) places = std::make_unique<StringPositions>(source);
    contexts << clusterContextLine(ClusterCount::wordsOf(source, start, end), source, start, end,
                                   slotsOfTexts.value(int(t)), places->position(start));
  }
  std::sort(contexts.begin(), contexts.end(),
            [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
  lstContext->clear();
  lstContext->addItems(contexts);
  lblTotalContexts->setText(QStringLiteral("Items in list :   ") + QString::number(lstContext->count()));
  frameContext->hide();
  // Millions of rows: the texts are built only for the rows on show.
  const ClusterList byCluster(counted, count.clusterOrder(), false);
  clusterRows_->setRows(byCluster);
  frequencyRows_->setRows(byCluster.frequencyOrder());
  setWindowTitle(QStringLiteral("Items in list :   ") + QString::number(byCluster.size()));
  frameNotify->hide();
  lstClusters->show();
  busy_ = false;
  elapsed_ = clock.elapsed() / 1000.0;
  lstClusters->setFocus();
  if (clusterRows_->rowCount() > 0) lstClusters->setCurrentIndex(clusterRows_->index(0));
  QApplication::beep();
  ShowStatistics(interrupted_ ? QStringLiteral("Analysis interrupted by user !\t\r\n\r\n")
                              : QStringLiteral("Lexical cluster analysis concluded.\t\r\n\r\n"));
}

void frmCluster::ShowStatistics(const QString &note) {
  const QString big = QStringLiteral("###,###,###");
  const QString text = QStringLiteral("\r\nWord total \t") + formatNumber(double(words_), big) +
                       QStringLiteral("\t\r\n\r\nExamined    \t") + formatNumber(double(examined_), big) +
                       QStringLiteral("\t\r\n\r\nCluster Size \t") + formatNumber(double(clusterLength()), big) +
                       QStringLiteral("\t\r\n\r\nFiles Searched \t") + QString::number(textsFinished_) +
                       QStringLiteral("\t\r\n\r\nTime taken   \t") + formatNumber(elapsed_, QStringLiteral("####.##")) +
                       QStringLiteral(" secs.\r\n\r\n") + note;
  msgBox(text, mb::OkOnly | mb::Information);
}

void frmCluster::askToLeave(bool storeAllTexts) {
  if (busy_) return;
  wb_.settings.set(line::ClusterLength, clusterLength());
  wb_.settings.set(line::ClusterRemovePunctuation, chkRemovePunctuation->isChecked() ? 1 : 0);
  if (storeAllTexts) wb_.settings.set(line::ClusterAllTexts, chkAnalyseAllTexts->isChecked() ? 1 : 0);
  if (msgBox(QStringLiteral("Exit cluster analysis level ? "), mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes)
    accept();
}

void frmCluster::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    if (busy_) escape_ = true;
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmCluster::reject() {
  // A close during a run stops it; the window stays until it has ended.
  if (busy_) {
    escape_ = true;
    return;
  }
  QDialog::reject();
}

}  // namespace vh::workbench

#include "moc_cluster_window.cpp"
