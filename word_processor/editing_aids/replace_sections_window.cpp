#include "word_processor/editing_aids/replace_sections_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/window_commands.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

SectionBoxes &sectionBoxes() {
  static SectionBoxes boxes;
  return boxes;
}

QTextDocumentFragment wholeBoxFragment(const TextControl &box) {
  QTextCursor c(box.document());
  c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  return c.selection();
}

SectionRunResult replaceSections(TextControl &target, const QString &find, const QTextDocumentFragment &replacement,
                                 const std::function<SectionAnswer()> &ask, const std::function<bool()> &stop) {
  SectionRunResult r;
  if (find.isEmpty()) return r;
  int from = 0;
  for (;;) {
    if (stop && stop()) {
      r.stopped = true;
      return r;
    }
    const int at = target.find(find, from, TextControl::FindNoMessageBox);
    if (at < 0) break;
    ++r.finds;
    const SectionAnswer answer = ask ? ask() : SectionAnswer::Replace;
    if (answer == SectionAnswer::Cancel) break;
    if (answer == SectionAnswer::Skip) {
      from = at + target.selLength();
      continue;
    }
    QTextCursor c = target.editor()->textCursor();
    c.insertFragment(replacement);
    target.editor()->setTextCursor(c);
    ++r.replacements;
    // On after the inserted stretch: what it holds is never searched.
    from = target.selStart();
  }
  return r;
}

frmReplaceSections::frmReplaceSections(TextControl *target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmReplaceSections"));
  setWindowTitle(QStringLiteral("Replace sections in current text"));
  auto *outer = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  outer->setMenuBar(bar);
  QList<QAction *> commands;
  auto item = [this, bar, &commands](const char *name, const QString &caption, std::function<void()> handler) {
    addNamedCommand(this, bar, nullptr, name, caption, QString(), std::move(handler), commands);
  };
  item("mnuProceed", QStringLiteral("&Proceed"), [this] { cmdProceed_Click(); });
  item("mnuHalt", QStringLiteral("&Halt"), [this] { cmdStop_Click(); });
  item("mnuHelp", QStringLiteral("&Help"), [this] { ShowFindReplaceHelp(this); });
  item("mnuExit", QStringLiteral("E&xit"), [this] { reject(); });

  Frame1 = objectNamed(new QGroupBox(QStringLiteral(" Replace section on left with section on right "), this), "Frame1");
  auto *boxes = new QHBoxLayout(Frame1);
  txtSectionToFind = objectNamed(new TextControl(Frame1), "txtSectionToFind");
  txtSectionToReplace = objectNamed(new TextControl(Frame1), "txtSectionToReplace");
  boxes->addWidget(txtSectionToFind, 1);
  boxes->addWidget(txtSectionToReplace, 1);
  outer->addWidget(Frame1, 1);
  for (TextControl *box : {txtSectionToFind, txtSectionToReplace}) box->editor()->installEventFilter(this);

  auto *row = new QHBoxLayout;
  chkConfirmSectionReplace =
      objectNamed(new QCheckBox(QStringLiteral("Confirm section replacements"), this), "chkConfirmSectionReplace");
  lblFinds = objectNamed(new QLabel(this), "lblFinds");
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdStop = objectNamed(new QPushButton(QStringLiteral("&Halt"), this), "cmdStop");
  cmdHelp = objectNamed(new QPushButton(QStringLiteral("&Help"), this), "cmdHelp");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdClose");
  row->addWidget(chkConfirmSectionReplace);
  row->addWidget(lblFinds, 1);
  for (QPushButton *b : {cmdProceed, cmdStop, cmdHelp, cmdClose}) {
    b->setAutoDefault(false);
    row->addWidget(b);
  }
  outer->addLayout(row);
  cmdStop->installEventFilter(this);
  connect(cmdProceed, &QPushButton::clicked, this, &frmReplaceSections::cmdProceed_Click);
  connect(cmdStop, &QPushButton::clicked, this, &frmReplaceSections::cmdStop_Click);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowFindReplaceHelp(this); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(chkConfirmSectionReplace, &QCheckBox::toggled, this, [this](bool on) {
    if (!Loading) sectionBoxes().confirm = on;
  });

  setMinimumSize(twipsToPixels(8300), twipsToPixels(4000));
  ScribeSettings &s = G().settings;
  const TwipsRect saved{int(s.number(line::SectionsLeft)), int(s.number(line::SectionsTop)),
                        int(s.number(line::SectionsWidth)), int(s.number(line::SectionsHeight))};
  if (saved.width > 0 && saved.height > 0) {
    applyPlacement(this, saved);
    if (G().frame) FitFormIntoWorkArea(G().frame->frameWidget(), this);
  } else {
    resize(twipsToPixels(9600), twipsToPixels(5200));
  }
  StopFlag = 0;
  RestoreSectionBoxes();
  chkConfirmSectionReplace->setChecked(sectionBoxes().confirm);
  if (target_) {
    keptStart_ = target_->selStart();
    keptLength_ = target_->selLength();
    keptRevision_ = target_->document()->revision();
  }
  SectionsMayAlterText = 1;
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  Loading = false;
}

void frmReplaceSections::showModal(TextControl *target, QWidget *parent) {
  frmReplaceSections w(target, parent);
  runModal(w);
}

void frmReplaceSections::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  txtSectionToFind->setFocus();
}

void frmReplaceSections::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  // The left box takes half the frame; the right one the rest.
  const int half = Frame1->width() / 2;
  txtSectionToFind->setMinimumWidth(std::max(0, half - twipsToPixels(240)));
}

void frmReplaceSections::RestoreSectionBoxes() {
  const SectionBoxes &kept = sectionBoxes();
  const std::pair<TextControl *, const QByteArray *> pairs[] = {{txtSectionToFind, &kept.findRtf},
                                                                 {txtSectionToReplace, &kept.replaceRtf}};
  for (const auto &[box, rtf] : pairs) {
    box->selectAll();
    if (!rtf->isEmpty()) box->setRtfSelText(*rtf);
    box->setSelStart(0);
    box->setDataChanged(false);
  }
}

void frmReplaceSections::KeepSectionBoxes() {
  SectionBoxes &kept = sectionBoxes();
  const std::pair<TextControl *, QByteArray *> pairs[] = {{txtSectionToFind, &kept.findRtf},
                                                           {txtSectionToReplace, &kept.replaceRtf}};
  for (const auto &[box, rtf] : pairs) {
    const int caret = box->selStart();
    box->selectAll();
    *rtf = box->textLength() > 0 ? box->rtfSelText() : QByteArray();
    box->setSelStart(caret);
  }
  SectionFindPlain = txtSectionToFind->text();
  SectionReplacePlain = txtSectionToReplace->text();
}

void frmReplaceSections::cmdStop_Click() { StopFlag = 99; }

void frmReplaceSections::cmdProceed_Click() {
  if (running_ || !target_) return;
  KeepSectionBoxes();
  if (SectionFindPlain.isEmpty()) {
    msgBox(QStringLiteral("No find for section in above left box."), mb::OkOnly | mb::Information);
    txtSectionToFind->setFocus();
    return;
  }
  const bool confirm = chkConfirmSectionReplace->isChecked();
  if (!confirm && msgBox(QStringLiteral("Sections will be replaced without confirmation.\r\n\r\nProceed now?"),
                         mb::YesNo | mb::Question) != mb::Yes)
    return;
  running_ = true;
  StopFlag = 0;
  lblFinds->clear();
  const QTextDocumentFragment replacement = wholeBoxFragment(*txtSectionToReplace);
  const int revision = target_->document()->revision();
  int finds = 0;
  const SectionRunResult r = replaceSections(
      *target_, SectionFindPlain, replacement,
      [&]() {
        ++finds;
        lblFinds->setText(QString::number(finds));
        if (!confirm) return SectionAnswer::Replace;
        switch (msgBox(QStringLiteral("Replace left section above with section on right?"),
                       mb::YesNoCancel | mb::Question)) {
          case mb::Yes: return SectionAnswer::Replace;
          case mb::No: return SectionAnswer::Skip;
          default: return SectionAnswer::Cancel;
        }
      },
      [this] {
        // Halt is a click away while the text is worked through.
        QCoreApplication::processEvents();
        return StopFlag == 99;
      });
  running_ = false;
  StopFlag = 0;
  if (target_->document()->revision() != revision) MarkActiveTextAltered();
  if (r.stopped) {
    msgBox(QStringLiteral("Section replace interrupted!"), mb::OkOnly | mb::Exclamation);
  } else if (r.finds == 0) {
    msgBox(QStringLiteral("No find for section in above left box."), mb::OkOnly | mb::Information);
  } else {
    msgBox(QString::number(r.finds) + QStringLiteral(" find(s) for section with ") + QString::number(r.replacements) +
               QStringLiteral(" replacement(s) carried out."),
           mb::OkOnly | mb::Information);
  }
}

bool frmReplaceSections::boxKey(TextControl *box, int key, int shift) {
  if (key == vk::F12 && shift == 0) {
    cmdProceed_Click();
    return true;
  }
  if (shift != shift::Ctrl) return false;
  switch (key) {
    case 'A': box->selectAll(); return true;
    case '0':
    case '1': FontDialog::run(*box, this); return true;
    case '4': ParagraphDialog::run(*box, this); return true;
    case vk::F5: BulletsNumberingDialog::run(*box, this); return true;
    default: return false;
  }
}

bool frmReplaceSections::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  if (watched == cmdStop && k.key == vk::Escape && k.shift == 0) {
    cmdStop_Click();
    return true;
  }
  for (TextControl *box : {txtSectionToFind, txtSectionToReplace})
    if (watched == box->editor() && boxKey(box, k.key, k.shift)) return true;
  return QDialog::eventFilter(watched, event);
}

void frmReplaceSections::done(int r) {
  if (running_) {
    StopFlag = 99;
    return;
  }
  if (!closed_) {
    closed_ = true;
    // Only a text the window changed is marked altered.
    if (SectionsMayAlterText == 1 && target_ && target_->document()->revision() != keptRevision_)
      MarkActiveTextAltered();
    KeepSectionBoxes();
    ScribeSettings &s = G().settings;
    const TwipsRect place = placementOf(this);
    s.set(line::SectionsLeft, place.left);
    s.set(line::SectionsTop, place.top);
    s.set(line::SectionsWidth, place.width);
    s.set(line::SectionsHeight, place.height);
    if (target_) {
      target_->setSelStart(std::min(keptStart_, target_->textLength()));
      target_->setSelLength(std::max(0, std::min(keptLength_, target_->textLength() - target_->selStart())));
    }
  }
  QDialog::done(r);
}

}  // namespace vh::scribe
