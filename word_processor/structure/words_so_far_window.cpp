#include "word_processor/structure/words_so_far_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/text_colours_dialog.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/structure/section_words.h"

namespace vh::scribe {

namespace {

ScribeSettings &wordsSettings() { return G().settings; }

int shortWordSetting() {
  const qint64 n = wordsSettings().number(wordsline::ShortWordLength);
  return n < 0 || n > 24 ? 0 : int(n);
}

// The exclusion colours; never chosen (both 0), black text on white.
long exclusionBack() {
  const ScribeSettings &s = G().settings;
  const qint64 back = s.number(wordsline::ExclusionBack);
  return back == 0 && s.number(wordsline::ExclusionFore) == 0 ? 0xFFFFFF : long(back);
}

// A character without a background of its own stands on white.
long backOrWhite(long back) { return back < 0 ? 0xFFFFFF : back; }

}  // namespace

frmWordsSoFar::frmWordsSoFar(TextControl *document, const QString &caption, QWidget *parent)
    : QDialog(parent), document_(document), caption_(caption) {
  setObjectName(QStringLiteral("frmWordsSoFar"));
  setWindowTitle(QStringLiteral("Words in text"));
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  auto button = [this](const char *name, const QString &text) {
    auto *b = objectNamed(new QPushButton(text, this), name);
    b->setAutoDefault(false);
    return b;
  };
  txtInfo = objectNamed(new QTextEdit(this), "txtInfo");
  txtInfo->setReadOnly(true);
  txtInfo->setMinimumSize(520, 260);
  cmdRecalc = button("cmdRecalc", QStringLiteral("&Recalc"));
  cmdGetColour = button("cmdGetColour", QStringLiteral("&Colour"));
  cmdWordsForAllTexts = button("cmdWordsForAllTexts", QStringLiteral("&All texts count"));
  cmdStopOp = button("cmdStopOp", QStringLiteral("&Stop"));
  cmdExit = button("cmdExit", QStringLiteral("E&xit"));
  cmdExplorer = button("cmdExplorer", QStringLiteral("&Explorer"));
  cmdTextEditor = button("cmdTextEditor", QStringLiteral("Text &editor"));
  cmdExit->hide();
  cmdExplorer->hide();
  cmdTextEditor->hide();
  chkWordsExcludeWithColour =
      objectNamed(new QCheckBox(QStringLiteral("Do not count words with this colouring"), this), "chkWordsExcludeWithColour");
  lblExclusionColours = objectNamed(new QLabel(QStringLiteral("  -- Text sample --"), this), "lblExclusionColours");
  lblExclusionColours->setAutoFillBackground(true);
  cboSmallWords = objectNamed(new QComboBox(this), "cboSmallWords");
  cboSmallWords->setEditable(true);
  ProgressBar1 = objectNamed(new QProgressBar(this), "ProgressBar1");
  ProgressBar1->setTextVisible(false);
  lblRunningCount = objectNamed(new QLabel(this), "lblRunningCount");
  auto *note = objectNamed(new QLabel(QStringLiteral("(can take several minutes to compute)"), this), "Label5");

  auto *mExit = bar->addAction(QStringLiteral("E&xit"));
  connect(mExit, &QAction::triggered, this, &QDialog::reject);
  auto *mExplorer = bar->addAction(QStringLiteral("&Explorer"));
  connect(mExplorer, &QAction::triggered, this, &frmWordsSoFar::mnuExplorer_Click);
  auto *mEditor = bar->addAction(QStringLiteral("Text &editor"));
  connect(mEditor, &QAction::triggered, this, &frmWordsSoFar::mnuTextEditor_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdExplorer, &QPushButton::clicked, this, &frmWordsSoFar::mnuExplorer_Click);
  connect(cmdTextEditor, &QPushButton::clicked, this, &frmWordsSoFar::mnuTextEditor_Click);

  layout->addWidget(txtInfo, 1);
  auto *progress = new QHBoxLayout;
  progress->addWidget(ProgressBar1, 1);
  progress->addWidget(lblRunningCount);
  progress->addWidget(note);
  layout->addLayout(progress);
  auto *colours = new QHBoxLayout;
  colours->addWidget(chkWordsExcludeWithColour);
  colours->addWidget(lblExclusionColours);
  colours->addStretch(1);
  layout->addLayout(colours);
  auto *small = new QHBoxLayout;
  small->addWidget(new QLabel(QStringLiteral("Exclude words this length"), this));
  small->addWidget(cboSmallWords);
  small->addWidget(new QLabel(QStringLiteral("( 0 = no exclusion )"), this));
  small->addStretch(1);
  layout->addLayout(small);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdRecalc, cmdGetColour, cmdWordsForAllTexts, cmdStopOp}) buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  connect(cmdRecalc, &QPushButton::clicked, this, &frmWordsSoFar::cmdRecalc_Click);
  connect(cmdGetColour, &QPushButton::clicked, this, &frmWordsSoFar::cmdGetColour_Click);
  connect(cmdWordsForAllTexts, &QPushButton::clicked, this, &frmWordsSoFar::cmdWordsForAllTexts_Click);
  connect(cmdStopOp, &QPushButton::clicked, this, &frmWordsSoFar::cmdStopOp_Click);
  connect(chkWordsExcludeWithColour, &QCheckBox::clicked, this, &frmWordsSoFar::chkWordsExcludeWithColour_Click);

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  const bool exclude = wordsSettings().number(wordsline::ExcludeWithColour) == 1;
  chkWordsExcludeWithColour->setChecked(exclude);
  cmdWordsForAllTexts->setEnabled(!exclude);
  showSample();
  Host::current().DialogResult = 0;
  setMinimumSize(twipsToPixels(8340), twipsToPixels(4800));
  resize(640, 420);
}

void frmWordsSoFar::showModal(TextControl *document, const QString &caption, QWidget *parent) {
  frmWordsSoFar w(document, caption, parent ? parent : Host::current().mainWindow());
  w.FirstActivation();
  runModal(w);
}

void frmWordsSoFar::FirstActivation() {
  QApplication::processEvents();
  cmdRecalc_Click();
  cboSmallWords->blockSignals(true);
  for (int i = 0; i <= 24; ++i) cboSmallWords->addItem(QString::number(i));
  cboSmallWords->setCurrentIndex(shortWordSetting());
  cboSmallWords->setEditText(QString::number(shortWordSetting()));
  cboSmallWords->blockSignals(false);
  connect(cboSmallWords, &QComboBox::currentTextChanged, this, &frmWordsSoFar::cboSmallWords_Change);
}

void frmWordsSoFar::showSample() {
  const long fore = long(wordsSettings().number(wordsline::ExclusionFore));
  const long back = exclusionBack();
  lblExclusionColours->setStyleSheet(
      QStringLiteral("color: %1; background-color: %2;").arg(colourFromValue(fore).name(), colourFromValue(back).name()));
}

void frmWordsSoFar::cmdRecalc_Click() {
  if (running_) return;
  if (wordsSettings().number(wordsline::ExcludeWithColour) <= 0) PlainReport();
  else ColourReport();
}

void frmWordsSoFar::PlainReport() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The note numbers glued to words are no letters of them.
  const QString text = document_ ? document_->textForWordCount() : QString();
  const int start = document_ ? document_->selStart() : 0, length = document_ ? document_->selLength() : 0;
  const StringPositions places(text);
  const qsizetype from = places.index(start);
  const QString selected = length > 0 ? text.mid(from, places.index(start + length) - from) : QString();
  ProgressBar1->setRange(0, std::max(1, StringPositions::length(text)));
  ProgressBar1->setValue(ProgressBar1->maximum());
  lblRunningCount->setText(QStringLiteral("100%"));
  FileFacts facts = fileFactsOf(caption_);
  txtInfo->setPlainText(plainWordReport(text, start, length, selected, shortWordSetting(), facts,
                                        QDateTime::currentDateTime()));
  QApplication::restoreOverrideCursor();
}

bool frmWordsSoFar::ColourReport() {
  running_ = true;
  stopRequested = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  cmdStopOp->setStyleSheet(QStringLiteral("background-color: rgb(255, 192, 192);"));
  TextControl *t = document_;
  const QString text = t ? t->textForWordCount() : QString();
  // The count moves the caret word by word; the user's selection comes
  // back whole afterwards.
  const int keptStart = t ? t->selStart() : 0, keptLength = t ? t->selLength() : 0;
  const long fore = long(wordsSettings().number(wordsline::ExclusionFore));
  const long back = backOrWhite(exclusionBack());
  // The caret goes by the control's positions, which count a character
  // beyond the Basic Multilingual Plane once.
  const StringPositions places(text);
  const int length = StringPositions::length(text);
  ProgressBar1->setRange(0, std::max(1, length));
  int sinceYield = 0;
  const ColourCount counted = countWordsByColour(text, shortWordSetting(), [&](int lastUnit) {
    const int last = places.position(lastUnit + 1) - 1;
    if (stopRequested || !t) return false;
    if (++sinceYield >= 64) {
      sinceYield = 0;
      QApplication::processEvents();
      if (stopRequested || !t) return false;
    }
    t->setSelStart(last + 1);
    const bool excluded = t->foreColor() == fore && backOrWhite(t->textBkColor()) == back;
    ProgressBar1->setValue(last + 1);
    lblRunningCount->setText(QStringLiteral(" ") +
                             QString::number(length == 0 ? 0 : int(100.0 * (last + 1) / double(length))) +
                             QStringLiteral(" %"));
    return excluded;
  });
  cmdStopOp->setStyleSheet(QStringLiteral("background-color: white;"));
  if (t) {
    t->setSelStart(keptStart);
    t->setSelLength(keptLength);
  }
  QApplication::restoreOverrideCursor();
  running_ = false;
  if (stopRequested) {
    msgBox(QStringLiteral("Word count stopped by user."), mb::OkOnly | mb::Information, QString(), this);
    ProgressBar1->setValue(0);
    lblRunningCount->clear();
    return false;
  }
  txtInfo->setPlainText(colourWordReport(counted, length, fileFactsOf(caption_), QDateTime::currentDateTime()));
  return true;
}

void frmWordsSoFar::cmdWordsForAllTexts_Click() {
  if (running_ || !cmdWordsForAllTexts->isEnabled()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QList<OpenText> texts;
  for (const QPointer<DocumentWindowBase> &w : G().DocumentWindows)
    if (w && w->TXTextControl1) texts.append({w->TXTextControl1->textForWordCount(), fileFactsOf(w->caption())});
  txtInfo->setPlainText(allTextsWordReport(texts, shortWordSetting(), QDateTime::currentDateTime()));
  QApplication::restoreOverrideCursor();
}

void frmWordsSoFar::cmdGetColour_Click() {
  if (running_) return;
  Host &host = Host::current();
  // The colour window answers in the program-wide dialog result.
  host.DialogResult = -1;
  frmSetForegroundColour::showModal(this);
  if (host.DialogResult >= 0) {
    const int target = host.keptValue(QStringLiteral("ColourTarget"), 0).toInt();
    const qint64 fore = host.value(QStringLiteral("TextForeColour"), 0).toLongLong();
    const qint64 back = host.value(QStringLiteral("TextBackColour"), 0xFFFFFF).toLongLong();
    if (target == 0 || target == 1) wordsSettings().set(wordsline::ExclusionFore, fore);
    if (target == 0 || target == 2) wordsSettings().set(wordsline::ExclusionBack, back);
    showSample();
  }
  host.DialogResult = 0;
}

void frmWordsSoFar::chkWordsExcludeWithColour_Click() {
  const bool on = chkWordsExcludeWithColour->isChecked();
  wordsSettings().set(wordsline::ExcludeWithColour, on ? 1 : 0);
  cmdWordsForAllTexts->setEnabled(!on);
}

void frmWordsSoFar::cboSmallWords_Change() {
  bool ok = false;
  const int n = cboSmallWords->currentText().trimmed().toInt(&ok);
  wordsSettings().set(wordsline::ShortWordLength, ok && n >= 0 && n <= 24 ? n : 0);
}

void frmWordsSoFar::mnuExplorer_Click() {
  const FileFacts f = fileFactsOf(caption_);
  ExploreFolder(f.folder, this);
}

void frmWordsSoFar::mnuTextEditor_Click() { RunTextEditor(); }

void frmWordsSoFar::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && running_) {
    stopRequested = true;
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace vh::scribe
