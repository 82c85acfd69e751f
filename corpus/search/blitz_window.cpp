#include "corpus/search/blitz_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "common/platform/system/message_box.h"
#include "common/core/window_placement.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/window_keys.h"
#include "corpus/search/search_helpers.h"

namespace vh::corpus {

namespace {
const QString kBlitzWinCrLf = QStringLiteral("\r\n");
}

BlitzState &blitzState() {
  static BlitzState state;
  return state;
}

frmFindString::frmFindString(CorpusSettings &settings, BlitzServices services, QWidget *parent)
    : QDialog(parent), settings_(settings), services_(std::move(services)) {
  setObjectName(QStringLiteral("frmFindString"));
  setWindowTitle(QStringLiteral("Find string in text(s)"));
  cboFindString = new QComboBox(this);
  cboFindString->setEditable(true);
  cboFindString->setInsertPolicy(QComboBox::NoInsert);
  cmdFind = new QPushButton(QStringLiteral("&Find"), this);
  cmdTop = new QPushButton(QStringLiteral("&Top of text"), this);
  const bool list = services_.listDisplay && services_.listDisplay();
  cmdGotoTop = new QPushButton(list ? QStringLiteral("&Top of list") : QStringLiteral("&Top of tree"), this);
  cmdStorage = new QPushButton(QStringLiteral("&Storage"), this);
  cmdExit = new QPushButton(QStringLiteral("&Close"), this);
  optUp = new QRadioButton(QStringLiteral("&Up"), this);
  optDown = new QRadioButton(QStringLiteral("&Down"), this);
  chkCase = new QCheckBox(QStringLiteral("&Case sensitive search"), this);
  chkQuickSearchAllTexts = new QCheckBox(QStringLiteral("Search from current text to the end"), this);
  chkQuickSearchOnlyBranch = new QCheckBox(QStringLiteral("Only search current branch of tree"), this);
  chkQuickSearchFindsAuto = new QCheckBox(QStringLiteral("Search through texts automatically"), this);
  chkQuickSearchReportNonFinds = new QCheckBox(QStringLiteral("Report negative finds for string"), this);
  chkQuickFindsUpdate = new QCheckBox(QStringLiteral("Display tree and texts during search"), this);
  lblFile = new QLabel(this);
  lblFiles = new QLabel(this);
  lblFinds = new QLabel(this);
  lblTimeTaken = new QLabel(this);

  auto *grid = new QGridLayout(this);
  grid->addWidget(cboFindString, 0, 0, 1, 3);
  grid->addWidget(cmdFind, 0, 3);
  grid->addWidget(optUp, 1, 0);
  grid->addWidget(optDown, 1, 1);
  grid->addWidget(chkCase, 1, 2);
  grid->addWidget(cmdTop, 1, 3);
  int r = 2;
  for (QCheckBox *box : {chkQuickSearchAllTexts, chkQuickSearchOnlyBranch, chkQuickSearchFindsAuto,
                         chkQuickSearchReportNonFinds, chkQuickFindsUpdate})
    grid->addWidget(box, r++, 0, 1, 3);
  grid->addWidget(cmdGotoTop, 2, 3);
  grid->addWidget(cmdStorage, 3, 3);
  grid->addWidget(cmdExit, 4, 3);
  const QStringList captions = {QStringLiteral("File"), QStringLiteral("Files"), QStringLiteral("Finds"),
                                QStringLiteral("Time taken")};
  const QList<QLabel *> values = {lblFile, lblFiles, lblFinds, lblTimeTaken};
  for (int i = 0; i < 4; ++i) {
    grid->addWidget(new QLabel(captions[i], this), r, 0);
    grid->addWidget(values[i], r++, 1, 1, 3);
  }

  // Load.
  BlitzState &state = blitzState();
  move(int(settings_.number(blitz_line::WindowLeft)) / 15, int(settings_.number(blitz_line::WindowTop)) / 15);
  // A place saved on a larger screen comes back inside the work area.
  FitFormIntoWorkArea(parent, this);
  for (const QString &item : state.BlitzHistory.split(u'\r', Qt::SkipEmptyParts)) cboFindString->addItem(item);
  cboFindString->setEditText(settings_.text(blitz_line::FindString));
  cboFindString->lineEdit()->selectAll();
  (settings_.number(blitz_line::SearchUp) == 1 ? optUp : optDown)->setChecked(true);
  chkCase->setChecked(settings_.number(blitz_line::CompareMode) != 1);
  chkQuickSearchAllTexts->setChecked(settings_.number(blitz_line::AllTexts) == 1);
  chkQuickSearchOnlyBranch->setChecked(settings_.number(blitz_line::OnlyBranch) == 1);
  chkQuickSearchFindsAuto->setChecked(settings_.number(blitz_line::AutoContinue) == 1);
  chkQuickSearchReportNonFinds->setChecked(settings_.number(blitz_line::ReportNonFinds) == 1);
  chkQuickFindsUpdate->setChecked(state.BlitzDisplayDuringSearch == 1);
  if (throughTexts()) {
    cmdTop->setEnabled(false);
    optDown->setChecked(true);
  }
  if (services_.advancedSearchOpen && services_.advancedSearchOpen()) {
    for (QCheckBox *box : {chkQuickSearchAllTexts, chkQuickSearchOnlyBranch, chkQuickSearchFindsAuto,
                           chkQuickSearchReportNonFinds, chkQuickFindsUpdate})
      box->setEnabled(false);
    settings_.set(blitz_line::AllTexts, 0);
    chkQuickSearchAllTexts->setChecked(false);
  } else if (services_.directLoad && services_.directLoad()) {
    chkQuickFindsUpdate->setChecked(false);
    chkQuickFindsUpdate->setEnabled(false);
    chkQuickSearchOnlyBranch->setChecked(false);
    chkQuickSearchOnlyBranch->setEnabled(false);
    settings_.set(blitz_line::OnlyBranch, 0);
    chkQuickSearchAllTexts->setChecked(true);
    settings_.set(blitz_line::AllTexts, 1);
  }

  connect(cmdFind, &QPushButton::clicked, this, &frmFindString::find);
  connect(cmdTop, &QPushButton::clicked, this, &frmFindString::top);
  connect(cmdGotoTop, &QPushButton::clicked, this, &frmFindString::gotoTop);
  connect(cmdStorage, &QPushButton::clicked, this, &frmFindString::storage);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(optUp, &QRadioButton::clicked, cboFindString, [this] { cboFindString->setFocus(); });
  connect(optDown, &QRadioButton::clicked, cboFindString, [this] { cboFindString->setFocus(); });
  connect(chkCase, &QCheckBox::clicked, cboFindString, [this] { cboFindString->setFocus(); });
  connect(chkQuickSearchAllTexts, &QCheckBox::clicked, this, [this](bool on) {
    settings_.set(blitz_line::AllTexts, on ? 1 : 0);
    if (on) {
      chkQuickSearchOnlyBranch->setChecked(false);
      settings_.set(blitz_line::OnlyBranch, 0);
      cboFindString->setFocus();
    }
  });
  connect(chkQuickSearchOnlyBranch, &QCheckBox::clicked, this, [this](bool on) {
    settings_.set(blitz_line::OnlyBranch, on ? 1 : 0);
    if (on) {
      chkQuickSearchAllTexts->setChecked(false);
      settings_.set(blitz_line::AllTexts, 0);
      cboFindString->setFocus();
    }
  });
  connect(chkQuickSearchFindsAuto, &QCheckBox::clicked, this,
          [this](bool on) { settings_.set(blitz_line::AutoContinue, on ? 1 : 0); });
  connect(chkQuickSearchReportNonFinds, &QCheckBox::clicked, this,
          [this](bool on) { settings_.set(blitz_line::ReportNonFinds, on ? 1 : 0); });
  connect(chkQuickFindsUpdate, &QCheckBox::clicked, this,
          [](bool on) { blitzState().BlitzDisplayDuringSearch = on ? 1 : 0; });
  // Enter in the box is one Find: the dialog's default button must not
  // take the same key for a second one.
  cboFindString->lineEdit()->installEventFilter(this);
  cmdFind->setDefault(true);
  SharedWindowKeys::install(this);
  // The focus stays here from one Find to the next, yet each find must be
  // seen selected in the text it was made in.
  shownPane_ = services_.searchedPane ? services_.searchedPane() : nullptr;
  if (shownPane_) {
    paneShowedSelection_ = shownPane_->selectionShownWhileInactive();
    shownPane_->setSelectionShownWhileInactive(true);
  }
}

frmFindString::~frmFindString() {
  if (shownPane_) shownPane_->setSelectionShownWhileInactive(paneShowedSelection_);
}

bool frmFindString::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cboFindString->lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      find();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool frmFindString::throughTexts() const {
  return chkQuickSearchAllTexts->isChecked() || chkQuickSearchOnlyBranch->isChecked();
}

void frmFindString::find() {
  if (running_) return;
  stopRequested_ = false;
  const QString s = cboFindString->currentText();
  if (cboFindString->findText(s, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) cboFindString->addItem(s);
  cboFindString->setEditText(s);
  BlitzState &state = blitzState();
  if (state.BlitzSearchPosition < 1) state.BlitzSearchPosition = 1;
  const bool caseSensitive = chkCase->isChecked();
  lblTimeTaken->clear();
  const bool advanced = services_.advancedSearchOpen && services_.advancedSearchOpen();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Every message box of the search shows the normal pointer again.
  const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
  if (!advanced && throughTexts())
    runThroughTexts(s, caseSensitive);
  else
    findInOneText(s, caseSensitive, optUp->isChecked());
}

void frmFindString::findInOneText(const QString &s, bool caseSensitive, bool up) {
  TextControl *pane = services_.searchedPane ? services_.searchedPane() : nullptr;
  if (!pane || s.isEmpty()) return;
  QElapsedTimer clock;
  clock.start();
  BlitzState &state = blitzState();
  pane->setSelLength(0);
  const qint32 p = blitzFindInText(pane->text(), s, state.BlitzSearchPosition, caseSensitive, up);
  if (p > 0) {
    pane->setSelStart(p - 1);
    pane->setSelLength(int(s.size()));
    state.BlitzSearchPosition = p + qint32(s.size());
    return;
  }
  const QString quoted = QStringLiteral("No (further) find for:") + kBlitzWinCrLf + kBlitzWinCrLf + u'"' + s + u'"' + kBlitzWinCrLf;
  msgBox(quoted, mb::Information, QString(), this);
  lblTimeTaken->setText(QString::number(double(clock.elapsed()) / 1000.0, 'f', 2) + QStringLiteral(" secs."));
  if (msgBox(quoted + kBlitzWinCrLf + QStringLiteral("Start search from beginning of text ?"), mb::YesNo + mb::Question,
             QString(), this) == mb::Yes) {
    pane->setSelStart(0);
    pane->setSelLength(0);
    state.BlitzSearchPosition = 0;
  } else {
    reject();
  }
}

void frmFindString::runThroughTexts(const QString &s, bool caseSensitive) {
  if (!services_.nodes || s.isEmpty()) return;
  const SearchInProgress searching;
  QElapsedTimer clock;
  clock.start();
  running_ = true;
  cmdTop->setText(QStringLiteral("&Stop"));
  cmdTop->setEnabled(true);
  cmdTop->setFocus();
  cmdFind->setEnabled(false);
  cmdStorage->setEnabled(false);
  disconnect(cmdTop, &QPushButton::clicked, this, &frmFindString::top);
  connect(cmdTop, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
  lblFinds->clear();
  const bool display = blitzState().BlitzDisplayDuringSearch == 1;
  // Texts loaded without a dataset stay in view as the run goes.
  const bool hideViews = !display && !(services_.directLoad && services_.directLoad()) && services_.hideMainViews;
  if (hideViews) services_.hideMainViews(true);
  const int start = services_.startNode ? services_.startNode() : 1;
  BlitzRunOptions o;
  o.string = s;
  o.caseSensitive = caseSensitive;
  o.onlyBranch = chkQuickSearchOnlyBranch->isChecked();
  o.reportNonFinds = chkQuickSearchReportNonFinds->isChecked();
  o.autoContinue = chkQuickSearchFindsAuto->isChecked();
  o.continueAfterFind = [this, &s] {
    return msgBox(QStringLiteral("Continue search for this string ?\t") + kBlitzWinCrLf + kBlitzWinCrLf + s + kBlitzWinCrLf,
                  mb::YesNo + mb::Question, QString(), this) == mb::Yes;
  };
  o.loadText = [this](int node, const QString &path, QString &text) {
    if (services_.selectNode) services_.selectNode(node);
    return services_.loadNode && services_.loadNode(node, path, text);
  };
  o.stopRequested = [this] { return stopRequested_; };
  const qint32 total = blitzTextTotal(services_.nodes(), start, o.onlyBranch);
  o.progress = [this, &total](int, const QString &file, qint32 searched, qint32 finds) {
    lblFile->setText(file);
    lblFiles->setText(groupedNumber(searched) + QStringLiteral(" / ") + groupedNumber(total));
    lblFinds->setText(groupedNumber(finds));
  };
  o.findCounted = [this](qint32 finds) { lblFinds->setText(groupedNumber(finds)); };
  if (display)
    o.showFind = [this](int, qint32 position, qint32 length) {
      if (TextControl *pane = services_.searchedPane ? services_.searchedPane() : nullptr) {
        pane->setSelStart(position);
        pane->setSelLength(length);
      }
    };
  const BlitzRunOutcome out = runBlitzSearch(services_.nodes(), services_.datasetFolder ? services_.datasetFolder() : QString(),
                                             start, o);
  if (hideViews) services_.hideMainViews(false);
  lblFile->clear();
  running_ = false;
  disconnect(cmdTop, &QPushButton::clicked, this, nullptr);
  connect(cmdTop, &QPushButton::clicked, this, &frmFindString::top);
  cmdTop->setText(QStringLiteral("&Top of text"));
  cmdFind->setEnabled(true);
  cmdStorage->setEnabled(true);
  cmdTop->setEnabled(!throughTexts());
  lblTimeTaken->setText(QString::number(double(clock.elapsed()) / 1000.0, 'f', 2) + QStringLiteral(" secs."));
  BlitzState &state = blitzState();
  state.BlitzReport = out.report;
  if (out.declined) return;
  if (out.stopped) {
    InterruptKind() = 0;
    InterruptFindsText() = QStringLiteral(" Finds thus far:  ") + groupedNumber(out.finds);
    showInterruptNotice(this);
  } else {
    if (services_.selectNode) services_.selectNode(start);
    if (services_.showNode) services_.showNode(start);
  }
  state.BlitzReport += blitzSummary(out);
  QApplication::clipboard()->setText(state.BlitzReport);
  if (msgBox(QStringLiteral("[ ") + QString::number(out.finds) + QStringLiteral(" ] finds made during this search.") +
                 kBlitzWinCrLf + kBlitzWinCrLf + QStringLiteral("The results are now in the Windows clipboard.") +
                 kBlitzWinCrLf + kBlitzWinCrLf + QStringLiteral("Retrieve these via Ctrl-V or the \"Paste\" option.") +
                 kBlitzWinCrLf + kBlitzWinCrLf + QStringLiteral("View storage area with finds now?"),
             mb::YesNo + mb::Question, QString(), this) == mb::Yes)
    storage();
}

void frmFindString::top() {
  if (throughTexts()) return;
  if (TextControl *pane = services_.searchedPane ? services_.searchedPane() : nullptr) {
    pane->setSelStart(0);
    pane->setSelLength(0);
  }
  blitzState().BlitzSearchPosition = 0;
  cboFindString->setFocus();
}

void frmFindString::gotoTop() {
  if (services_.selectNode) services_.selectNode(1);
  if (services_.showNode) services_.showNode(1);
}

void frmFindString::storage() {
  if (services_.depositInStorage) services_.depositInStorage(kBlitzWinCrLf + blitzState().BlitzReport);
}

void frmFindString::done(int result) {
  if (running_) {
    stopRequested_ = true;
    return;
  }
  settings_.set(blitz_line::WindowTop, y() * 15);
  settings_.set(blitz_line::WindowLeft, x() * 15);
  settings_.set(blitz_line::FindString, cboFindString->currentText());
  QString history;
  for (int i = 0; i < cboFindString->count(); ++i) history += cboFindString->itemText(i) + u'\r';
  blitzState().BlitzHistory = history;
  settings_.set(blitz_line::SearchUp, optUp->isChecked() ? 1 : 0);
  settings_.set(blitz_line::CompareMode, chkCase->isChecked() ? 0 : 1);
  QDialog::done(result);
}

}  // namespace vh::corpus

#include "moc_blitz_window.cpp"
