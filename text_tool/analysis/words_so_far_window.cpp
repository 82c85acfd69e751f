#include "text_tool/analysis/words_so_far_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/text_characters.h"
#include "common/core/control_helpers.h"
#include "common/core/text_helpers.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "text_tool/frame/document_window.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {

const QString kPicture = QStringLiteral("###,###,###");

QString figure(qint64 n) { return formatNumber(double(n), kPicture); }

int wordsIn(QString text) {
  blankObjects(text);
  return countWords(toAnsi(text), shortWordLength());
}

// Characters as the text control counts them: one for a character beyond
// the Basic Multilingual Plane, though it takes two in the string.
QString characters(const QString &text) { return figure(StringPositions::length(text)); }

QString dateLine() {
  const QDateTime now = QDateTime::currentDateTime();
  return QStringLiteral("\r\nDate: ") + QLocale::c().toString(now.date(), QStringLiteral("dddd, MMM d yyyy")) +
         QStringLiteral(", Time: ") + now.time().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("\r\n");
}

// "[ last saved: ..., disk size: ... ]" of a file; both empty without one.
QString savedNote(const QString &path) {
  const QFileInfo info(path);
  QString when, size;
  if (!path.isEmpty() && info.isFile()) {
    when = QLocale::c().toString(info.lastModified(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    size = figure(info.size());
  }
  return QStringLiteral("[ last saved: ") + when + QStringLiteral(", disk size: ") + size + QStringLiteral(" ]");
}

QString nameOf(const QString &caption) { return caption.mid(caption.lastIndexOf(QLatin1Char('\\')) + 1).section(QLatin1Char('/'), -1); }

}  // namespace

int &shortWordLength() {
  static int length = 0;
  return length;
}

frmWordsSoFar::frmWordsSoFar(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmWordsSoFar"));
  setWindowTitle(QStringLiteral("Count words"));
  txtInfo = new TextControl(this);
  txtInfo->setObjectName(QStringLiteral("txtInfo"));
  cboSmallWords = new QComboBox(this);
  cboSmallWords->setObjectName(QStringLiteral("cboSmallWords"));
  for (int i = 0; i <= 24; ++i) cboSmallWords->addItem(QString::number(i));
  auto *label = new QLabel(QStringLiteral("Exclude words this length (0 = no exclusion)"), this);
  label->setBuddy(cboSmallWords);
  cmdWordsForAllTexts = new QPushButton(QStringLiteral("Count for &all texts"), this);
  cmdWordsForAllTexts->setObjectName(QStringLiteral("cmdWordsForAllTexts"));
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  for (QPushButton *b : {cmdWordsForAllTexts, cmdClose}) b->setAutoDefault(false);
  auto *row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(cboSmallWords);
  row->addStretch();
  row->addWidget(cmdWordsForAllTexts);
  row->addWidget(cmdClose);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtInfo, 1);
  layout->addLayout(row);
  resize(640, 360);
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdWordsForAllTexts, &QPushButton::clicked, this, [this] { cmdWordsForAllTexts_Click(); });
  CountWordsSoFar();
  cboSmallWords->setCurrentIndex(std::clamp(shortWordLength(), 0, 24));
  connect(cboSmallWords, &QComboBox::currentIndexChanged, this, [](int i) { shortWordLength() = i; });
}

void frmWordsSoFar::CountWordsSoFar() {
  DocumentWindow *doc = wb_.activeDocument();
  if (!doc) return;
  TextControl *box = doc->rtfRichTextBox1;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString whole = box->text();
  const int caret = box->selStart();
  QString part, phrase;
  int length;
  if (box->selLength() > 1) {
    part = box->selText();
    length = box->selLength();
    phrase = QStringLiteral("selected text");
  } else {
    // The caret is a position of the control; the character there may
    // take two places in the string.
    qsizetype end = StringPositions(whole).index(caret);
    if (end < whole.size()) end = characterEnd(whole, end);
    part = whole.left(end);
    length = caret;
    phrase = QStringLiteral("text so far");
  }
  const QString wordsLine = QStringLiteral("Words in ") + phrase + QStringLiteral(":  ");
  const QString charsLine = QStringLiteral("Chars. in ") + phrase + QStringLiteral(":  ");
  const QString count = figure(wordsIn(part)), chars = figure(length);
  const QString caption = doc->Caption();
  const qsizetype slash = std::max(caption.lastIndexOf(QLatin1Char('\\')), caption.lastIndexOf(QLatin1Char('/')));
  QString report = dateLine();
  report += QStringLiteral("\r\n") + wordsLine + count + QStringLiteral("   ( current position: ") + figure(caret) +
            QStringLiteral(" ) \r\n\r\n") + charsLine + chars + QStringLiteral("\r\n");
  report += QStringLiteral("\r\nWord total: ") + figure(wordsIn(whole)) + QStringLiteral("   \u2013   Char. total: ") +
            characters(whole) + QStringLiteral("\r\n");
  report += QStringLiteral("\r\nFile:   ") + caption.mid(slash + 1) + QStringLiteral("\r\nPath: ") +
            caption.left(slash + 1) + QStringLiteral("\r\n\r\n") + savedNote(caption) + QStringLiteral("\r\n");
  txtInfo->setText(report);
  // The two counts in bold.
  const QString shown = txtInfo->text();
  for (const auto &[lead, value] : {std::pair{wordsLine, count}, std::pair{charsLine, chars}}) {
    const qsizetype at = shown.indexOf(lead);
    if (at < 0) continue;
    txtInfo->setSelStart(int(at + lead.size()));
    txtInfo->setSelLength(int(value.size()));
    txtInfo->setFontBold(1);
  }
  txtInfo->setSelStart(0);
  QApplication::restoreOverrideCursor();
}

void frmWordsSoFar::boldLines(const QString &start) {
  const QString shown = txtInfo->text();
  qsizetype at = 0;
  while ((at = shown.indexOf(start, at)) >= 0) {
    qsizetype end = shown.indexOf(QLatin1Char('\r'), at);
    if (end < 0) end = shown.size();
    txtInfo->setSelStart(int(at));
    txtInfo->setSelLength(int(end - at));
    txtInfo->setFontBold(1);
    at = end;
  }
  txtInfo->setSelStart(0);
}

void frmWordsSoFar::cmdWordsForAllTexts_Click() {
  QString report = dateLine();
  for (int slot = 1; slot <= wb_.slotCount(); ++slot) {
    DocumentWindow *doc = wb_.windowOfSlot(slot);
    if (!doc || wb_.DocSlots[slot].Free != 0) continue;
    const QString text = doc->rtfRichTextBox1->text();
    report += QStringLiteral("\r\n") + nameOf(doc->Caption()) + QStringLiteral("\t\t") + savedNote(doc->Caption()) +
              QStringLiteral("\r\n\r\nWords: ") + figure(wordsIn(text)) + QStringLiteral("  \u2013  Chars.: ") +
              characters(text) + QStringLiteral("\r\n");
  }
  txtInfo->setText(report);
  boldLines(QStringLiteral("Words: "));
}

}  // namespace vh::workbench

#include "moc_words_so_far_window.cpp"
