#include "common/text_windows/replace_sections_window.h"

#include <QAction>
#include <QApplication>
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
#include "common/platform/documents/rtf_formats.h"
#include "common/core/window_commands.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/text_find.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control_dialogs.h"

namespace vh {

SectionBoxes &sectionBoxes() {
  static SectionBoxes boxes;
  return boxes;
}

QTextDocumentFragment wholeBoxFragment(const TextControl &box) {
  QTextCursor c(box.document());
  c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  return c.selection();
}

namespace {
// The marks that put a selection wholly inside one field or one note (a
// footnote's text stands inline, each character marked with the note),
// else none: what the text put in its place must carry to stay there.
QTextCharFormat fieldPropertiesAround(const QTextCursor &selection) {
  QTextCursor first(selection.document()), last(selection.document());
  first.setPosition(selection.selectionStart() + 1);
  last.setPosition(selection.selectionEnd());
  const QTextCharFormat a = first.charFormat(), b = last.charFormat();
  QTextCharFormat marks;
  const auto carry = [&](int id, std::initializer_list<int> properties) {
    if (!a.hasProperty(id) || a.property(id) != b.property(id)) return;
    for (int p : properties)
      if (a.hasProperty(p)) marks.setProperty(p, a.property(p));
  };
  carry(rtf::kFieldIdProperty,
        {rtf::kFieldIdProperty, rtf::kFieldTypeProperty, rtf::kFieldDataProperty, rtf::kFieldTypeDataProperty});
  carry(rtf::kNoteSerialProperty, {rtf::kNoteKindProperty, rtf::kNoteSerialProperty});
  return marks;
}
}  // namespace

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
    // A find inside one field or note is the field's or note's new text:
    // with the right box's formats alone it would leave the note for the
    // body, or end the field, and its data with it, where the find was the
    // field's whole text.
    const QTextCharFormat fieldMarks = fieldPropertiesAround(c);
    const int insertedAt = c.selectionStart();
    // An empty right box deletes the find: inserting nothing would leave
    // it selected, found again at the same place for ever.
    if (replacement.isEmpty()) c.removeSelectedText();
    else c.insertFragment(replacement);
    if (!fieldMarks.properties().isEmpty() && c.position() > insertedAt) {
      QTextCursor inserted(target.document());
      inserted.setPosition(insertedAt);
      inserted.setPosition(c.position(), QTextCursor::KeepAnchor);
      inserted.mergeCharFormat(fieldMarks);
    }
    target.editor()->setTextCursor(c);
    ++r.replacements;
    // On after the inserted stretch: what it holds is never searched.
    from = target.selStart();
  }
  return r;
}

QList<qsizetype> sectionFinds(const QString &text, const QString &find, const std::function<bool()> &stop,
                              const std::vector<qsizetype> &edges) {
  QList<qsizetype> finds;
  if (find.isEmpty()) return finds;
  // One finder for the run: it folds the find's case once, not per find.
  const CaseIgnoringFinder matcher(find);
  for (qsizetype at = matcher.indexIn(text, 0); at >= 0;) {
    if (touchesFlowEdge(edges, at, at + find.size())) {
      at = matcher.indexIn(text, at + 1);
      continue;
    }
    if (stop && (finds.size() & 0x3FF) == 0 && stop()) break;
    finds << at;
    at = matcher.indexIn(text, at + find.size());
  }
  return finds;
}

SectionRunResult replacePlainSections(TextControl &target, const QString &find, const QString &replacement,
                                      const std::function<SectionAnswer()> &ask, const std::function<bool()> &stop) {
  SectionRunResult r;
  if (find.isEmpty()) return r;
  if (!ask) {
    // Every occurrence at once: one edit lays the text out once.
    const QString text = target.text();
    const QList<qsizetype> at = sectionFinds(text, find, stop, lineEndsAtFlowEdges(*target.document(), text));
    if (stop && stop()) {
      r.stopped = true;
      return r;
    }
    if (!at.isEmpty()) target.replaceStringRanges(text, at, int(find.size()), replacement);
    r.finds = r.replacements = int(at.size());
    return r;
  }
  const QString text = target.text();
  const StringPositions positions(text);
  const std::vector<qsizetype> edges = lineEndsAtFlowEdges(*target.document(), text);
  // Places in the text as it was; what was replaced before moves them on.
  int shift = 0;
  const int findLength = StringPositions::length(find), replacementLength = controlLength(replacement);
  for (qsizetype at = text.indexOf(find, 0, Qt::CaseInsensitive); at >= 0;
       at = text.indexOf(find, at + find.size(), Qt::CaseInsensitive)) {
    if (touchesFlowEdge(edges, at, at + find.size())) {
      // On from the next character, as if this one did not match.
      at = at + 1 - find.size();
      continue;
    }
    if (stop && stop()) {
      r.stopped = true;
      return r;
    }
    ++r.finds;
    const int position = positions.position(at) + shift;
    target.setSelStart(position);
    target.setSelLength(findLength);
    const SectionAnswer answer = ask();
    if (answer == SectionAnswer::Cancel) break;
    if (answer == SectionAnswer::Skip) continue;
    target.setSelStart(position);
    target.setSelLength(findLength);
    target.setSelText(replacement);
    ++r.replacements;
    shift += replacementLength - findLength;
  }
  return r;
}

frmReplaceSections::frmReplaceSections(TextControl *target, const SectionWindowForm &form, QWidget *parent)
    : QDialog(parent), target_(target), form_(form) {
  setObjectName(QStringLiteral("frmReplaceSections"));
  if (form_.workingCopy) {
    buildWorkingCopyForm();
    return;
  }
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
  item("mnuHelp", QStringLiteral("&Help"), [this] {
    if (form_.help) form_.help(this);
  });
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
  row->addWidget(new QLabel(QStringLiteral("Replacements"), this));
  row->addWidget(lblFinds, 1);
  // Halt is there while a run goes on.
  cmdStop->setEnabled(false);
  for (QPushButton *b : {cmdProceed, cmdStop, cmdHelp, cmdClose}) {
    b->setAutoDefault(false);
    row->addWidget(b);
  }
  outer->addLayout(row);
  // The menu bar's titles carry the letters of the four buttons: Qt would
  // find both and only move the focus, so Alt+X never closed the window.
  keepButtonLettersFirst(this);
  cmdStop->installEventFilter(this);
  connect(cmdProceed, &QPushButton::clicked, this, &frmReplaceSections::cmdProceed_Click);
  connect(cmdStop, &QPushButton::clicked, this, &frmReplaceSections::cmdStop_Click);
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    if (form_.help) form_.help(this);
  });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(chkConfirmSectionReplace, &QCheckBox::toggled, this, [this](bool on) {
    if (!Loading) sectionBoxes().confirm = on;
  });

  setMinimumSize(twipsToPixels(8300), twipsToPixels(4000));
  const TwipsRect saved = form_.place ? *form_.place : TwipsRect{};
  if (saved.width > 0 && saved.height > 0) {
    applyPlacement(this, saved);
    if (form_.mainWindow) FitFormIntoWorkArea(form_.mainWindow, this);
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

void frmReplaceSections::buildWorkingCopyForm() {
  setWindowTitle(QStringLiteral(
      "N.B.: Function only uses unformatted text (shortcuts: F5=Replace sections; F4=Write back changes)"));
  auto *outer = new QVBoxLayout(this);
  Frame1 = objectNamed(new QGroupBox(QStringLiteral(" Replace text on left with text on right in current file "), this),
                       "Frame1");
  auto *inFrame = new QVBoxLayout(Frame1);
  auto *boxes = new QHBoxLayout;
  txtSectionToFind = objectNamed(new TextControl(Frame1), "txtSectionToFind");
  txtSectionToReplace = objectNamed(new TextControl(Frame1), "txtSectionToReplace");
  for (TextControl *box : {txtSectionToFind, txtSectionToReplace}) {
    box->editor()->setAcceptRichText(false);
    box->editor()->installEventFilter(this);
    boxes->addWidget(box, 1);
  }
  inFrame->addLayout(boxes, 8);
  SearchFileCtrl = objectNamed(new TextControl(Frame1), "SearchFileCtrl");
  inFrame->addWidget(SearchFileCtrl, 12);
  outer->addWidget(Frame1, 1);
  auto *row = new QHBoxLayout;
  chkConfirmSectionReplace =
      objectNamed(new QCheckBox(QStringLiteral("Confirm section replacements"), this), "chkConfirmSectionReplace");
  lblFinds = objectNamed(new QLabel(this), "lblFinds");
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Replace sections (F5)"), this), "cmdProceed");
  cmdWriteBack = objectNamed(new QPushButton(QStringLiteral("&Write back (F4)"), this), "cmdWriteBack");
  cmdStop = objectNamed(new QPushButton(QStringLiteral("&Stop"), this), "cmdStop");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  row->addWidget(chkConfirmSectionReplace);
  row->addWidget(new QLabel(QStringLiteral("Replacements"), this));
  row->addWidget(lblFinds, 1);
  for (QPushButton *b : {cmdProceed, cmdWriteBack, cmdStop, cmdClose}) {
    b->setAutoDefault(false);
    row->addWidget(b);
  }
  outer->addLayout(row);
  cmdStop->setEnabled(false);
  cmdStop->installEventFilter(this);
  SearchFileCtrl->editor()->installEventFilter(this);
  connect(cmdProceed, &QPushButton::clicked, this, &frmReplaceSections::cmdProceed_Click);
  connect(cmdWriteBack, &QPushButton::clicked, this, &frmReplaceSections::cmdWriteBack_Click);
  connect(cmdStop, &QPushButton::clicked, this, &frmReplaceSections::cmdStop_Click);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(chkConfirmSectionReplace, &QCheckBox::toggled, this, [this](bool on) {
    if (!Loading) sectionBoxes().confirm = on;
  });
  // Whatever the user does to the copy (typing, pasting, deleting) is a
  // change that the closing question must not lose.
  connect(SearchFileCtrl->document(), &QTextDocument::contentsChanged, this, [this] {
    if (!filling_ && !Loading) CopyAltered = true;
  });
  resize(twipsToPixels(9600), twipsToPixels(7200));
  if (form_.mainWindow) FitFormIntoWorkArea(form_.mainWindow, this);
  StopFlag = 0;
  CopyAltered = false;
  Replacements = 0;
  const SectionBoxes &kept = sectionBoxes();
  txtSectionToFind->setText(kept.findPlain);
  txtSectionToReplace->setText(kept.replacePlain);
  chkConfirmSectionReplace->setChecked(kept.confirm);
  if (target_) {
    filling_ = true;
    QTextCursor whole(target_->document());
    whole.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    QTextCursor into(SearchFileCtrl->document());
    into.insertFragment(whole.selection());
    filling_ = false;
    keptRevision_ = target_->document()->revision();
  }
  SearchFileCtrl->setSelStart(0);
  SearchFileCtrl->setDataChanged(false);
  ApplyUserFontToControls(this, 0);
  SetWindowsColours(this);
  Loading = false;
}

void frmReplaceSections::proceedOnCopy() {
  if (running_) return;
  // The boxes hold plain text; they are kept as such.
  SectionFindPlain = txtSectionToFind->text();
  SectionReplacePlain = txtSectionToReplace->text();
  sectionBoxes().findPlain = SectionFindPlain;
  sectionBoxes().replacePlain = SectionReplacePlain;
  if (SectionFindPlain.isEmpty()) {
    // An empty text would be found at once, for ever.
    msgBox(QStringLiteral("No find for section in above left box."), mb::OkOnly | mb::Information, QString(), this);
    txtSectionToFind->setFocus();
    return;
  }
  const bool confirm = chkConfirmSectionReplace->isChecked();
  if (!confirm && msgBox(QStringLiteral("Sections will be replaced without confirmation.\t\r\n\r\nAre you sure you "
                                        "wish to continue?"),
                         mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  lblFinds->clear();
  running_ = true;
  StopFlag = 0;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::processEvents();
  cmdStop->setEnabled(true);
  cmdStop->setFocus();
  filling_ = true;
  // Each question has the focus: the find it asks about must be seen
  // selected in the copy all the same.
  const bool wasShown = SearchFileCtrl->selectionShownWhileInactive();
  if (confirm) SearchFileCtrl->setSelectionShownWhileInactive(true);
  std::function<SectionAnswer()> ask;
  // "Replacements" counts the confirmed ones as they go in.
  int confirmed = 0;
  if (confirm)
    ask = [this, &confirmed]() {
      QApplication::restoreOverrideCursor();
      const int a = msgBox(QStringLiteral("Replace left section above with section on right?\t\r\n"),
                           mb::YesNoCancel | mb::Question, QString(), this);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      if (a == mb::Yes) {
        lblFinds->setText(QString::number(++confirmed));
        return SectionAnswer::Replace;
      }
      if (a == mb::No) return SectionAnswer::Skip;
      return SectionAnswer::Cancel;
    };
  const SectionRunResult r = replacePlainSections(*SearchFileCtrl, SectionFindPlain, SectionReplacePlain, ask, [this] {
    QApplication::processEvents();
    return StopFlag == 99;
  });
  filling_ = false;
  SearchFileCtrl->setSelectionShownWhileInactive(wasShown);
  if (r.replacements > 0) CopyAltered = true;
  Replacements += r.replacements;
  lblFinds->setText(QString::number(r.replacements));
  QApplication::processEvents();
  cmdStop->setEnabled(false);
  QApplication::restoreOverrideCursor();
  running_ = false;
  if (r.stopped) msgBox(QStringLiteral("Section replace interrupted!"), mb::OkOnly | mb::Exclamation, QString(), this);
  if (Replacements != 0)
    msgBox(QString::number(r.finds) + QStringLiteral(" find(s) for section with ") + QString::number(Replacements) +
               QStringLiteral(" replacement(s) carried out."),
           mb::OkOnly | mb::Information, QString(), this);
  else
    msgBox(QStringLiteral("No find for section in above left box."), mb::OkOnly | mb::Information, QString(), this);
}

void frmReplaceSections::cmdWriteBack_Click() {
  if (!SearchFileCtrl || !target_ || running_) return;
  QTextCursor whole(SearchFileCtrl->document());
  whole.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  const QTextDocumentFragment copy = whole.selection();
  target_->hide();
  QTextCursor over(target_->document());
  over.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  over.insertFragment(copy);
  target_->setSelStart(0);
  SearchFileCtrl->setSelStart(0);
  target_->show();
  CopyAltered = false;
  // The document now holds the copy: it is changed until saved.
  if (form_.markAltered) form_.markAltered();
}

bool frmReplaceSections::copyKey(QObject *watched, int key, int shift) {
  if (watched != txtSectionToFind->editor()) return false;
  if (key == 'A' && shift == shift::Ctrl) {
    txtSectionToFind->selectAll();
    return true;
  }
  if (shift != 0) return false;
  if (key == vk::F5) {
    cmdProceed_Click();
    return true;
  }
  if (key == vk::F4) {
    cmdWriteBack_Click();
    return true;
  }
  return false;
}

void frmReplaceSections::showModal(TextControl *target, const SectionWindowForm &form, QWidget *parent) {
  frmReplaceSections w(target, form, parent);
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
  if (form_.workingCopy) {
    proceedOnCopy();
    return;
  }
  if (running_ || !target_) return;
  KeepSectionBoxes();
  if (SectionFindPlain.isEmpty()) {
    msgBox(QStringLiteral("No find for section in above left box."), mb::OkOnly | mb::Information);
    txtSectionToFind->setFocus();
    return;
  }
  const bool confirm = chkConfirmSectionReplace->isChecked();
  if (!confirm && msgBox(QStringLiteral("Sections will be replaced without confirmation.\t\r\n\r\nAre you sure you wish to continue?"),
                         mb::YesNo | mb::Question) != mb::Yes)
    return;
  running_ = true;
  StopFlag = 0;
  lblFinds->clear();
  cmdStop->setEnabled(true);
  cmdStop->setFocus();
  const QTextDocumentFragment replacement = wholeBoxFragment(*txtSectionToReplace);
  const int revision = target_->document()->revision();
  // "Replacements" counts what the run replaced, as each goes in.
  int replaced = 0;
  const auto replacing = [&] {
    lblFinds->setText(QLatin1Char(' ') + QString::number(++replaced));
    return SectionAnswer::Replace;
  };
  const SectionRunResult r = replaceSections(
      *target_, SectionFindPlain, replacement,
      [&]() {
        if (!confirm) return replacing();
        switch (msgBox(QStringLiteral("Replace left section above with section on right?\t\r\n"),
                       mb::YesNoCancel | mb::Question)) {
          case mb::Yes: return replacing();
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
  cmdStop->setEnabled(false);
  if (target_->document()->revision() != revision && form_.markAltered) form_.markAltered();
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
  if (form_.workingCopy && event->type() == QEvent::ShortcutOverride && watched == txtSectionToFind->editor()) {
    // F5 and F4 are the box's keys, not the shortcuts of the main window.
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() == Qt::Key_F5 || key->key() == Qt::Key_F4) && key->modifiers() == Qt::NoModifier) {
      event->accept();
      return true;
    }
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  if (watched == cmdStop && k.key == vk::Escape && k.shift == 0) {
    cmdStop_Click();
    return true;
  }
  if (form_.workingCopy) {
    if (copyKey(watched, k.key, k.shift)) return true;
    return QDialog::eventFilter(watched, event);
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
  if (!closed_ && form_.workingCopy) {
    if (CopyAltered && msgBox(QStringLiteral("Write back changed text to source before exiting?\t\r\n"),
                              mb::YesNo | mb::Question, QString(), this) == mb::Yes)
      cmdWriteBack_Click();
    closed_ = true;
    sectionBoxes().findPlain = txtSectionToFind->text();
    sectionBoxes().replacePlain = txtSectionToReplace->text();
    if (form_.place) *form_.place = placementOf(this);
  }
  if (!closed_) {
    closed_ = true;
    // Only a text the window changed is marked altered.
    if (SectionsMayAlterText == 1 && target_ && target_->document()->revision() != keptRevision_ && form_.markAltered)
      form_.markAltered();
    KeepSectionBoxes();
    if (form_.place) *form_.place = placementOf(this);
    if (target_) {
      target_->setSelStart(std::min(keptStart_, target_->textLength()));
      target_->setSelLength(std::max(0, std::min(keptLength_, target_->textLength() - target_->selStart())));
    }
  }
  QDialog::done(r);
}

}  // namespace vh
