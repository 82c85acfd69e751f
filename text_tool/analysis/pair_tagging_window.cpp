#include "text_tool/analysis/pair_tagging_window.h"
#include "text_tool/analysis/tagging_window_parts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/text_windows/show_text_window.h"
#include "text_tool/analysis/tagging.h"
#include "text_tool/frame/document_window.h"
#include "text_tool/frame/file_question.h"
#include "text_tool/frame/workbench.h"

namespace vh::workbench {

namespace {

// Kept for the program's run, not in the settings file.
bool g_tagSubset = false, g_normalSubset = false, g_normalHeedCase = false;

QCheckBox *pairCheck(QWidget *parent, const char *name, const QString &caption) {
  auto *c = new QCheckBox(caption, parent);
  c->setObjectName(QLatin1String(name));
  return c;
}

}  // namespace

QString wordBoundaryChars(const Workbench &wb) {
  return wb.settings.text(line::WordListPunctuation) + wb.settings.text(line::SecondDelimiters) +
         QStringLiteral("\t\n\f\r ");
}

PairListWindow::PairListWindow(Workbench &wb, bool normalise, QWidget *parent)
    : QDialog(parent), wb_(wb), normalise_(normalise) {
  list = new QTreeWidget(this);
  list->setObjectName(normalise ? QStringLiteral("LV_Normalise") : QStringLiteral("LV_AutoTag"));
  list->setColumnCount(2);
  list->setHeaderLabels(normalise ? QStringList{QStringLiteral("Normalised form"), QStringLiteral("Set of variants")}
                                  : QStringList{QStringLiteral("Tag to be used"), QStringLiteral("Set of words to be tagged")});
  list->setRootIsDecorated(false);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setAllColumnsShowFocus(true);
  lstInput = new QListWidget(this);
  lstInput->setObjectName(normalise ? QStringLiteral("lstNormalInput") : QStringLiteral("lstAutoTagInput"));
  lstInput->hide();

  chkConfirm = pairCheck(this, "chkConfirm", QStringLiteral("Confirm each case ?"));
  chkColour = pairCheck(this, normalise ? "chkHighlight" : "chkUseColour",
                        normalise ? QStringLiteral("Highlight normalised forms?") : QStringLiteral("Use colour for tags?"));
  chkWordsOnly = pairCheck(this, "chkWordsOnly",
                           normalise ? QStringLiteral("Normalise words only?") : QStringLiteral("Tag words only?"));
  chkOnlySubset = pairCheck(this, "chkOnlySubset",
                            normalise ? QStringLiteral("Only normalise selected forms")
                                      : QStringLiteral("Only tag subset of forms"));
  lblHeading = new QLabel(normalise ? QStringLiteral("Normalising ") : QStringLiteral("Tagging"), this);
  lblHeading->setObjectName(normalise ? QStringLiteral("lblNormalHeading") : QStringLiteral("lblAutoTagHeading"));
  lblCounter = new QLabel(this);
  lblCounter->setObjectName(normalise ? QStringLiteral("lblNormalCounter") : QStringLiteral("lblAutoTagCounter"));
  lblHeading->hide();
  lblCounter->hide();

  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  cmdProceed = taggingButton(Frame1, normalise ? "cmdProceed" : "cmdOk", QStringLiteral("&Proceed"));
  cmdLoad = taggingButton(Frame1, "cmdLoad", QStringLiteral("&Load list"));
  cmdSelectAll = taggingButton(Frame1, "cmdSelectAll", QStringLiteral("Select &all"));
  cmdExit = taggingButton(Frame1, "cmdExit", QStringLiteral("E&xit"));
  auto *checks = new QGridLayout;
  checks->addWidget(chkConfirm, 0, 0);
  checks->addWidget(chkColour, 1, 0);
  checks->addWidget(chkWordsOnly, 0, 1);
  checks->addWidget(chkOnlySubset, 1, 1);
  if (normalise) {
    chkHeedCase = pairCheck(this, "chkHeedCase", QStringLiteral("Case sensitive normalisation"));
    checks->addWidget(chkHeedCase, 2, 1);
  } else {
    cmdGetTagColour = taggingButton(Frame1, "cmdGetTagColour", QStringLiteral("&Colour"));
    cmdShowHelp = taggingButton(Frame1, "cmdShowHelp", QStringLiteral("&Help"));
    lblTagColour = new QLabel(this);
    lblTagColour->setObjectName(QStringLiteral("lblTagColour"));
    lblTagColour->setAutoFillBackground(true);
    lblTagColour->setMinimumSize(24, 16);
    checks->addWidget(lblTagColour, 1, 2);
  }
  auto *buttons = new QHBoxLayout(Frame1);
  for (QPushButton *b : {cmdProceed, cmdLoad, cmdSelectAll, cmdGetTagColour, cmdShowHelp, cmdExit})
    if (b) buttons->addWidget(b);
  auto *counter = new QHBoxLayout;
  counter->addWidget(lblHeading);
  counter->addWidget(lblCounter);
  counter->addStretch();
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(list, 1);
  layout->addLayout(checks);
  layout->addLayout(counter);
  layout->addWidget(Frame1);

  connect(cmdProceed, &QPushButton::clicked, this, [this] { cmdProceed_Click(); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] { cmdSelectAll_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  cmdProceed->installEventFilter(this);

  // The window's minimum: 9684 (normalising 10068) by 5000 twips.
  setMinimumSize(twipsToPixels(normalise ? 10068 : 9684), twipsToPixels(5000));
  resize(twipsToPixels(10968), twipsToPixels(6288));
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);

  chkConfirm->setChecked(wb_.settings.number(normalise ? line::NormalConfirm : line::AutoTagConfirm) == 1);
  chkColour->setChecked(wb_.settings.number(normalise ? line::NormalHighlight : line::AutoTagUseColour) == 1);
  chkWordsOnly->setChecked(wb_.settings.number(normalise ? line::NormalWordsOnly : line::AutoTagWordsOnly) == 1);
  chkOnlySubset->setChecked(normalise ? g_normalSubset : g_tagSubset);
  connect(chkOnlySubset, &QCheckBox::toggled, this, [normalise](bool on) { (normalise ? g_normalSubset : g_tagSubset) = on; });
  if (chkHeedCase) {
    chkHeedCase->setChecked(g_normalHeedCase);
    connect(chkHeedCase, &QCheckBox::toggled, this, [](bool on) { g_normalHeedCase = on; });
  }
  path_ = wb_.settings.text(normalise ? line::NormalListFile : line::AutoTagListFile);
  showCaption();
}

void PairListWindow::showCaption() {
  setWindowTitle((normalise_ ? QStringLiteral("Normalisation list :  ") : QStringLiteral("Automatic tag list :  ")) +
                 path_ + QStringLiteral("  ( ") + QString::number(list->topLevelItemCount()) + QStringLiteral(" entries )"));
}

bool PairListWindow::LoadList(const QString &path) {
  // A pipe or a device chosen as a list would hang the window for good; a
  // list saved as UTF-16 comes as its characters; a file with NUL bytes is
  // no list of pairs.  The rows stay as they were.
  QByteArray bytes;
  bool notAList = false;
  if (!readTaggingListBytes(path, &bytes, &notAList)) {
    if (notAList) msgBox(notATextListText(path), mb::OkOnly | mb::Exclamation, QString(), this);
    else msgBox(QStringLiteral("Can't open file: ") + path, mb::OkOnly, QString(), this);
    return false;
  }
  const QList<TagPair> read = tagPairsFromBytes(bytes);
  path_ = path;
  if (normalise_) {
    list->clear();
    pairs_.clear();
  }
  for (const TagPair &pair : read) {
    pairs_ << pair;
    auto *item = new QTreeWidgetItem(list, QStringList{pair.tag, pair.forms});
    item->setData(0, Qt::UserRole, QString(QStringLiteral("K_") + QString::number(pairs_.size())));
  }
  if (list->topLevelItemCount() > 0 && !list->currentItem()) {
    list->setCurrentItem(list->topLevelItem(0));
    list->topLevelItem(0)->setSelected(true);
  }
  showCaption();
  return true;
}

void PairListWindow::cmdLoad_Click() {
  if (busy_) return;
  const QString folder = QDir::currentPath();
  wb_.DialogKind = dialogkind::ListFileToo;
  wb_.FilePattern = kListWindowsPattern;
  wb_.SaveMode = 0;
  wb_.DialogTitle = normalise_ ? QStringLiteral("Select file with normalisation variants")
                               : QStringLiteral("Select file with tagging specifications");
  wb_.ChooseFiles(1);
  QDir::setCurrent(folder);
  const QString path =
      Host::current().DialogResult == 1 && wb_.ChosenCount > 0 ? wb_.ChosenFiles.value(0) : QString();
  if (path.isEmpty()) return;
  wb_.settings.set(normalise_ ? line::NormalListFile : line::AutoTagListFile, path);
  LoadList(path);
}

void PairListWindow::cmdSelectAll_Click() {
  for (int i = 0; i < list->topLevelItemCount(); ++i) list->topLevelItem(i)->setSelected(true);
}

void PairListWindow::keepChecks() {
  wb_.settings.set(normalise_ ? line::NormalConfirm : line::AutoTagConfirm, chkConfirm->isChecked() ? 1 : 0);
  wb_.settings.set(normalise_ ? line::NormalHighlight : line::AutoTagUseColour, chkColour->isChecked() ? 1 : 0);
  wb_.settings.set(normalise_ ? line::NormalWordsOnly : line::AutoTagWordsOnly, chkWordsOnly->isChecked() ? 1 : 0);
}

void PairListWindow::showTagColour() {
  if (lblTagColour) showColourSwatch(lblTagColour, long(wb_.settings.number(line::TagColour)));
}

void PairListWindow::cmdExit_Click() {
  if (busy_) {
    interrupt_ = true;
    return;
  }
  if (normalise_) keepChecks();
  if (DocumentWindow *doc = wb_.activeDocument()) {
    doc->rtfRichTextBox1->setSelStart(0);
    doc->rtfRichTextBox1->setSelLength(0);
  }
  accept();
}

void PairListWindow::cmdProceed_Click() {
  if (busy_) return;
  const bool subset = chkOnlySubset->isChecked();
  QList<int> rows;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (!subset || list->topLevelItem(i)->isSelected()) rows << i;
  if (subset && rows.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("No forms selected yet !"), mb::OkOnly | mb::Critical, QString(), this);
    return;
  }
  const QString question = (normalise_ ? QStringLiteral("Normalise text using  ") : QStringLiteral("Autotag text using  ")) +
                           QString::number(rows.size()) + QStringLiteral("  forms ?");
  if (msgBox(question, mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;

  keepChecks();
  const bool confirm = chkConfirm->isChecked();
  const bool colour = chkColour->isChecked();
  const long tagColour = normalise_ ? 255L : long(wb_.settings.number(line::TagColour));
  PairRunOptions options;
  options.normalise = normalise_;
  options.wordsOnly = chkWordsOnly->isChecked();
  options.heedCase = normalise_ && chkHeedCase->isChecked();
  options.trimBothEnds = normalise_;
  options.boundaries = wordBoundaryChars(wb_);

  QApplication::setOverrideCursor(Qt::WaitCursor);
  lblHeading->show();
  lblCounter->setText(QStringLiteral("0"));
  lblCounter->show();
  const QSize keptSize = size();
  DocumentWindow *started = wb_.activeDocument();
  if (confirm) {
    // Reduced beside the text, so the occurrence asked about shows.
    list->hide();
    setMinimumSize(0, 0);
    adjustSize();
    centreInWorkArea();
  } else {
    if (started) started->rtfRichTextBox1->hide();
    cmdExit->setText(QStringLiteral("&Stop"));
  }
  busy_ = true;
  interrupt_ = false;
  // Each question has the focus: the occurrence it asks about must be seen
  // selected in the text all the same.
  const ShownSelection shown(confirm && started ? started->rtfRichTextBox1 : nullptr);

  // The active text is looked up at every step: a closed window ends the
  // run instead of being written to.
  const auto box = [this]() -> TextControl * {
    DocumentWindow *doc = wb_.activeDocument();
    return doc ? doc->rtfRichTextBox1 : nullptr;
  };
  TaggingYield yield;
  // One undo takes the whole run back, however many places it changed.
  TextControl *const startedBox = box();
  std::optional<UndoStepRun> undo;
  if (startedBox) undo.emplace(*startedBox);
  const auto edit = [&](TextControl *t, const std::function<void()> &change) {
    if (t == startedBox && undo) undo->edit(change);
    else change();
  };
  PairRunHooks hooks;
  hooks.text = [&] {
    TextControl *t = box();
    return t ? t->text() : QString();
  };
  hooks.put = [&](qsizetype at, qsizetype removeLength, const QString &with) {
    TextControl *t = box();
    if (!t) return;
    edit(t, [&] {
      const int position = selectStringRange(t, at, removeLength);
      t->setSelText(with);
      if (colour) {
        // The coloured tag or normal form stays selected.
        t->setSelStart(position);
        t->setSelLength(controlLength(with));
        t->setForeColor(tagColour);
      }
    });
    wb_.MarkTextAltered(wb_.activeDocument());
  };
  hooks.putMany = [&](const QList<std::pair<qsizetype, qsizetype>> &ranges, const QString &with) {
    TextControl *t = box();
    if (!t) return;
    // The ranges are string indices of the live text.
    const QString live = t->text();
    edit(t, [&] { putAtStringRanges(t, live, ranges, with, colour, tagColour); });
    wb_.MarkTextAltered(wb_.activeDocument());
  };
  if (confirm)
    hooks.confirm = [&](qsizetype at, const QString &found, const QString &output) {
      if (TextControl *t = box()) selectStringRange(t, at, found.size());
      QApplication::processEvents();
      const QString text =
          normalise_ ? QStringLiteral("Normalise this form ?\r\n\r\nInput      ") + found +
                           QStringLiteral("\r\n\r\nOutput    ") + output + QStringLiteral("\r\n\r\n")
                     : QStringLiteral("Tag this form ?\r\n\r\nWord \t") + found + QStringLiteral("\r\n\r\nTag  \t") +
                           output + QStringLiteral("\r\n\r\n");
      QApplication::restoreOverrideCursor();
      const int answer = msgBox(text, mb::YesNoCancel | mb::Question, QString(), this);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      return answer == mb::Yes ? PairAnswer::Yes : answer == mb::No ? PairAnswer::No : PairAnswer::Cancel;
    };
  hooks.stopRequested = [&] {
    yield();
    return interrupt_ || !box();
  };
  hooks.counted = [&](qint64 n) { lblCounter->setText(QString::number(n)); };
  const PairRunResult result = runTagPairs(pairs_, rows, options, hooks);

  if (!confirm) {
    if (started && wb_.activeDocument() == started) started->rtfRichTextBox1->show();
    cmdExit->setText(QStringLiteral("E&xit"));
  }
  busy_ = false;
  QApplication::restoreOverrideCursor();
  if (result.interrupted && interrupt_) frmInterrupt::showNotice(this);
  if (result.tooLong)
    msgBox(QStringLiteral("The run was stopped: the list would make the text longer than %1 characters.")
               .arg(options.maxLength),
           mb::OkOnly | mb::Exclamation, QString(), this);
  const bool cancelled = result.cancelled || result.interrupted || result.tooLong;
  if (!cancelled)
    msgBox(QString::number(result.count) +
               (normalise_ ? QStringLiteral(" variant forms were normalised.\r\n")
                           : QStringLiteral(" word forms were tagged.\r\n")),
           mb::OkOnly | mb::Information, QString(), this);
  if (confirm) {
    list->show();
    setMinimumSize(twipsToPixels(normalise_ ? 10068 : 9684), twipsToPixels(5000));
    resize(keptSize);
    centreInWorkArea();
  }
  interrupt_ = false;
  lblHeading->hide();
  lblCounter->hide();
  if (cancelled) accept();
}

void PairListWindow::centreInWorkArea() {
  const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void PairListWindow::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  // Two and thirteen sixteenths of the list's width, the first never
  // narrower than its header.
  const int width = list->viewport()->width();
  list->setColumnWidth(0, std::max(width / 16 * 2, list->header()->sectionSizeHint(0)));
  list->setColumnWidth(1, width / 16 * 13);
}

bool PairListWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cmdProceed && event->type() == QEvent::KeyPress && busy_ &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    interrupt_ = true;
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void PairListWindow::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && busy_) {
    interrupt_ = true;
    return;
  }
  QDialog::keyPressEvent(event);
}

// A close while a run lasts stops the run first; the window goes after.
void PairListWindow::closeEvent(QCloseEvent *event) {
  if (busy_) {
    interrupt_ = true;
    event->ignore();
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  QDialog::closeEvent(event);
}

void PairListWindow::reject() {
  if (busy_) {
    interrupt_ = true;
    return;
  }
  QDialog::reject();
}

frmAutoTag::frmAutoTag(Workbench &wb, QWidget *parent) : PairListWindow(wb, false, parent) {
  setObjectName(QStringLiteral("frmAutoTag"));
  connect(cmdGetTagColour, &QPushButton::clicked, this, [this] { cmdGetTagColour_Click(); });
  connect(cmdShowHelp, &QPushButton::clicked, this, [this] { cmdShowHelp_Click(); });
  showTagColour();
  LoadList(wb_.settings.text(line::AutoTagListFile));
}

void frmAutoTag::cmdGetTagColour_Click() {
  long colour = long(wb_.settings.number(line::TagColour));
  if (!ChooseColourSetting(this, true, colour)) return;
  wb_.settings.set(line::TagColour, qint64(colour));
  showTagColour();
}

void frmAutoTag::cmdShowHelp_Click() { showTaggingAdvice(this); }

frmNormalise::frmNormalise(Workbench &wb, QWidget *parent) : PairListWindow(wb, true, parent) {
  setObjectName(QStringLiteral("frmNormalise"));
  LoadList(wb_.settings.text(line::NormalListFile));
  // The list font of the program.
  const QString font = wb_.settings.text(line::TextBoxFontName);
  if (!font.isEmpty()) {
    QFont f = list->font();
    f.setFamily(font);
    if (wb_.settings.number(line::TextBoxFontSize) > 0) f.setPointSize(int(wb_.settings.number(line::TextBoxFontSize)));
    list->setFont(f);
  }
}

}  // namespace vh::workbench

#include "moc_pair_tagging_window.cpp"
