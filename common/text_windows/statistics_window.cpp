#include "common/text_windows/statistics_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/overwrite_prompt.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/interrupt_notice.h"

namespace vh {

namespace {

const QString kWordDelimitersRole = QStringLiteral("Statistics.WordDelimiters");
const QString kSentenceDelimitersRole = QStringLiteral("Statistics.SentenceDelimiters");
const QString kPunctuationRole = QStringLiteral("Statistics.Punctuation");
const QString kLineDelimiterRole = QStringLiteral("Statistics.LineDelimiter");
const QString kCommentCharRole = QStringLiteral("Statistics.CommentChar");
const QString kCalcUniqueRole = QStringLiteral("Statistics.CalcUniqueWords");
const QString kWordListFileRole = QStringLiteral("Statistics.WordListFile");
const QString kPicture = QStringLiteral("###,###,###");

frmStatistics::SaveChooser &saveChooser() {
  static frmStatistics::SaveChooser chooser;
  return chooser;
}
std::function<void(QWidget *)> &helpOpener() {
  static std::function<void(QWidget *)> opener;
  return opener;
}
std::function<void(const QString &, const QString &)> &fileErrorReporter() {
  static std::function<void(const QString &, const QString &)> reporter;
  return reporter;
}
std::function<void()> &copyNotice() {
  static std::function<void()> notice;
  return notice;
}
void tellCopied() {
  if (copyNotice()) copyNotice()();
  else Host::current().showClipboardViewer();
}

QString settingText(const QString &role) { return Host::current().setting(role, QString()).toString(); }

QString withoutTrailingBlanks(QString s) {
  while (s.endsWith(QLatin1Char(' '))) s.chop(1);
  return s;
}

}  // namespace

void frmStatistics::setSaveChooser(SaveChooser chooser) { saveChooser() = std::move(chooser); }
void frmStatistics::setHelpOpener(std::function<void(QWidget *)> opener) { helpOpener() = std::move(opener); }
void frmStatistics::setFileErrorReporter(std::function<void(const QString &, const QString &)> reporter) {
  fileErrorReporter() = std::move(reporter);
}
void frmStatistics::setCopyNotice(std::function<void()> notice) { copyNotice() = std::move(notice); }

frmStatistics::frmStatistics(TextControl *document, const QString &caption, QWidget *parent)
    : QDialog(parent), document_(document), caption_(caption) {
  setObjectName(QStringLiteral("frmStatistics"));
  setWindowTitle(QStringLiteral("Text statistics"));
  auto button = [this](const char *name, const QString &text) {
    auto *b = objectNamed(new QPushButton(text, this), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdProceed = button("cmdProceed", QStringLiteral("&Proceed"));
  cmdCalcWhoelText = button("cmdCalcWhoelText", QStringLiteral("&Calc entire text"));
  cmdStop = button("cmdStop", QStringLiteral("&Stop"));
  cmdExit = button("cmdExit", QStringLiteral("E&xit"));
  cmdHelp = button("cmdHelp", QStringLiteral("&Help"));
  cmdCopytoClipboard = button("cmdCopytoClipboard", QStringLiteral("Copy to clip&board"));
  cmdUniqueWordsSelAll = button("cmdUniqueWordsSelAll", QStringLiteral("Select &all"));
  cmdUniqueWordsDiskSave = button("cmdUniqueWordsDiskSave", QStringLiteral("Sa&ve to disk"));
  chkCalcUniqueWords = objectNamed(new QCheckBox(QStringLiteral("Calculate unique words"), this), "chkCalcUniqueWords");
  auto box = [this](const char *name) { return objectNamed(new QLineEdit(this), name); };
  txtStatWordDelimiters = box("txtStatWordDelimiters");
  txtSentenceDelimiters = box("txtSentenceDelimiters");
  txtPunctuation = box("txtPunctuation");
  txtLineDelimiter = box("txtLineDelimiter");
  txtCommentChar = box("txtCommentChar");
  lstUniqueWords = objectNamed(new QListWidget(this), "lstUniqueWords");
  lstUniqueWords->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lblUniqueWordTotal = objectNamed(new QLabel(this), "lblUniqueWordTotal");
  txtResults = objectNamed(new QPlainTextEdit(this), "txtResults");
  txtResults->setReadOnly(true);
  txtResults->setFont(QFont(QStringLiteral("Courier New"), 9));
  Frame3 = objectNamed(new QFrame(this), "Frame3");
  Frame3->setFrameShape(QFrame::StyledPanel);
  auto label = [this](const char *name) { return objectNamed(new QLabel(Frame3), name); };
  Label7 = label("Label7");
  Label8 = label("Label8");
  Label9 = label("Label9");
  Label10 = label("Label10");
  Label11 = label("Label11");

  auto *progress = new QGridLayout(Frame3);
  progress->addWidget(Label7, 0, 0);
  progress->addWidget(Label10, 0, 1);
  progress->addWidget(Label8, 1, 0);
  progress->addWidget(Label11, 1, 1);
  progress->addWidget(Label9, 2, 0, 1, 2);

  auto *settings = new QGroupBox(this);
  auto *form = new QGridLayout(settings);
  const std::pair<const char *, QLineEdit *> boxes[] = {{"Word delimiters", txtStatWordDelimiters},
                                                        {"Sentence delimiters", txtSentenceDelimiters},
                                                        {"Punctuation", txtPunctuation},
                                                        {"End-of-line character", txtLineDelimiter},
                                                        {"Comment", txtCommentChar}};
  int row = 0;
  for (const auto &[caption, edit] : boxes) {
    form->addWidget(new QLabel(QString::fromLatin1(caption), settings), row, 0);
    form->addWidget(edit, row++, 1);
  }
  form->addWidget(chkCalcUniqueWords, row, 0, 1, 2);

  auto *proceedRow = new QHBoxLayout;
  proceedRow->addWidget(cmdProceed);
  auto *proceedNote = new QLabel(QStringLiteral("From start to current\nposition in text"), this);
  proceedRow->addWidget(proceedNote, 1);

  auto *left = new QVBoxLayout;
  left->addLayout(proceedRow);
  left->addWidget(cmdCalcWhoelText);
  left->addWidget(settings);
  left->addWidget(Frame3);
  left->addStretch(1);
  auto *commands = new QHBoxLayout;
  for (QPushButton *b : {cmdStop, cmdHelp, cmdExit}) commands->addWidget(b);
  left->addLayout(commands);

  auto *uniqueColumn = new QVBoxLayout;
  uniqueColumn->addWidget(new QLabel(QStringLiteral("Unique word list"), this));
  uniqueColumn->addWidget(lstUniqueWords, 1);
  uniqueColumn->addWidget(lblUniqueWordTotal);
  for (QPushButton *b : {cmdCopytoClipboard, cmdUniqueWordsSelAll, cmdUniqueWordsDiskSave}) uniqueColumn->addWidget(b);

  auto *layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addWidget(txtResults, 2);
  layout->addLayout(uniqueColumn, 1);

  connect(cmdProceed, &QPushButton::clicked, this, &frmStatistics::cmdProceed_Click);
  connect(cmdCalcWhoelText, &QPushButton::clicked, this, &frmStatistics::cmdCalcWhoelText_Click);
  connect(cmdStop, &QPushButton::clicked, this, &frmStatistics::cmdStop_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmStatistics::cmdExit_Click);
  connect(cmdHelp, &QPushButton::clicked, this, &frmStatistics::cmdHelp_Click);
  connect(cmdCopytoClipboard, &QPushButton::clicked, this, &frmStatistics::cmdCopytoClipboard_Click);
  connect(cmdUniqueWordsSelAll, &QPushButton::clicked, this, &frmStatistics::cmdUniqueWordsSelAll_Click);
  connect(cmdUniqueWordsDiskSave, &QPushButton::clicked, this, &frmStatistics::cmdUniqueWordsDiskSave_Click);

  // Form load: the boxes from the settings, written through at once.
  Host &h = Host::current();
  txtStatWordDelimiters->setText(settingText(kWordDelimitersRole));
  txtSentenceDelimiters->setText(settingText(kSentenceDelimitersRole));
  txtPunctuation->setText(h.setting(kPunctuationRole, QStringLiteral("'\",.;:")).toString());
  txtLineDelimiter->setText(settingText(kLineDelimiterRole));
  txtCommentChar->setText(settingText(kCommentCharRole));
  chkCalcUniqueWords->setChecked(h.setting(kCalcUniqueRole, 0).toInt() == 1);
  connect(txtStatWordDelimiters, &QLineEdit::textChanged, this,
          [](const QString &t) { Host::current().setSetting(kWordDelimitersRole, t); });
  connect(txtSentenceDelimiters, &QLineEdit::textChanged, this,
          [](const QString &t) { Host::current().setSetting(kSentenceDelimitersRole, t); });
  connect(txtPunctuation, &QLineEdit::textChanged, this, [](const QString &t) {
    Host::current().setSetting(kPunctuationRole, t);
    // A character typed here is dropped from the next count already.
    MarkPunctuation(t);
  });
  connect(txtLineDelimiter, &QLineEdit::textChanged, this,
          [](const QString &t) { Host::current().setSetting(kLineDelimiterRole, t); });
  connect(txtCommentChar, &QLineEdit::textChanged, this,
          [](const QString &t) { Host::current().setSetting(kCommentCharRole, withoutTrailingBlanks(t)); });
  connect(chkCalcUniqueWords, &QCheckBox::toggled, this,
          [](bool on) { Host::current().setSetting(kCalcUniqueRole, on ? 1 : 0); });
  cmdStop->setEnabled(false);
  resize(twipsToPixels(11600), twipsToPixels(6400));
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
}

void frmStatistics::showModal(TextControl *document, const QString &caption, QWidget *parent) {
  frmStatistics w(document, caption, parent ? parent : Host::current().mainWindow());
  runModal(w);
}

void frmStatistics::cmdProceed_Click() {
  if (Running) return;
  WholeTextRequest = (!document_ || document_->selStart() == 0) ? 1 : 0;
  RunCount();
  WholeTextRequest = 0;
}

void frmStatistics::cmdCalcWhoelText_Click() {
  if (Running) return;
  WholeTextRequest = 1;
  RunCount();
  WholeTextRequest = 0;
}

void frmStatistics::RunCount() {
  QString text;
  qsizetype wholeLength = 0;
  if (document_) {
    // The note numbers glued to words are no letters of them.
    const QString all = document_->textForWordCount();
    // The control's positions count a character beyond the Basic
    // Multilingual Plane once, the string twice.
    const StringPositions places(all);
    wholeLength = StringPositions::length(all);
    // A selection is counted whichever button asked, as its label says.
    if (document_->selLength() > 0) {
      const qsizetype from = places.index(document_->selStart());
      text = all.mid(from, places.index(document_->selStart() + document_->selLength()) - from);
      Label7->setText(QStringLiteral("Selection length in chars."));
    } else if (WholeTextRequest == 1) {
      text = all;
      Label7->setText(QStringLiteral("File length in chars."));
    } else {
      text = all.left(places.index(document_->selStart()));
      Label7->setText(QStringLiteral("Current position in text"));
    }
  }
  const qsizetype n = StringPositions::length(text);
  Running = 1;
  cmdStop->setText(QStringLiteral("&Stop"));
  cmdStop->setEnabled(true);
  cmdStop->setFocus();
  ContinueFlag = -1;
  txtResults->clear();
  lstUniqueWords->clear();
  lblUniqueWordTotal->clear();
  Label8->setText(QStringLiteral("No. of words"));
  const int slash = std::max(caption_.lastIndexOf(QLatin1Char('\\')), caption_.lastIndexOf(QLatin1Char('/')));
  Label9->setText(QLatin1Char(' ') + caption_.mid(slash + 1));
  Label10->setText(QLatin1Char(' ') + formatNumber(double(n), kPicture) + QStringLiteral(" (") +
                   formatNumber(double(wholeLength), kPicture) + QLatin1Char(')'));
  Label11->clear();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QElapsedTimer clock;
  clock.start();

  MarkPunctuation(txtPunctuation->text());
  WordScanOptions options;
  options.endOfLine = txtLineDelimiter->text();
  options.commentChar = withoutTrailingBlanks(txtCommentChar->text());
  options.sentenceDelimiters = txtSentenceDelimiters->text();
  options.dropPunctuation = true;
  TextStatistics counts;
  const bool unique = chkCalcUniqueWords->isChecked();
  // The place reached as the text's position, where a character beyond
  // the Basic Multilingual Plane is one.
  const StringPositions places(text);
  const bool done = CountTextStatistics(text, options, unique, counts, [this, &places](qint64 position) {
    Label11->setText(QString::number(places.position(position)));
    QCoreApplication::processEvents();
    return ContinueFlag == 0;
  });
  if (!done || ContinueFlag == 0) {
    QApplication::restoreOverrideCursor();
    Running = 0;
    lstUniqueWords->clear();
    frmInterrupt::showNotice(this);
    cmdStop->setText(QStringLiteral("Copy &results"));
    return;
  }
  QApplication::restoreOverrideCursor();
  Label11->setText(QLatin1Char(' ') + formatNumber(double(n), kPicture));
  if (unique) {
    lstUniqueWords->setUpdatesEnabled(false);
    lstUniqueWords->addItems(counts.sortedUnique());
    lstUniqueWords->setUpdatesEnabled(true);
    lblUniqueWordTotal->setText(formatNumber(double(lstUniqueWords->count()), kPicture) + QStringLiteral(" items"));
  }
  txtResults->setPlainText(StatisticsReport(counts, caption_, double(clock.elapsed()) / 1000.0));
  cmdStop->setText(QStringLiteral("Copy &results"));
  Label11->setText(QLatin1Char(' ') + formatNumber(double(counts.words), QStringLiteral("###,###")));
  Running = 0;
  QCoreApplication::processEvents();
  cmdExit->setFocus();
}

void frmStatistics::cmdStop_Click() {
  if (Running) {
    ContinueFlag = 0;
    return;
  }
  QClipboard *clip = QApplication::clipboard();
  clip->clear();
  clip->setText(txtResults->toPlainText());
  tellCopied();
}

void frmStatistics::cmdExit_Click() {
  if (Running) return;
  done(QDialog::Rejected);
}

void frmStatistics::cmdHelp_Click() {
  if (helpOpener()) helpOpener()(this);
  else Host::current().showOptionUnavailable();
}

void frmStatistics::cmdCopytoClipboard_Click() {
  QString all;
  for (int i = 0; i < lstUniqueWords->count(); ++i)
    if (lstUniqueWords->item(i)->isSelected()) all += lstUniqueWords->item(i)->text() + kCrLf;
  QApplication::clipboard()->setText(all);
  tellCopied();
}

void frmStatistics::cmdUniqueWordsSelAll_Click() {
  lstUniqueWords->hide();
  lstUniqueWords->selectAll();
  if (lstUniqueWords->count() > 0) lstUniqueWords->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  lstUniqueWords->show();
}

void frmStatistics::cmdUniqueWordsDiskSave_Click() {
  if (Running) return;
  Host &h = Host::current();
  QString path = h.setting(kWordListFileRole, QString()).toString();
  if (path.isEmpty()) path = QStringLiteral("WordList.out");
  if (!saveChooser()) {
    h.showOptionUnavailable();
    return;
  }
  const QString current = QDir::currentPath();
  const QString chosen = saveChooser()(this, path);
  QDir::setCurrent(current);
  if (chosen.isEmpty()) return;
  // A text open in a window stays that window's to save.
  if (SayIfDocumentWindowHolds(QFileInfo(chosen).absoluteFilePath(), this)) return;
  h.setSetting(kWordListFileRole, chosen);
  QString words;
  for (int i = 0; i < lstUniqueWords->count(); ++i)
    if (lstUniqueWords->item(i)->isSelected()) words += lstUniqueWords->item(i)->text() + kCrLf;
  // The code page where it holds every word, else UTF-8 for the whole file:
  // a word it cannot hold would be written as question marks.
  const QByteArray bytes = encodeFileLine(words);
  // Written whole or not at all: a failed write leaves the old file.
  QString reason;
  if (!writeWholeFile(chosen, bytes, &reason)) {
    if (fileErrorReporter()) fileErrorReporter()(chosen, reason);
    else msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + chosen + kCrLf + kCrLf + reason, mb::Exclamation);
  }
}

void frmStatistics::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && Running) {
    ContinueFlag = 0;
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmStatistics::reject() {
  if (Running) {
    ContinueFlag = 0;
    return;
  }
  QDialog::reject();
}

void frmStatistics::closeEvent(QCloseEvent *event) {
  if (Running) {
    ContinueFlag = 0;
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace vh

#include "moc_statistics_window.cpp"
