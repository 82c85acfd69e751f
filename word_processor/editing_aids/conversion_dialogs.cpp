#include "word_processor/editing_aids/conversion_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/paragraph_dialogs.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {

// The settings lines of the line-end removal and of the case alteration.
inline constexpr int kAltDActionLine = 344, kRemoveAllLine = 1083, kLineEndTabLine = 1084, kTwoLineEndsLine = 1085,
                     kAddTabLine = 1238, kJustifyLine = 312, kAlterSpacingLine = 316, kLineSpacingLine = 698,
                     kBeforeLine = 877, kAfterLine = 878, kSelectWholeTextLine = 876;

QString numberText(const QString &text) { return text.trimmed(); }

}  // namespace

// --- Remove excess line-ends ---

frmCleanLineEnds::frmCleanLineEnds(TextControl *target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmCleanLineEnds"));
  setWindowTitle(QStringLiteral("Remove excess line-ends"));
  ScribeSettings &s = G().settings;
  auto *outer = new QVBoxLayout(this);
  auto *ends = new QGroupBox(QStringLiteral("Elements to terminate line-end removal"), this);
  auto *e = new QVBoxLayout(ends);
  chkTwoLineFeeds = objectNamed(new QCheckBox(QStringLiteral("Two line ends"), ends), "chkTwoLineFeeds");
  chkLineFeedTab =
      objectNamed(new QCheckBox(QStringLiteral("Line end following by tab character"), ends), "chkLineFeedTab");
  chkAltD = objectNamed(new QCheckBox(QStringLiteral("<Alt-D> = Shortkey to remove line ends"), ends), "chkAltD");
  chkAllLineends =
      objectNamed(new QCheckBox(QStringLiteral(" Remove all line ends when text selected"), ends), "chkAllLineends");
  chkAddTab =
      objectNamed(new QCheckBox(QStringLiteral("Add tab after last line end (for new paragraph)"), ends), "chkAddTab");
  cmdExecuteNow = objectNamed(new QPushButton(QStringLiteral("E&xecute now"), ends), "cmdExecuteNow");
  for (QWidget *w : std::initializer_list<QWidget *>{chkTwoLineFeeds, chkLineFeedTab, chkAltD, chkAllLineends,
                                                     chkAddTab, cmdExecuteNow})
    e->addWidget(w);
  outer->addWidget(ends);
  auto *format = new QGroupBox(this);
  auto *f = new QGridLayout(format);
  chkJustify = objectNamed(new QCheckBox(QStringLiteral("Justify text"), format), "chkJustify");
  chkLineSpacing = objectNamed(new QCheckBox(QStringLiteral("Alter line/paragraph spacing"), format), "chkLineSpacing");
  cmdLineSpacing = objectNamed(new QPushButton(QStringLiteral("&Line spacing"), format), "cmdLineSpacing");
  lblLineSpacing = objectNamed(new QLabel(format), "lblLineSpacing");
  cmdParaSpacing = objectNamed(new QPushButton(QStringLiteral("&Paragraph"), format), "cmdParaSpacing");
  lblParaBefore = objectNamed(new QLabel(format), "lblParaBefore");
  lblParaAfter = objectNamed(new QLabel(format), "lblParaAfter");
  f->addWidget(chkJustify, 0, 0, 1, 3);
  f->addWidget(chkLineSpacing, 1, 0, 1, 3);
  f->addWidget(cmdLineSpacing, 2, 0);
  f->addWidget(lblLineSpacing, 2, 1, 1, 2);
  f->addWidget(cmdParaSpacing, 3, 0);
  f->addWidget(new QLabel(QStringLiteral("Before"), format), 3, 1);
  f->addWidget(lblParaBefore, 3, 2);
  f->addWidget(new QLabel(QStringLiteral("After"), format), 4, 1);
  f->addWidget(lblParaAfter, 4, 2);
  outer->addWidget(format);
  auto *buttons = new QHBoxLayout;
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdClose);
  outer->addLayout(buttons);

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  chkTwoLineFeeds->setChecked(s.number(kTwoLineEndsLine) == 1);
  chkLineFeedTab->setChecked(s.number(kLineEndTabLine) == 1);
  chkAltD->setChecked(s.number(kAltDActionLine) == 4);
  chkAllLineends->setChecked(s.number(kRemoveAllLine) == 1);
  chkAddTab->setChecked(s.number(kAddTabLine) == 1);
  chkJustify->setChecked(s.number(kJustifyLine) == 1);
  chkLineSpacing->setChecked(s.number(kAlterSpacingLine) == 1);
  lblLineSpacing->setText(numberText(s.text(kLineSpacingLine)));
  lblParaBefore->setText(QString::number(s.number(kBeforeLine)));
  lblParaAfter->setText(QString::number(s.number(kAfterLine)));
  if (s.number(kSelectWholeTextLine) == 1 && target_ && target_->selLength() == 0) {
    target_->setSelStart(0);
    target_->setSelLength(-1);
  }

  auto store = [this](QCheckBox *box, int settingLine) {
    connect(box, &QCheckBox::clicked, this, [box, settingLine] { G().settings.set(settingLine, box->isChecked() ? 1 : 0); });
  };
  store(chkTwoLineFeeds, kTwoLineEndsLine);
  store(chkLineFeedTab, kLineEndTabLine);
  store(chkAllLineends, kRemoveAllLine);
  store(chkAddTab, kAddTabLine);
  connect(chkAltD, &QCheckBox::clicked, this, [this] { G().settings.set(kAltDActionLine, chkAltD->isChecked() ? 4 : 0); });
  connect(cmdLineSpacing, &QPushButton::clicked, this, &frmCleanLineEnds::cmdLineSpacing_Click);
  connect(cmdParaSpacing, &QPushButton::clicked, this, &frmCleanLineEnds::cmdParaSpacing_Click);
  connect(cmdAccept, &QPushButton::clicked, this, &frmCleanLineEnds::cmdAccept_Click);
  connect(cmdExecuteNow, &QPushButton::clicked, this, &frmCleanLineEnds::cmdExecuteNow_Click);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

int frmCleanLineEnds::ask(TextControl *target, QWidget *parent) {
  frmCleanLineEnds w(target, parent);
  runModal(w);
  return w.Result;
}

void frmCleanLineEnds::cmdLineSpacing_Click() {
  TextControl scratch;
  const QString chosen = chooseFromIndentWindow(30, target_ ? *target_ : scratch, this);
  if (chosen.isEmpty()) return;
  lblLineSpacing->setText(chosen);
  G().settings.set(kLineSpacingLine, chosen);
}

void frmCleanLineEnds::cmdParaSpacing_Click() {
  const std::optional<std::pair<long, long>> spacing = chooseParagraphSpacing(target_, this);
  Host::current().DialogResult = 0;
  if (!spacing) return;
  const auto [before, after] = *spacing;
  G().settings.set(kBeforeLine, qlonglong(before));
  G().settings.set(kAfterLine, qlonglong(after));
  lblParaBefore->setText(QString::number(before));
  lblParaAfter->setText(QString::number(after));
}

void frmCleanLineEnds::storeFormatting() {
  ScribeSettings &s = G().settings;
  s.set(kJustifyLine, chkJustify->isChecked() ? 1 : 0);
  s.set(kRemoveAllLine, chkAllLineends->isChecked() ? 1 : 0);
  s.set(kAlterSpacingLine, chkLineSpacing->isChecked() ? 1 : 0);
  s.set(kLineSpacingLine, lblLineSpacing->text());
  s.set(kBeforeLine, lblParaBefore->text().trimmed().toInt());
  s.set(kAfterLine, lblParaAfter->text().trimmed().toInt());
}

void frmCleanLineEnds::cmdAccept_Click() {
  storeFormatting();
  Result = 0;
  close();
}

void frmCleanLineEnds::cmdExecuteNow_Click() {
  // The removal runs with what the boxes show, not what was stored before.
  storeFormatting();
  Result = kExecuteLineEndsNow;
  close();
}

}  // namespace vh::scribe
